/*
 * Sets up a column window on a recording toolkit and plays it as a pupil would. Draws are queued
 * first, because starting a match uses them up in order: the problems, then Left's deal, then
 * Right's. Once the match runs, the factors are read back from the captions on the form, and
 * answerRight presses the digits still missing from the answer row.
 */
#include "column_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>

#include "modes/column/column_controls.h"
#include "platform/layout.h"

namespace mirupot::testing {

namespace {

constexpr int kDealDrawsPerPass = 2000;
// Above 32, so it is no problem number and a pass skips it.
constexpr int kRejectedDealDraw = 100;

GameContext contextOf(RecordingToolkit& toolkit, ScriptedRandom& random,
                      std::int16_t& speakCountdown) {
    return GameContext{toolkit, toolkit, random, speakCountdown};
}

}  // namespace

std::string_view askFor(int product) {
    return product >= 10000  ? kAskTenThousands
           : product >= 1000 ? kAskThousands
           : product >= 100  ? kAskHundreds
                             : kAskTens;
}

// Packs both factors into the one number the window draws: 12 x 3 gives 123 with LastDigit, 999 x
// 99 gives 99999 with LastTwoDigits. SecondDigitTwice leaves the last two digits 0, so 23 x 33
// gives 2300.
int drawFor(GameMode mode, Factors factors) {
    switch (kindOf(mode).draw.cut) {
        case DrawCut::LastDigit:
            return factors.multiplicand * 10 + factors.multiplier;
        case DrawCut::SecondDigitTwice:
            return factors.multiplicand * 100;
        case DrawCut::LastTwoDigits:
            return factors.multiplicand * 100 + factors.multiplier;
    }
    return 0;
}

int drawRangeOf(GameMode mode) {
    return kindOf(mode).draw.n;
}

std::vector<Factors> distinctProblems() {
    std::vector<Factors> problems;
    for (int i = 1; i <= 32; ++i) problems.push_back({10 + i, 1});
    return problems;
}

void queueDealPass(ScriptedRandom& random, const std::array<int, 16>& order) {
    for (const int problem : order) random.queueDraw(problem, 100);
    // Fills the pass up with 1984 skipped draws. A shorter queue would let this pass run on into
    // the numbers meant for the next one.
    for (std::size_t i = order.size(); i < kDealDrawsPerPass; ++i)
        random.queueDraw(kRejectedDealDraw, 100);
}

// The context is made from toolkit, random and speakCountdown, so these must stay declared before
// window, which is built from it.
ColumnBoard::ColumnBoard(GameMode mode, std::uint32_t seed)
    : random(seed),
      window(mode, contextOf(toolkit, random, speakCountdown)),
      mode(mode),
      form(windowOf(mode)) {
    toolkit.build(form);
    toolkit.setEvents(form, &window);
    window.Load();
    toolkit.show(form);
}

void ColumnBoard::queueProblems(const std::vector<Factors>& problems) {
    for (const Factors& factors : problems)
        random.queueDraw(drawFor(mode, factors), drawRangeOf(mode));
}

void ColumnBoard::queueMatchInOrder(const std::vector<Factors>& problems) {
    // With fewer, the draws queued for the deal would come up while problems are still being
    // drawn.
    if (problems.size() != 32) throw std::logic_error("a match has 32 problems");
    queueProblems(problems);
    queueDealPass(random, kOddInOrder);
    queueDealPass(random, kEvenInOrder);
}

void ColumnBoard::pressNumber(int value) {
    for (const char digit : std::to_string(value)) press(digit - '0');
}

Factors problemOnShow(const RecordingToolkit& toolkit, GameMode mode) {
    // Each place a label of one digit, blank where the number has no such place; the one-digit
    // multiplier is shown as " 7".
    const WindowId form = windowOf(mode);
    const auto digits = [&](std::initializer_list<Control> places) {
        int value = 0;
        for (const Control place : places) {
            if (layoutOf(form).find(place) == nullptr) continue;
            const std::string text = toolkit.caption(form, place);
            const auto digit = text.find_first_not_of(' ');
            if (digit == std::string::npos) continue;
            // Any other text makes the whole factor 0, which ends up as no problem on show.
            if (text.size() - digit != 1 || text[digit] < '0' || text[digit] > '9') return 0;
            value = 10 * value + (text[digit] - '0');
        }
        return value;
    };
    const int multiplicand = digits(
        {kMultiplicandThousands, kMultiplicandHundreds, kMultiplicandTens, kMultiplicandOnes});
    // With two digits, kMultiplier is the tens place: 3 and 3 read as 33.
    const int multiplier = kindOf(mode).multiplierDigits > 1
                               ? digits({kMultiplier, kMultiplierOnes})
                               : digits({kMultiplier});
    if (multiplicand == 0 || multiplier == 0) return {0, 0};
    return {multiplicand, multiplier};
}

int placesEntered(const RecordingToolkit& toolkit, GameMode mode) {
    const WindowId form = windowOf(mode);
    int entered = 0;
    for (const Control place : kAnswerPlaces) {
        if (layoutOf(form).find(place) != nullptr && !toolkit.caption(form, place).empty())
            ++entered;
    }
    return entered;
}

std::string digitsToAnswer(const RecordingToolkit& toolkit, GameMode mode) {
    const Factors factors = problemOnShow(toolkit, mode);
    const int product = factors.multiplicand * factors.multiplier;
    if (product == 0) {
        ADD_FAILURE() << "no problem on show to answer; the message says \""
                      << toolkit.caption(windowOf(mode), kMessage) << "\"";
        return "";
    }
    const std::string digits = std::to_string(product);
    const auto entered = static_cast<std::size_t>(placesEntered(toolkit, mode));
    // With 405 on show and the 4 entered, "05" is left. The comparison also keeps substr from
    // throwing if more places are filled than the product has digits.
    return entered < digits.size() ? digits.substr(entered) : "";
}

// 4 gives 5, and 9 wraps round to 1. The result is not 0, which the window ignores as a first
// digit.
int wrongFirstDigitOf(int product) {
    return (std::to_string(product).front() - '0') % 9 + 1;
}

void ColumnBoard::answerRight() {
    // The digits are worked out once, before the first press, because the presses change the
    // captions they come from.
    for (const char digit : digitsToAnswer(toolkit, mode)) press(digit - '0');
}

int ColumnBoard::wrongFirstDigit() const {
    return wrongFirstDigitOf(productOnShow());
}

// Call it with the answer row empty: with the 4 of 456 already entered, the 5 pressed as a miss
// would be the right tens digit. The miss leaves the row empty, so the whole product is pressed
// after it.
void ColumnBoard::answerAfterMiss() {
    press(wrongFirstDigit());
    answerRight();
}

namespace {

// The places of the list the window has, highest first.
std::vector<std::string> shownHighestFirst(const ColumnBoard& board,
                                           std::span<const Control> onesFirst) {
    std::vector<std::string> shown;
    for (auto place = onesFirst.rbegin(); place != onesFirst.rend(); ++place) {
        if (layoutOf(board.form).find(*place) != nullptr) shown.push_back(board.caption(*place));
    }
    return shown;
}

// True for no texts at all, so a window without partial products counts as empty.
bool allEmpty(const std::vector<std::string>& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
}

}  // namespace

std::vector<std::string> ColumnBoard::answerRow() const {
    return shownHighestFirst(*this, kAnswerPlaces);
}

bool ColumnBoard::answerRowEmpty() const {
    return allEmpty(answerRow());
}

std::vector<std::string> ColumnBoard::partialProducts() const {
    std::vector<std::string> shown;
    for (const auto& row : kPartialRows) {
        const std::vector<std::string> places = shownHighestFirst(*this, row);
        shown.insert(shown.end(), places.begin(), places.end());
    }
    return shown;
}

bool ColumnBoard::partialProductsEmpty() const {
    return allEmpty(partialProducts());
}

bool ColumnBoard::drawn() const {
    return prompt() == kDrawText;
}

}  // namespace mirupot::testing
