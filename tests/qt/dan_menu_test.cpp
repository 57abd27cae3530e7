// The だん menu of the real Form7, chosen in as a teacher does: with the mouse in its open
// drop-down, with the keys, and as a screen reader finds it; and the check marks of Form4's
// レベル.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "match_bench.h"
#include "modes/times_table/parse_dan.h"

namespace mirupot::testing {
namespace {

constexpr GameMode kTimesTable = GameMode::TimesTable;
constexpr WindowId kForm7 = WindowId::Form7;

// Each test gets its own bench with Form7 already opened from the menu. The helpers drive the
// drop-down through Qt's mouse and key events, while checked() and board() read back the result.
// Helpers that click in the drop-down expect it to be open, except click(), which opens and closes
// it itself.
class DanMenuQt : public ::testing::Test {
  protected:
    void SetUp() override { bench.openFromMenu(kTimesTable); }

    QWidget* window() { return bench.toolkit().windowWidget(kForm7); }
    QMenuBar* bar() { return window()->findChild<QMenuBar*>(); }
    QAction* action(MenuItem item) { return bench.toolkit().menuAction(kForm7, item); }
    QMenu* dropDown() { return action(MenuItem::DAN)->menu(); }
    // What stands for the item in the drop-down: its check box or its button.
    QAbstractButton* control(MenuItem item) {
        return dropDown()->findChild<QAbstractButton*>(QString::fromStdString(menuItemName(item)));
    }

    // だん clicked on the menu bar, as a teacher opens it.
    void open() {
        // Waits until the window is really on screen, as the positions clicked below depend on its
        // layout. A failed ASSERT in a helper leaves only the helper, so the calling test carries
        // on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        // actionGeometry is in the menu bar's own coordinates, so the click goes to the bar and
        // not to the window.
        const QRect place = bar()->actionGeometry(action(MenuItem::DAN));
        QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, place.center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dropDown()));
    }
    void clickIn(MenuItem item) {
        QAbstractButton* target = control(item);
        ASSERT_NE(target, nullptr) << menuItemName(item);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        // Lets queued events run, so that the caller sees the marks and the drop-down's visibility
        // after the click has taken effect.
        QCoreApplication::processEvents();
    }
    // ぜんぶ, a plain item of the drop-down.
    void clickZenbu() {
        const QRect place = dropDown()->actionGeometry(action(MenuItem::ZENBU));
        // An empty rectangle would mean that ぜんぶ has no place in the drop-down, and the click
        // would hit nothing of it.
        ASSERT_FALSE(place.isEmpty());
        QTest::mouseClick(dropDown(), Qt::LeftButton, Qt::NoModifier, place.center());
        QCoreApplication::processEvents();
    }
    // Opens the drop-down, clicks the item in it and closes it again.
    void click(MenuItem item) {
        open();
        clickIn(item);
        EXPECT_TRUE(dropDown()->isVisible()) << "a 段 checked closed the drop-down";
        QTest::keyClick(dropDown(), Qt::Key_Escape);
        ASSERT_FALSE(dropDown()->isVisible());
    }
    // Sends the key to the widget with the focus, as a real keyboard would, and to the drop-down
    // itself when nothing has the focus.
    void key(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : dropDown(), key);
        QCoreApplication::processEvents();
    }
    QString focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    // Returns the checked 段 in ascending order, read from the actions. On the way it also verifies
    // that each check box shows the same mark as its action, so every test that calls this checks
    // the two against each other.
    std::vector<int> checked() {
        std::vector<int> dans;
        for (int dan = 1; dan <= 9; ++dan) {
            if (action(danItem(dan))->isChecked()) dans.push_back(dan);
            EXPECT_EQ(control(danItem(dan))->isChecked(), action(danItem(dan))->isChecked())
                << "the box of " << dan << " shows another mark";
        }
        return dans;
    }

    // Everything the board shows, to tell whether a menu choice changed any of it.
    QStringList board() {
        // The list has 39 entries: 36 labels, two text boxes and the number of figures drawn. Two
        // snapshots can be compared as a whole.
        QtPlayer pupils = bench.player(kTimesTable);
        QStringList seen;
        for (int label = 1; label <= 36; ++label) seen << pupils.text(Label(label));
        seen << pupils.text(Text(5)) << pupils.text(Text(6));
        seen << QString::number(bench.toolkit().figures(kForm7).size());
        return seen;
    }

    QtMatchBench bench;
};

const std::vector<int> kAllNine{1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST_F(DanMenuQt, EachDanIsARowOfItsCheckBoxAndKonoDanDakeThenZenbu) {
    EXPECT_EQ(action(MenuItem::DAN)->text(), "だん(&D)");
    const QList<QAction*> items = dropDown()->actions();
    // Nine rows, one for each 段, and ぜんぶ at the end.
    ASSERT_EQ(items.size(), 10);
    for (int dan = 1; dan <= 9; ++dan) {
        SCOPED_TRACE(dan);
        auto* box = qobject_cast<QCheckBox*>(control(danItem(dan)));
        ASSERT_NE(box, nullptr);
        auto* only = qobject_cast<QToolButton*>(control(danOnlyItem(dan)));
        ASSERT_NE(only, nullptr);
        // 0xFF10 is the full-width digit zero, so 7 gives U+FF17 and the text "７のだん".
        EXPECT_EQ(box->text(), QString("%1のだん").arg(QChar(0xFF10 + dan)));
        EXPECT_EQ(only->text(), "このだんだけ");
        // Beside each other, in the row of the drop-down's item.
        const QRect row = dropDown()->actionGeometry(items.at(dan - 1));
        // The controls are mapped into the drop-down's coordinates, the same ones actionGeometry
        // uses for the row, so the rectangles can be compared.
        const QRect boxPlace(box->mapTo(dropDown(), QPoint()), box->size());
        const QRect onlyPlace(only->mapTo(dropDown(), QPoint()), only->size());
        EXPECT_TRUE(row.contains(boxPlace)) << "box outside its row";
        EXPECT_TRUE(row.contains(onlyPlace)) << "このだんだけ outside its row";
        EXPECT_LE(boxPlace.right(), onlyPlace.left());
    }
    EXPECT_EQ(items.back(), action(MenuItem::ZENBU));
    EXPECT_EQ(items.back()->text(), "ぜんぶ");
    EXPECT_FALSE(action(MenuItem::ZENBU)->isCheckable());
    EXPECT_EQ(checked(), kAllNine);
}

// 2と3の段 only: だん, then a click on each 段 to leave out, the drop-down open all the while.
TEST_F(DanMenuQt, TheDropDownStaysOpenWhileDanAreCheckedAndAClickOutsideClosesIt) {
    open();
    // All nine are checked at the start, so clicking these seven off leaves 2 and 3.
    for (const int dan : {1, 4, 5, 6, 7, 8, 9}) {
        clickIn(danItem(dan));
        ASSERT_TRUE(dropDown()->isVisible()) << "closed by a click on " << dan;
    }
    EXPECT_EQ(checked(), (std::vector<int>{2, 3}));
    // Two clicks on the same box, off and on again, bring back the same choice.
    clickIn(MenuItem::DAN2);
    clickIn(MenuItem::DAN2);
    EXPECT_EQ(checked(), (std::vector<int>{2, 3}));
    // The last one stays checked.
    clickIn(MenuItem::DAN3);
    EXPECT_EQ(checked(), std::vector<int>{2});
    // 2 is now the only one checked, and a click on it changes nothing, so at least one 段 remains
    // chosen.
    clickIn(MenuItem::DAN2);
    EXPECT_EQ(checked(), std::vector<int>{2});
    ASSERT_TRUE(dropDown()->isVisible());

    // A point 20 pixels in from the window's lower right corner. An open popup grabs the mouse, so
    // the click is sent to the drop-down with that point in its coordinates, which lies outside
    // its rectangle.
    const QPoint outside =
        window()->mapToGlobal(QPoint(window()->width() - 20, window()->height() - 20));
    QTest::mouseClick(dropDown(), Qt::LeftButton, Qt::NoModifier,
                      dropDown()->mapFromGlobal(outside));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dropDown()->isVisible());
    EXPECT_EQ(checked(), std::vector<int>{2});
}

TEST_F(DanMenuQt, KonoDanDakeChoosesOneDanInTwoClicksAndClosesTheDropDown) {
    open();
    clickIn(MenuItem::DAN7_DAKE);
    EXPECT_EQ(checked(), std::vector<int>{7});
    EXPECT_FALSE(dropDown()->isVisible());

    // The choice closed the drop-down, so it must be opened again before ぜんぶ can be clicked.
    open();
    clickZenbu();
    EXPECT_EQ(checked(), kAllNine);
    EXPECT_FALSE(dropDown()->isVisible());
}

// Alt+D opens it on its first 段; the arrows move, Space checks or unchecks and leaves it open,
// Enter chooses and closes it, Esc closes it as it is.
TEST_F(DanMenuQt, TheKeys) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    // The mnemonic comes from the &D in the menu's title, "だん(&D)".
    QTest::keyClick(window(), Qt::Key_D, Qt::AltModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropDown()));
    EXPECT_EQ(focused(), "DAN1");
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), "DAN2");
    key(Qt::Key_Space);
    EXPECT_EQ(checked(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(dropDown()->isVisible());
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), "DAN2_DAKE");
    key(Qt::Key_Left);
    EXPECT_EQ(focused(), "DAN2");
    // Down moves from 2 to 3, and Space then unchecks 3 as well, leaving 1 and 4 to 9.
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    EXPECT_EQ(checked(), (std::vector<int>{1, 4, 5, 6, 7, 8, 9}));
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), "DAN2");
    // Enter checks it again, and the drop-down closes.
    key(Qt::Key_Return);
    EXPECT_EQ(checked(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(dropDown()->isVisible());

    QTest::keyClick(window(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropDown()));
    // A reopened drop-down starts at the first row again, not at the row where it was left.
    EXPECT_EQ(focused(), "DAN1");
    key(Qt::Key_Escape);
    EXPECT_FALSE(dropDown()->isVisible());
    EXPECT_EQ(checked(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));

    QTest::keyClick(window(), Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropDown()));
    // Four steps down from row 1 reach row 5.
    for (int row = 1; row < 5; ++row) key(Qt::Key_Down);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), "DAN5_DAKE");
    key(Qt::Key_Return);
    EXPECT_EQ(checked(), std::vector<int>{5});
    EXPECT_FALSE(dropDown()->isVisible());
}

// What a screen reader reaches from the drop-down: each row's check box with its mark, and its
// button named for its 段.
TEST_F(DanMenuQt, AScreenReaderReachesEveryBoxWithItsMarkAndEveryButtonByItsOwnName) {
    open();
    clickIn(MenuItem::DAN4_DAKE);
    // Choosing このだんだけ closed the drop-down; it is opened again so that its rows are read as shown.
    open();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(dropDown());
    ASSERT_NE(menu, nullptr);
    // Collects rows and their controls by object name. ぜんぶ is a plain item without a row of
    // controls, but it is looked up in the same map.
    std::map<QString, QAccessibleInterface*> found;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* row = menu->child(i);
        ASSERT_NE(row, nullptr);
        // Parent and child links are checked in both directions, since a screen reader moves both
        // up and down the tree.
        EXPECT_EQ(row->parent(), menu);
        if (row->object() != nullptr) found[row->object()->objectName()] = row;
        for (int j = 0; j < row->childCount(); ++j) {
            QAccessibleInterface* item = row->child(j);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(row->indexOfChild(item), j);
            found[item->object()->objectName()] = item;
        }
    }
    for (int dan = 1; dan <= 9; ++dan) {
        SCOPED_TRACE(dan);
        const QString digit(QChar(0xFF10 + dan));
        // Looking up a missing name in the map inserts a null pointer, which the assertion below
        // then catches.
        QAccessibleInterface* box = found[QString::fromStdString(menuItemName(danItem(dan)))];
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::CheckBox);
        EXPECT_EQ(box->text(QAccessible::Name), digit + "のだん");
        EXPECT_EQ(bool(box->state().checked), dan == 4);
        QAccessibleInterface* only = found[QString::fromStdString(menuItemName(danOnlyItem(dan)))];
        ASSERT_NE(only, nullptr);
        EXPECT_EQ(only->role(), QAccessible::Button);
        // The nine buttons show the same text, so the accessible name adds the 段 to tell them
        // apart.
        EXPECT_EQ(only->text(QAccessible::Name), "このだんだけ " + digit + "のだん");
    }
    ASSERT_NE(found["ZENBU"], nullptr);
    EXPECT_EQ(found["ZENBU"]->text(QAccessible::Name), "ぜんぶ");
}

TEST_F(DanMenuQt, AChoiceDuringAMatchWaitsForTheNextHajimari) {
    bench.HAJIMARI(kTimesTable);
    QtPlayer pupils = bench.player(kTimesTable);
    // One problem is finished first, which moves the counter to 2, so the board compared below is
    // that of a match under way.
    pupils.answerAfterAMiss(pupils.problemOnShow()->product());
    const QStringList before = board();
    const std::size_t heardBefore = bench.heard().size();
    ASSERT_EQ(pupils.text(Text(6)), " 2");

    // Unchecks all but 7, opening and closing the drop-down each time. The running match must
    // neither change its board nor make a sound.
    for (int dan = 1; dan <= 9; ++dan) {
        if (dan != 7) click(danItem(dan));
    }
    ASSERT_EQ(checked(), std::vector<int>{7});
    EXPECT_EQ(board(), before);
    EXPECT_EQ(bench.heard().size(), heardBefore);

    bench.HAJIMARI(kTimesTable);
    // With only 7 chosen, the new deal may hold nothing but multiples of 7.
    for (int cell = 1; cell <= 32; ++cell)
        EXPECT_EQ(pupils.text(Label(cell)).trimmed().toInt() % 7, 0) << "cell " << cell;
    QStringList counters;
    // Plays until the draw. The bound on the counters ends the loop if the match fails to finish,
    // so the test fails instead of hanging.
    while (!pupils.drawn() && counters.size() <= 81) {
        counters << pupils.text(Text(6));
        const std::optional<ShownProblem> problem = pupils.problemOnShow();
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->multiplicand, 7);
        pupils.answerAfterAMiss(problem->product());
    }
    // A single 段 makes a match of nine problems, so the counter runs from 1 to 9.
    EXPECT_EQ(counters, QStringList({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}));
    EXPECT_EQ(pupils.text(Text(5)), "おわりです。ひきわけ！");
}

TEST(DanMenuQtStart, TheDanTheProgramIsStartedWithAreChecked) {
    // The choice is handed to the bench before any window is opened, so Form7 must show it from
    // the start.
    QtMatchBench bench(1, 1, parseDan("2,3,4,5").value());
    bench.openFromMenu(kTimesTable);
    for (int dan = 1; dan <= 9; ++dan) {
        EXPECT_EQ(bench.toolkit().menuAction(kForm7, danItem(dan))->isChecked(),
                  dan >= 2 && dan <= 5)
            << dan;
    }
}

// レベル shows the level in use, as the game states it: level 2 at first and after every はじめる.
TEST(LevelMenuQt, TheLevelInUseIsChecked) {
    QtMatchBench bench;
    bench.openFromMenu(GameMode::TwoByTwo);
    QtWindowToolkit& toolkit = bench.toolkit();
    // Joins the names of all checked levels. If both were checked it would give "L1 L2", so
    // comparing with one name also proves that the other is unchecked.
    const auto checkedLevel = [&] {
        QStringList levels;
        for (const MenuItem item : {MenuItem::L1, MenuItem::L2}) {
            QAction* level = toolkit.menuAction(WindowId::Form4, item);
            EXPECT_TRUE(level->isCheckable());
            if (level->isChecked()) levels << QString::fromStdString(menuItemName(item));
        }
        return levels.join(' ');
    };
    EXPECT_EQ(checkedLevel(), "L2");
    QWidget* window = toolkit.windowWidget(WindowId::Form4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The drop-down holding L1 and L2 hangs on the item HINT.
    QMenu* level = toolkit.menuAction(WindowId::Form4, MenuItem::HINT)->menu();
    // Chosen in the open drop-down, which closes as ever.
    QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(level));
    const QRect first = level->actionGeometry(toolkit.menuAction(WindowId::Form4, MenuItem::L1));
    QTest::mouseClick(level, Qt::LeftButton, Qt::NoModifier, first.center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(level->isVisible());
    EXPECT_EQ(checkedLevel(), "L1");
    // Starting a match puts the level back to 2, although 1 was chosen just before.
    bench.HAJIMARI(GameMode::TwoByTwo);
    EXPECT_EQ(checkedLevel(), "L2");
    // Both levels are chosen once more after the restart, to show that the mark still follows the
    // choice each way.
    bench.choose(GameMode::TwoByTwo, MenuItem::L1);
    EXPECT_EQ(checkedLevel(), "L1");
    bench.choose(GameMode::TwoByTwo, MenuItem::L2);
    EXPECT_EQ(checkedLevel(), "L2");
}

}  // namespace
}  // namespace mirupot::testing
