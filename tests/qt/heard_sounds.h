#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/wav_player.h"

namespace mirupot::testing {

// Hands every play to the real player and writes down the file's name ("CLKANS.WAV"), so a test
// can tell what the pupils would have heard while the player itself has no device to play on.
class HeardSounds : public WavPlayer {
  public:
    explicit HeardSounds(WavPlayer& real) : real_(real) {}

    void play(const std::string& path, PlayMode mode) override {
        heard_.push_back(std::filesystem::path(path).filename().string());
        real_.play(path, mode);
    }

    const std::vector<std::string>& heard() const { return heard_; }
    void forget() { heard_.clear(); }

  private:
    WavPlayer& real_;
    std::vector<std::string> heard_;
};

}  // namespace mirupot::testing
