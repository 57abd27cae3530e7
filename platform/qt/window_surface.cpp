#include "platform/qt/window_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/qt_colour.h"
#include "platform/qt/twips.h"

namespace mirupot {

namespace {

// Both corners belong to the box, as they do on the original surface.
QRect boxOf(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void paintFigure(QPainter& painter, const Figure& figure, double scale) {
    const QPoint from = toPixelPoint(figure.x1, figure.y1, scale);
    const QPoint to = toPixelPoint(figure.x2, figure.y2, scale);
    const QColor colour = toQColor(figure.colour);
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    switch (figure.style) {
        case FigureStyle::Line:
            painter.drawLine(from, to);
            break;
        case FigureStyle::Box: {
            const QRect box = boxOf(from, to);
            // A stroked rectangle covers one pixel more than its size each way.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            break;
        }
        case FigureStyle::FilledBox:
            painter.fillRect(boxOf(from, to), colour);
            break;
    }
}

}  // namespace

WindowSurface::WindowSurface(QColor back, double scale, QWidget* parent)
    : QWidget(parent), back_(back), scale_(scale) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowSurface::add(const Figure& figure) {
    figures_.push_back(figure);
    update();
}

void WindowSurface::clear() {
    figures_.clear();
    update();
}

void WindowSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), back_);
    for (const Figure& figure : figures_) paintFigure(painter, figure, scale_);
}

}  // namespace mirupot
