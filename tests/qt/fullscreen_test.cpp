/*
 * Drives a window into and out of full screen with key presses and checks the geometry that
 * results. The fixture shows the window named by the test parameter and keeps its normal geometry;
 * the tests then send F11 or Escape and wait for the new size before they measure the layout. The
 * expected scale is worked out from the screen and the menu bar's height, so the checks hold for
 * whatever screen the platform reports.
 */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "platform/layout.h"
#include "platform/qt/layout_window.h"
#include "platform/qt/qt_window_toolkit.h"

namespace mirupot {
namespace {

// The board at scale 1: 9480 x 5430 twips.
constexpr int kBoardWidth = 632;
// 15 twips make one pixel at scale 1: 9480 / 15 = 632 and 5430 / 15 = 362.
constexpr int kBoardHeight = 362;

class FullscreenTest : public ::testing::TestWithParam<WindowId> {
  protected:
    void SetUp() override {
        toolkit.show(GetParam());
        window = qobject_cast<LayoutWindow*>(toolkit.windowWidget(GetParam()));
        ASSERT_NE(window, nullptr);
        normal = window->geometry();
    }
    void TearDown() override { toolkit.hide(GetParam()); }

    void press(Qt::Key key) { QTest::keyClick(window, key); }
    // The new size may arrive only after events have been processed, so this polls for up to 2000
    // ms and returns false on a timeout.
    bool becomes(QSize size) {
        return QTest::qWaitFor([&] { return window->size() == size; }, 2000);
    }
    int bar() const { return window->findChild<QMenuBar*>()->height(); }
    QRect client() const { return toolkit.clientArea(GetParam())->geometry(); }

    QtWindowToolkit toolkit{1};
    LayoutWindow* window = nullptr;
    QRect normal;
};

TEST_P(FullscreenTest, F11FillsTheScreenWithTheBoardScaledUniformlyAndEscapeRestoresTheWindow) {
    const QSize screen = window->screen()->geometry().size();
    press(Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    ASSERT_TRUE(becomes(screen));

    // As wide as the screen, or as high as the room below the menu bar, whichever is less, and
    // centred the other way.
    const double scale = std::min(double(screen.width()) / kBoardWidth,
                                  double(screen.height() - bar()) / kBoardHeight);
    EXPECT_DOUBLE_EQ(window->scale(), scale);
    // On a 1920 x 1080 screen with a bar of 22 the ratios are about 3.04 and 2.92. The height
    // decides, the board becomes 1847 x 1058 and its left edge lands at (1920 - 1847) / 2 = 36.
    const QSize board(int(std::lround(kBoardWidth * scale)),
                      int(std::lround(kBoardHeight * scale)));
    EXPECT_EQ(client(), QRect(QPoint((screen.width() - board.width()) / 2,
                                     bar() + (screen.height() - bar() - board.height()) / 2),
                              board));
    // The buttons keep their places on the board: the menu's Command14 at 4440, 2160 twips, the
    // digit button 9 (Command11) at 7680, 3480.
    const bool menu = GetParam() == WindowId::Form1;
    const QPoint twips = menu ? QPoint(4440, 2160) : QPoint(7680, 3480);
    // Scaling comes before rounding: 4440 twips are 296 pixels at scale 1 and 444 at scale 1.5.
    const auto pixels = [&](int t) { return int(std::lround(t * scale / 15)); };
    EXPECT_EQ(toolkit.control(GetParam(), Command(menu ? 14 : 11))->pos(),
              QPoint(pixels(twips.x()), pixels(twips.y())));

    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    ASSERT_TRUE(becomes(normal.size()));
    EXPECT_EQ(window->scale(), 1);
    EXPECT_EQ(client().size(), QSize(kBoardWidth, kBoardHeight));
}

TEST_P(FullscreenTest, F11AgainLeavesFullscreenAndEscapeOutsideItChangesNothing) {
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->geometry(), normal);

    press(Qt::Key_F11);
    ASSERT_TRUE(becomes(window->screen()->geometry().size()));
    press(Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreen());
    ASSERT_TRUE(becomes(normal.size()));
    EXPECT_EQ(window->scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(MenuAndGameWindows, FullscreenTest,
                         ::testing::Values(WindowId::Form1, WindowId::Form5, WindowId::Form7),
                         [](const auto& info) { return windowName(info.param); });

}  // namespace
}  // namespace mirupot
