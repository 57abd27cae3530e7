#include "modes/times_table/problem_order.h"

#include <array>
#include <stdexcept>

namespace mirupot {

namespace {

constexpr int kDraws = 2000;
constexpr int kDrawRange = 100;

class FirstOccurrences {
  public:
    explicit FirstOccurrences(DanSet dans) : dans_(dans) {
        order_.reserve(static_cast<std::size_t>(dans.problemCount()));
    }

    void take(int draw) {
        if (complete() || !dans_.holdsProblem(draw) || seen_[slot(draw)]) return;
        seen_[slot(draw)] = true;
        order_.push_back(static_cast<std::int16_t>(draw));
    }

    bool complete() const { return static_cast<int>(order_.size()) == dans_.problemCount(); }
    std::vector<std::int16_t> result() && { return std::move(order_); }

  private:
    std::vector<std::int16_t> order_;
    DanSet dans_;
    // Where a draw, 1 to kDrawRange, is noted in seen_.
    static std::size_t slot(int draw) { return static_cast<std::size_t>(draw - 1); }

    std::array<bool, kDrawRange> seen_{};
};

}  // namespace

std::vector<std::int16_t> makeProblemOrder(RandomSource& random, DanSet dans) {
    // A match of no problem at all is the caller's mistake, not a match.
    if (dans.empty()) throw std::invalid_argument("makeProblemOrder: no dan chosen");
    FirstOccurrences order(dans);
    random.reseed();
    // Always 2000 draws, so the generator's state after a match does not depend on the order.
    for (int draw = 0; draw < kDraws; ++draw) order.take(drawFrom(random, kDrawRange));
    // Rarely a code is missing after them; draw on so that every match poses every problem. The
    // draws are refused alike whichever 段 are chosen, so fewer 段 only mean fewer codes.
    while (!order.complete()) order.take(drawFrom(random, kDrawRange));
    return std::move(order).result();
}

}  // namespace mirupot
