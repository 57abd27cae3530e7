#pragma once

#include "platform/sound_player.h"

namespace mirupot {

// Plays the site's sound files through the page's WebAudio player, each cue and word by the name
// of its file.
// A synchronous play returns when the sound has ended (or would have: a suspended audio
// context, a missing or undecodable file), with the page painting and queueing input meanwhile.
class WebSoundPlayer : public SoundPlayer {
  public:
    void play(Sound sound, PlayMode mode) override;
};

}  // namespace mirupot
