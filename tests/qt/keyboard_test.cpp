/*
 * Sends key events to the real widgets and checks what they cause at three depths. The tests on
 * the whole program read the board's labels and counter after digits are typed. The tests on the
 * bare toolkit put a recorder in the program's place and compare its journal of control names. The
 * last test follows the keyboard focus from the menu into a game window and back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_controls.h"
#include "app/program.h"
#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "platform/qt/qt_window_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

// Returns from every play call at once, so sound never holds up a match here.
class Silence : public SoundPlayer {
  public:
    void play(Sound /*sound*/, PlayMode /*mode*/) override {}
};

// The whole program on the real windows, played from the keyboard.
class KeyboardMatchTest : public ::testing::Test {
  protected:
    // Leaves each test with a match running in Form5 and problem 1 on show. The button has to be
    // clicked first, because it is what opens Form5, whose menu then starts the match.
    void SetUp() override {
        program.start();
        qobject_cast<QPushButton*>(toolkit.control(WindowId::Form1, kTwoByOneButton))->click();
        toolkit.menuAction(WindowId::Form5, MenuItem::HAJIMARI)->trigger();
    }

    QWidget* form5() const { return toolkit.windowWidget(WindowId::Form5); }
    // The cast gives null for a control of another class, so this takes only line edits; QLabel
    // controls go through label().
    QString text(Control box) const {
        return qobject_cast<QLineEdit*>(toolkit.control(WindowId::Form5, box))->text();
    }
    // Thousands to ones, as far as they are filled in.
    QString answerRow() const {
        // An unfilled place adds no text, so a lone 3 reads "3" whichever column it stands in.
        QString row;
        for (const Control label : {kAnswerThousands, kAnswerHundreds, kAnswerTens, kAnswerOnes})
            row += qobject_cast<QLabel*>(toolkit.control(WindowId::Form5, label))->text();
        return row;
    }
    QString label(Control control) const {
        return qobject_cast<QLabel*>(toolkit.control(WindowId::Form5, control))->text();
    }
    // The product of the problem as the board shows it: the multiplicand's places, the
    // multiplier as " 7".
    int product() const {
        const QString multiplicand =
            label(kMultiplicandHundreds) + label(kMultiplicandTens) + label(kMultiplicandOnes);
        // The places are joined before the conversion, so 2 and 7 after a blank hundreds label
        // count as 27.
        const int factor = multiplicand.trimmed().toInt();
        const int multiplier = label(kMultiplier).trimmed().toInt();
        // toInt() gives 0 for text that is no number, so a board without a problem shows up here
        // as a product of 0.
        EXPECT_NE(factor * multiplier, 0) << "no problem on show";
        return factor * multiplier;
    }
    void typeNumber(int value, Qt::KeyboardModifiers modifiers) {
        const std::string digits = std::to_string(value);
        // Digits go in from the highest place down: 189 sends Key_1, Key_8, Key_9. Qt's key codes
        // for 0 to 9 are consecutive, which makes the addition valid. The value must not be
        // negative, since a minus sign would turn into some other key.
        for (const char digit : digits)
            QTest::keyClick(form5(), Qt::Key(Qt::Key_0 + (digit - '0')), modifiers);
    }

    QtWindowToolkit toolkit;
    Silence sound;
    testing::ScriptedRandom random;
    // Declared last because it is built from the three members above: they are constructed before
    // it and destroyed after it.
    Program program{toolkit, sound, random};
};

TEST_F(KeyboardMatchTest, TypingTheAnswerOnTheMainRowOrTheKeypadBringsTheNextProblem) {
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        SCOPED_TRACE(modifiers == Qt::NoModifier ? "main row" : "keypad");
        // Both rounds belong to one match, so the counter goes from " 1" to " 2" with the main row
        // and on to " 3" with the keypad. No Enter is sent; the last digit completes the answer.
        const QString before = text(kProblemCounter);
        typeNumber(product(), modifiers);
        EXPECT_EQ(text(kProblemCounter), QString(" %1").arg(before.trimmed().toInt() + 1));
    }
}

TEST_F(KeyboardMatchTest, DigitKeysAreJudgedLikeClicks) {
    const int first = std::to_string(product())[0] - '0';
    // Adding 1 modulo 10 gives a digit that is certainly wrong, also for 9, which wraps to 0. It
    // must leave the row empty, so that the right digit sent next still counts as the first.
    QTest::keyClick(form5(), Qt::Key(Qt::Key_0 + (first + 1) % 10));
    EXPECT_EQ(answerRow(), QString());
    QTest::keyClick(form5(), Qt::Key(Qt::Key_0 + first));
    EXPECT_EQ(answerRow(), QString::number(first));
    EXPECT_EQ(text(kProblemCounter), QString(" 1"));
}

// Only the game's side of the windows: what reaches it.
class Recorder : public WindowEvents {
  public:
    void click(Control button) override {
        // Written down before the hook runs, so whatever the hook adds to the journal follows the
        // click that set it off.
        journal.push_back(controlName(button));
        if (whileHandling) whileHandling(controlName(button));
    }
    void menu(MenuItem item) override { journal.push_back(menuItemName(item)); }
    void tick(Control timer) override { journal.push_back(controlName(timer)); }
    void closeRequested() override { journal.push_back("close"); }

    std::vector<std::string> journal;
    // Plays the part of a handler that takes its time; while it is unset, a click is only
    // recorded.
    std::function<void(const std::string&)> whileHandling;
};

class KeyboardTest : public ::testing::Test {
  protected:
    QWidget* open(WindowId window) {
        toolkit.build(window);
        // The recorder is attached before the window is shown, so it is in place for whatever the
        // visible window sends.
        toolkit.setEvents(window, &recorder);
        toolkit.show(window);
        return toolkit.windowWidget(window);
    }

    QtWindowToolkit toolkit;
    Recorder recorder;
};

TEST_F(KeyboardTest, DigitKeysPressTheirButtons) {
    QWidget* window = open(WindowId::Form7);
    QTest::keyClick(window, Qt::Key_0);
    QTest::keyClick(window, Qt::Key_9);
    QTest::keyClick(window, Qt::Key_4, Qt::KeypadModifier);
    // Digit d belongs to Command(d + 2): 0 gives Command2, 9 gives Command11, and 4 gives Command6
    // from the keypad too.
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Command2", "Command11", "Command6"}));
}

TEST_F(KeyboardTest, ADigitKeyDuringAPauseIsHandledAfterTheRunningHandler) {
    QWidget* window = open(WindowId::Form5);
    recorder.whileHandling = [&](const std::string& name) {
        // Without this check the click on Command5 would begin a pause of its own and add a second
        // "Command2 ends".
        if (name != "Command2") return;
        // The 3 is sent 50 ms into a pause of 200 ms, which works only if the pause keeps timers
        // running. Its click must then wait until the hook has returned.
        QTimer::singleShot(50, window, [window] { QTest::keyClick(window, Qt::Key_3); });
        toolkit.pause(200);
        recorder.journal.push_back("Command2 ends");
    };
    QTest::keyClick(window, Qt::Key_0);
    // Nothing waits between the key and this check, so the postponed click has to be delivered
    // before keyClick returns.
    EXPECT_EQ(recorder.journal,
              (std::vector<std::string>{"Command2", "Command2 ends", "Command5"}));
}

TEST_F(KeyboardTest, HiddenButtonsTakeNoKeys) {
    QWidget* window = open(WindowId::Form5);
    toolkit.setVisible(WindowId::Form5, digitButton(3), false);
    QTest::keyClick(window, Qt::Key_3);
    QTest::keyClick(window, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_TRUE(recorder.journal.empty());
    // The same key works again once the button is back, so visibility has to be looked up at the
    // key press, not fixed when the window is built.
    toolkit.setVisible(WindowId::Form5, digitButton(3), true);
    QTest::keyClick(window, Qt::Key_3);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Command5"}));
}

TEST_F(KeyboardTest, NoOtherKeyDoesAnything) {
    QWidget* window = open(WindowId::Form5);
    // A button just clicked with the mouse keeps no focus for Space or Enter to press again.
    QTest::mouseClick(toolkit.control(WindowId::Form5, digitButton(3)), Qt::LeftButton);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The two entries for 3 carry Shift and Control: a digit counts only when it is bare or comes
    // from the keypad.
    const Key keys[] = {
        {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_A, Qt::NoModifier},
        {Qt::Key_3, Qt::ShiftModifier},      {Qt::Key_3, Qt::ControlModifier},
        {Qt::Key_Plus, Qt::KeypadModifier},
    };
    for (const Key& key : keys) QTest::keyClick(window, key.key, key.modifiers);
    // The one entry is the mouse click above; a Space that reached a focused button would add a
    // second Command5.
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Command5"}));
}

TEST_F(KeyboardTest, AHeldDigitKeyPressesOnce) {
    QWidget* window = open(WindowId::Form5);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    // The last argument marks the event as an auto-repeat. keyClick has no way to ask for that, so
    // the events are built by hand and sent directly.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7", true);
    QApplication::sendEvent(window, &first);
    QApplication::sendEvent(window, &repeated);
    QApplication::sendEvent(window, &repeated);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Command9"}));
}

TEST_F(KeyboardTest, DigitKeysOpenNothingFromTheMenuWindow) {
    // Its buttons 9 and 10 open game windows; they stand for no digits.
    QWidget* window = open(WindowId::Form1);
    // By the rule of the game windows, 7 and 8 would press Command9 and Command10 here.
    for (int digit = 0; digit <= 9; ++digit) QTest::keyClick(window, Qt::Key(Qt::Key_0 + digit));
    EXPECT_TRUE(recorder.journal.empty());
}

TEST_F(KeyboardTest, MenuCommandsKeepTheirAccessKeys) {
    QWidget* window = open(WindowId::Form4);
    window->activateWindow();
    // Qt matches access keys against the active window, so activation has to be complete first.
    // The digit tests send their keys without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"HAJIMARI", "MENU_END"}));
}

// A pupil without a mouse: Tab walks the menu's buttons, Space opens a window, and back in the
// menu the focus is on the button that opened it.
TEST(MenuByKeyboard, TabAndSpaceOpenAWindowAndTheFocusComesBackToItsButton) {
    QtWindowToolkit toolkit;
    Silence sound;
    testing::ScriptedRandom random;
    Program program{toolkit, sound, random};
    program.start();
    QWidget* menu = toolkit.windowWidget(WindowId::Form1);
    // focusWidget() is null while no window of the application has the focus, so the checks below
    // need an active menu.
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    EXPECT_EQ(QApplication::focusWidget(), toolkit.control(WindowId::Form1, kTimesTableButton));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* twoByOne = toolkit.control(WindowId::Form1, kTwoByOneButton);
    ASSERT_EQ(QApplication::focusWidget(), twoByOne);
    QTest::keyClick(twoByOne, Qt::Key_Space);
    QWidget* form5 = toolkit.windowWidget(WindowId::Form5);
    ASSERT_NE(form5, nullptr);
    EXPECT_TRUE(form5->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form5));
    // The game window takes the digits itself: none of its buttons holds the focus.
    for (int digit = 0; digit < kDigits; ++digit)
        EXPECT_FALSE(toolkit.control(WindowId::Form5, digitButton(digit))->hasFocus());
    QTest::keyClick(form5, Qt::Key_M, Qt::AltModifier);
    EXPECT_FALSE(form5->isVisible());
    // The window manager activates the window left in front; the menu keeps its focus widget.
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    EXPECT_EQ(QApplication::focusWidget(), twoByOne);
}

}  // namespace
}  // namespace mirupot
