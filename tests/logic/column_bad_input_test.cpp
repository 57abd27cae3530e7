/*
 * Puts the column multiplication windows through input that comes at the wrong time or makes no
 * sense, and checks that the board stays consistent. The fixed cases press digits before a match,
 * send level commands to windows without a level menu, offer a zero as the first digit and restart
 * in the middle of an answer. The random case drives a board through Mischief, which alternates
 * act() and expectSaneBoard(): the first does something and updates its own account of the match,
 * the second compares the board with that account.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "column_board.h"
#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"
#include "platform/layout.h"

namespace mirupot {
namespace {

using testing::askFor;
using testing::ColumnBoard;
using testing::kAskHundreds;
using testing::kAskTens;
using testing::kAskTenThousands;
using testing::kAskThousands;
using testing::kBingoText;
using testing::kDrawText;
using testing::kThenHundreds;
using testing::kThenOnes;
using testing::kThenTens;
using testing::kThenThousands;
using testing::menuCheckEntry;

using testing::kColumnModes;

using testing::modeName;

TEST(ColumnBadInput, DigitsAndLevelsBeforeTheFirstMatchChangeNothing) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        const auto before = board.toolkit.mark();
        for (int digit = 0; digit <= 9; ++digit) EXPECT_TRUE(board.press(digit));
        board.window.menu(MenuItem::L1);
        // The level marks say the level chosen; nothing else changes.
        for (const std::string& entry : board.toolkit.since(before)) {
            // Choosing L1 may log just these two entries, its own mark set and L2's cleared; a
            // caption, colour or sound in the log would fail here.
            EXPECT_TRUE(entry == menuCheckEntry(board.form, MenuItem::L1, true) ||
                        entry == menuCheckEntry(board.form, MenuItem::L2, false))
                << entry;
        }
        board.window.menu(MenuItem::L2);
        EXPECT_TRUE(board.toolkit.soundsSince(before).empty());
        EXPECT_TRUE(board.partialProductsEmpty());
        EXPECT_FALSE(board.state().problemOpen);
    }
}

// Form5 and Form2 have no level menu; a level command that reached them anyway does nothing.
TEST(ColumnBadInput, LevelCommandsDoNothingInTheWindowsWithoutALevelMenu) {
    for (const GameMode mode : {GameMode::TwoByOne, GameMode::TwoThreeByOne}) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        board.start();
        // A wrong digit first, so that the commands arrive in a running match with an answer
        // already missed.
        board.press(board.wrongFirstDigit());
        const auto before = board.toolkit.mark();
        // choose() has to refuse the item, so the commands are then handed straight to the window.
        EXPECT_FALSE(board.choose(MenuItem::L1));
        board.window.menu(MenuItem::L1);
        board.window.menu(MenuItem::L2);
        board.window.menu(MenuItem::HINT);
        EXPECT_TRUE(board.toolkit.since(before).empty());
    }
}

// A product's first digit is never 0, so a zero there must leave the log empty: no digit shown, no
// buzzer. It is tried twice on a fresh problem and once more after a miss.
TEST(ColumnBadInput, ZeroForTheHighestPlaceIsNeverTaken) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        board.start();
        for (int problem = 1; problem <= 32; ++problem) {
            const auto before = board.toolkit.mark();
            board.press(0);
            board.press(0);
            ASSERT_TRUE(board.toolkit.since(before).empty()) << problem;
            board.press(board.wrongFirstDigit());
            const auto afterMiss = board.toolkit.mark();
            board.press(0);
            ASSERT_TRUE(board.toolkit.since(afterMiss).empty()) << problem;
            board.answerRight();
        }
        // Each answer had a miss in it and so marked no cell. No line can be completed, which is
        // why all 32 problems are played and the match ends in a draw.
        EXPECT_TRUE(board.drawn());
    }
}

// The 20 lines of the two cards, cells numbered 1 to 32 row by row.
std::vector<std::array<int, 4>> bingoLines() {
    std::vector<std::array<int, 4>> lines;
    // The cards start at cells 1 and 17, and each gives 4 rows, 4 columns and 2 diagonals. For 17
    // with i = 1 the row is 21 to 24 and the column 18, 22, 26, 30; the diagonals are 17, 22, 27,
    // 32 and 20, 23, 26, 29.
    for (const int first : {1, 17}) {
        for (int i = 0; i < 4; ++i) {
            lines.push_back(
                {first + 4 * i, first + 4 * i + 1, first + 4 * i + 2, first + 4 * i + 3});
            lines.push_back({first + i, first + i + 4, first + i + 8, first + i + 12});
        }
        lines.push_back({first, first + 5, first + 10, first + 15});
        lines.push_back({first + 3, first + 6, first + 9, first + 12});
    }
    return lines;
}

// A digit as a label shows it, or -1.
int digitOf(const std::string& caption) {
    // A caption with a blank before its digit has two characters and gives -1, so see() takes the
    // blank off first.
    return caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9' ? caption[0] - '0' : -1;
}

// A pupil who presses anything at any moment, restarts and changes the level at will. The test
// keeps its own account of the match from what the pupil saw and heard: the problem on the
// board, whose turn the arrow showed, whether the buzzer sounded before the answer was complete.
// From it follow which cells must be red, whether the match is won and which problem is on show;
// whatever happens, the board must agree.
class Mischief {
  public:
    // One seed feeds both the board and the pupil's choices, so the seed named in a failure's
    // trace is enough to repeat the run.
    Mischief(GameMode mode, std::uint32_t seed) : board(mode, seed), engine(seed) {}

    void act() {
        // Read before acting, because a completed answer brings up the next problem: the product
        // and the turn to account for are those shown until now.
        const Seen before = see();
        const auto mark = board.toolkit.mark();
        // Of 100 rolls, 45 finish the answer, 5 press the right next digit, 35 press any digit, 5
        // ask for a new match and 5 choose each level. The large first share lets matches get far
        // enough to be won or drawn.
        const int roll = pick(100);
        if (roll < 45) {
            if (before.product != 0) board.answerRight();
        } else if (roll < 50) {
            pressRightDigit();
        } else if (roll < 85) {
            board.press(pick(10));
        } else if (roll < 90) {
            // The account is cleared only if the start was accepted. Returning at once keeps the
            // counter's jump back to 1 from being taken for a completed answer.
            if (board.start()) {
                started_ = true;
                marked_.clear();
                missed_ = false;
                problem_ = 1;
            }
            return;
        } else if (roll < 95) {
            board.window.menu(MenuItem::L1);
        } else {
            board.window.menu(MenuItem::L2);
        }
        if (!started_) return;

        const auto sounds = board.toolkit.soundsSince(mark);
        // A miss is remembered until the answer is complete, which may be many actions later.
        if (std::find(sounds.begin(), sounds.end(), "BUU.WAV sync") != sounds.end()) missed_ = true;
        const Seen after = see();
        // The counter moves on when an answer is completed, but a winning answer need not move it,
        // so a new win counts too.
        const bool answered = after.counter != before.counter || (after.won && !before.won);
        if (!answered) return;
        // A complete answer without a wrong digit marks every cell of the answering side's card
        // that shows its product.
        if (!missed_) {
            const int first = before.leftToAnswer ? 1 : 17;
            for (int cell = first; cell < first + 16; ++cell) {
                // Cell captions have a leading blank, as in " 56". A card may show the same
                // product more than once, and then all of those cells are marked.
                if (board.caption(cardCell(cell)) == " " + std::to_string(before.product))
                    marked_.insert(cell);
            }
        }
        missed_ = false;
        ++problem_;
    }

    // The ASSERT macros only return from this method, so the caller has to look for a fatal
    // failure itself. The cells are checked even before the first match, when marked_ is empty and
    // all of them must be green.
    void expectSaneBoard() const {
        for (int cell = 1; cell <= 32; ++cell) {
            ASSERT_EQ(colourName(board.back(cardCell(cell))),
                      colourName(marked_.count(cell) ? colours::Red : colours::LightGreen))
                << "cell " << cell;
        }
        // The ones digit completes an answer, so between two actions its place is empty.
        ASSERT_EQ(board.caption(kAnswerOnes), "");
        if (!started_) return;
        const bool lineComplete =
            std::any_of(kLines.begin(), kLines.end(), [this](const std::array<int, 4>& line) {
                return std::all_of(line.begin(), line.end(),
                                   [this](int cell) { return marked_.count(cell) != 0; });
            });
        // Equality checks both directions: no win without a full line, and no full line without a
        // win.
        ASSERT_EQ(board.won(), lineComplete);
        if (board.won()) {
            ASSERT_EQ(board.prompt(), kBingoText);
            ASSERT_FALSE(board.visible(digitButton(0)));
            return;
        }
        // Comes after the check for a win, since winning with the 32nd answer also takes problem_
        // to 33.
        if (problem_ > 32) {
            ASSERT_EQ(board.prompt(), kDrawText);
            return;
        }
        ASSERT_EQ(board.caption(kProblemCounter), " " + std::to_string(problem_));
        static const std::set<std::string_view> kPrompts{
            kAskTenThousands, kAskThousands, kAskHundreds, kAskTens,
            kThenThousands,   kThenHundreds, kThenTens,    kThenOnes};
        ASSERT_EQ(kPrompts.count(board.prompt()), 1u) << board.prompt();
        const Seen now = see();
        ASSERT_GT(now.product, 0) << "no problem on the board";
        // With no digit entered the prompt must ask for the product's highest place. Once digits
        // are in, it is enough that the prompt is one of the known ones.
        if (board.answerRowEmpty()) {
            ASSERT_EQ(board.prompt(), askFor(now.product));
        }
        if (kindOf(board.mode).hint == HintKind::PartialProducts)
            expectPartialProductsOfTheProblemOrNone();
    }

    ColumnBoard board;

  private:
    // What the pupil reads off the board.
    struct Seen {
        std::string counter;
        bool leftToAnswer = true;
        bool won = false;
        int multiplicand = 0;
        int multiplierTens = 0;  // a two-digit multiplier
        int multiplierOnes = 0;
        int product = 0;  // 0 while no problem is on show
    };

    // Rebuilds the problem from the captions and not from board.state(), so the check rests on
    // what is displayed.
    Seen see() const {
        Seen seen;
        seen.counter = board.caption(kProblemCounter);
        seen.leftToAnswer = board.visible(kLeftTurnArrow);
        seen.won = board.won();
        for (const Control place : {kMultiplicandThousands, kMultiplicandHundreds,
                                    kMultiplicandTens, kMultiplicandOnes}) {
            // Some windows have no control for the higher places.
            if (layoutOf(board.form).find(place) == nullptr) continue;
            // Digits are gathered from the highest place: 2, 0, 5 give 2, 20, 205. An empty place
            // reads as -1 and is skipped.
            if (const int digit = digitOf(board.caption(place)); digit >= 0)
                seen.multiplicand = 10 * seen.multiplicand + digit;
        }
        int multiplier = 0;
        if (kindOf(board.mode).multiplierDigits > 1) {
            // An empty caption becomes 0 here, so a board without a problem ends up with the
            // product 0.
            seen.multiplierTens = std::max(digitOf(board.caption(kMultiplier)), 0);
            seen.multiplierOnes = std::max(digitOf(board.caption(kMultiplierOnes)), 0);
            multiplier = 10 * seen.multiplierTens + seen.multiplierOnes;
        } else {
            // " 7": a blank, then the digit.
            const std::string caption = board.caption(kMultiplier);
            if (caption.size() == 2 && caption[0] == ' ')
                multiplier = std::max(digitOf(caption.substr(1)), 0);
            seen.multiplierOnes = multiplier;
        }
        seen.product = seen.multiplicand * multiplier;
        return seen;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); }

    void pressRightDigit() {
        const int product = see().product;
        if (product == 0) return;
        const std::string digits = std::to_string(product);
        // The number of places already entered is the index of the next digit: with two digits of
        // 5535 entered, the next is digits[2], a 3.
        const auto place = static_cast<std::size_t>(placesEntered(board.toolkit, board.mode));
        if (place < digits.size()) board.press(digits[place] - '0');
    }

    // The written method's partial products of the problem on the board: the multiplicand times
    // the multiplier's ones digit, then times its tens digit one place further left.
    void expectPartialProductsOfTheProblemOrNone() const {
        // Having no partial products on show is also a valid board, so only those that are shown
        // are checked.
        if (board.partialProductsEmpty()) return;
        const Seen now = see();
        // Each row has a place more than the multiplicand has digits; the places above the
        // value's highest digit stay empty.
        const auto places = static_cast<std::size_t>(kindOf(board.mode).multiplicandDigits + 1);
        std::vector<std::string> expected;
        for (const int row : {0, 1}) {
            const int value =
                now.multiplicand * (row == 0 ? now.multiplierOnes : now.multiplierTens);
            const std::string digits = std::to_string(value);
            // For 123 × 45 each row has 4 places: 615 becomes " 615", expected as "", "6", "1",
            // "5", and then 492 in the same way. A digit times the multiplicand never needs more
            // places, so the subtraction can't go below zero.
            const std::string padded = std::string(places - digits.size(), ' ') + digits;
            for (const char c : padded) expected.push_back(c == ' ' ? "" : std::string(1, c));
        }
        ASSERT_EQ(board.partialProducts(), expected);
    }

    const std::vector<std::array<int, 4>> kLines = bingoLines();
    std::mt19937 engine;
    bool started_ = false;
    // Cells of both cards that must be red, numbered 1 to 32; only a new match empties it.
    std::set<int> marked_;
    bool missed_ = false;
    // 0 before the first match, then the number of the problem on show, and 33 once all 32 are
    // answered.
    int problem_ = 0;
};

// Eight seeds of 1500 actions for each mode, with the board checked after every action, so a
// failure points at the action that caused it.
TEST(ColumnBadInput, AnythingAtAnyMomentLeavesABoardTheRulesCanProduce) {
    for (const GameMode mode : kColumnModes) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(modeName(mode) + " seed " + std::to_string(seed));
            Mischief pupil(mode, seed);
            for (int action = 0; action < 1500; ++action) {
                ASSERT_NO_THROW(pupil.act()) << action;
                pupil.expectSaneBoard();
                // Without this the loop would go on with a board already known to be wrong and
                // repeat the failure.
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

TEST(ColumnBadInput, StartingAgainAtEachPressOfAnAnswerAlwaysBeginsAFreshMatch) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        board.start();
        // The first problem only sets how many numbers of presses are tried; each restart below
        // may bring a product of another length.
        const int digits = static_cast<int>(std::to_string(board.state().currentProduct).size());
        for (int pressed = 0; pressed < digits; ++pressed) {
            board.start();
            const std::string product = std::to_string(board.state().currentProduct);
            // Stops before the last digit, so the answer is still open when the match restarts:
            // with pressed = 3 and a three-digit product, two digits go in.
            for (int i = 0; i < pressed && i + 1 < static_cast<int>(product.size()); ++i)
                board.press(product[static_cast<std::size_t>(i)] - '0');
            board.start();
            // Nothing of the old answer may be left, and the new match begins at problem 1 with
            // the left side's turn.
            EXPECT_EQ(board.state().entryCount, 0);
            EXPECT_TRUE(board.answerRowEmpty());
            EXPECT_EQ(board.prompt(), askFor(board.state().currentProduct));
            EXPECT_EQ(board.caption(kProblemCounter), " 1");
            EXPECT_TRUE(board.visible(kLeftTurnArrow));
            EXPECT_FALSE(board.visible(kFirstRedMark));
        }
    }
}

}  // namespace
}  // namespace mirupot
