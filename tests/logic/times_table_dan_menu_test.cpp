// The だん menu of Form7: its check marks, the refusal to uncheck the last 段, and that a choice
// waits for the next はじめる.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "match/texts.h"
#include "modes/times_table/parse_dan.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

// Works on a loaded Form7 from the shared fixture, choosing items as a user would and reading the
// marks back from the toolkit instead of from the window's own data.
class DanMenu : public TimesTableFixture {
  protected:
    // True tells that the item could be chosen, not that a mark changed: a refused uncheck also
    // returns true.
    bool choose(MenuItem item) { return toolkit.menu(kForm7, item); }
    // The 段 whose items show a check mark.
    std::vector<int> checked() const {
        std::vector<int> dans;
        for (int dan = 1; dan <= 9; ++dan) {
            if (toolkit.menuChecked(kForm7, danItem(dan))) dans.push_back(dan);
        }
        return dans;
    }
};

const std::vector<int> kAllNine{1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST_F(DanMenu, AllNineAreCheckedOnceTheWindowIsLoaded) {
    EXPECT_EQ(checked(), kAllNine);
}

TEST_F(DanMenu, ADanItemUnchecksAndChecksAgainAndZenbuChecksAll) {
    ASSERT_TRUE(choose(MenuItem::DAN3));
    // From all nine, the first choice drops 3. Below, DAN8 drops 8 and the second DAN3 restores 3,
    // which leaves only 8 missing.
    EXPECT_EQ(checked(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
    ASSERT_TRUE(choose(MenuItem::DAN8));
    ASSERT_TRUE(choose(MenuItem::DAN3));
    EXPECT_EQ(checked(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9}));
    ASSERT_TRUE(choose(MenuItem::ZENBU));
    EXPECT_EQ(checked(), kAllNine);
}

// "このだんだけ" of a 段 checks it alone, whatever was checked, and states every mark.
TEST_F(DanMenu, KonoDanDakeChecksThatDanAlone) {
    struct Case {
        std::vector<MenuItem> before;
        MenuItem only;
        std::vector<int> checked;
    };
    // The starting points are all nine, the same 段 already alone, another one alone, and two
    // checked: DAN1_DAKE then DAN5 gives 1 and 5, which the last choice cuts to 1.
    for (const Case& c :
         {Case{{}, MenuItem::DAN2_DAKE, {2}}, Case{{MenuItem::DAN2_DAKE}, MenuItem::DAN2_DAKE, {2}},
          Case{{MenuItem::DAN2_DAKE}, MenuItem::DAN9_DAKE, {9}},
          Case{{MenuItem::DAN1_DAKE, MenuItem::DAN5}, MenuItem::DAN1_DAKE, {1}}}) {
        // All cases share one window, so each goes back to nine checks first.
        ASSERT_TRUE(choose(MenuItem::ZENBU));
        for (const MenuItem item : c.before) ASSERT_TRUE(choose(item));
        const auto mark = toolkit.mark();
        ASSERT_TRUE(choose(c.only));
        EXPECT_EQ(checked(), c.checked) << menuItemName(c.only);
        std::vector<std::string> marks;
        for (int dan = 1; dan <= 9; ++dan)
            marks.push_back(menuCheckEntry(kForm7, danItem(dan), dan == c.checked.front()));
        // Nine entries in ascending order and no others: for DAN9_DAKE, 1 to 8 are stated
        // unchecked and 9 checked, even where a mark was already right.
        EXPECT_EQ(toolkit.since(mark), marks) << menuItemName(c.only);
    }
    // Two 段 in three choices: this one alone, then the other one checked as well.
    ASSERT_TRUE(choose(MenuItem::DAN2_DAKE));
    ASSERT_TRUE(choose(MenuItem::DAN3));
    EXPECT_EQ(checked(), (std::vector<int>{2, 3}));
    start();
    EXPECT_EQ(checked(), (std::vector<int>{2, 3}));
    // Two 段 of nine problems each make 18.
    EXPECT_EQ(bench.window.table().problemCount, 18);
}

TEST_F(DanMenu, KonoDanDakeDuringAMatchMakesOnlyTheNextOne) {
    scriptCards(12);
    // A problem is scripted as ten times the multiplicand plus the multiplier, so 34 is 3 × 4.
    scriptProblems({34, 62});
    start();
    const auto mark = toolkit.mark();
    ASSERT_TRUE(choose(MenuItem::DAN8_DAKE));
    for (const std::string& entry : toolkit.since(mark))
        EXPECT_NE(entry.find(" DAN"), std::string::npos) << entry;
    EXPECT_EQ(problemOnShow(), std::make_pair(3, 4));
    start();
    EXPECT_EQ(checked(), std::vector<int>{8});
    // One 段 holds nine problems. Answering each after a miss marks no card, so nobody wins early
    // and the match runs to the draw.
    for (int problem = 1; problem <= 9; ++problem) {
        EXPECT_EQ(problemOnShow().first, 8);
        answerAfterAMiss(productOnShow());
    }
    EXPECT_EQ(caption(Text(5)), kDraw);
}

TEST_F(DanMenu, TheLastCheckedDanCannotBeUnchecked) {
    for (int dan = 1; dan <= 8; ++dan) ASSERT_TRUE(choose(danItem(dan)));
    ASSERT_EQ(checked(), std::vector<int>{9});
    const auto mark = toolkit.mark();
    // The choice itself goes through; only its effect is refused, so that a match always has
    // problems to pose.
    ASSERT_TRUE(choose(MenuItem::DAN9));
    EXPECT_EQ(checked(), std::vector<int>{9});
    // The refused item's mark is stated again, for a menu that toggled it on its own.
    EXPECT_NE(toolkit.find(menuCheckEntry(kForm7, MenuItem::DAN9, true), mark), std::string::npos);
    start();
    EXPECT_EQ(problemOnShow().first, 9);
}

TEST_F(DanMenu, AChoiceDuringAMatchLeavesItAndMakesTheNextOne) {
    scriptCards(12);
    scriptProblems({34, 62});
    start();
    answerAfterAMiss(12);
    ASSERT_EQ(problemOnShow(), std::make_pair(6, 2));

    const auto mark = toolkit.mark();
    for (int dan = 1; dan <= 9; ++dan) {
        // Skipping 7 leaves one 段 checked throughout, so no uncheck in this loop is refused.
        if (dan != 7) {
            ASSERT_TRUE(choose(danItem(dan)));
        }
    }
    ASSERT_EQ(checked(), std::vector<int>{7});
    // Only the menu's marks changed: no sound, nothing on the board.
    for (const std::string& entry : toolkit.since(mark))
        EXPECT_NE(entry.find(" DAN"), std::string::npos) << entry;

    // The rest of this match is still all 81 problems.
    std::set<int> posed{34};
    // The set starts with 34, answered above, so the loop has 80 more to add, beginning with 62.
    while (caption(Text(5)) != kDraw && posed.size() <= 81) {
        const auto [a, b] = problemOnShow();
        posed.insert(10 * a + b);
        answerAfterAMiss(a * b);
    }
    EXPECT_EQ(posed.size(), 81u);

    start();
    // The new cards hold only products of 7, so the choice reached the cards as well as the
    // problems.
    for (int cell = 1; cell <= 32; ++cell) EXPECT_EQ(std::stoi(caption(Label(cell))) % 7, 0);
    for (int problem = 1; problem <= 9; ++problem) {
        EXPECT_EQ(problemOnShow().first, 7);
        answerAfterAMiss(productOnShow());
    }
    EXPECT_EQ(caption(Text(5)), kDraw);
}

TEST(DanMenuProgram, TheDanTheProgramIsStartedWithAreCheckedAndMakeTheFirstMatch) {
    RecordingToolkit toolkit;
    ScriptedRandom random;
    Program program(toolkit, toolkit, random, {.dans = parseDan("25").value()});
    program.start();
    ASSERT_TRUE(toolkit.click(WindowId::Form1, menuButtonOf(GameMode::TimesTable)));
    for (int dan = 1; dan <= 9; ++dan) {
        // Checks both ways: 2 and 5 are marked and the other seven are not.
        EXPECT_EQ(toolkit.menuChecked(kForm7, danItem(dan)), dan == 2 || dan == 5) << dan;
    }
    ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::HAJIMARI));
    const auto& table =
        static_cast<const TimesTableWindow*>(program.gameWindow(GameMode::TimesTable))->table();
    EXPECT_EQ(table.problemCount, 18);
    const int multiplicand = table.multiplicand;
    // Nothing is scripted here, so the first problem may come from either 段.
    EXPECT_TRUE(multiplicand == 2 || multiplicand == 5) << multiplicand;
}

}  // namespace
}  // namespace mirupot::testing
