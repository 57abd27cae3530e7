// A thousand whole matches in the same program and windows: the memory they hold stays level.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "match/board_controls.h"
#include "match_bench.h"

namespace mirupot::testing {
namespace {

constexpr int kMatches = 1000;
constexpr int kSettledAfter = 10;
constexpr long kMostGrowthBytes = 2L * 1024 * 1024;

constexpr std::array kModes{GameMode::TimesTable, GameMode::TwoByOne, GameMode::TwoThreeByOne,
                            GameMode::TwoByTwo};
constexpr std::array kOutcomes{Outcome::LeftWins, Outcome::RightWins, Outcome::Draw};

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

bool endedAs(const QtPlayer& pupils, Outcome outcome) {
    switch (outcome) {
        case Outcome::LeftWins:
            return pupils.won() && pupils.shown(kLeftWinner) && !pupils.shown(kRightWinner);
        case Outcome::RightWins:
            return pupils.won() && pupils.shown(kRightWinner) && !pupils.shown(kLeftWinner);
        case Outcome::Draw:
            return pupils.drawn();
    }
    return false;
}

TEST(Soak, AThousandMatchesInTheSameWindowsLeaveTheMemoryLevel) {
    // No pause after Form7's spoken answers: even cut to a millisecond, as in the whole-match
    // tests, each one runs the event loop and paints the window, and would take most of the time.
    QtMatchBench bench(/*longestPauseMs=*/0);
    long settled = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int match = 0; match < kMatches; ++match) {
        // Each window in turn, and for each the three endings in turn.
        const GameMode mode = kModes[match % kModes.size()];
        const Outcome outcome = kOutcomes[(match / kModes.size()) % kOutcomes.size()];
        bench.openFromMenu(mode);
        if (mode == GameMode::TimesTable) {
            const auto seed = static_cast<std::uint32_t>(match);
            bench.scriptTimesTable(QtMatchBench::shuffledTimesTable(seed), seed);
        }
        bench.HAJIMARI(mode);
        QtPlayer pupils = bench.player(mode);
        // Every seventh match, so each window and ending in turn, is painted problem by problem;
        // the others once, at their end.
        pupils.runEventsBetweenProblems(match % 7 == 0);
        pupils.play(outcome);
        QCoreApplication::processEvents();
        ASSERT_TRUE(endedAs(pupils, outcome))
            << "match " << match + 1 << " in " << windowName(windowOf(mode)) << ", "
            << outcomeName(outcome);
        bench.choose(mode, MenuItem::MENU_END);
        QCoreApplication::processEvents();
        if (match + 1 == kSettledAfter) settled = residentBytes();
    }
    const long last = residentBytes();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    std::printf("%d matches in %.1f s; resident after match %d: %ld KiB, after the last: %ld KiB\n",
                kMatches, seconds, kSettledAfter, settled / 1024, last / 1024);
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("resident_kib_settled", std::to_string(settled / 1024));
    RecordProperty("resident_kib_last", std::to_string(last / 1024));
    EXPECT_LE(last - settled, kMostGrowthBytes);
}

}  // namespace
}  // namespace mirupot::testing
