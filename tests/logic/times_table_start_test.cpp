/*
 * Runs the opening of a Form7 match and checks the state it leaves and the order of its steps. A
 * test scripts the cards and problems first, as start() deals from them, then compares captions,
 * colours, visibility, figures and sounds. Where order or sound matters, toolkit.mark() is taken
 * just before the action, so that only what follows it is searched. The last test starts twice, to
 * show that nothing of a match in progress reaches the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/board_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

class TimesTableStart : public TimesTableFixture {};

TEST_F(TimesTableStart, ChimesFirstThenResetsDealsAndPresentsTheFirstProblem) {
    std::vector<int> cells;
    // One-digit and two-digit numbers alternate, so both caption forms are checked: " 7" on odd
    // cells, " 64" on even ones.
    for (int cell = 1; cell <= 32; ++cell) cells.push_back(cell % 2 == 0 ? 64 : 7);
    scriptCards(cells);
    // The code 78 stands for 7 x 8: its tens digit ends up in the multiplicand box, its units
    // digit in the multiplier box.
    scriptProblems({78});
    const auto before = toolkit.mark();
    start();

    EXPECT_EQ(toolkit.since(before).front(), plays("CLKANS.WAV"));
    EXPECT_EQ(speakCountdown, 1);
    const auto reset = toolkit.find(shows(kEqualsSign), before);
    const auto cards = toolkit.find(setsCaption(cardCell(1), " 7"), before);
    const auto cleared = toolkit.find("Form7 cls", before);
    const auto emptied = toolkit.find(setsCaption(kMessage, ""), before);
    const auto problem = toolkit.find(setsCaption(kMultiplicandBox, "7"), before);
    EXPECT_LT(reset, cards);
    EXPECT_LT(cards, cleared);
    EXPECT_LT(cleared, emptied);
    EXPECT_LT(emptied, problem);

    for (int cell = 1; cell <= 32; ++cell) {
        EXPECT_EQ(caption(cardCell(cell)), cell % 2 == 0 ? " 64" : " 7");
        EXPECT_EQ(toolkit.backColor(kForm7, cardCell(cell)), colours::LightGreen);
    }
    EXPECT_EQ(caption(kMultiplicandBox), "7");
    EXPECT_EQ(caption(kMultiplierBox), "8");
    EXPECT_EQ(caption(kFirstAnswerBox), "");
    EXPECT_EQ(caption(kSecondAnswerBox), "");
    EXPECT_EQ(caption(kProblemCounter), " 1");
    EXPECT_EQ(caption(kMessage), kTensFirstPrompt);
    EXPECT_EQ(face(), PictureId::SmilingFace);
    EXPECT_FALSE(visible(kFirstRedMark));
    EXPECT_FALSE(visible(kSecondRedMark));
    EXPECT_TRUE(visible(kLeftTurnArrow));
    EXPECT_FALSE(visible(kRightTurnArrow));
    EXPECT_TRUE(visible(kHintButton));
    EXPECT_EQ(toolkit.interval(kForm7), 1000);
    EXPECT_FALSE(figures().empty());
    EXPECT_FALSE(wholeFieldDrawn(figures(), 7, 8));
    // Nothing is spoken before the timer's tick.
    EXPECT_EQ(toolkit.soundsSince(before), std::vector<std::string>{"CLKANS.WAV sync"});
}

struct PromptCase {
    int code;
    std::string_view prompt;
};

class TimesTablePrompt : public TimesTableFixture,
                         public ::testing::WithParamInterface<PromptCase> {};

TEST_P(TimesTablePrompt, OneDigitProductsAskForTheAnswerTwoDigitOnesForTheTensFirst) {
    scriptCards(1);
    scriptProblems({GetParam().code});
    start();
    EXPECT_EQ(caption(kMessage), GetParam().prompt);
}

// The codes lie around the change from one digit to two: 1 x 9 and 3 x 3 give 9, 2 x 5 gives 10,
// and 9 x 9 gives 81.
INSTANTIATE_TEST_SUITE_P(TimesTableProblems, TimesTablePrompt,
                         ::testing::Values(PromptCase{19, kAnswerPrompt},
                                           PromptCase{33, kAnswerPrompt},
                                           PromptCase{25, kTensFirstPrompt},
                                           PromptCase{99, kTensFirstPrompt}));

TEST_F(TimesTableStart, StartingAgainMidMatchDiscardsIt) {
    std::vector<int> cells(32, 49);
    // Cell 1 holds 12 for the first problem, 3 x 4, so the answer turns it red and the restart has
    // a mark to wipe.
    cells[0] = 12;
    scriptCards(cells);
    scriptProblems({34, 56});
    start();
    answer(12);
    ASSERT_EQ(toolkit.backColor(kForm7, cardCell(1)), colours::Red);
    ASSERT_TRUE(press(2));  // a miss on the Right side's 5 x 6

    std::vector<int> fresh(32, 49);
    // The fresh deal puts the product of 1 x 2 in cell 3 alone.
    fresh[3 - 1] = 2;
    scriptCards(fresh);
    scriptProblems({12});
    start();
    for (int cell = 1; cell <= 32; ++cell)
        EXPECT_EQ(toolkit.backColor(kForm7, cardCell(cell)), colours::LightGreen) << cell;
    EXPECT_EQ(caption(cardCell(1)), " 49");
    EXPECT_TRUE(visible(kLeftTurnArrow));
    EXPECT_FALSE(visible(kRightTurnArrow));
    EXPECT_EQ(caption(kProblemCounter), " 1");
    EXPECT_EQ(problemOnShow(), std::make_pair(1, 2));
    EXPECT_FALSE(wholeFieldDrawn(figures(), 5, 6));
    EXPECT_EQ(face(), PictureId::SmilingFace);
    // The miss of the discarded match costs the new one nothing: Left's 2 is marked.
    const auto before = toolkit.mark();
    answer(2);
    EXPECT_EQ(toolkit.soundsSince(before),
              (std::vector<std::string>{"CLKANS.WAV sync", "WAV2.WAV sync"}));
    EXPECT_EQ(toolkit.backColor(kForm7, cardCell(3)), colours::Red);
}

}  // namespace
}  // namespace mirupot::testing
