/*
 * Looks up a sound's file name and hands it to the page's blocking player for Sync, otherwise to
 * the asynchronous one.
 */
#include "platform/web/web_sound_player.h"

#include <string>

#include "platform/web/page_calls.h"

namespace mirupot {

void WebSoundPlayer::play(Sound sound, PlayMode mode) {
    const std::string name(wavFileOf(sound));
    if (mode == PlayMode::Sync)
        page::playSync(name.c_str());
    else
        page::playAsync(name.c_str());
}

}  // namespace mirupot
