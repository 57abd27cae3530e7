#pragma once

#include "platform/sound_player.h"
#include "platform/wav_player.h"
#include "platform/window_toolkit.h"

namespace mirupot {

// The voice of the WAV files in the program directory, one file per cue or word: the files a
// teacher may replace with recordings of their own.
class WavVoice final : public SoundPlayer {
  public:
    WavVoice(WavPlayer& files, const WindowToolkit& toolkit) : files_(files), toolkit_(toolkit) {}
    void play(Sound sound, PlayMode mode) override;

  private:
    WavPlayer& files_;
    const WindowToolkit& toolkit_;  // whose program directory holds the files
};

}  // namespace mirupot
