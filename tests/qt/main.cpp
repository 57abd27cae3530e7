#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/font_setup.h"
#include "platform/qt/widget_style.h"

// The real widgets on the offscreen platform unless a display is asked for.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mirupot::installFonts();
    mirupot::installWidgetStyle();
    return RUN_ALL_TESTS();
}
