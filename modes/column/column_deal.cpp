#include "modes/column/column_deal.h"

#include <cstddef>

#include "modes/column/problem_set.h"

namespace mirupot {

namespace {

constexpr int kDrawsPerPass = 2000;
constexpr int kDrawRange = 100;

constexpr std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

bool belongsToPass(int draw, int parity) {
    return draw <= kColumnProblems && draw % 2 == parity;
}

// One card: parity 1 deals the odd problem numbers into cells 1-16, parity 0 the even ones into
// cells 17-32.
void dealPass(RandomSource& random, MatchState& state, int parity, int firstCell) {
    random.reseed();
    int accepted = 0;
    for (int i = 0; i < kDrawsPerPass; ++i) {
        const int draw = drawFrom(random, kDrawRange);
        if (!belongsToPass(draw, parity)) continue;
        ++accepted;
        state.acceptedDraws[at(accepted)] = static_cast<std::int16_t>(draw);
    }

    const int lastCell = firstCell + kCellsPerCard - 1;
    int filled = firstCell - 1;
    const auto take = [&](int problem) {
        for (int cell = 1; cell <= filled; ++cell) {
            if (state.cellProblems[at(cell)] == problem) return;
        }
        ++filled;
        state.cellProblems[at(filled)] = static_cast<std::int16_t>(problem);
    };
    for (int scan = 1; scan <= accepted && filled < lastCell; ++scan)
        take(state.acceptedDraws[at(scan)]);
    // The 2000 draws miss a problem number about once in 3e7 passes: draw on until each has come.
    while (filled < lastCell) {
        const int draw = drawFrom(random, kDrawRange);
        if (belongsToPass(draw, parity)) take(draw);
    }

    for (int cell = firstCell; cell <= lastCell; ++cell)
        state.cardNumbers[at(cell)] = state.problems[at(state.cellProblems[at(cell)])].product;
}

}  // namespace

void dealColumnCards(RandomSource& random, MatchState& state) {
    dealPass(random, state, 1, firstCellOf(Side::Left));
    dealPass(random, state, 0, firstCellOf(Side::Right));
}

}  // namespace mirupot
