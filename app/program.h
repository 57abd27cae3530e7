#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app/start_options.h"
#include "match/game_window.h"
#include "platform/random_source.h"
#include "platform/sound_player.h"
#include "platform/window_events.h"
#include "platform/window_toolkit.h"

namespace mirupot {

// The program: the menu window Form1 and the four game windows, each made and loaded the first
// time the menu shows it and kept, shown or hidden, until the program ends.
class Program : public WindowEvents {
  public:
    Program(WindowToolkit& toolkit, SoundPlayer& sound, RandomSource& random,
            StartOptions options = {});

    // Opens the menu window, and over it the window the options ask for, if any.
    void start();

    void click(Control button) override;
    void menu(MenuItem item) override;
    void tick(Control /*timer*/) override {}
    void closeRequested() override;
    bool handlesTicks(Control /*timer*/) const override { return false; }

    // nullptr until the window has been shown once.
    const GameWindow* gameWindow(GameMode mode) const;
    std::int16_t speakCountdown() const { return speakCountdown_; }

  private:
    void open(GameMode mode);

    WindowToolkit& toolkit_;
    SoundPlayer& sound_;
    RandomSource& random_;
    StartOptions options_;
    std::int16_t speakCountdown_ = 0;
    std::array<std::unique_ptr<GameWindow>, kGameModes.size()> windows_;
};

// The menu button that opens a mode's window, and back.
Control menuButtonOf(GameMode mode);

}  // namespace mirupot
