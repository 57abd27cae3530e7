// Whole matches per second for each mode, played by a scripted pupil on the recording toolkit:
// the menu button opens the window once, then every iteration is one match from "はじめる" to the
// win or the draw.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "scripted_match.h"

namespace mirupot {
namespace {

using bench::Pupil;
using bench::ScriptedMatch;

void matches(benchmark::State& benchState, GameMode mode, Pupil pupil) {
    ScriptedMatch match(mode, pupil);
    std::int64_t problems = 0;
    for (auto _ : benchState) problems += match.play();
    benchState.counters["matches/s"] = benchmark::Counter(
        static_cast<double>(benchState.iterations()), benchmark::Counter::kIsRate);
    benchState.counters["problems/match"] =
        static_cast<double>(problems) / static_cast<double>(benchState.iterations());
}

const bool kRegistered = [] {
    for (const auto& m : bench::kModes) {
        const GameMode mode = m.mode;
        benchmark::RegisterBenchmark(
            (std::string("Win/") + std::string(m.name)).c_str(),
            [mode](benchmark::State& s) { matches(s, mode, Pupil::KnowsEveryAnswer); });
        // Every problem missed once: no mark, so every match runs to the draw.
        benchmark::RegisterBenchmark(
            (std::string("Draw/") + std::string(m.name)).c_str(),
            [mode](benchmark::State& s) { matches(s, mode, Pupil::MissesEveryProblemFirst); });
    }
    return true;
}();

}  // namespace
}  // namespace mirupot

BENCHMARK_MAIN();
