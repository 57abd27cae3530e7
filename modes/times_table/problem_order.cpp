#include "modes/times_table/problem_order.h"

namespace mirupot {

namespace {

constexpr int kDraws = 2000;
constexpr int kDrawRange = 100;

class FirstOccurrences {
  public:
    FirstOccurrences(std::array<std::int16_t, 82>& order, DanSet dans)
        : order_(order), dans_(dans) {
        order_.fill(0);
    }

    void take(int draw) {
        if (complete() || !dans_.holdsProblem(draw) || seen_[draw]) return;
        seen_[draw] = true;
        order_[++filled_] = static_cast<std::int16_t>(draw);
    }

    bool complete() const { return filled_ == dans_.problemCount(); }

  private:
    std::array<std::int16_t, 82>& order_;
    DanSet dans_;
    std::array<bool, kDrawRange + 1> seen_{};
    int filled_ = 0;
};

}  // namespace

void makeProblemOrder(std::array<std::int16_t, 82>& problemOrder, RandomSource& random,
                      DanSet dans) {
    FirstOccurrences order(problemOrder, dans);
    random.reseed();
    // Always 2000 draws, so the generator's state after a match does not depend on the order.
    for (int draw = 0; draw < kDraws; ++draw) order.take(drawFrom(random, kDrawRange));
    // Rarely a code is missing after them; draw on so that every match poses every problem. The
    // draws are refused alike whichever 段 are chosen, so fewer 段 only mean fewer codes.
    while (!order.complete()) order.take(drawFrom(random, kDrawRange));
}

}  // namespace mirupot
