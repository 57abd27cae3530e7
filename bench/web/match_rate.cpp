// Whole matches per second of the game's logic built by em++, under node or in the browser:
// the scripted pupil of the native logic bench, timed with the steady clock. One line per
// match kind: name, tab, matches per second.

#include <chrono>
#include <cstdio>

#include "scripted_match.h"

namespace {

using mirupot::GameMode;
using mirupot::bench::Pupil;
using mirupot::bench::ScriptedMatch;

double matchesPerSecond(GameMode mode, Pupil pupil) {
    using Clock = std::chrono::steady_clock;
    ScriptedMatch match(mode, pupil);
    match.play();  // warm-up
    const auto start = Clock::now();
    int matches = 0;
    std::chrono::duration<double> elapsed{};
    do {
        match.play();
        ++matches;
        elapsed = Clock::now() - start;
    } while (elapsed.count() < 0.5);
    return matches / elapsed.count();
}

}  // namespace

int main() {
    for (const auto& m : mirupot::bench::kModes) {
        const int length = static_cast<int>(m.name.size());
        std::printf("Win/%.*s\t%.1f\n", length, m.name.data(),
                    matchesPerSecond(m.mode, Pupil::KnowsEveryAnswer));
        std::printf("Draw/%.*s\t%.1f\n", length, m.name.data(),
                    matchesPerSecond(m.mode, Pupil::MissesEveryProblemFirst));
    }
    std::fflush(stdout);
    return 0;
}
