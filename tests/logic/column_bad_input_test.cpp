#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "column_board.h"
#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"
#include "modes/column/partial_products.h"

namespace mirupot {
namespace {

using testing::askFor;
using testing::ColumnBoard;
using testing::kAskHundreds;
using testing::kAskTens;
using testing::kAskThousands;
using testing::kBingoText;
using testing::kDrawText;
using testing::kThenHundreds;
using testing::kThenOnes;
using testing::kThenTens;

using testing::kColumnModes;

using testing::modeName;

TEST(ColumnBadInput, DigitsAndLevelsBeforeTheFirstMatchChangeNothing) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        const auto before = board.toolkit.mark();
        for (int digit = 0; digit <= 9; ++digit) EXPECT_TRUE(board.press(digit));
        board.window.menu(MenuItem::L1);
        EXPECT_TRUE(board.toolkit.since(before).empty());
        board.window.menu(MenuItem::L2);
        EXPECT_TRUE(board.toolkit.soundsSince(before).empty());
        if (mode == GameMode::TwoByTwo) {
            EXPECT_EQ(board.partialProducts(), (std::array<std::string, 6>{}));
        }
        EXPECT_EQ(board.state().problemOpen, 0);
    }
}

// Form5 and Form2 have no level menu; a level command that reached them anyway does nothing.
TEST(ColumnBadInput, LevelCommandsDoNothingInTheWindowsWithoutALevelMenu) {
    for (const GameMode mode : {GameMode::TwoByOne, GameMode::TwoThreeByOne}) {
        SCOPED_TRACE(modeName(mode));
        ColumnBoard board(mode);
        board.start();
        board.press(board.wrongFirstDigit());
        const auto before = board.toolkit.mark();
        EXPECT_FALSE(board.choose(MenuItem::L1));
        board.window.menu(MenuItem::L1);
        board.window.menu(MenuItem::L2);
        board.window.menu(MenuItem::HINT);
        EXPECT_TRUE(board.toolkit.since(before).empty());
    }
}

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
        EXPECT_TRUE(board.drawn());
    }
}

// A pupil who presses anything at any moment, restarts and changes the level at will: whatever
// happens, the board stays one the rules can produce.
class Mischief {
  public:
    Mischief(GameMode mode, std::uint32_t seed) : board(mode, seed), engine(seed) {}

    void act() {
        const int roll = pick(100);
        if (roll < 45) {
            board.answerRight();
        } else if (roll < 50) {
            pressRightDigit();
        } else if (roll < 85) {
            board.press(pick(10));
        } else if (roll < 90) {
            board.start();
        } else if (roll < 95) {
            board.window.menu(MenuItem::L1);
        } else {
            board.window.menu(MenuItem::L2);
        }
    }

    void expectSaneBoard() const {
        const MatchState& s = board.state();
        for (int cell = 1; cell <= 32; ++cell) {
            const bool marked = s.cardMarks[static_cast<std::size_t>(cell)] == kMarked;
            ASSERT_EQ(board.back(cardCell(cell)), marked ? colours::Red : colours::LightGreen)
                << cell;
        }
        ASSERT_EQ(board.caption(kAnswerOnes), "");
        if (s.problemOpen == 0) return;  // before the first start or after the draw
        if (s.matchOver == 1) {
            ASSERT_EQ(board.prompt(), kBingoText);
            ASSERT_TRUE(board.won());
            ASSERT_FALSE(board.visible(digitButton(0)));
            return;
        }
        ASSERT_GE(s.problemIndex, 1);
        ASSERT_LE(s.problemIndex, 32);
        ASSERT_EQ(board.caption(kProblemCounter), blankNumber(s.problemIndex));
        ASSERT_FALSE(board.won());
        static const std::set<std::string_view> kPrompts{kAskThousands, kAskHundreds, kAskTens,
                                                         kThenHundreds, kThenTens,    kThenOnes};
        ASSERT_EQ(kPrompts.count(board.prompt()), 1u) << board.prompt();
        if (s.entryCount == 0) {
            ASSERT_EQ(board.prompt(), askFor(s.currentProduct));
        }
        if (board.mode == GameMode::TwoByTwo) expectPartialProductsOfTheProblemOrNone();
    }

    ColumnBoard board;

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); }

    void pressRightDigit() {
        const std::string product = std::to_string(board.state().currentProduct);
        const auto place = static_cast<std::size_t>(board.state().entryCount);
        if (place < product.size()) board.press(product[place] - '0');
    }

    void expectPartialProductsOfTheProblemOrNone() const {
        const auto shown = board.partialProducts();
        if (shown == std::array<std::string, 6>{}) return;
        const MatchState& s = board.state();
        const Problem& problem = s.problems[static_cast<std::size_t>(s.problemIndex)];
        const auto row = partialProductCaptions(problem.multiplicand * (problem.multiplier % 10));
        ASSERT_TRUE(row);
        const std::array<std::string, 6> expected{(*row)[0], (*row)[1], (*row)[2],
                                                  (*row)[0], (*row)[1], (*row)[2]};
        ASSERT_EQ(shown, expected);
    }

    std::mt19937 engine;
};

TEST(ColumnBadInput, AnythingAtAnyMomentLeavesABoardTheRulesCanProduce) {
    for (const GameMode mode : kColumnModes) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(modeName(mode) + " seed " + std::to_string(seed));
            Mischief pupil(mode, seed);
            for (int action = 0; action < 1500; ++action) {
                ASSERT_NO_THROW(pupil.act()) << action;
                pupil.expectSaneBoard();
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
        const int digits = static_cast<int>(std::to_string(board.state().currentProduct).size());
        for (int pressed = 0; pressed < digits; ++pressed) {
            board.start();
            const std::string product = std::to_string(board.state().currentProduct);
            for (int i = 0; i < pressed && i + 1 < static_cast<int>(product.size()); ++i)
                board.press(product[static_cast<std::size_t>(i)] - '0');
            board.start();
            EXPECT_EQ(board.state().entryCount, 0);
            EXPECT_EQ(board.answerRow(), (std::array<std::string, 4>{}));
            EXPECT_EQ(board.prompt(), askFor(board.state().currentProduct));
            EXPECT_EQ(board.caption(kProblemCounter), " 1");
            EXPECT_TRUE(board.visible(kLeftTurnArrow));
            EXPECT_FALSE(board.visible(kFirstRedMark));
        }
    }
}

}  // namespace
}  // namespace mirupot
