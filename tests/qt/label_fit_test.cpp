#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "match/board_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "platform/qt/qt_window_toolkit.h"

namespace mirupot {
namespace {

// The stand-in fonts are wider than the originals: a card number must still show whole.
class LabelFitTest : public ::testing::TestWithParam<double> {
  protected:
    QLabel* label(WindowId window, Control control) {
        toolkit.build(window);
        return qobject_cast<QLabel*>(toolkit.control(window, control));
    }

    QtWindowToolkit toolkit{GetParam()};
};

TEST_P(LabelFitTest, FourDigitCardNumbersFitTheirCells) {
    QLabel* cell = label(WindowId::Form4, cardCell(17));
    ASSERT_NE(cell, nullptr);
    for (const char* number : {" 2376", " 9801", " 8888"}) {
        SCOPED_TRACE(number);
        toolkit.setCaption(WindowId::Form4, cardCell(17), number);
        EXPECT_EQ(cell->text(), QString::fromUtf8(number));
        EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->text()),
                  cell->contentsRect().width());
        // Narrowed, not shrunk: the digits keep their height.
        EXPECT_EQ(cell->font().pixelSize(),
                  cell->property("mirupotLayoutFont").value<QFont>().pixelSize());
    }
}

TEST_P(LabelFitTest, AShortNumberKeepsTheLayoutFont) {
    QLabel* cell = label(WindowId::Form4, cardCell(1));
    toolkit.setCaption(WindowId::Form4, cardCell(1), " 2376");
    toolkit.setCaption(WindowId::Form4, cardCell(1), " 121");
    EXPECT_EQ(cell->font().stretch(), cell->property("mirupotLayoutFont").value<QFont>().stretch());
}

TEST_P(LabelFitTest, ADigitTallerThanItsLabelIsCentredSoItStaysWhole) {
    // Form7's problem line: 36 pt digits in labels 615 twips tall, at the window's bottom edge.
    QLabel* multiplicand = label(WindowId::Form7, kMultiplicandBox);
    ASSERT_NE(multiplicand, nullptr);
    EXPECT_TRUE(multiplicand->alignment() & Qt::AlignVCenter);
    // Card cells have room: their numbers stand at the top, as on the original.
    EXPECT_TRUE(label(WindowId::Form7, cardCell(1))->alignment() & Qt::AlignTop);
}

INSTANTIATE_TEST_SUITE_P(Scales, LabelFitTest, ::testing::Values(1.0, 1.5, 2.0));

}  // namespace
}  // namespace mirupot
