/*
 * Sorts the controls of each column window into the lists that ColumnWindow walks when it shows a
 * problem, accepts an answer or rejects a digit. areaOf first collects the places the layout has
 * and then derives the step lists from them, so the collecting must come first. columnAreaOf
 * builds the areas once and hands out references, while shared passes on the lists for the steps
 * common to all game windows.
 */
#include "modes/column/column_area.h"

#include <array>
#include <cstddef>
#include <span>

#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "platform/layout.h"

namespace mirupot {

namespace {

// The controls of the list that the window's layout has, in the list's order.
std::vector<Control> inLayout(const WindowLayout& layout, std::span<const Control> controls) {
    // Callers take the index in the result as the place, so a layout must have no gap below its
    // highest place: without the tens, the hundreds would land at index 1.
    std::vector<Control> found;
    for (const Control control : controls) {
        if (layout.find(control) != nullptr) found.push_back(control);
    }
    return found;
}

void appendHighestFirst(std::vector<Control>& to, const std::vector<Control>& onesFirst) {
    to.insert(to.end(), onesFirst.rbegin(), onesFirst.rend());
}

ColumnArea areaOf(GameMode mode) {
    const MatchKind& kind = kindOf(mode);
    const WindowLayout& layout = layoutOf(kind.window);
    ColumnArea area;
    area.multiplicand = inLayout(layout, kMultiplicandPlaces);
    area.answer = inLayout(layout, kAnswerPlaces);
    if (kind.multiplierDigits == 1) {
        area.multiplier = {kMultiplier};
    } else {
        const auto places = std::span(kMultiplierPlaces).first(kind.multiplierDigits);
        area.multiplier.assign(places.rbegin(), places.rend());
    }
    // For other kinds partialRows stays empty, and the loops that write or clear the rows do
    // nothing. Row 0 belongs to the multiplier's ones, matching multiplierDigit[0] in BUBUNSEKI.
    if (kind.hint == HintKind::PartialProducts) {
        for (int row = 0; row < kind.multiplierDigits; ++row)
            area.partialRows.push_back(
                inLayout(layout, kPartialRows[static_cast<std::size_t>(row)]));
    }
    // Empty for a one-digit multiplier, otherwise just kMultiplierOnes. This keeps kMultiplier out
    // of both the reset and the answered labels.
    const std::vector<Control> multiplierBelowHighest(area.multiplier.begin() + 1,
                                                      area.multiplier.end());
    // The iterator starts past the ones and tens, so the layout must have at least those two
    // answer places.
    const std::vector<Control> answerAboveTens(area.answer.begin() + 2, area.answer.end());

    area.signs = {kMultiplicationSign};
    area.rules = {kMultiplierRule};
    appendHighestFirst(area.resetLabels, area.multiplicand);
    appendHighestFirst(area.resetLabels, area.answer);
    area.resetLabels.insert(area.resetLabels.end(), multiplierBelowHighest.begin(),
                            multiplierBelowHighest.end());
    for (const auto& row : area.partialRows) appendHighestFirst(area.resetLabels, row);
    // The multiplier goes with the win; the rest of the problem has gone with the answer.
    area.emptiedByWin = {kMultiplier};
    // Beside the winner a column window shows no problem: the arrows, the sign, the marks and the
    // rule go.
    area.hiddenByWin = {kLeftTurnArrow, kRightTurnArrow, kMultiplicationSign,
                        kFirstRedMark,  kSecondRedMark,  kMultiplierRule};

    // The multiplier's highest place stays for the next problem's showing to empty.
    appendHighestFirst(area.answeredLabels, area.multiplicand);
    appendHighestFirst(area.answeredLabels, answerAboveTens);
    area.answeredLabels.insert(area.answeredLabels.end(), multiplierBelowHighest.begin(),
                               multiplierBelowHighest.end());
    area.answeredLabels.insert(area.answeredLabels.end(), {kAnswerTens, kAnswerOnes});

    // With four answer places the order comes out as tens, ones, thousands, hundreds.
    area.wrongDigitLabels = {kAnswerTens, kAnswerOnes};
    appendHighestFirst(area.wrongDigitLabels, answerAboveTens);

    // MAIN empties these before it writes the new captions. Places from the hundreds up follow
    // lowest first, unlike in the lists above, and the layout must have at least two multiplicand
    // places.
    area.problemLabels = {kMultiplicandTens, kMultiplicandOnes};
    area.problemLabels.insert(area.problemLabels.end(), area.multiplicand.begin() + 2,
                              area.multiplicand.end());
    area.problemLabels.push_back(kMultiplier);
    return area;
}

}  // namespace

ProblemArea ColumnArea::shared() const {
    return {.signs = signs,
            .rules = rules,
            .labels = resetLabels,
            .emptiedByWin = emptiedByWin,
            .hiddenByWin = hiddenByWin};
}

const ColumnArea& columnAreaOf(GameMode mode) {
    // Initialised on the first call, for the column kinds all together. The mode's value is the
    // index, and a mode of another kind gets an area with empty lists.
    static const std::array<ColumnArea, kGameModes.size()> areas = [] {
        std::array<ColumnArea, kGameModes.size()> all;
        for (const MatchKind& kind : kMatchKinds) {
            if (isColumnKind(kind)) all[static_cast<std::size_t>(kind.mode)] = areaOf(kind.mode);
        }
        return all;
    }();
    return areas[static_cast<std::size_t>(mode)];
}

}  // namespace mirupot
