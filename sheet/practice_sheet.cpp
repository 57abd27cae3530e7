/*
 * Builds both sides' practice pages from the problems each side missed, then tops them up with
 * others. The kind of game picks the filler: times tables list every candidate fact and shuffle,
 * while column kinds draw at random and reject repeats. Both sides draw from one random source,
 * Left first, so that order decides what a given sequence of draws produces.
 */
#include "sheet/practice_sheet.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "modes/column/problem_set.h"

namespace mirupot {

namespace {

// A random source that keeps giving problems the page has already gives up rather than loop.
constexpr int kMostDraws = 10000;

// Factor order counts: 3 × 4 and 4 × 3 are different problems here.
bool sameFactors(const Problem& a, const Problem& b) {
    return a.multiplicand == b.multiplicand && a.multiplier == b.multiplier;
}

bool among(std::span<const Problem> problems, const Problem& problem) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const Problem& p) { return sameFactors(p, problem); });
}

bool onPage(const std::vector<SheetProblem>& page, const Problem& problem) {
    return std::any_of(page.begin(), page.end(),
                       [&](const SheetProblem& p) { return sameFactors(p.problem, problem); });
}

Problem fact(int multiplicand, int multiplier) {
    return {static_cast<std::int16_t>(multiplicand), static_cast<std::int16_t>(multiplier),
            multiplicand * multiplier};
}

// Fisher and Yates: each place in turn takes one of the items not placed yet.
void shuffle(std::vector<SheetProblem>& items, RandomSource& random) {
    // Writing i + 1 < size() rather than i < size() - 1 keeps an empty list from wrapping the
    // unsigned size.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const int rest = static_cast<int>(items.size() - i);
        // The draw counts from 1, so less 1 it is an offset from i; offset 0 leaves the item in
        // place.
        std::swap(items[i], items[i + static_cast<std::size_t>(drawFrom(random, rest) - 1)]);
    }
}

std::vector<SheetProblem> timesTablePage(DanSet dans, std::span<const Problem> missed,
                                         RandomSource& random) {
    // Each missed fact takes two places, so at most 10 fit in the 20; later ones are left out.
    constexpr std::size_t kMostMissed = kTimesTableSheetProblems / 2;
    std::vector<SheetProblem> page;
    for (const Problem& problem : missed.first(std::min(missed.size(), kMostMissed))) {
        page.push_back({problem, true});
        page.push_back({problem, true});
    }
    std::vector<SheetProblem> others;
    for (int dan = DanSet::kFirst; dan <= DanSet::kLast; ++dan) {
        if (!dans.contains(dan)) continue;
        for (int multiplier = 1; multiplier <= 9; ++multiplier) {
            const Problem problem = fact(dan, multiplier);
            if (!among(missed, problem)) others.push_back({problem, false});
        }
    }
    shuffle(others, random);
    // Cannot go below zero, as the missed facts fill at most 20 places. With 3 missed, 6 places
    // are taken and 14 remain; a single 段 holding those 3 offers only 6 more, giving a page of 12.
    const std::size_t room = kTimesTableSheetProblems - page.size();
    page.insert(page.end(), others.begin(),
                others.begin() + static_cast<std::ptrdiff_t>(std::min(room, others.size())));
    // Without this second shuffle the two copies of a missed fact would stand side by side at the
    // top.
    shuffle(page, random);
    return page;
}

// Missed problems keep their order and come first, since this page is not shuffled.
std::vector<SheetProblem> columnPage(GameMode mode, std::span<const Problem> missed,
                                     RandomSource& random) {
    constexpr std::size_t kProblems = kColumnSheetProblems;
    std::vector<SheetProblem> page;
    for (const Problem& problem : missed.first(std::min(missed.size(), kProblems)))
        page.push_back({problem, true});
    const std::int32_t n = drawRuleOf(mode).n;
    // Rejected draws count towards the limit too, so the page can end up short.
    for (int draw = 0; page.size() < kProblems && draw < kMostDraws; ++draw) {
        const std::optional<Problem> problem = problemFromDraw(mode, drawFrom(random, n));
        if (problem && !among(missed, *problem) && !onPage(page, *problem))
            page.push_back({*problem, false});
    }
    return page;
}

}  // namespace

PracticeSheet makePracticeSheet(GameMode mode, DanSet dans, const MissedProblems& missed,
                                RandomSource& random) {
    PracticeSheet sheet{.mode = mode, .pages = {}};
    for (const Side side : {Side::Left, Side::Right}) {
        SheetPage& page = sheet.pages[side == Side::Left ? 0 : 1];
        const std::span<const Problem> own = missed.of(side);
        page.side = side;
        page.allCorrect = own.empty();
        page.problems =
            isColumnKind(mode) ? columnPage(mode, own, random) : timesTablePage(dans, own, random);
    }
    return sheet;
}

}  // namespace mirupot
