/*
 * Checks how digit presses and the hint button are judged while a problem is on show in the
 * times-table window. A test queues the random draws, starts the match, takes a mark in the
 * toolkit's journal, presses buttons, and then compares the entries made since that mark or reads
 * the window's state. The cards are drawn before the problems, so they are queued in that order,
 * and both before start(). Left answers the first problem and Right the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/board_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

using Journal = std::vector<std::string>;

const std::string kChime = plays("CLKANS.WAV");
const std::string kBuzzer = plays("BUU.WAV");
// condensedSince folds each unbroken run of Line, Box and FilledBox entries into this one string,
// so the expected journals need not list every tile. The two texts must match exactly.
const std::string kFigures = "Form7 figures";
const std::string kPause = "pause " + std::to_string(kAnswerPauseMs);

// Cells 2 and 7 of the Left card and cell 17 of the Right card hold 12, cell 20 holds 30.
std::vector<int> cardsWithTwelves() {
    // 49 is a product, as a card number must be, but only of 7 x 7, which no test here scripts, so
    // the filler cells stay unmarked.
    std::vector<int> cells(32, 49);
    cells[2 - 1] = 12;
    cells[7 - 1] = 12;
    cells[17 - 1] = 12;
    cells[20 - 1] = 30;
    return cells;
}

class TimesTableEntry : public TimesTableFixture {
  protected:
    // 3 x 4 for the Left card, then 5 x 6 for the Right card.
    void startWith3x4() {
        scriptCards(cardsWithTwelves());
        scriptProblems({34, 56});
        start();
    }
    // An unmarked cell is light green and marking turns it red, so a false result is how the tests
    // recognise a mark.
    bool green(int cell) const {
        return toolkit.backColor(kForm7, cardCell(cell)) == colours::LightGreen;
    }
};

TEST_F(TimesTableEntry, RightTensDigitShowsItAndAsksForTheOnes) {
    startWith3x4();
    const auto before = toolkit.mark();
    ASSERT_TRUE(press(1));
    EXPECT_EQ(condensedSince(before),
              (Journal{setsCaption(kFirstAnswerBox, "1"), setsCaption(kMessage, kOnesPrompt),
                       shows(kFirstRedMark)}));
    EXPECT_EQ(caption(kSecondAnswerBox), "");
    EXPECT_EQ(face(), PictureId::SmilingFace);
}

TEST_F(TimesTableEntry, RightAnswerMarksWithChimesThenSpeaksDrawsPausesAndPresentsTheNext) {
    startWith3x4();
    ASSERT_TRUE(press(1));
    const auto before = toolkit.mark();
    ASSERT_TRUE(press(2));
    const Journal journal = condensedSince(before);
    // Two cells hold 12, so there are two chimes, and both sound before either cell turns red. The
    // arrows have already turned to Right by then, although it is Left's card that is marked.
    const Journal expected{
        setsCaption(kSecondAnswerBox, "2"),
        shows(kSecondRedMark),
        faceFrom(kLaughingFace),
        setsCaption(kFirstAnswerBox, "1"),
        setsCaption(kSecondAnswerBox, "2"),
        shows(kRightTurnArrow),
        hides(kLeftTurnArrow),
        kChime,
        kChime,
        turnsRed(2),
        turnsRed(7),
        plays("WAV10.WAV"),
        plays("WAV2.WAV"),
        kFigures,
        kPause,
        hides(kFirstRedMark),
        hides(kSecondRedMark),
        faceFrom(kSmilingFace),
        "Form7 cls",
    };
    // Presenting the next problem adds further entries, so only the beginning is compared. A
    // shorter journal would put the end iterator out of range.
    ASSERT_GE(journal.size(), expected.size());
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + expected.size()), expected);

    // The figures before the pause are the whole 3 x 4 field.
    const auto words = toolkit.find(plays("WAV2.WAV"), before);
    const auto pause = toolkit.find(kPause, before);
    // For 3 x 4 the last corner tile runs from (1800, 4100) to (2000, 3900). The half picture
    // lacks it, so finding it between the words and the pause shows that the whole field was drawn
    // there.
    const auto corner = toolkit.find(figureEntry(kForm7, fieldCornerTiles(3, 4)[3]), before);
    EXPECT_LT(words, corner);
    EXPECT_LT(corner, pause);

    // The Right card's 12 is not the answering side's.
    EXPECT_TRUE(green(17));
    EXPECT_EQ(problemOnShow(), std::make_pair(5, 6));
    EXPECT_EQ(caption(kProblemCounter), " 2");
    EXPECT_EQ(caption(kMessage), kTensFirstPrompt);
    EXPECT_EQ(caption(kFirstAnswerBox), "");
    EXPECT_EQ(caption(kSecondAnswerBox), "");
    EXPECT_FALSE(visible(kFirstRedMark));
    EXPECT_EQ(face(), PictureId::SmilingFace);
    EXPECT_FALSE(wholeFieldDrawn(figures(), 5, 6));
}

TEST_F(TimesTableEntry, WrongTensDigitBuzzesShowsTheTilesAndCostsTheMark) {
    startWith3x4();
    auto before = toolkit.mark();
    ASSERT_TRUE(press(2));
    // No entry puts the 2 in a box: a wrong tens digit is not shown, unlike a wrong ones digit or
    // a wrong answer to a one-digit product.
    EXPECT_EQ(
        condensedSince(before),
        (Journal{setsCaption(kMessage, kCountTilesPrompt), kFigures, kBuzzer, faceFrom(kPlainFace),
                 setsCaption(kFirstAnswerBox, ""), setsCaption(kSecondAnswerBox, "")}));
    EXPECT_TRUE(wholeFieldDrawn(figures(), 3, 4));
    EXPECT_EQ(face(), PictureId::PlainFace);

    // The next press is again the tens digit.
    ASSERT_TRUE(press(1));
    EXPECT_EQ(caption(kFirstAnswerBox), "1");
    before = toolkit.mark();
    ASSERT_TRUE(press(2));
    EXPECT_EQ(toolkit.soundsSince(before), (Journal{"WAV10.WAV sync", "WAV2.WAV sync"}));
    EXPECT_TRUE(green(2));
    EXPECT_TRUE(green(7));
    // The turn passed all the same, and the Right side's answer marks again.
    EXPECT_TRUE(visible(kRightTurnArrow));
    EXPECT_FALSE(visible(kLeftTurnArrow));
    before = toolkit.mark();
    answer(30);
    EXPECT_EQ(toolkit.soundsSince(before), (Journal{"CLKANS.WAV sync", "WAV30.WAV sync"}));
    EXPECT_FALSE(green(20));
}

TEST_F(TimesTableEntry, WrongOnesDigitKeepsTheTensAndTheNextPressIsJudgedAsTheOnes) {
    startWith3x4();
    ASSERT_TRUE(press(1));
    auto before = toolkit.mark();
    ASSERT_TRUE(press(3));
    EXPECT_EQ(
        condensedSince(before),
        (Journal{setsCaption(kSecondAnswerBox, "3"), setsCaption(kMessage, kCountTilesPrompt),
                 kFigures, kBuzzer, faceFrom(kPlainFace), setsCaption(kSecondAnswerBox, "")}));
    EXPECT_EQ(caption(kFirstAnswerBox), "1");
    before = toolkit.mark();
    // 2 would be wrong as a tens digit, so its acceptance shows that the entry is still at the
    // ones.
    ASSERT_TRUE(press(2));
    EXPECT_EQ(toolkit.soundsSince(before), (Journal{"WAV10.WAV sync", "WAV2.WAV sync"}));
    EXPECT_TRUE(green(2));
    EXPECT_EQ(caption(kProblemCounter), " 2");
}

// Every digit button judges alike: a wrong digit stands in its box while the buzzer sounds.
TEST_F(TimesTableEntry, EveryWrongOnesDigitStandsInItsBoxDuringTheBuzzer) {
    startWith3x4();
    ASSERT_TRUE(press(1));
    for (int digit = 0; digit <= 9; ++digit) {
        // 2 completes 12 and would bring up the next problem, so the later digits would no longer
        // be judged against this one.
        if (digit == 2) continue;
        SCOPED_TRACE(digit);
        const auto before = toolkit.mark();
        ASSERT_TRUE(press(digit));
        const auto shownDigit =
            toolkit.find(setsCaption(kSecondAnswerBox, std::to_string(digit)), before);
        const auto buzzer = toolkit.find(kBuzzer, before);
        const auto emptied = toolkit.find(setsCaption(kSecondAnswerBox, ""), before);
        EXPECT_LT(shownDigit, buzzer);
        EXPECT_LT(buzzer, emptied);
        // find gives npos, the largest value, for a missing entry. The comparisons above therefore
        // fail if the digit or the buzzer is missing, but a missing emptying would pass, hence
        // this check.
        EXPECT_NE(emptied, std::string::npos);
        EXPECT_EQ(caption(kFirstAnswerBox), "1");
    }
}

TEST_F(TimesTableEntry, OneDigitProductTakesOneRightPressAndEveryOtherDigitIsWrong) {
    scriptCards(1);
    scriptProblems({23});
    start();
    for (int digit = 0; digit <= 9; ++digit) {
        if (digit == 6) continue;
        SCOPED_TRACE(digit);
        const auto before = toolkit.mark();
        ASSERT_TRUE(press(digit));
        // A one-digit product has no tens step, so the wrong digit is written to the first box
        // before the buzzer and then cleared for the next try.
        EXPECT_EQ(condensedSince(before),
                  (Journal{setsCaption(kFirstAnswerBox, std::to_string(digit)),
                           setsCaption(kMessage, kCountTilesPrompt), kFigures, kBuzzer,
                           faceFrom(kPlainFace), setsCaption(kFirstAnswerBox, ""),
                           setsCaption(kSecondAnswerBox, "")}));
    }
    const auto before = toolkit.mark();
    ASSERT_TRUE(press(6));
    EXPECT_EQ(toolkit.soundsSince(before), (Journal{"WAV6.WAV sync"}));
    EXPECT_EQ(caption(kProblemCounter), " 2");
}

TEST_F(TimesTableEntry, TwoTimesFiveIsAnsweredOneThenZero) {
    std::vector<int> cells(32, 49);
    cells[5 - 1] = 10;
    scriptCards(cells);
    scriptProblems({25, 11});
    start();
    EXPECT_EQ(caption(kMessage), kTensFirstPrompt);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(caption(kFirstAnswerBox), "1");
    const auto before = toolkit.mark();
    ASSERT_TRUE(press(0));
    // One cell holds 10, so there is one chime, and 10 is a single recording, so no word follows
    // for the 0.
    EXPECT_EQ(toolkit.soundsSince(before), (Journal{"CLKANS.WAV sync", "WAV10.WAV sync"}));
    EXPECT_LT(toolkit.find(setsCaption(kSecondAnswerBox, "0"), before),
              toolkit.find(kChime, before));
    EXPECT_FALSE(green(5));
}

class TimesTableOneDigitAnswer : public TimesTableEntry,
                                 public ::testing::WithParamInterface<int> {};

// Each of the digits 1 to 9 answers 1 x d: the laughing face comes before the answer is marked,
// and the next problem's first wrong press shows the whole field.
TEST_P(TimesTableOneDigitAnswer, RightDigitLaughsAndLeavesTheNextProblemsHintWhole) {
    const int digit = GetParam();
    scriptCards(49);
    // Codes 11 to 19 pose 1 x 1 to 1 x 9, so the parameter is itself the product.
    scriptProblems({10 + digit, 34});
    start();
    auto before = toolkit.mark();
    ASSERT_TRUE(press(digit));
    const Journal journal = condensedSince(before);
    // Here the face changes before the red mark, while a two-digit answer shows its second mark
    // first. The second box is written as empty, since the only digit stands in the first.
    const Journal expected{setsCaption(kFirstAnswerBox, std::to_string(digit)),
                           faceFrom(kLaughingFace), shows(kFirstRedMark),
                           setsCaption(kFirstAnswerBox, std::to_string(digit)),
                           setsCaption(kSecondAnswerBox, "")};
    ASSERT_GE(journal.size(), expected.size());
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + expected.size()), expected);

    ASSERT_EQ(problemOnShow(), std::make_pair(3, 4));
    // 0 is never the tens digit of a product, so this press is sure to be a miss.
    ASSERT_TRUE(press(0));
    EXPECT_TRUE(wholeFieldDrawn(figures(), 3, 4));
}

INSTANTIATE_TEST_SUITE_P(TimesTableDigits, TimesTableOneDigitAnswer, ::testing::Range(1, 10));

TEST_F(TimesTableEntry, HintButtonShowsTheWholeFieldWithoutBuzzerOrPenalty) {
    startWith3x4();
    const auto before = toolkit.mark();
    ASSERT_TRUE(pressHint());
    EXPECT_EQ(condensedSince(before),
              (Journal{faceFrom(kPlainFace), setsCaption(kMessage, kCountTilesPrompt), kFigures}));
    EXPECT_TRUE(wholeFieldDrawn(figures(), 3, 4));
    EXPECT_EQ(face(), PictureId::PlainFace);

    const auto answering = toolkit.mark();
    // Both 12s chime and turn red, unlike after a miss, when the right answer marks nothing.
    answer(12);
    EXPECT_EQ(toolkit.soundsSince(answering),
              (Journal{"CLKANS.WAV sync", "CLKANS.WAV sync", "WAV10.WAV sync", "WAV2.WAV sync"}));
    EXPECT_FALSE(green(2));
    EXPECT_FALSE(green(7));
}

TEST_F(TimesTableEntry, HintButtonBetweenTheDigitsLeavesTheEntryWhereItWas) {
    startWith3x4();
    ASSERT_TRUE(press(1));
    ASSERT_TRUE(pressHint());
    ASSERT_TRUE(pressHint());
    EXPECT_EQ(caption(kFirstAnswerBox), "1");
    ASSERT_TRUE(press(2));
    // A red cell proves two things: the 2 was judged as the ones digit, and neither hint counted
    // as a miss.
    EXPECT_FALSE(green(2));
    EXPECT_EQ(caption(kProblemCounter), " 2");
}

}  // namespace
}  // namespace mirupot::testing
