#pragma once

#include <string>

#include "platform/sound_player.h"

namespace mirupot {

// Plays the site's sound files through the page's WebAudio player, by their file name.
// A synchronous play returns when the sound has ended (or would have: a suspended audio
// context, a missing or undecodable file), with the page painting and queueing input meanwhile.
class WebSoundPlayer : public SoundPlayer {
  public:
    void play(const std::string& path, PlayMode mode) override;
};

// "sounds/CLKANS.WAV" -> "CLKANS.WAV"; either separator.
std::string soundFileName(const std::string& path);

}  // namespace mirupot
