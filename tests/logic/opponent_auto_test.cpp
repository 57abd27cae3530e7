// おまかせ: the computer's strength from the pupil's own record of this run, changed between
// matches only.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/pupil_record.h"
#include "opponent_bench.h"

namespace mirupot::testing {
namespace {

const MatchKind& kTimesTable = kindOf(GameMode::TimesTable);

int accuracyOf(const PupilRecord& record) {
    return record.strength(kTimesTable).accuracyPercent;
}

TEST(Omakase, StartsFromEightOfTenLessAMarginOfFive) {
    const PupilRecord record;
    EXPECT_EQ(accuracyOf(record), 75);
    EXPECT_EQ(record.strength(kTimesTable).thinkMedianMs, kTimesTable.think.normalMs);
}

TEST(Omakase, TheMarginShrinksByThreeAfterAWinAndGrowsBySixAfterALoss) {
    PupilRecord record;
    record.noteMatch(true);
    EXPECT_EQ(record.marginPoints(), 2);
    EXPECT_EQ(accuracyOf(record), 78);
    record.noteMatch(true);
    EXPECT_EQ(accuracyOf(record), 81);
    record.noteMatch(false);
    EXPECT_EQ(record.marginPoints(), 5);
    EXPECT_EQ(accuracyOf(record), 75);
    record.noteMatch(false);
    EXPECT_EQ(accuracyOf(record), 69);
}

// The pupil's accuracy over their last 30 problems; the start's 8 of 10 fill the 30 until the
// pupil's own do.
TEST(Omakase, FollowsThePupilsLastThirtyProblems) {
    PupilRecord record;
    for (int i = 0; i < 10; ++i) record.noteProblem(true);
    EXPECT_NEAR(record.accuracyPercent(), 100.0 * 18 / 20, 1e-9);
    for (int i = 0; i < 10; ++i) record.noteProblem(false);
    EXPECT_NEAR(record.accuracyPercent(), 100.0 * 18 / 30, 1e-9);
    for (int i = 0; i < 10; ++i) record.noteProblem(true);
    EXPECT_NEAR(record.accuracyPercent(), 100.0 * 20 / 30, 1e-9);
    // The first ten of the pupil's own drop out, the start's are gone already.
    for (int i = 0; i < 10; ++i) record.noteProblem(true);
    EXPECT_NEAR(record.accuracyPercent(), 100.0 * 20 / 30, 1e-9);
    EXPECT_EQ(accuracyOf(record), 67 - 5);
}

// Kept within 55 to 96 %; wins or losses beyond the clamp move nothing, so that one match the
// other way moves the computer again at once.
TEST(Omakase, StaysWithinFiftyFiveAndNinetySixPercent) {
    PupilRecord strong;
    for (int i = 0; i < 30; ++i) strong.noteProblem(true);
    EXPECT_EQ(accuracyOf(strong), 95);
    for (int win = 0; win < 10; ++win) strong.noteMatch(true);
    EXPECT_EQ(accuracyOf(strong), 96);
    strong.noteMatch(false);
    EXPECT_EQ(accuracyOf(strong), 90);

    PupilRecord weak;
    for (int i = 0; i < 30; ++i) weak.noteProblem(i % 2 == 0);
    // 50 % right, less the margin: 45, kept at 55.
    EXPECT_EQ(accuracyOf(weak), 55);
    for (int loss = 0; loss < 10; ++loss) weak.noteMatch(false);
    EXPECT_EQ(accuracyOf(weak), 55);
    weak.noteMatch(true);
    EXPECT_EQ(accuracyOf(weak), 58);
}

// Its think time is the pupil's median answer time of the kind, kept within the kind's range
// (the medians of つよい and やさしい).
TEST(Omakase, ThinksAsLongAsThePupilsMedianAnswerWithinTheKindsRange) {
    struct Case {
        std::vector<std::int32_t> times;
        std::int32_t median;
    };
    for (const Case& c : {Case{{3000, 5000, 9000}, 5000}, Case{{3000, 4000, 5000, 9000}, 4500},
                          Case{{1000, 1200}, 2500}, Case{{20000}, 6000}}) {
        PupilRecord record;
        for (const std::int32_t time : c.times) record.noteAnswerTime(time);
        EXPECT_EQ(record.strength(kTimesTable).thinkMedianMs, c.median);
    }
}

// In the window: the pupil's answers of a match change the computer of the next one, not of the
// match they are made in. Here the rabbit lets the time run out on every problem before answering
// (its answer time is the kind's longest, やさしい's median): the first match's computer thinks
// about ふつう's median, the next one's about the rabbit's.
TEST(Omakase, ThePupilsTimesChangeTheNextMatchNotThisOne) {
    OpponentBench bench(GameMode::TwoByOne, Opponent::Auto, 9);
    const ThinkMedians& think = kindOf(GameMode::TwoByOne).think;
    const auto thinkTimesOfAMatch = [&] {
        std::vector<int> times;
        EXPECT_TRUE(bench.start());
        while (!bench.over()) {
            if (bench.bearsTurn()) {
                times.push_back(bench.letTheBearPlay().thinkMs);
                continue;
            }
            // The stopwatch runs on the window's own timer, a step at a time, until the longest.
            int ticks = 0;
            while (bench.opponentInterval() > 0 && ticks < 20 &&
                   bench.toolkit.tick(bench.form, kOpponentTimer))
                ++ticks;
            EXPECT_EQ(ticks, 1 + 8);
            bench.rabbitAnswers();
        }
        return times;
    };
    const std::vector<int> first = thinkTimesOfAMatch();
    ASSERT_FALSE(first.empty());
    for (const int ms : first) {
        EXPECT_GE(ms, think.normalMs * 7 / 10);
        EXPECT_LE(ms, think.normalMs * 13 / 10);
    }
    const std::vector<int> next = thinkTimesOfAMatch();
    ASSERT_FALSE(next.empty());
    for (const int ms : next) {
        EXPECT_GE(ms, think.easyMs * 7 / 10);
        EXPECT_LE(ms, think.easyMs * 13 / 10);
    }
    EXPECT_GT(*std::max_element(next.begin(), next.end()), think.normalMs * 13 / 10);
}

// A pupil who misses every problem: once their own 30 problems fill the record, the computer
// answers 55 % of its problems with no wrong digit.
TEST(Omakase, AgainstAPupilWhoMissesEverythingItPlaysAtItsWeakest) {
    OpponentBench bench(GameMode::TwoByOne, Opponent::Auto, 4);
    int problems = 0;
    int right = 0;
    for (int match = 0; problems < 2000; ++match) {
        const std::vector<BearTurn> turns = bench.playMatch(true);
        if (match < 3) continue;
        for (const BearTurn& turn : turns) {
            ++problems;
            right += turn.slipped() ? 0 : 1;
        }
    }
    const double accuracy = 100.0 * right / problems;
    std::printf("Form5 Auto against a pupil who misses everything: accuracy %.1f %% over %d\n",
                accuracy, problems);
    EXPECT_NEAR(accuracy, PupilRecord::kLowestAccuracy, 3);
}

}  // namespace
}  // namespace mirupot::testing
