/*
 * Opens the program's windows at chosen scales and compares places, fonts and grabbed pixels with
 * numbers worked out beforehand. A Board holds one toolkit made for one starting scale; a window
 * is opened through it first and then measured. The early tests fix the scale at the start, while
 * the letterbox tests start at 1 and resize the window to make the board follow. The numbers share
 * one base: a board of 632 by 362 pixels at scale 1, with 15 twips to the pixel.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>

#include "app/menu_controls.h"
#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "platform/layout.h"
#include "platform/qt/board_scale.h"
#include "platform/qt/layout_window.h"
#include "platform/qt/qt_window_toolkit.h"

namespace mirupot {
namespace {

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

const QColor kWhite = rgb(255, 255, 255);
const QColor kLightGreen = rgb(0x80, 0xFF, 0x80);

// The toolkit with its windows at one scale.
class Board {
  public:
    explicit Board(double scale) : toolkit(scale) {}

    QWidget* open(WindowId window) {
        toolkit.show(window);
        return toolkit.windowWidget(window);
    }
    QWidget* widget(WindowId window, Control control) const {
        return toolkit.control(window, control);
    }
    // Draws the client area into an image, without menu bar or margins, so pixel positions count
    // from the board's own corner.
    QImage client(WindowId window) const { return toolkit.clientArea(window)->grab().toImage(); }
    int menuBarHeight(WindowId window) const {
        return toolkit.windowWidget(window)->findChild<QMenuBar*>()->height();
    }
    double scale(WindowId window) const {
        return qobject_cast<LayoutWindow*>(toolkit.windowWidget(window))->scale();
    }

    QtWindowToolkit toolkit;
};

// The rectangle is the control's geometry within its parent, in pixels already scaled.
struct PlaceCase {
    double scale;
    WindowId window;
    Control control;
    QRect pixels;
};

// Digit 9 stands at 7680, 3480 twips, which is 512, 232 pixels and at scale 1.5 becomes 768, 348.
// Its 41 pixel side becomes 61.5 and is rounded up to 62.
TEST(ScalingTest, ControlsStandAtTheirScaledPlacesAndSizes) {
    const PlaceCase cases[] = {
        {1.5, WindowId::Form5, cardCell(1), {36, 24, 62, 62}},
        {1.5, WindowId::Form5, cardCell(32), {768, 204, 62, 62}},
        {1.5, WindowId::Form5, digitButton(9), {768, 348, 62, 62}},
        {1.5, WindowId::Form5, kMessage, {540, 456, 374, 29}},
        {1.5, WindowId::Form7, kHintButton, {528, 468, 86, 50}},
        {2, WindowId::Form5, cardCell(1), {48, 32, 82, 82}},
        {2, WindowId::Form5, cardCell(17), {784, 32, 82, 82}},
        {2, WindowId::Form5, digitButton(9), {1024, 464, 82, 82}},
        {2, WindowId::Form5, kMessage, {720, 608, 498, 38}},
        {2, WindowId::Form5, kRabbit, {384, 32, 142, 156}},
        {2, WindowId::Form5, kFirstRedMark, {416, 576, 64, 64}},
        {2, WindowId::Form1, kTimesTableButton, {176, 288, 402, 82}},
        // Rules grow thicker with the board.
        {2, WindowId::Form5, kMultiplierRule, {64, 592, 306, 2}},
        {1.5, WindowId::Form4, kPartialProductRule, {60, 480, 230, 2}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + windowName(c.window) + " " +
                     controlName(c.control));
        // A new Board for every case, as the starting scale is given only at construction.
        Board board(c.scale);
        board.open(c.window);
        EXPECT_EQ(board.widget(c.window, c.control)->geometry(), c.pixels);
    }
}

TEST(ScalingTest, FontsGrowWithTheBoard) {
    struct Case {
        double scale;
        WindowId window;
        Control control;
        int pixels;
    };
    // A point is 4/3 of a pixel at scale 1: 12 pt is 16 pixels and 24 at scale 1.5. 20.25 pt is 27
    // pixels, and at 1.5 the 40.5 is rounded up to 41.
    const Case cases[] = {
        {1.5, WindowId::Form5, cardCell(17), 24},    // 12 pt
        {1.5, WindowId::Form5, digitButton(0), 41},  // 20.25 pt
        {2, WindowId::Form7, cardCell(17), 42},      // 15.75 pt
        {2, WindowId::Form5, digitButton(2), 54},    // 20.25 pt, fixed-width face
        {2, WindowId::Form5, kWinText, 96},          // 36 pt
        {2, WindowId::Form5, kMessage, 24},          // the default 9 pt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + windowName(c.window) + " " +
                     controlName(c.control));
        Board board(c.scale);
        board.open(c.window);
        // QFontInfo tells the size of the font really used, where the widget's QFont tells only
        // what was asked for.
        EXPECT_EQ(QFontInfo(board.widget(c.window, c.control)->font()).pixelSize(), c.pixels);
    }
}

TEST(ScalingTest, TileFiguresAreDrawnScaledWithTheirBordersThicker) {
    Board board(2);
    board.open(WindowId::Form7);
    // One tile of the times-table hint: filled, then outlined, 200 twips square.
    board.toolkit.line(WindowId::Form7,
                       {800, 4500, 1000, 4300, colours::Red, FigureStyle::FilledBox});
    // Comes second so that the black outline lies over the edge of the red filling.
    board.toolkit.line(WindowId::Form7, {800, 4500, 1000, 4300, colours::Black, FigureStyle::Box});
    const QImage client = board.client(WindowId::Form7);
    struct Seen {
        QPoint pixel;
        QColor colour;
    };
    // At scale 2 a pixel is 7.5 twips. The left edge, 800 twips, falls on 106.7 and so on column
    // 107; the right edge, 1000, on 133. With borders two pixels thick, 107 and 108 are black, 109
    // to 132 red, 133 and 134 black. Downwards, 4300 gives row 573 and 4500 gives row 600, so 602
    // is white again.
    const Seen seen[] = {
        {{106, 590}, kWhite},         {{107, 590}, rgb(0, 0, 0)},   {{108, 590}, rgb(0, 0, 0)},
        {{109, 590}, rgb(255, 0, 0)}, {{132, 590}, rgb(255, 0, 0)}, {{133, 590}, rgb(0, 0, 0)},
        {{134, 590}, rgb(0, 0, 0)},   {{135, 590}, kWhite},         {{120, 572}, kWhite},
        {{120, 573}, rgb(0, 0, 0)},   {{120, 575}, rgb(255, 0, 0)}, {{120, 601}, rgb(0, 0, 0)},
        {{120, 602}, kWhite},
    };
    for (const Seen& s : seen) {
        EXPECT_EQ(client.pixelColor(s.pixel), s.colour) << s.pixel.x() << ", " << s.pixel.y();
    }
}

TEST(ScalingTest, CellBordersAndPicturesScaleToo) {
    Board board(2);
    board.open(WindowId::Form5);
    const QImage cell = board.widget(WindowId::Form5, cardCell(17))->grab().toImage();
    // Halfway down the 82 pixel cell, columns 0 and 1 are border and column 2 is not: the one
    // pixel line has become two.
    EXPECT_EQ(cell.pixelColor(0, 40), rgb(0, 0, 0));
    EXPECT_EQ(cell.pixelColor(1, 40), rgb(0, 0, 0));
    EXPECT_NE(cell.pixelColor(2, 40), rgb(0, 0, 0));
    // The red disc in the middle of the red circle mark, drawn at twice its size.
    const QColor middle =
        board.widget(WindowId::Form5, kFirstRedMark)->grab().toImage().pixelColor(32, 32);
    // Loose bounds, which ask for a clear red without fixing its shade.
    EXPECT_GT(middle.red(), 180);
    EXPECT_LT(middle.green(), 100);
}

TEST(ScalingTest, WindowsStartAtTheirScaledPlacesAndTheGameWindowBelowTheMenu) {
    Board board(2);
    for (const WindowId id : {WindowId::Form1, WindowId::Form5, WindowId::Form4}) {
        SCOPED_TRACE(windowName(id));
        QWidget* window = board.open(id);
        const QWidget* client = board.toolkit.clientArea(id);
        EXPECT_EQ(client->size(), QSize(1264, 724));
        // The menu bar is added to the board's height and takes nothing from it.
        EXPECT_EQ(window->size(), QSize(1264, 724 + board.menuBarHeight(id)));
        EXPECT_EQ(board.scale(id), 2);
    }
    // Measured at the client area's corner, so the place on the screen includes the menu bar above
    // the board.
    EXPECT_EQ(board.toolkit.clientArea(WindowId::Form1)->mapToGlobal(QPoint(0, 0)), QPoint(8, 136));
    // 270 twips below the menu window at scale 1, 36 pixels at scale 2.
    EXPECT_EQ(board.toolkit.clientArea(WindowId::Form5)->mapToGlobal(QPoint(0, 0)), QPoint(8, 172));
    // The menu bar is made for the board's starting size as well.
    const QMenuBar* bar = board.toolkit.windowWidget(WindowId::Form5)->findChild<QMenuBar*>();
    // The default 9 pt, 12 pixels at scale 1, doubled.
    EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), 24);
}

TEST(ScalingTest, InitialScaleIsTheLargestQuarterStepThatFitsFourFifthsOfTheScreen) {
    struct Case {
        QSize available;
        double scale;
    };
    // The width needs 632 times the scale, the height 380 times the scale plus 32, each within 80
    // % of the screen. At 1366 x 768 the height allows 614.4, so 1.53 at most, and the step below
    // is 1.5; the width alone would allow 1.72.
    const Case cases[] = {
        {{640, 480}, 1},  // too small even for scale 1: the board's own size
        {{800, 600}, 1},      {{1024, 768}, 1.25},  // width decides
        {{1280, 720}, 1.25},  {{1366, 768}, 1.5},   {{1280, 1024}, 1.5},
        {{1920, 1080}, 2},  // (362 + 18) x 2.25 + 32 would take 82 % of the height
        {{1920, 1200}, 2.25}, {{2560, 1440}, 2.75}, {{3840, 2160}, 4.25},
    };
    for (const Case& c : cases) {
        // Quarter steps are exact in a double, so plain equality is enough.
        EXPECT_EQ(initialScale(c.available), c.scale)
            << c.available.width() << " x " << c.available.height();
    }
}

// Starts at scale 1, so that any other scale seen here comes from resizing. A window must be
// opened before resizeRoom() is called on it.
class LetterboxTest : public ::testing::Test {
  protected:
    // Resizes the window so that below its menu bar it has the room given.
    void resizeRoom(WindowId id, QSize room) {
        QWidget* window = board.toolkit.windowWidget(id);
        window->resize(room.width(), room.height() + board.menuBarHeight(id));
        // Resizing may take effect only later, so this waits up to two seconds. The bar's height
        // is read anew at each try, in case it changes meanwhile.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->size().height() == room.height() + board.menuBarHeight(id); },
            2000));
    }
    QColor seenInWindow(WindowId id, QPoint pixel) {
        // Grabs the whole window, menu bar and margins included; callers therefore add the bar's
        // height to y.
        return board.toolkit.windowWidget(id)->grab().toImage().pixelColor(pixel);
    }

    Board board{1};
};

TEST_F(LetterboxTest, WiderWindowCentresTheBoardBetweenMarginsOfTheBackColour) {
    for (const auto& [id, back] :
         {std::pair{WindowId::Form5, kWhite}, std::pair{WindowId::Form1, kLightGreen}}) {
        SCOPED_TRACE(windowName(id));
        board.open(id);
        // The height decides: 724 / 362 is 2, while the width would allow 2.3. The board takes
        // 1264 of 1464 pixels, leaving 100 on either side.
        resizeRoom(id, {1464, 724});
        const int bar = board.menuBarHeight(id);
        EXPECT_EQ(board.toolkit.clientArea(id)->geometry(), QRect(100, bar, 1264, 724));
        EXPECT_EQ(board.scale(id), 2);
        EXPECT_EQ(seenInWindow(id, {50, bar + 300}), back);
        // The middle of the right margin, which begins at 100 + 1264 = 1364.
        EXPECT_EQ(seenInWindow(id, {1414, bar + 300}), back);
    }
    // Relative to the client area, so the margin does not show in the cell's place.
    EXPECT_EQ(board.widget(WindowId::Form5, cardCell(1))->geometry(), QRect(48, 32, 82, 82));
    // The left card's first cell, in its light-green reset colour, stands beside the margin.
    board.toolkit.setBackColor(WindowId::Form5, cardCell(1), colours::LightGreen);
    // Margin, cell place and a point inside the 82 pixel cell add up to x 188 and, below the bar,
    // y 92.
    EXPECT_EQ(seenInWindow(WindowId::Form5,
                           {100 + 48 + 40, board.menuBarHeight(WindowId::Form5) + 32 + 60}),
              kLightGreen);
}

TEST_F(LetterboxTest, TallerWindowCentresTheBoardVertically) {
    board.open(WindowId::Form7);
    // Here the width decides, 632 / 632 being 1, and the 200 pixels of height left over are split
    // into 100 above and 100 below.
    resizeRoom(WindowId::Form7, {632, 562});
    EXPECT_EQ(board.toolkit.clientArea(WindowId::Form7)->geometry(),
              QRect(0, board.menuBarHeight(WindowId::Form7) + 100, 632, 362));
    EXPECT_EQ(board.scale(WindowId::Form7), 1);
}

TEST_F(LetterboxTest, BoardFollowsTheFrameFreelyNotInSteps) {
    board.open(WindowId::Form5);
    resizeRoom(WindowId::Form5, {822, 600});
    // The scale is 1.3006, between the steps 1.25 and 1.5 that a starting scale could take. The
    // height of 600 would allow 1.66, so the width decides.
    EXPECT_DOUBLE_EQ(board.scale(WindowId::Form5), 822.0 / 632);
    const QRect client = board.toolkit.clientArea(WindowId::Form5)->geometry();
    EXPECT_EQ(client.width(), 822);
    EXPECT_EQ(client.height(), 471);  // 362 x 1.3006
    // The digit buttons keep their places on the board: 9 at 7680, 3480 twips.
    EXPECT_EQ(board.widget(WindowId::Form5, digitButton(9))->pos(), QPoint(666, 302));
}

}  // namespace
}  // namespace mirupot
