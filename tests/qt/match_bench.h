#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/program.h"
#include "brief_pause_toolkit.h"
#include "heard_sounds.h"
#include "modes/times_table/dan_set.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/qt_window_toolkit.h"
#include "platform/wav_voice.h"
#include "qt_player.h"
#include "support/scripted_random.h"

class QTimer;

namespace mirupot::testing {

// The whole program on the real Qt windows, started on its menu window, with the real sound
// player (on the no-device path, so synchronous sounds return at once) and a repeatable random
// source. Only the pause after a spoken answer is cut short.
class QtMatchBench {
  public:
    // dans: the 段 the program is started with, as --dan gives them.
    explicit QtMatchBench(int longestPauseMs = 1, std::uint32_t seed = 1,
                          DanSet dans = DanSet::all());
    // Started on a lesson, as a launcher's command line gives it.
    explicit QtMatchBench(const StartOptions& lesson);

    // What the pupil does on the menu window and in a game window's menu bar.
    void openFromMenu(GameMode mode);
    void choose(GameMode mode, MenuItem item);
    // はじめる; what was heard before is forgotten.
    void HAJIMARI(GameMode mode);

    // The next times-table start poses the problems in this order (codes 10 * a + b) and deals
    // each card the products of its own side's first 16 problems, shuffled: then a side that
    // answers all its problems right completes a line by problem 32 at the latest. The first 32
    // products must be ones that any times-table card can hold.
    void scriptTimesTable(const std::vector<int>& order, std::uint32_t shuffleSeed);
    // All 81 problems shuffled, those with the products 27 and 54 last.
    static std::vector<int> shuffledTimesTable(std::uint32_t seed);

    QtPlayer player(GameMode mode) { return QtPlayer(toolkit_, mode); }
    QtWindowToolkit& toolkit() { return toolkit_; }
    QTimer* timer1(GameMode mode) const;
    const std::vector<std::string>& heard() const { return sound_.heard(); }

  private:
    QtWindowToolkit toolkit_;
    BriefPauseToolkit paced_;
    QtSoundPlayer realSound_;
    HeardSounds sound_{realSound_};
    WavVoice voice_{sound_, paced_};
    ScriptedRandom random_;
    Program program_;
};

}  // namespace mirupot::testing
