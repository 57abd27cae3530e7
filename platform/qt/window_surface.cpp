/*
 * Keeps the figures in twips and redraws the entire list at each paint event, so a change of scale
 * takes effect without touching the stored data. The mutators only change state and ask for a
 * repaint with update(); the drawing happens later, in paintEvent, which hands the figures to
 * paintFigure. They are painted in the order added, so a later figure covers an earlier one.
 */
#include "platform/qt/window_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/line_view.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/twips.h"

namespace mirupot {

namespace {

void paintOutline(QPainter& painter, QRect box, QColor colour, int width) {
    // A border wider than the box is cut to fit: a box 2 pixels wide with width 3 gets 2.
    width = std::min({width, box.width(), box.height()});
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), colour);
    // QRect::right() is left + width - 1, hence the + 1: a box from 10 to 29 with a border of 2
    // starts this strip at 28.
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), colour);
}

// Both corners belong to a box, as they do on the original surface.
void paintFigure(QPainter& painter, const Figure& figure, double scale) {
    const QColor colour = toQColor(figure.colour);
    const QRect box = toPixelSpan(figure.x1, figure.y1, figure.x2, figure.y2, scale);
    switch (figure.style) {
        case FigureStyle::Line:
            paintTwipsLine(painter, {figure.x1, figure.y1}, {figure.x2, figure.y2}, colour, scale);
            break;
        case FigureStyle::Box:
            paintOutline(painter, box, colour, lineWidth(scale));
            break;
        case FigureStyle::FilledBox:
            painter.fillRect(box, colour);
            break;
    }
}

}  // namespace

WindowSurface::WindowSurface(QColor back, double scale, QWidget* parent)
    : QWidget(parent), back_(back), scale_(scale) {
    // Qt then skips clearing the widget, so paintEvent has to cover the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowSurface::setScale(double scale) {
    scale_ = scale;
    update();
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
