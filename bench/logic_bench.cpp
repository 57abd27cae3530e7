// Whole matches per second for each mode, played by a scripted pupil on the recording toolkit:
// the menu button opens the window once, then every iteration is one match from "はじめる" to the
// win or the draw.

#include <benchmark/benchmark.h>

#include <string>

#include "app/program.h"
#include "match/board_controls.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::RecordingToolkit;
using testing::ScriptedRandom;

enum class Pupil { KnowsEveryAnswer, MissesEveryProblemFirst };

// A wrong first digit that the entry judges (0 is not taken as a highest place at all).
int wrongFirstDigit(int product) {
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
        while (state.matchOver != 1 && state.problemOpen == 1) {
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

void matches(benchmark::State& benchState, GameMode mode, Pupil pupil) {
    ScriptedMatch match(mode, pupil);
    std::int64_t problems = 0;
    for (auto _ : benchState) problems += match.play();
    benchState.counters["matches/s"] = benchmark::Counter(
        static_cast<double>(benchState.iterations()), benchmark::Counter::kIsRate);
    benchState.counters["problems/match"] =
        static_cast<double>(problems) / static_cast<double>(benchState.iterations());
}

constexpr struct {
    const char* name;
    GameMode mode;
} kModes[] = {
    {"TimesTable", GameMode::TimesTable},
    {"TwoByOne", GameMode::TwoByOne},
    {"TwoThreeByOne", GameMode::TwoThreeByOne},
    {"TwoByTwo", GameMode::TwoByTwo},
};

const bool kRegistered = [] {
    for (const auto& m : kModes) {
        const GameMode mode = m.mode;
        benchmark::RegisterBenchmark(
            (std::string("Win/") + m.name).c_str(),
            [mode](benchmark::State& s) { matches(s, mode, Pupil::KnowsEveryAnswer); });
        // Every problem missed once: no mark, so every match runs to the draw.
        benchmark::RegisterBenchmark(
            (std::string("Draw/") + m.name).c_str(),
            [mode](benchmark::State& s) { matches(s, mode, Pupil::MissesEveryProblemFirst); });
    }
    return true;
}();

}  // namespace
}  // namespace mirupot

BENCHMARK_MAIN();
