#include "platform/qt/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace mirupot {

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

void FontConfigWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace mirupot
