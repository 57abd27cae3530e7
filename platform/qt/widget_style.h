#pragma once

namespace mirupot {

// The platform's widget style, except that the menu bar's overflow button draws its own arrow
// instead of loading the style's bitmap, which makes Qt open every image-format plugin while
// the first window is built; menu bars stay in their windows. Call once, after the QApplication
// exists and before any widget.
void installWidgetStyle();

}  // namespace mirupot
