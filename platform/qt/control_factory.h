#pragma once

#include <QWidget>

#include "platform/layout.h"

namespace mirupot {

// The widget that shows one control of a layout, placed on the window's client area (or on its
// panel's widget) and named after the control ("Label17"). Timers have no widget: nullptr.
QWidget* makeControlWidget(const ControlSpec& spec, const WindowLayout& layout, double scale,
                           QWidget* clientArea);

// Places the control's widget and sizes its font, border, picture or line for a board of that
// scale, from the control's layout.
void scaleControlWidget(QWidget& widget, const ControlSpec& spec, double scale);

}  // namespace mirupot
