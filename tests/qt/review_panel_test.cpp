// The look back over a match on the real Qt windows: opened from the menu bar, read, chosen in
// and closed with the mouse and the keys, as pupils and screen readers meet it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "match/review_controls.h"
#include "match_bench.h"
#include "platform/qt/layout_window.h"

namespace mirupot::testing {
namespace {

// The single line a side's list holds when that side has missed nothing; such a list is not empty.
const QString kNoneMissed = "ぜんぶ せいかい！";

// Must match the panel's lines character for character, as the tests compare whole strings: 7 and
// 8 give "7 × 8 = 56".
QString written(const ShownProblem& problem) {
    return QString("%1 × %2 = %3")
        .arg(problem.multiplicand)
        .arg(problem.multiplier)
        .arg(problem.product());
}

class ReviewPanelQt : public ::testing::Test {
  protected:
    void open(GameMode mode) {
        mode_ = mode;
        bench.openFromMenu(mode);
        QWidget* window = bench.toolkit().windowWidget(windowOf(mode));
        window->activateWindow();
        // Qt reports a focus widget only while one of the program's windows is active, and the
        // tests send keys to that widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    WindowId form() const { return windowOf(mode_); }
    QtPlayer pupils() { return bench.player(mode_); }
    QAction* reviewItem() { return bench.toolkit().menuAction(form(), MenuItem::FURIKAERI); }
    QWidget* panel() { return bench.toolkit().control(form(), kReviewPanel); }
    QListWidget* list(Side side) {
        return qobject_cast<QListWidget*>(bench.toolkit().control(form(), reviewList(side)));
    }
    QStringList lines(Side side) {
        QStringList texts;
        for (int row = 0; row < list(side)->count(); ++row) texts << list(side)->item(row)->text();
        return texts;
    }
    // What the board shows beneath the panel.
    QStringList board() {
        QtPlayer shown = pupils();
        QStringList seen;
        for (int label = 1; label <= 41; ++label) {
            if (shown.widget(Label(label)) != nullptr) seen << shown.text(Label(label));
        }
        seen << shown.text(Text(5)) << shown.text(Text(6));
        for (int digit = 0; digit < 10; ++digit)
            seen << QString::number(shown.shown(Command(digit + 2)));
        return seen;
    }
    // Qt tells a screen reader that a list's current line has the focus, whether the list has the
    // keys or not: the sides whose lists have one.
    std::vector<Side> withCurrentLine() {
        std::vector<Side> sides;
        for (const Side side : {Side::Left, Side::Right}) {
            if (list(side)->currentIndex().isValid()) sides.push_back(side);
        }
        return sides;
    }
    void key(QWidget* target, Qt::Key key) {
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
    }

    QtMatchBench bench;
    GameMode mode_ = GameMode::TwoByOne;
};

TEST_F(ReviewPanelQt, ListsEachSidesMissesOverTheBoardAndEscClosesItLeavingTheMatchAsItWas) {
    open(GameMode::TwoByOne);
    ASSERT_NE(reviewItem(), nullptr);
    EXPECT_EQ(reviewItem()->text(), "ふりかえり(&F)");
    EXPECT_EQ(bench.toolkit().windowWidget(form())->findChild<QMenuBar*>()->actions().back(),
              reviewItem());
    // There is nothing to look back on before a match has begun.
    EXPECT_FALSE(reviewItem()->isEnabled());

    bench.HAJIMARI(mode_);
    EXPECT_TRUE(reviewItem()->isEnabled());
    QtPlayer hands = pupils();
    const ShownProblem first = *hands.problemOnShow();
    hands.answerAfterAMiss(first.product());         // Left
    hands.answer(hands.problemOnShow()->product());  // Right
    const ShownProblem third = *hands.problemOnShow();
    // A wrong highest digit, as in answerAfterAMiss(), but the right answer is held back: the
    // panel opens in the middle of an entry. A 9 is replaced by 1, a 4 by 5.
    const int highest = QString::number(third.product()).front().digitValue();
    hands.press(highest == 9 ? 1 : highest + 1);
    const QStringList before = board();
    // Taken before the panel opens, so the later comparison covers the opening as well as the
    // digit keys.
    const std::size_t heardBefore = bench.heard().size();

    reviewItem()->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel()->isVisible());
    QStringList expectedLeft{written(first)};
    // The third problem may happen to be the first one again; missed twice, it is still expected
    // only once.
    if (written(third) != written(first)) expectedLeft << written(third);
    EXPECT_EQ(lines(Side::Left), expectedLeft);
    EXPECT_EQ(lines(Side::Right), QStringList{kNoneMissed});
    EXPECT_EQ(qobject_cast<QLabel*>(bench.toolkit().control(form(), kReviewTitle))->text(),
              "ふりかえり");
    EXPECT_EQ(qobject_cast<QPushButton*>(bench.toolkit().control(form(), kReviewClose))->text(),
              "とじる");

    // Over the board: a click where the digit buttons are lands on the panel.
    QWidget* client = bench.toolkit().clientArea(form());
    QWidget* digit = pupils().widget(Command(7));
    // childAt() returns the topmost visible child at a point, so it would give the digit button
    // itself if the panel did not cover it.
    QWidget* atDigit = client->childAt(digit->geometry().center());
    ASSERT_NE(atDigit, nullptr);
    EXPECT_TRUE(atDigit == panel() || panel()->isAncestorOf(atDigit));

    // The keys go to the panel: its first list has the focus, digits answer nothing.
    EXPECT_EQ(QApplication::focusWidget(), list(Side::Left));
    key(list(Side::Left), Qt::Key_5);
    // Sent to the window as well as to the list, since a shortcut of the window must not answer
    // behind the panel either.
    key(bench.toolkit().windowWidget(form()), Qt::Key_5);
    EXPECT_EQ(bench.heard().size(), heardBefore);
    key(list(Side::Left), Qt::Key_Escape);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(board(), before);

    // The entry goes on where it was, and the keys answer again: the problem is still on, and
    // its digits typed complete it.
    EXPECT_EQ(written(*pupils().problemOnShow()), written(third));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // Were the focus still inside the hidden panel, the digits typed next would not reach the
    // board.
    EXPECT_FALSE(panel()->isAncestorOf(focused));
    // Qt's digit keys have consecutive codes, so 7 becomes Key_7. The whole product is typed,
    // because the earlier wrong digit did not count as its highest place.
    for (const QChar digit : QString::number(third.product()))
        key(focused, static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()));
    // Three problems are answered by now, so the counter has moved to the fourth, padded with a
    // space.
    EXPECT_EQ(pupils().text(Text(6)), " 4");
}

// A closed panel holds nothing a screen reader would take for the focus, before a match, during
// one and once closed again; open, only the list with the keys has a current line.
TEST_F(ReviewPanelQt, OnlyTheListWithTheKeysHasACurrentLine) {
    using Sides = std::vector<Side>;
    open(GameMode::TwoByOne);
    EXPECT_EQ(withCurrentLine(), Sides{});
    bench.HAJIMARI(mode_);
    EXPECT_EQ(withCurrentLine(), Sides{});
    reviewItem()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(withCurrentLine(), Sides{Side::Left});
    EXPECT_EQ(list(Side::Left)->currentRow(), 0);
    key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(withCurrentLine(), Sides{Side::Right});
    key(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bench.toolkit().control(form(), kReviewClose));
    EXPECT_EQ(withCurrentLine(), Sides{});
    key(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_FALSE(panel()->isVisible());
    EXPECT_EQ(withCurrentLine(), Sides{});
}

TEST_F(ReviewPanelQt, AScreenReaderMeetsADialogNamedByItsHeadingWithTwoNamedLists) {
    open(GameMode::TwoThreeByOne);
    bench.HAJIMARI(mode_);
    reviewItem()->trigger();
    QCoreApplication::processEvents();
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(panel());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), "ふりかえり");
    const std::pair<Side, QString> lists[] = {{Side::Left, "うさぎが まちがえた もんだい"},
                                              {Side::Right, "くまが まちがえた もんだい"}};
    // The role tells a screen reader what kind of thing it has met, the name which side's misses
    // it holds; both lists must also lie inside the dialog.
    for (const auto& [side, name] : lists) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(list(side));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::List);
        EXPECT_EQ(node->text(QAccessible::Name), name);
        EXPECT_TRUE(panel()->isAncestorOf(list(side)));
    }
    // Tab goes on from the lists to とじる, and Space there closes the panel.
    key(QApplication::focusWidget(), Qt::Key_Tab);
    // Two Tabs are needed, as each list is a stop of its own before the button.
    key(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bench.toolkit().control(form(), kReviewClose));
    // A push button acts when Space is released; keyClick() sends both the press and the release.
    key(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(ReviewPanelQt, InTheTimesTablesAClickOrEnterOnAMissedProblemChantsIt) {
    std::vector<int> order = QtMatchBench::shuffledTimesTable(3);
    // Brings 78 to the front so that 7 × 8 is posed first. Swapping keeps every other entry in the
    // order once. The order must contain 78, or the swap would reach past the end.
    std::iter_swap(order.begin(), std::find(order.begin(), order.end(), 78));
    bench.scriptTimesTable(order, 5);
    open(GameMode::TimesTable);
    bench.HAJIMARI(mode_);
    // Clicks 6, then 5 and 6: the miss puts the problem on the Left list, and the right answer
    // finishes it.
    pupils().answerAfterAMiss(56);
    reviewItem()->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(lines(Side::Left), QStringList{"7 × 8 = 56"});

    // Marks the sounds heard so far, so that only those made by the click are compared.
    std::size_t mark = bench.heard().size();
    QListWidget* left = list(Side::Left);
    // Item rectangles are in the coordinates of the viewport, which is also the widget that
    // receives a list's mouse events.
    QTest::mouseClick(left->viewport(), Qt::LeftButton, Qt::NoModifier,
                      left->visualItemRect(left->item(0)).center());
    QCoreApplication::processEvents();
    // しちは ごじゅうろく
    const std::vector<std::string> chant{"WAV7.WAV", "WAV8a.WAV", "WAV50.WAV", "WAV6.WAV"};
    // The product is spoken in tens and ones: 56 is the sound for 50 followed by the one for 6.
    EXPECT_EQ(std::vector<std::string>(bench.heard().begin() + static_cast<long>(mark),
                                       bench.heard().end()),
              chant);

    // Enter says the same words again; the line saying there is no miss says nothing.
    mark = bench.heard().size();
    key(left, Qt::Key_Return);
    EXPECT_EQ(std::vector<std::string>(bench.heard().begin() + static_cast<long>(mark),
                                       bench.heard().end()),
              chant);
    mark = bench.heard().size();
    QListWidget* right = list(Side::Right);
    // Right has missed nothing, so its row 0 is the line that says so and neither click nor Enter
    // may add a sound.
    QTest::mouseClick(right->viewport(), Qt::LeftButton, Qt::NoModifier,
                      right->visualItemRect(right->item(0)).center());
    key(right, Qt::Key_Return);
    EXPECT_EQ(bench.heard().size(), mark);
}

TEST_F(ReviewPanelQt, ThePanelScalesWithTheBoard) {
    open(GameMode::TwoByTwo);
    bench.HAJIMARI(mode_);
    reviewItem()->trigger();
    QCoreApplication::processEvents();
    // Serves below as the size at scale 1, since it is multiplied by the window's whole scale.
    const QSize small = panel()->size();
    const int smallFont = QFontInfo(list(Side::Left)->font()).pixelSize();
    auto* window = qobject_cast<LayoutWindow*>(bench.toolkit().windowWidget(form()));
    window->resize(window->width() * 2, window->height() * 2);
    QCoreApplication::processEvents();
    // Guards the comparisons below: had the board not grown, a panel of unchanged size would pass
    // them too.
    ASSERT_GT(window->scale(), 1.5);
    // Three pixels of leeway allow for rounding.
    EXPECT_NEAR(panel()->width(), small.width() * window->scale(), 3);
    EXPECT_NEAR(panel()->height(), small.height() * window->scale(), 3);
    // Integer arithmetic: from 12 pixels the font must grow to more than 18.
    EXPECT_GT(QFontInfo(list(Side::Left)->font()).pixelSize(), smallFont * 3 / 2);
}

}  // namespace
}  // namespace mirupot::testing
