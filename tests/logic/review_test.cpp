#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_board.h"
#include "match/review_controls.h"
#include "modes/column/problem_set.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kNoneMissed = "ぜんぶ せいかい！";

struct ReviewCase {
    GameMode mode;
    // Problems 1 to 5 of the match and how each reads in the look back.
    std::vector<Factors> problems;
    std::vector<std::string> written;
};

std::string PrintToString(const ReviewCase& c) {
    return modeName(c.mode);
}

class ColumnReview : public ::testing::TestWithParam<ReviewCase> {
  protected:
    ColumnBoard board{GetParam().mode};

    bool open() { return board.toolkit.menu(board.form, MenuItem::FURIKAERI); }
    bool closePanel() { return board.toolkit.click(board.form, kReviewClose); }
    Lines lines(Side side) const { return board.toolkit.lines(board.form, reviewList(side)); }
    bool panelSeen() const { return board.toolkit.seen(board.form, kReviewPanel); }
    // A wrong digit at the place after the highest one.
    void missSecondPlace() {
        const std::string product = std::to_string(board.state().currentProduct);
        board.press(product[0] - '0');
        board.press((product[1] - '0' + 1) % 10);
    }
};

// Left misses problem 1 at its highest place and problem 5 too, and answers problem 3 right after
// a leading 0, which is not taken at all. Right misses problem 2 twice and problem 4 at its
// second place.
TEST_P(ColumnReview, ListsEachSidesMissedProblemsInTheOrderTheyCameOnceEach) {
    const ReviewCase& c = GetParam();
    board.queueProblems(c.problems);
    ASSERT_TRUE(board.start());

    board.answerAfterMiss();               // 1, Left
    board.press(board.wrongFirstDigit());  // 2, Right: twice
    board.press(board.wrongFirstDigit());
    board.answerRight();
    board.press(0);  // 3, Left: no miss
    board.answerRight();
    missSecondPlace();  // 4, Right
    board.answerRight();
    board.answerAfterMiss();  // 5, Left

    ASSERT_TRUE(open());
    EXPECT_TRUE(panelSeen());
    EXPECT_TRUE(board.toolkit.seen(board.form, kReviewTitle));
    EXPECT_EQ(board.caption(kReviewTitle), "ふりかえり");
    EXPECT_EQ(lines(Side::Left), (Lines{c.written[0], c.written[4]}));
    EXPECT_EQ(lines(Side::Right), (Lines{c.written[1], c.written[3]}));
    // Only the times tables say a problem again.
    EXPECT_FALSE(board.toolkit.choose(board.form, reviewList(Side::Left), 0));
}

// Left misses A, then B, then A drawn again: A is listed once, at its first miss, though B came
// between the two.
TEST_P(ColumnReview, AProblemMissedAgainAfterAnotherIsListedOnce) {
    const ReviewCase& c = GetParam();
    const Factors a = c.problems[0];
    board.queueProblems({a, c.problems[1], c.problems[2], c.problems[3], a});
    ASSERT_TRUE(board.start());
    board.answerAfterMiss();  // A, Left
    board.answerRight();
    board.answerAfterMiss();  // B, Left
    board.answerRight();
    board.answerAfterMiss();  // A, Left

    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left), (Lines{c.written[0], c.written[2]}));
    EXPECT_EQ(lines(Side::Right), Lines{kNoneMissed});
}

TEST_P(ColumnReview, ASideThatMissedNoneIsToldSoAndTheNextStartEmptiesBoth) {
    board.queueProblems(GetParam().problems);
    ASSERT_TRUE(board.start());
    board.answerRight();      // Left
    board.answerAfterMiss();  // Right
    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left), Lines{kNoneMissed});
    EXPECT_EQ(lines(Side::Right), Lines{GetParam().written[1]});

    // はじめる over the open panel starts a new match with the panel closed and nothing missed.
    ASSERT_TRUE(board.start());
    EXPECT_FALSE(panelSeen());
    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left), Lines{kNoneMissed});
    EXPECT_EQ(lines(Side::Right), Lines{kNoneMissed});
}

TEST_P(ColumnReview, CannotBeOpenedBeforeTheFirstStartAndStaysOpenableAfterTheEnd) {
    EXPECT_FALSE(board.toolkit.menuEnabled(board.form, MenuItem::FURIKAERI));
    EXPECT_FALSE(open());
    EXPECT_FALSE(panelSeen());

    // 32 different problems the kind poses: multiplicands 11 to 19, 21 to 29, ... with a place
    // more where the kind's draws want one (no multiplier of 0 in Form4).
    std::vector<Factors> problems;
    for (int m = 11; problems.size() < 32; ++m) {
        if (m % 10 == 0) continue;
        Factors factors{m, kindOf(board.mode).multiplierDigits == 2 ? 12 : 2};
        while (!problemFromDraw(board.mode, testing::drawFor(board.mode, factors)) &&
               factors.multiplicand < 1000)
            factors.multiplicand *= 10;
        problems.push_back(factors);
    }
    board.queueProblems(problems);
    ASSERT_TRUE(board.start());
    EXPECT_TRUE(board.toolkit.menuEnabled(board.form, MenuItem::FURIKAERI));
    // A draw: every problem missed once, so every problem is listed under its side.
    for (int problem = 1; problem <= 32; ++problem) board.answerAfterMiss();
    ASSERT_TRUE(board.drawn());
    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left).size(), 16u);
    EXPECT_EQ(lines(Side::Right).size(), 16u);
    EXPECT_EQ(board.caption(kMessage), kDrawText);
}

// Closing gives back the board exactly as it was, and the digits pressed meanwhile did nothing.
TEST_P(ColumnReview, ClosingLeavesTheMatchAsItWas) {
    board.queueProblems(GetParam().problems);
    ASSERT_TRUE(board.start());
    board.press(board.wrongFirstDigit());
    const std::string product = std::to_string(board.state().currentProduct);
    board.press(product[0] - '0');  // the highest place right: the entry waits for the next
    const auto before = board.toolkit.controls(board.form);
    const MatchState state = board.state();

    ASSERT_TRUE(open());
    const std::size_t mark = board.toolkit.mark();
    for (int digit = 0; digit < 10; ++digit) board.press(digit);
    EXPECT_TRUE(board.toolkit.soundsSince(mark).empty());
    ASSERT_TRUE(closePanel());
    EXPECT_FALSE(panelSeen());
    EXPECT_FALSE(closePanel());  // its button went with it

    const auto after = board.toolkit.controls(board.form);
    for (const auto& [control, was] : before) {
        if (control.kind == ControlKind::List) continue;  // the panel's own lines
        EXPECT_EQ(after.at(control), was) << controlName(control);
    }
    EXPECT_EQ(board.state().turn, state.turn);
    EXPECT_EQ(board.state().entryCount, state.entryCount);
    EXPECT_EQ(board.state().problemIndex, state.problemIndex);

    // The answer goes on from the place it had reached.
    board.answerRight();
    EXPECT_EQ(board.state().problemIndex, state.problemIndex + 1);
    EXPECT_EQ(board.state().turn, Side::Right);
}

INSTANTIATE_TEST_SUITE_P(
    AllColumnModes, ColumnReview,
    ::testing::Values(ReviewCase{GameMode::TwoByOne,
                                 {{23, 7}, {45, 6}, {12, 3}, {78, 9}, {56, 4}},
                                 {"23 × 7 = 161", "45 × 6 = 270", "12 × 3 = 36", "78 × 9 = 702",
                                  "56 × 4 = 224"}},
                      ReviewCase{GameMode::TwoThreeByOne,
                                 {{123, 4}, {23, 7}, {456, 2}, {89, 3}, {305, 6}},
                                 {"123 × 4 = 492", "23 × 7 = 161", "456 × 2 = 912", "89 × 3 = 267",
                                  "305 × 6 = 1830"}},
                      ReviewCase{GameMode::TwoByTwo,
                                 {{23, 33}, {45, 55}, {12, 22}, {78, 88}, {56, 66}},
                                 {"23 × 33 = 759", "45 × 55 = 2475", "12 × 22 = 264",
                                  "78 × 88 = 6864", "56 × 66 = 3696"}},
                      ReviewCase{GameMode::ThreeByTwo,
                                 {{999, 99}, {100, 11}, {456, 78}, {123, 45}, {857, 39}},
                                 {"999 × 99 = 98901", "100 × 11 = 1100", "456 × 78 = 35568",
                                  "123 × 45 = 5535", "857 × 39 = 33423"}}),
    [](const auto& info) { return modeName(info.param.mode); });

class TimesTableReview : public TimesTableFixture {
  protected:
    bool open() { return toolkit.menu(kForm7, MenuItem::FURIKAERI); }
    bool closePanel() { return toolkit.click(kForm7, kReviewClose); }
    Lines lines(Side side) const { return toolkit.lines(kForm7, reviewList(side)); }
    bool chooseLine(Side side, int line) { return toolkit.choose(kForm7, reviewList(side), line); }
};

// Left misses 7 × 8 at its tens and again at its ones; Right misses 2 × 3, a one-digit product;
// Left then answers 9 × 9 right.
TEST_F(TimesTableReview, ListsTheMissesAndAChoiceChantsTheProblemThenItsAnswer) {
    scriptCards(1);
    scriptProblems({78, 23, 99});
    start();
    ASSERT_TRUE(press(4));  // 7 × 8: tens wrong
    ASSERT_TRUE(press(5));  // tens right
    ASSERT_TRUE(press(7));  // ones wrong
    ASSERT_TRUE(press(6));
    answerAfterAMiss(6);  // 2 × 3, Right
    answer(81);           // 9 × 9, Left

    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left), Lines{"7 × 8 = 56"});
    EXPECT_EQ(lines(Side::Right), Lines{"2 × 3 = 6"});

    std::size_t mark = toolkit.mark();
    ASSERT_TRUE(chooseLine(Side::Left, 0));
    // しちは ごじゅうろく: nothing on the board changes meanwhile.
    EXPECT_EQ(toolkit.since(mark), (Lines{plays("WAV7.WAV"), plays("WAV8a.WAV"), plays("WAV50.WAV"),
                                          plays("WAV6.WAV")}));
    mark = toolkit.mark();
    ASSERT_TRUE(chooseLine(Side::Right, 0));
    // にさんが ろく
    EXPECT_EQ(toolkit.since(mark),
              (Lines{plays("WAV2.WAV"), plays("WAV3.WAV"), plays("ga.WAV"), plays("WAV6.WAV")}));
    EXPECT_FALSE(chooseLine(Side::Right, 1));
}

TEST_F(TimesTableReview, ASideWithNoMissHasNothingToChoose) {
    scriptCards(1);
    scriptProblems({78});
    start();
    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left), Lines{kNoneMissed});
    EXPECT_EQ(lines(Side::Right), Lines{kNoneMissed});
    EXPECT_FALSE(chooseLine(Side::Left, 0));
}

// Opened before the problem is read out: the read-out waits while the panel is open and comes as
// it would have once it is closed; the digits pressed meanwhile change nothing.
TEST_F(TimesTableReview, ClosingLeavesTheMatchAsItWasWithTheReadOutStillToCome) {
    scriptCards(1);
    scriptProblems({78, 23});
    start();
    ASSERT_TRUE(press(5));  // the tens right: the ones are asked for
    const auto before = toolkit.controls(kForm7);
    const std::vector<Figure> tiles = figures();
    ASSERT_EQ(toolkit.interval(kForm7), 1000);

    ASSERT_TRUE(open());
    EXPECT_FALSE(tick());  // the timer waits
    std::size_t mark = toolkit.mark();
    EXPECT_TRUE(pressHint());
    for (int digit = 0; digit < 10; ++digit) press(digit);
    EXPECT_TRUE(toolkit.soundsSince(mark).empty());
    ASSERT_TRUE(closePanel());

    const auto after = toolkit.controls(kForm7);
    for (const auto& [control, was] : before) {
        if (control.kind == ControlKind::List) continue;
        EXPECT_EQ(after.at(control), was) << controlName(control);
    }
    EXPECT_EQ(figures(), tiles);
    mark = toolkit.mark();
    ASSERT_TRUE(tick());
    EXPECT_EQ(toolkit.soundsSince(mark), (Lines{"WAV7.WAV sync", "WAV8a.WAV sync"}));
    mark = toolkit.mark();
    ASSERT_TRUE(press(6));  // the ones: the answer is complete and read out
    EXPECT_EQ(toolkit.soundsSince(mark), (Lines{"WAV50.WAV sync", "WAV6.WAV sync"}));
    EXPECT_EQ(caption(kMultiplicandBox), "2");
}

TEST_F(TimesTableReview, DisabledUntilTheFirstStartAndEmptyAgainAtTheNext) {
    EXPECT_FALSE(toolkit.menuEnabled(kForm7, MenuItem::FURIKAERI));
    EXPECT_FALSE(open());
    scriptCards(1);
    scriptProblems({78});
    start();
    answerAfterAMiss(56);
    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left), Lines{"7 × 8 = 56"});
    ASSERT_TRUE(closePanel());

    scriptCards(1);
    scriptProblems({23});
    start();
    ASSERT_TRUE(open());
    EXPECT_EQ(lines(Side::Left), Lines{kNoneMissed});
}

}  // namespace
}  // namespace mirupot::testing
