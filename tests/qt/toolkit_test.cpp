/*
 * Drives the Qt window toolkit with real widgets and checks three things: where controls stand,
 * what is painted, and which events come out. A recorder takes the game's place as receiver of
 * events, so a test clicks, triggers or waits and then compares the recorder's journal with the
 * expected order. Looks are checked by grabbing a widget into an image and reading pixels. Many
 * tests turn on the gate between widgets and game: an event that arrives while a handler runs is
 * held back until that handler has ended. The last tests cover the working directory and the
 * choice of the sound directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_controls.h"
#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "platform/layout.h"
#include "platform/qt/picture_view.h"
#include "platform/qt/program_directory.h"
#include "platform/qt/qt_window_toolkit.h"

namespace mirupot {
namespace {

// Form(8) has to yield a WindowId like its neighbours, or the array's element type could not be
// deduced.
constexpr std::array kAllWindows{WindowId::Form1, WindowId::Form7, WindowId::Form5,
                                 WindowId::Form2, WindowId::Form4, Form(8)};

// The game's side of a window: writes down what reaches it, and may do something meanwhile.
class Recorder : public WindowEvents {
  public:
    // Buttons and timers are written down by control name, menu commands by item name and the
    // close box as "close", so one list of strings shows the order across all four kinds.
    void click(Control button) override { handle(controlName(button)); }
    void menu(MenuItem item) override { handle(menuItemName(item)); }
    void tick(Control timer) override { handle(controlName(timer)); }
    void closeRequested() override { handle("close"); }

    // Two entries per event. An event delivered inside another's handler would put its pair
    // between the outer "begins" and "ends", so comparing the whole list also proves that nothing
    // was nested.
    std::vector<std::string> journal;
    // Runs inside the handler of the event with that name.
    std::function<void(const std::string&)> whileHandling;

  private:
    // The hook runs between the two entries, so whatever it sets off, such as a pause that runs
    // the event loop, happens while the toolkit still counts this event as being handled. With no
    // hook set, the two entries simply follow each other.
    void handle(const std::string& name) {
        journal.push_back(name + " begins");
        if (whileHandling) whileHandling(name);
        journal.push_back(name + " ends");
    }
};

// gtest makes a new fixture for each test, so windows, figures, timers and the journal start
// afresh and nothing carries over from one test to the next.
class ToolkitTest : public ::testing::Test {
  protected:
    // The recorder is attached before the window is shown, so whatever the window raises from then
    // on is written down. Tests that loop over a table call this again for a window already open,
    // so build, setEvents and show must bear being repeated.
    QWidget* open(WindowId window) {
        toolkit.build(window);
        toolkit.setEvents(window, &recorder);
        toolkit.show(window);
        return toolkit.windowWidget(window);
    }

    // Gives null when the control does not exist or is of another widget class than asked for. The
    // check reports that but does not stop the test, because gtest's ASSERT macros cannot be used
    // in a function that returns a value; a caller that dereferences the result would then crash.
    template <typename Widget = QWidget>
    Widget* widget(WindowId window, Control control) {
        auto* found = qobject_cast<Widget*>(toolkit.control(window, control));
        EXPECT_NE(found, nullptr) << windowName(window) << " " << controlName(control);
        return found;
    }

    // What the pupil sees at a pixel of the client area.
    QColor seen(WindowId window, QPoint pixel) {
        // grab() renders the client area with its children, overlaps and transparency included, so
        // the pixel does not depend on what else lies on the screen.
        return toolkit.clientArea(window)->grab().toImage().pixelColor(pixel);
    }

    // Runs the event loop until the journal equals the whole list, for at most 3 seconds. A
    // journal that has already grown past the list cannot match again, so surplus events end in
    // false too.
    bool waitFor(const std::vector<std::string>& journal) {
        return QTest::qWaitFor([&] { return recorder.journal == journal; }, 3000);
    }

    QtWindowToolkit toolkit;
    Recorder recorder;
};

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// Layout positions are divided by 15 to get pixels, as integers: a left of 1500 would be expected
// at pixel 100. The client area has the same size in every window; the place on the screen differs
// with the layout.
TEST_F(ToolkitTest, EveryWindowHasItsClientAreaCaptionAndPlaceOnTheScreen) {
    for (const WindowId id : kAllWindows) {
        SCOPED_TRACE(windowName(id));
        QWidget* window = open(id);
        const WindowLayout& layout = layoutOf(id);
        const QWidget* client = toolkit.clientArea(id);
        EXPECT_EQ(client->size(), QSize(632, 362));
        // The caption is passed with its length, so this does not rely on a terminating zero.
        EXPECT_EQ(window->windowTitle(),
                  QString::fromUtf8(layout.caption.data(), qsizetype(layout.caption.size())));
        EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(layout.left / 15, layout.top / 15));
        // Nothing but the menu bar above the client area.
        EXPECT_EQ(window->size(), QSize(632, 362 + client->y()));
    }
}

// The title bar of a window manager and a task bar show it from the moment the window is mapped.
TEST_F(ToolkitTest, EveryWindowCarriesTheProgramIconAtEachSizeBeforeItIsShown) {
    for (const WindowId id : kAllWindows) {
        SCOPED_TRACE(windowName(id));
        // Calls build alone, without open(), because the icon has to be there before show.
        toolkit.build(id);
        const QIcon icon = toolkit.windowWidget(id)->windowIcon();
        const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        // The order of the sizes counts as well. The test stops here on a difference, since for a
        // size the icon lacks, pixmap() would give a picture made for another one.
        ASSERT_EQ(icon.availableSizes(), sizes);
        for (const QSize size : sizes) {
            SCOPED_TRACE(size.width());
            const QImage image = icon.pixmap(size).toImage();
            ASSERT_EQ(image.size(), size);
            // The little window's blue title bar, and its white client area left of the card.
            const QColor title = image.pixelColor(size.width() * 3 / 10, size.height() / 5);
            // Multiplying before dividing keeps the sample point in place at every size: at 48
            // pixels it is (9, 28), at 16 pixels (3, 9). The title point is likewise (14, 9) and
            // (4, 3).
            const QColor client = image.pixelColor(size.width() * 9 / 48, size.height() * 28 / 48);
            EXPECT_GT(title.blue(), 190);
            EXPECT_LT(title.red(), 120);
            EXPECT_GT(client.red(), 220);
            EXPECT_GT(client.blue(), 220);
            // The corner must be fully transparent, or the icon would show as a square on a
            // coloured task bar.
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        }
    }
}

TEST_F(ToolkitTest, ControlsStandAtTheirPlacesInPixels) {
    struct Case {
        WindowId window;
        Control control;
        QRect pixels;
    };
    // Left, top, width and height, relative to the client area. The two rules are widgets one
    // pixel high, which is why tests that sample a rule must hit its row exactly.
    const Case cases[] = {
        {WindowId::Form1, kTimesTableButton, {88, 144, 201, 41}},
        {WindowId::Form1, kMenuFace, {48, 72, 33, 33}},
        {WindowId::Form5, cardCell(1), {24, 16, 41, 41}},
        {WindowId::Form5, cardCell(32), {512, 136, 41, 41}},
        {WindowId::Form5, digitButton(9), {512, 232, 41, 41}},
        {WindowId::Form5, kMessage, {360, 304, 249, 19}},
        {WindowId::Form5, kRabbit, {192, 16, 71, 78}},
        {WindowId::Form5, kMultiplierRule, {32, 296, 153, 1}},
        {WindowId::Form4, kPartialProductRule, {40, 320, 153, 1}},
        {WindowId::Form7, kHintButton, {352, 312, 57, 33}},
        {WindowId::Form7, kProblemCounter, {280, 104, 25, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(windowName(c.window) + " " + controlName(c.control));
        open(c.window);
        EXPECT_EQ(widget(c.window, c.control)->geometry(), c.pixels);
    }
}

// The point is first shown to lie inside the label, or the test would prove nothing. It is above y
// 232, where button 9 begins, so of the two buttons it can only meet 4. childAt gives the topmost
// child; were that the label, a click there would not reach the button.
TEST_F(ToolkitTest, ButtonsStandAboveTheLabelsThatOverlapThem) {
    open(WindowId::Form5);
    // Label37 ("の　かちです！") reaches over the digit buttons 4 and 9.
    const QPoint onBoth{530, 215};
    EXPECT_TRUE(widget(WindowId::Form5, kWinText)->geometry().contains(onBoth));
    EXPECT_EQ(toolkit.clientArea(WindowId::Form5)->childAt(onBoth),
              widget(WindowId::Form5, digitButton(4)));
}

TEST_F(ToolkitTest, ControlsBelowTheClientAreaExistButCannotBeSeen) {
    open(WindowId::Form5);
    // These controls must exist although nobody sees them: copyPicture takes its source from such
    // a control, as the picture box test does with kPlainFace.
    for (const Control store : {kLaughingFace, kPlainFace, kSmilingFace}) {
        const QRect place = widget(WindowId::Form5, store)->geometry();
        EXPECT_FALSE(toolkit.clientArea(WindowId::Form5)->rect().intersects(place))
            << controlName(store);
    }
}

TEST_F(ToolkitTest, FontsHaveTheirSizesAndJapaneseFacesStandInForTheWindowsOnes) {
    struct Case {
        WindowId window;
        Control control;
        int pixels;  // points at 96 dpi
        const char* family;
    };
    // Pixels are points times 96/72: 12 pt gives 16, 15.75 pt gives 21, 20.25 pt gives 27.
    const Case cases[] = {
        {WindowId::Form5, cardCell(17), 16, "IPAPGothic"},       // 12 pt
        {WindowId::Form7, cardCell(17), 21, "IPAPGothic"},       // 15.75 pt
        {WindowId::Form5, digitButton(0), 27, "IPAPGothic"},     // 20.25 pt
        {WindowId::Form5, digitButton(2), 27, "IPAGothic"},      // the fixed-width face
        {WindowId::Form1, kTitle, 29, "IPAPGothic"},             // 21.75 pt
        {WindowId::Form4, kMultiplicandTens, 37, "IPAPGothic"},  // 27.75 pt
        {WindowId::Form5, kWinText, 48, "IPAPGothic"},           // 36 pt
        {WindowId::Form5, kMessage, 12, "IPAPGothic"},           // the default 9 pt
        {WindowId::Form4, kPartialRows[0][2], 12, "IPAPGothic"},
        {WindowId::Form7, kHintButton, 12, "IPAPGothic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(windowName(c.window) + " " + controlName(c.control));
        open(c.window);
        // QFontInfo tells which font is really used after matching, not the one asked for, so this
        // also fails on a machine where the IPA fonts are not installed.
        const QFontInfo font(widget(c.window, c.control)->font());
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.family(), QString(c.family));
    }
}

// Point (20, 30) lies within the cell, (0, 20) on its left border, which stays black whatever the
// back colour.
TEST_F(ToolkitTest, CellShowsTheBackColourItIsGivenInsideItsBorder) {
    open(WindowId::Form5);
    toolkit.setBackColor(WindowId::Form5, cardCell(17), colours::Red);
    const QImage cell = widget(WindowId::Form5, cardCell(17))->grab().toImage();
    EXPECT_EQ(cell.pixelColor(20, 30), rgb(255, 0, 0));
    EXPECT_EQ(cell.pixelColor(0, 20), rgb(0, 0, 0));

    toolkit.setBackColor(WindowId::Form5, cardCell(17), colours::LightGreen);
    // Read through the whole client area this time: cell 17 begins at (392, 16), so the point is
    // (412, 46). That also shows that nothing drawn above the cell hides its colour.
    EXPECT_EQ(seen(WindowId::Form5, {392 + 20, 16 + 30}), rgb(0x80, 0xFF, 0x80));
}

TEST_F(ToolkitTest, WindowsShowTheirBackColour) {
    open(WindowId::Form1);
    open(WindowId::Form5);
    EXPECT_EQ(seen(WindowId::Form1, {10, 300}), rgb(0x80, 0xFF, 0x80));
    EXPECT_EQ(seen(WindowId::Form5, {10, 300}), rgb(255, 255, 255));
}

TEST_F(ToolkitTest, MessageLineShowsItsTextOnCyan) {
    open(WindowId::Form5);
    toolkit.setText(WindowId::Form5, kMessage, "ビンゴ　かんせいです。");
    EXPECT_EQ(widget<QLineEdit>(WindowId::Form5, kMessage)->text(),
              QString("ビンゴ　かんせいです。"));
    // The line is 249 pixels wide and 19 high from (360, 304). The point is near its right end,
    // beyond the text and just inside the top edge, so it meets plain background.
    EXPECT_EQ(seen(WindowId::Form5, {360 + 245, 304 + 2}), rgb(0, 255, 255));
}

TEST_F(ToolkitTest, CaptionsAndVisibilityChangeWhatTheWindowShows) {
    open(WindowId::Form5);
    toolkit.setCaption(WindowId::Form5, kMultiplicandTens, "7");
    EXPECT_EQ(widget<QLabel>(WindowId::Form5, kMultiplicandTens)->text(), QString("7"));

    // Each control is hidden first and then shown, so the result does not depend on its state at
    // the start. isVisible() is true only while the window itself is shown, hence the open()
    // above.
    for (const Control control : {kLeftWinner, digitButton(0), kWinText, kMultiplierRule}) {
        SCOPED_TRACE(controlName(control));
        QWidget* shown = widget(WindowId::Form5, control);
        toolkit.setVisible(WindowId::Form5, control, false);
        EXPECT_FALSE(shown->isVisible());
        toolkit.setVisible(WindowId::Form5, control, true);
        EXPECT_TRUE(shown->isVisible());
    }
}

TEST_F(ToolkitTest, HiddenRuleShowsTheWindowBackground) {
    open(WindowId::Form5);
    // The rule covers x 32 to 184 on row 296 alone; one row up or down would already miss it.
    const QPoint onRule{100, 296};
    const QColor rule = seen(WindowId::Form5, onRule);
    EXPECT_NE(rule, rgb(255, 255, 255));
    toolkit.setVisible(WindowId::Form5, kMultiplierRule, false);
    EXPECT_EQ(seen(WindowId::Form5, onRule), rgb(255, 255, 255));
}

TEST_F(ToolkitTest, ImagesPaintTheirPictures) {
    open(WindowId::Form5);
    // The red disc in the middle of the red circle mark.
    const QColor middle =
        widget(WindowId::Form5, kFirstRedMark)->grab().toImage().pixelColor(16, 16);
    EXPECT_GT(middle.red(), 180);
    EXPECT_LT(middle.green(), 100);
}

TEST_F(ToolkitTest, PictureBoxShowsTheCopiedPicture) {
    open(WindowId::Form5);
    // A copy, not a move: the source must still hold its picture afterwards, so that it can be
    // copied again.
    toolkit.copyPicture(WindowId::Form5, kPlainFace, kFace);
    EXPECT_EQ(widget<PictureView>(WindowId::Form5, kFace)->picture(), PictureId::PlainFace);
    EXPECT_EQ(widget<PictureView>(WindowId::Form5, kPlainFace)->picture(), PictureId::PlainFace);
    // The plain face's level mouth differs from the smiling face it replaced.
    QtWindowToolkit fresh;
    // A second toolkit gives the face as it is before any copy. Its window is never shown; grab()
    // renders a hidden widget as well.
    fresh.build(WindowId::Form5);
    EXPECT_NE(widget(WindowId::Form5, kFace)->grab().toImage(),
              fresh.control(WindowId::Form5, kFace)->grab().toImage());
}

TEST_F(ToolkitTest, FiguresStayUntilClsAndShowThroughTransparentLabels) {
    open(WindowId::Form5);
    // Inside Label37 ("の　かちです！"), below its letters.
    const Figure box{4000, 3840, 5000, 3960, colours::Yellow, FigureStyle::FilledBox};
    // The corners may come in either order; here y runs from 4500 up to 4300. In pixels the
    // outline has its left edge at 53 and its bottom at 300, so (53, 295) is on the line and (60,
    // 295) inside it, where a plain box leaves the background.
    const Figure outline{800, 4500, 1000, 4300, colours::Black, FigureStyle::Box};
    toolkit.line(WindowId::Form5, box);
    toolkit.line(WindowId::Form5, outline);
    // The figures come back in the order they were drawn, which matters because later ones cover
    // earlier ones.
    EXPECT_EQ(toolkit.figures(WindowId::Form5), (std::vector<Figure>{box, outline}));
    EXPECT_EQ(seen(WindowId::Form5, {300, 260}), rgb(255, 255, 0));
    EXPECT_EQ(seen(WindowId::Form5, {53, 295}), rgb(0, 0, 0));
    EXPECT_EQ(seen(WindowId::Form5, {60, 295}), rgb(255, 255, 255));

    toolkit.cls(WindowId::Form5);
    EXPECT_TRUE(toolkit.figures(WindowId::Form5).empty());
    EXPECT_EQ(seen(WindowId::Form5, {300, 260}), rgb(255, 255, 255));
}

TEST_F(ToolkitTest, FilledBoxCoversBothCornersAndBoxesShareTheirEdges) {
    open(WindowId::Form7);
    // Two tiles of the times-table hint, one above the other.
    toolkit.line(WindowId::Form7, {800, 4500, 1000, 4300, colours::Red, FigureStyle::FilledBox});
    // Coordinates are rounded to the nearest pixel and both corners are filled. The red tile
    // covers x 800/15 = 53 to 1000/15 = 67 and y 287 to 300. The blue one ends at y 4300/15 = 287
    // as well, so the two share that row, and it turns blue because blue is drawn later. Row 301
    // and column 68 stay white.
    toolkit.line(WindowId::Form7, {800, 4300, 1000, 4100, colours::Blue, FigureStyle::FilledBox});
    const QImage client = toolkit.clientArea(WindowId::Form7)->grab().toImage();
    EXPECT_EQ(client.pixelColor(53, 300), rgb(255, 0, 0));
    EXPECT_EQ(client.pixelColor(67, 288), rgb(255, 0, 0));
    EXPECT_EQ(client.pixelColor(60, 287), rgb(0, 0, 255));
    EXPECT_EQ(client.pixelColor(60, 301), rgb(255, 255, 255));
    EXPECT_EQ(client.pixelColor(68, 295), rgb(255, 255, 255));
}

TEST_F(ToolkitTest, ButtonsAndMenuCommandsReachTheGame) {
    open(WindowId::Form4);
    // click() and trigger() call the handlers directly, so the journal can be read without running
    // the event loop. The button for digit n reports as Command n + 2, here Command7.
    widget<QPushButton>(WindowId::Form4, digitButton(5))->click();
    toolkit.menuAction(WindowId::Form4, MenuItem::HAJIMARI)->trigger();
    toolkit.menuAction(WindowId::Form4, MenuItem::L2)->trigger();
    EXPECT_EQ(recorder.journal,
              (std::vector<std::string>{"Command7 begins", "Command7 ends", "HAJIMARI begins",
                                        "HAJIMARI ends", "L2 begins", "L2 ends"}));
}

TEST_F(ToolkitTest, MenuBarHoldsCommandsAndTheLevelDropDown) {
    QWidget* window = open(WindowId::Form4);
    const QMenuBar* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList onBar;
    for (const QAction* action : bar->actions()) onBar << action->text();
    // Captions are compared character by character, with their mix of half-width and full-width
    // brackets and the & that marks the access key.
    EXPECT_EQ(onBar, (QStringList{"はじめる(&H）", "もどる（&M）", "レベル(&L)", "あいて(&A)",
                                  "ふりかえり(&F)"}));
    // A plain command has no menu of its own, while HINT and AITE open drop-downs.
    EXPECT_EQ(toolkit.menuAction(WindowId::Form4, MenuItem::HAJIMARI)->menu(), nullptr);
    const QMenu* level = toolkit.menuAction(WindowId::Form4, MenuItem::HINT)->menu();
    ASSERT_NE(level, nullptr);
    QStringList inLevel;
    for (const QAction* action : level->actions()) inLevel << action->text();
    EXPECT_EQ(inLevel,
              (QStringList{"レベル１・・ヒントをつける", "レベル２・・ヒントを無しにする"}));
    const QMenu* opponents = toolkit.menuAction(WindowId::Form4, MenuItem::AITE)->menu();
    ASSERT_NE(opponents, nullptr);
    QStringList inOpponents;
    for (const QAction* action : opponents->actions()) {
        inOpponents << action->text();
        EXPECT_TRUE(action->isCheckable());
    }
    EXPECT_EQ(inOpponents, (QStringList{"ともだち と", "コンピューター（おまかせ）",
                                        "コンピューター（やさしい）", "コンピューター（ふつう）",
                                        "コンピューター（つよい）"}));
}

// The computer's turn: the pupil's digit buttons greyed, deaf to clicks and keys, and heard as
// unavailable; back, they take both again.
TEST_F(ToolkitTest, ADisabledButtonLooksItAndTakesNoClickNorKey) {
    QWidget* window = open(WindowId::Form5);
    auto* five = widget<QPushButton>(WindowId::Form5, digitButton(5));
    // Kept for the end of the test, which requires the button to look exactly as before once it is
    // enabled again.
    const QImage enabledLook = five->grab().toImage();
    toolkit.setEnabled(WindowId::Form5, digitButton(5), false);
    EXPECT_NE(five->grab().toImage(), enabledLook);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(five);
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->state().disabled);
    QTest::mouseClick(five, Qt::LeftButton);
    // Keys go to the window, not to the button, as when a pupil types. The digit row and the
    // keypad are tried separately, since the keypad adds a modifier.
    QTest::keyClick(window, Qt::Key_5);
    QTest::keyClick(window, Qt::Key_5, Qt::KeypadModifier);
    // Lets anything still queued arrive, so that an empty journal means the input was dropped and
    // not merely late.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.journal.empty());
    toolkit.setEnabled(WindowId::Form5, digitButton(5), true);
    EXPECT_FALSE(heard->state().disabled);
    EXPECT_EQ(five->grab().toImage(), enabledLook);
    QTest::mouseClick(five, Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_5);
    // One pair from the mouse and one from the key: a typed digit reaches the game as an event of
    // its button.
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Command7 begins", "Command7 ends",
                                                          "Command7 begins", "Command7 ends"}));
}

// A press of the computer's: the button, disabled, shows pressed for a moment, and its name is
// said together with the message line's next text.
TEST_F(ToolkitTest, APressShownLooksPressedForAMomentAndIsSaid) {
    open(WindowId::Form5);
    auto* five = widget<QPushButton>(WindowId::Form5, digitButton(5));
    toolkit.setEnabled(WindowId::Form5, digitButton(5), false);
    // Taken after disabling, so it is the greyed look to which the button must return after the
    // press.
    const QImage released = five->grab().toImage();
    toolkit.showPress(WindowId::Form5, digitButton(5));
    EXPECT_TRUE(five->isDown());
    EXPECT_NE(five->grab().toImage(), released);
    toolkit.setText(WindowId::Form5, kMessage, "  一の くらいの かずを おしてね。");
    auto* announcer = toolkit.windowWidget(WindowId::Form5)->findChild<QWidget*>("announcer");
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer);
    // The digit is spoken in full width, and the blanks that begin the message are dropped before
    // the two are joined by an ideographic space. Saying them as one text keeps the message from
    // replacing the digit.
    EXPECT_EQ(notice->text(QAccessible::Name),
              QString("すうじ ５　一の くらいの かずを おしてね。"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !five->isDown(); }, 1000));
    EXPECT_EQ(five->grab().toImage(), released);
    // Alone, it is said once the handler lets the event loop run.
    toolkit.showPress(WindowId::Form5, digitButton(3));
    QCoreApplication::processEvents();
    EXPECT_EQ(notice->text(QAccessible::Name), QString("すうじ ３"));
    EXPECT_TRUE(announcer->isVisible());
    // A press that is merely shown must not count as input, or the computer's digit would reach
    // the game twice.
    EXPECT_TRUE(recorder.journal.empty());
}

TEST_F(ToolkitTest, TimerTicksUntilItsIntervalIsZero) {
    open(WindowId::Form7);
    // The handler stops its own timer at the first tick. The 150 ms wait below is five intervals
    // of 30 ms, so a timer still running would add further entries.
    recorder.whileHandling = [&](const std::string&) {
        toolkit.setInterval(WindowId::Form7, kProblemTimer, 0);
    };
    toolkit.setInterval(WindowId::Form7, kProblemTimer, 30);
    EXPECT_TRUE(waitFor({"Timer1 begins", "Timer1 ends"}));
    QTest::qWait(150);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Timer1 begins", "Timer1 ends"}));
}

TEST_F(ToolkitTest, TickFallingDueDuringAPauseIsDeliveredOnceAfterTheHandler) {
    open(WindowId::Form7);
    recorder.whileHandling = [&](const std::string& name) {
        if (name != "Command2") return;
        // The pause lasts more than seven intervals, yet the ticks that fall due meanwhile are
        // delivered as one.
        toolkit.setInterval(WindowId::Form7, kProblemTimer, 40);
        toolkit.pause(300);
    };
    widget<QPushButton>(WindowId::Form7, digitButton(0))->click();
    // Stops the timer before the event loop runs again, so no further tick can join the journal.
    // The expected tick must therefore have been delivered before click() returned, straight after
    // the handler.
    toolkit.setInterval(WindowId::Form7, kProblemTimer, 0);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Command2 begins", "Command2 ends",
                                                          "Timer1 begins", "Timer1 ends"}));
}

TEST_F(ToolkitTest, StoppingATimerInAHandlerDropsItsTickThatFellDue) {
    open(WindowId::Form7);
    recorder.whileHandling = [&](const std::string& name) {
        if (name != "Command2") return;
        toolkit.setInterval(WindowId::Form7, kProblemTimer, 40);
        toolkit.pause(300);
        // The tick fell due during the pause and is still waiting here. Stopping the timer has to
        // discard it too, or the game would get a tick from a timer it has already stopped.
        toolkit.setInterval(WindowId::Form7, kProblemTimer, 0);
    };
    widget<QPushButton>(WindowId::Form7, digitButton(0))->click();
    QTest::qWait(100);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Command2 begins", "Command2 ends"}));
}

TEST_F(ToolkitTest, EventsReachingTheGateDuringAHandlerFollowItInOrder) {
    open(WindowId::Form5);
    auto* three = widget<QPushButton>(WindowId::Form5, digitButton(1));
    auto* back = toolkit.menuAction(WindowId::Form5, MenuItem::MENU_END);
    recorder.whileHandling = [&](const std::string& name) {
        if (name != "Command2") return;
        // Both shots fire inside the 300 ms pause, while Command2 is still being handled, so they
        // are held and delivered at its end in order of arrival. The widget passed as context
        // cancels its shot should it be destroyed first.
        QTimer::singleShot(50, three, [three] { three->click(); });
        QTimer::singleShot(100, back, [back] { back->trigger(); });
        toolkit.pause(300);
    };
    widget<QPushButton>(WindowId::Form5, digitButton(0))->click();
    EXPECT_EQ(recorder.journal,
              (std::vector<std::string>{"Command2 begins", "Command2 ends", "Command3 begins",
                                        "Command3 ends", "MENU_END begins", "MENU_END ends"}));
}

TEST_F(ToolkitTest, PauseKeepsTheWindowPaintingWhatTheHandlerChanged) {
    open(WindowId::Form5);
    toolkit.setBackColor(WindowId::Form5, cardCell(1), colours::Red);
    // Called outside any handler, so pause must work there too.
    toolkit.pause(100);
    EXPECT_EQ(seen(WindowId::Form5, {24 + 20, 16 + 30}), rgb(255, 0, 0));
}

// The window does not close by itself: the request goes to the game, which decides. The recorder
// does nothing, so the window stays open.
TEST_F(ToolkitTest, CloseBoxAsksTheGameAndLeavesTheWindowOpen) {
    QWidget* window = open(WindowId::Form5);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"close begins", "close ends"}));
}

TEST_F(ToolkitTest, HiddenWindowComesBackAsItWasLeft) {
    QWidget* window = open(WindowId::Form5);
    toolkit.setCaption(WindowId::Form5, cardCell(17), " 24");
    toolkit.hide(WindowId::Form5);
    EXPECT_FALSE(window->isVisible());
    // Shown without a new build, so the same widgets return and the cell keeps its text.
    toolkit.show(WindowId::Form5);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(widget<QLabel>(WindowId::Form5, cardCell(17))->text(), QString(" 24"));
}

TEST_F(ToolkitTest, EndingTheProgramClosesEveryWindowAndDeliversNothingMore) {
    QWidget* menu = open(WindowId::Form1);
    QWidget* game = open(WindowId::Form5);
    toolkit.endProgram();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(game->isVisible());
    // A hidden button still emits its click, so it is the toolkit that has to hold it back. The
    // empty journal also shows that closing the windows here sent no close request to the game.
    widget<QPushButton>(WindowId::Form5, digitButton(0))->click();
    EXPECT_TRUE(recorder.journal.empty());
}

// Works in a directory with a marker sound file. The current directory belongs to the whole
// process, so it is saved before the test and put back afterwards.
class ProgramDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(directory);
        // Four bytes are enough, because these tests look for the file by name and do not play it.
        std::ofstream(directory / "CLKANS.WAV") << "RIFF";
        before = std::filesystem::current_path();
    }
    void TearDown() override {
        // Leaves the directory before it is deleted, so the process does not stay in one that no
        // longer exists.
        std::filesystem::current_path(before);
        std::filesystem::remove_all(directory);
    }

    // ctest runs each case in its own process, side by side.
    const std::string name = "/tmp/ミルポット テスト " + std::to_string(::getpid());
    // Members are initialised in the order they are declared, so name must stay above this line.
    const std::filesystem::path directory = pathFromUtf8(name);
    std::filesystem::path before;
    QtWindowToolkit toolkit;
};

TEST_F(ProgramDirectoryTest, SoundsBesideTheProgramWinOverTheInstalledOnes) {
    EXPECT_EQ(soundDirectory(directory, "/usr/share/mirupot"), name);
    // The subdirectory is never created, so no sound is found there and the installed path is the
    // answer.
    EXPECT_EQ(soundDirectory(directory / "空", "/usr/share/mirupot"), "/usr/share/mirupot");
}

TEST_F(ProgramDirectoryTest, TheTestProgramFindsTheSoundsCopiedBesideIt) {
    // Holds as long as the sounds lie beside the test program; otherwise the installed directory
    // would be the fallback.
    EXPECT_EQ(toolkit.programDirectory(), QCoreApplication::applicationDirPath().toStdString());
}

TEST_F(ProgramDirectoryTest, ChangesIntoADirectoryWithJapaneseAndBlanks) {
    EXPECT_TRUE(toolkit.changeDirectory(name));
    EXPECT_EQ(std::filesystem::current_path(), directory);
    // A relative name, so it is found only if the current directory really changed.
    EXPECT_TRUE(std::filesystem::exists("CLKANS.WAV"));
    // A failed change must return false and leave the current directory as it was.
    EXPECT_FALSE(toolkit.changeDirectory(name + "/無い"));
    EXPECT_EQ(std::filesystem::current_path(), directory);
}

}  // namespace
}  // namespace mirupot
