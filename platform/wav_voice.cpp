/*
 * Turns each sound into a full path and passes the mode on.
 */
#include "platform/wav_voice.h"

#include "platform/sound_path.h"

namespace mirupot {

void WavVoice::play(Sound sound, PlayMode mode) {
    files_.play(soundPath(toolkit_.programDirectory(), wavFileOf(sound)), mode);
}

}  // namespace mirupot
