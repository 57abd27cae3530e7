// The だん menu of the real Form7: clicked in its open drop-down as a teacher does.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <vector>

#include "match_bench.h"
#include "modes/times_table/parse_dan.h"

namespace mirupot::testing {
namespace {

constexpr GameMode kTimesTable = GameMode::TimesTable;
constexpr WindowId kForm7 = WindowId::Form7;

// Each test gets a bench of its own with the times table window already opened from the menu, so
// no test sees the check marks another one left.
class DanMenuQt : public ::testing::Test {
  protected:
    void SetUp() override { bench.openFromMenu(kTimesTable); }

    QAction* action(MenuItem item) { return bench.toolkit().menuAction(kForm7, item); }
    QMenu* dropDown() { return action(MenuItem::DAN)->menu(); }

    // Opens the drop-down and clicks the item in it.
    void click(MenuItem item) {
        // A failed ASSERT in here leaves only this helper; the test that called it goes on.
        QMenu* menu = dropDown();
        ASSERT_NE(menu, nullptr);
        // popup takes screen coordinates, hence the mapping from a point inside the window.
        menu->popup(bench.toolkit().windowWidget(kForm7)->mapToGlobal(QPoint(40, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The rectangle is in the menu's own coordinates, which mouseClick expects too, so its
        // centre needs no mapping. It is empty for an action the menu does not show, and a click
        // there would hit nothing.
        const QRect place = menu->actionGeometry(action(item));
        ASSERT_FALSE(place.isEmpty()) << menuItemName(item);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
        // Lets whatever the click queued run before the caller looks at check marks or board.
        QCoreApplication::processEvents();
        EXPECT_FALSE(menu->isVisible()) << "the drop-down stays open";
    }

    // Ascending, because the loop goes from 1 to 9; the tests compare it with ordered lists.
    std::vector<int> checked() {
        std::vector<int> dans;
        for (int dan = 1; dan <= 9; ++dan) {
            if (action(danItem(dan))->isChecked()) dans.push_back(dan);
        }
        return dans;
    }

    // Everything the board shows, to tell whether a menu choice changed any of it.
    QStringList board() {
        QtPlayer pupils = bench.player(kTimesTable);
        QStringList seen;
        for (int label = 1; label <= 36; ++label) seen << pupils.text(Label(label));
        seen << pupils.text(Text(5)) << pupils.text(Text(6));
        // Only the number of drawn figures is compared, not their shape or place.
        seen << QString::number(bench.toolkit().figures(kForm7).size());
        return seen;
    }

    QtMatchBench bench;
};

const std::vector<int> kAllNine{1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST_F(DanMenuQt, DanHoldsNineCheckItemsAllCheckedThenZenbu) {
    QStringList captions;
    for (const QAction* item : dropDown()->actions()) captions << item->text();
    EXPECT_EQ(captions, QStringList({"１のだん", "２のだん", "３のだん", "４のだん", "５のだん",
                                     "６のだん", "７のだん", "８のだん", "９のだん", "ぜんぶ"}));
    EXPECT_EQ(action(MenuItem::DAN)->text(), "だん(&D)");
    for (int dan = 1; dan <= 9; ++dan) EXPECT_TRUE(action(danItem(dan))->isCheckable()) << dan;
    EXPECT_FALSE(action(MenuItem::ZENBU)->isCheckable());
    EXPECT_EQ(checked(), kAllNine);
}

// The rule under test is that at least one dan stays checked: unchecking works until a single one
// is left, and a further click on that one changes nothing.
TEST_F(DanMenuQt, AClickUnchecksAndChecksAgainTheLastOneStaysAndZenbuChecksAll) {
    click(MenuItem::DAN3);
    EXPECT_EQ(checked(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
    click(MenuItem::DAN3);
    EXPECT_EQ(checked(), kAllNine);

    // All nine are checked here, so these eight clicks each uncheck one and leave 9 alone.
    for (int dan = 1; dan <= 8; ++dan) click(danItem(dan));
    ASSERT_EQ(checked(), std::vector<int>{9});
    click(MenuItem::DAN9);
    EXPECT_EQ(checked(), std::vector<int>{9});
    // Triggered without the drop-down, as a keyboard shortcut or assistive tool does it.
    action(MenuItem::DAN9)->trigger();
    EXPECT_EQ(checked(), std::vector<int>{9});

    click(MenuItem::ZENBU);
    EXPECT_EQ(checked(), kAllNine);
}

// Changes the choice in the middle of a match and expects the running match to stay as it is; only
// the next HAJIMARI poses problems from the new choice.
TEST_F(DanMenuQt, AChoiceDuringAMatchWaitsForTheNextHajimari) {
    bench.HAJIMARI(kTimesTable);
    QtPlayer pupils = bench.player(kTimesTable);
    pupils.answerAfterAMiss(pupils.problemOnShow()->product());
    // Taken after one right answer, so that there is a match in progress to disturb; the counter
    // at 2 confirms it.
    const QStringList before = board();
    const std::size_t heardBefore = bench.heard().size();
    ASSERT_EQ(pupils.text(Text(6)), " 2");

    // Leaves out 7, so it ends as the only checked one, and the last-one rule never comes into
    // play.
    for (int dan = 1; dan <= 9; ++dan) {
        if (dan != 7) click(danItem(dan));
    }
    ASSERT_EQ(checked(), std::vector<int>{7});
    EXPECT_EQ(board(), before);
    EXPECT_EQ(bench.heard().size(), heardBefore);

    // The new match takes up the choice: the board holds multiples of 7 only, and each problem has
    // 7 as its multiplicand.
    bench.HAJIMARI(kTimesTable);
    for (int cell = 1; cell <= 32; ++cell)
        EXPECT_EQ(pupils.text(Label(cell)).trimmed().toInt() % 7, 0) << "cell " << cell;
    QStringList counters;
    // Ends at the draw, expected after the nine problems 7×1 to 7×9. The bound on the counters
    // stops the loop should the draw never come.
    while (!pupils.drawn() && counters.size() <= 81) {
        counters << pupils.text(Text(6));
        const std::optional<ShownProblem> problem = pupils.problemOnShow();
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->multiplicand, 7);
        pupils.answerAfterAMiss(problem->product());
    }
    EXPECT_EQ(counters, QStringList({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}));
    EXPECT_EQ(pupils.text(Text(5)), "おわりです。ひきわけ！");
}

// Builds its own bench instead of using the fixture, because the dan are handed over at
// construction: 2 to 5 must be checked, 1 and 6 to 9 not.
TEST(DanMenuQtStart, TheDanTheProgramIsStartedWithAreChecked) {
    QtMatchBench bench(1, 1, parseDan("2,3,4,5").value());
    bench.openFromMenu(kTimesTable);
    for (int dan = 1; dan <= 9; ++dan) {
        EXPECT_EQ(bench.toolkit().menuAction(kForm7, danItem(dan))->isChecked(),
                  dan >= 2 && dan <= 5)
            << dan;
    }
}

}  // namespace
}  // namespace mirupot::testing
