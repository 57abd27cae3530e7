// A scripted pupil playing whole matches on the recording toolkit: the menu button opens the
// window once, then every play() is one match from "はじめる" to the win or the draw.
#pragma once

#include <string>

#include "app/program.h"
#include "match/board_controls.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot::bench {

using testing::RecordingToolkit;
using testing::ScriptedRandom;

// The modes as the figures name them.
inline constexpr const auto& kModes = kMatchKinds;

enum class Pupil { KnowsEveryAnswer, MissesEveryProblemFirst };

// A wrong first digit that the entry judges (0 is not taken as a highest place at all).
inline int wrongFirstDigit(int product) {
    const int first = std::to_string(product).front() - '0';
    return first == 9 ? 1 : first + 1;
}

class ScriptedMatch {
  public:
    ScriptedMatch(GameMode mode, Pupil pupil) : mode_(mode), pupil_(pupil) {
        program_.start();
        toolkit_.click(WindowId::Form1, menuButtonOf(mode));
    }

    // One match from the start to its end; the number of problems answered.
    int play() {
        toolkit_.clearJournal();
        toolkit_.menu(window(), MenuItem::HAJIMARI);
        const MatchState& state = program_.gameWindow(mode_)->state();
        int answered = 0;
        while (!state.matchOver && state.problemOpen) {
            // The times-table pupil waits for the problem to be read out.
            if (mode_ == GameMode::TimesTable) toolkit_.tick(window());
            const int product = state.currentProduct;
            if (pupil_ == Pupil::MissesEveryProblemFirst)
                toolkit_.click(window(), digitButton(wrongFirstDigit(product)));
            for (const char digit : std::to_string(product))
                toolkit_.click(window(), digitButton(digit - '0'));
            ++answered;
        }
        return answered;
    }

  private:
    WindowId window() const { return windowOf(mode_); }

    GameMode mode_;
    Pupil pupil_;
    RecordingToolkit toolkit_;
    ScriptedRandom random_{20240601};
    Program program_{toolkit_, toolkit_, random_};
};

}  // namespace mirupot::bench
