#include "platform/qt/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace mirupot {

// fontconfig keeps one current configuration for the whole process and makes it thread-safely:
// Qt's own FcInit() later finds it made.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

void FontConfigWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace mirupot
