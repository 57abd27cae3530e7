/*
 * Fills both cards in two passes, one for each side, that differ only in parity and first cell.
 * Each pass draws numbers, keeps the fitting ones, places each at its first appearance and finally
 * looks up the products. The problems must therefore be complete before the deal.
 */
#include "modes/column/column_deal.h"

#include <cstddef>
#include <vector>

#include "modes/column/problem_set.h"

namespace mirupot {

namespace {

constexpr int kDrawsPerPass = 2000;
constexpr int kDrawRange = 100;

bool belongsToPass(int draw, int parity) {
    return draw <= kColumnProblems && draw % 2 == parity;
}

// One card: parity 1 deals the odd problem numbers into cells 1-16, parity 0 the even ones into
// cells 17-32.
struct Deal {
    const ColumnProblems& problems;
    std::array<std::int16_t, kCells>& cellProblems;
    std::array<std::int32_t, kCells>& cardNumbers;
};

void dealPass(RandomSource& random, const Deal& deal, int parity, int firstCell) {
    random.reseed();
    std::vector<int> accepted;
    accepted.reserve(kDrawsPerPass);
    // The draws are all made before the first is placed, so a card that fills early does not
    // shorten the sequence.
    for (int i = 0; i < kDrawsPerPass; ++i) {
        const int draw = drawFrom(random, kDrawRange);
        if (belongsToPass(draw, parity)) accepted.push_back(draw);
    }

    const int lastCell = firstCell + kCellsPerCard - 1;
    int filled = firstCell - 1;
    const auto take = [&](int problem) {
        // Only cells filled in this pass are compared, so numbers left from an earlier deal do not
        // count. With parity 1, draws 7, 12, 3, 7, 5 put 7, 3 and 5 into cells 1 to 3.
        for (int cell = firstCell; cell <= filled; ++cell) {
            if (deal.cellProblems[cellIndex(cell)] == problem) return;
        }
        ++filled;
        deal.cellProblems[cellIndex(filled)] = static_cast<std::int16_t>(problem);
    };
    for (std::size_t scan = 0; scan < accepted.size() && filled < lastCell; ++scan)
        take(accepted[scan]);
    // The 2000 draws miss a problem number about once in 3e7 passes: draw on until each has come.
    while (filled < lastCell) {
        const int draw = drawFrom(random, kDrawRange);
        if (belongsToPass(draw, parity)) take(draw);
    }

    for (int cell = firstCell; cell <= lastCell; ++cell)
        deal.cardNumbers[cellIndex(cell)] =
            deal.problems[problemSlot(deal.cellProblems[cellIndex(cell)])].product;
}

}  // namespace

void dealColumnCards(RandomSource& random, const ColumnProblems& problems,
                     std::array<std::int16_t, kCells>& cellProblems,
                     std::array<std::int32_t, kCells>& cardNumbers) {
    const Deal deal{problems, cellProblems, cardNumbers};
    dealPass(random, deal, 1, firstCellOf(Side::Left));
    dealPass(random, deal, 0, firstCellOf(Side::Right));
}

}  // namespace mirupot
