#include "platform/qt/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace mirupot {

// fontconfig keeps one configuration for the whole process and makes it thread-safely: Qt's own
// FcInit() later finds it made.
FontConfigWarmUp::FontConfigWarmUp() : task_([] { return FcInit() == FcTrue; }) {}

}  // namespace mirupot
