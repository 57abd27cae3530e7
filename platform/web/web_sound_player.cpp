#include "platform/web/web_sound_player.h"

#include "platform/web/page_calls.h"

namespace mirupot {

std::string soundFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void WebSoundPlayer::play(const std::string& path, PlayMode mode) {
    const std::string name = soundFileName(path);
    if (mode == PlayMode::Sync)
        page::playSync(name.c_str());
    else
        page::playAsync(name.c_str());
}

}  // namespace mirupot
