#include "platform/qt/line_view.h"

#include <QPainter>
#include <algorithm>

namespace mirupot {

LineView::LineView(QPoint from, QPoint to, QColor colour, QWidget* parent)
    : QWidget(parent), colour_(colour) {
    const QRect bounds(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                       QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    setGeometry(bounds);
    from_ = from - bounds.topLeft();
    to_ = to - bounds.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 0));
    painter.drawLine(from_, to_);
}

}  // namespace mirupot
