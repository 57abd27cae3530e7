#pragma once

#include <QWidget>

#include "platform/layout.h"

namespace mirupot {

// The widget that shows one control of a layout, placed on the window's client area and named
// after the control ("Label17"). Timers have no widget: nullptr.
QWidget* makeControlWidget(const ControlSpec& spec, const WindowLayout& layout, double scale,
                           QWidget* clientArea);

}  // namespace mirupot
