#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/board_controls.h"
#include "match/game_mode.h"
#include "modes/column/column_window.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot::testing {

inline constexpr GameMode kColumnModes[] = {GameMode::TwoByOne, GameMode::TwoThreeByOne,
                                            GameMode::TwoByTwo, GameMode::ThreeByTwo};

// How a case names its window.
inline std::string modeName(GameMode mode) {
    return windowName(windowOf(mode));
}

// What Text5 says, as the pupil reads it.
inline constexpr std::string_view kAskTenThousands = "  まず，万の くらいの かずを おしてね！";
inline constexpr std::string_view kAskThousands = "  まず，千の くらいの かずを おしてね！";
inline constexpr std::string_view kAskHundreds = "  まず，百の くらいの かずを おしてね！";
inline constexpr std::string_view kAskTens = "  まず，十の くらいの かずを おしてね！";
inline constexpr std::string_view kThenThousands = "  千の くらいの かずを おしてね。";
inline constexpr std::string_view kThenHundreds = "  百の くらいの かずを おしてね。";
inline constexpr std::string_view kThenTens = "  十の くらいの かずを おしてね。";
inline constexpr std::string_view kThenOnes = "  一の くらいの かずを おしてね。";
inline constexpr std::string_view kDrawText = "おわりです。ひきわけ！";
inline constexpr std::string_view kBingoText = "ビンゴ　かんせいです。";

// The first prompt for a product, by its number of digits.
std::string_view askFor(int product);

struct Factors {
    int multiplicand;
    int multiplier;
};

// The draw that gives a problem in a column mode, and the range a mode draws from. Where the
// multiplier follows from the multiplicand (23 x 33), only the multiplicand counts.
int drawFor(GameMode mode, Factors factors);
int drawRangeOf(GameMode mode);

// Problem i is (10 + i) x 1: 32 different two-digit products, 11 to 42 (TwoByOne and
// TwoThreeByOne).
std::vector<Factors> distinctProblems();

// Left card in order 1, 3, ..., 31 and Right card 2, 4, ..., 32: cell k holds problem 2k - 1,
// cell 16 + k problem 2k.
inline constexpr std::array<int, 16> kOddInOrder{1,  3,  5,  7,  9,  11, 13, 15,
                                                 17, 19, 21, 23, 25, 27, 29, 31};
inline constexpr std::array<int, 16> kEvenInOrder{2,  4,  6,  8,  10, 12, 14, 16,
                                                  18, 20, 22, 24, 26, 28, 30, 32};

// The cell that shows problem p under the in-order deal.
constexpr int cellOfProblemInOrder(int problem) {
    return problem % 2 == 1 ? (problem + 1) / 2 : 16 + problem / 2;
}

// What a pupil reads off a column window: the problem on show ({0, 0} while there is none),
// how many places of the answer row show a digit, and so the product's digits still to press,
// highest first (none, and a test failure, while no problem is on show).
Factors problemOnShow(const RecordingToolkit& toolkit, GameMode mode);
int placesEntered(const RecordingToolkit& toolkit, GameMode mode);
std::string digitsToAnswer(const RecordingToolkit& toolkit, GameMode mode);
// A nonzero digit other than the product's highest: always wrong.
int wrongFirstDigitOf(int product);

// Queue one deal pass: these problem numbers first, the rest of the 2000 draws rejected ones.
void queueDealPass(ScriptedRandom& random, const std::array<int, 16>& order);

// A column window built, loaded and shown on a recording toolkit, and a pupil's hands.
class ColumnBoard {
  public:
    explicit ColumnBoard(GameMode mode, std::uint32_t seed = 1);

    RecordingToolkit toolkit;
    ScriptedRandom random;
    std::int16_t speakCountdown = 0;
    ColumnWindow window;
    const GameMode mode;
    const WindowId form;

    const MatchState& state() const { return window.state(); }
    const ColumnRecord& column() const { return window.column(); }

    // The next start's first problems; the others and the deal come from the random source.
    void queueProblems(const std::vector<Factors>& problems);
    // The next start entirely: all 32 problems and the in-order deal.
    void queueMatchInOrder(const std::vector<Factors>& problems);

    bool start() { return toolkit.menu(form, MenuItem::HAJIMARI); }
    bool choose(MenuItem item) { return toolkit.menu(form, item); }
    bool press(int digit) { return toolkit.click(form, digitButton(digit)); }
    // Each decimal digit of the number, highest first.
    void pressNumber(int value);
    Factors problemOnShow() const { return testing::problemOnShow(toolkit, mode); }
    int productOnShow() const {
        const Factors factors = problemOnShow();
        return factors.multiplicand * factors.multiplier;
    }
    // The digits of the product on show still missing from the answer row.
    void answerRight();
    // A wrong highest digit, then the right answer.
    void answerAfterMiss();
    // A nonzero digit other than the highest of the product on show: always wrong.
    int wrongFirstDigit() const;

    std::string caption(Control control) const { return toolkit.caption(form, control); }
    bool visible(Control control) const { return toolkit.visible(form, control); }
    Colour back(Control control) const { return toolkit.backColor(form, control); }
    std::string prompt() const { return caption(kMessage); }
    // The answer row as it shows, highest place first: thousands, hundreds, tens, ones (and the
    // ten-thousands first in the windows that have them).
    std::vector<std::string> answerRow() const;
    bool answerRowEmpty() const;
    // The partial products as they show, the first row then the second, each highest place
    // first: Label43 to Label48 in Form4. None in a window without them.
    std::vector<std::string> partialProducts() const;
    bool partialProductsEmpty() const;
    bool won() const { return visible(kWinText); }
    bool drawn() const;
};

}  // namespace mirupot::testing
