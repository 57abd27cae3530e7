#include "modes/times_table/problem_order.h"

#include "modes/times_table/times_table_numbers.h"

namespace mirupot {

namespace {

constexpr int kDraws = 2000;
constexpr int kDrawRange = 100;

class FirstOccurrences {
  public:
    explicit FirstOccurrences(std::array<std::int16_t, 82>& order) : order_(order) {
        order_.fill(0);
    }

    void take(int draw) {
        if (complete() || !isProblemCode(draw) || seen_[draw]) return;
        seen_[draw] = true;
        order_[++filled_] = static_cast<std::int16_t>(draw);
    }

    bool complete() const { return filled_ == kProblemCount; }

  private:
    std::array<std::int16_t, 82>& order_;
    std::array<bool, kDrawRange + 1> seen_{};
    int filled_ = 0;
};

}  // namespace

void makeProblemOrder(std::array<std::int16_t, 82>& problemOrder, RandomSource& random) {
    FirstOccurrences order(problemOrder);
    random.reseed();
    // Always 2000 draws, so the generator's state after a match does not depend on the order.
    for (int draw = 0; draw < kDraws; ++draw) order.take(drawFrom(random, kDrawRange));
    // Rarely a code is missing after them; draw on so that every match poses every problem.
    while (!order.complete()) order.take(drawFrom(random, kDrawRange));
}

}  // namespace mirupot
