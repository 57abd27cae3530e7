/*
 * Checks the order in which a match poses its problems, each coded as 10 * a + b. Most tests call
 * makeProblemOrder() directly with seeded, clock-driven or queued draws and look at the codes it
 * returns. The last one queues the same kind of draws, then plays a match through the window to
 * see that the order reaches the pupil unchanged at its far end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "match/board_controls.h"
#include "modes/times_table/problem_order.h"
#include "platform/clock_random_source.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

using Order = std::vector<std::int16_t>;

// Runs upwards from 11 to 99 and skips codes ending in 0, so a sorted order can be compared with
// it as it stands.
std::vector<int> everyProblem() {
    std::vector<int> codes;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) codes.push_back(10 * a + b);
    }
    return codes;
}

std::vector<int> sortedEntries(const Order& order) {
    std::vector<int> entries(order.begin(), order.end());
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(TimesTableProblemOrder, EveryMatchPosesAllEightyOneProblemsOnce) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        ScriptedRandom random(seed);
        // Sorting removes the sequence, so this one comparison catches a missing, repeated or
        // invalid code as well as a wrong length.
        EXPECT_EQ(sortedEntries(makeProblemOrder(random)), everyProblem()) << "seed " << seed;
    }
    ClockRandomSource clock;
    for (int match = 0; match < 20; ++match) {
        EXPECT_EQ(sortedEntries(makeProblemOrder(clock)), everyProblem());
    }
}

TEST(TimesTableProblemOrder, TwoOrdersFromTheClockDiffer) {
    ClockRandomSource clock;
    const Order first = makeProblemOrder(clock);
    const Order second = makeProblemOrder(clock);
    // Both orders hold the same 81 codes, so only their sequence can differ.
    EXPECT_NE(first, second);
}

TEST(TimesTableProblemOrder, ProblemsComeInTheOrderTheirCodesAreFirstDrawn) {
    ScriptedRandom random;
    // 5, 100 and 20 are no problems; the repeats of 34 and 12 are passed over.
    for (const int draw : {34, 5, 34, 100, 12, 20, 12, 99, 11}) random.queueDraw(draw, 100);
    const Order order = makeProblemOrder(random);
    // Four of the nine queued draws bring a new problem, so the script fixes the first four places
    // and no more.
    EXPECT_EQ(order[0], 34);
    EXPECT_EQ(order[1], 12);
    EXPECT_EQ(order[2], 99);
    EXPECT_EQ(order[3], 11);
}

// 2000 draws running 1, 2, ..., 98, 1, ... hold every problem but 9 x 9.
void queueDrawsWithout99(ScriptedRandom& random) {
    // Draw 97 gives 98 and draw 98 gives 1 again. The first pass already meets the 80 other
    // problems in ascending order; the later passes only repeat them.
    for (int draw = 0; draw < 2000; ++draw) random.queueDraw(draw % 98 + 1, 100);
}

TEST(TimesTableProblemOrder, WhenTheDrawsLackAProblemItIsDrawnOnUntilItTurnsUp) {
    ScriptedRandom random;
    queueDrawsWithout99(random);
    // 100 is no problem and 45 is a repeat, so the 2003rd draw completes the order.
    for (const int draw : {100, 45, 99}) random.queueDraw(draw, 100);
    const Order order = makeProblemOrder(random);
    std::vector<int> firstEighty;
    for (const int code : everyProblem()) {
        if (code != 99) firstEighty.push_back(code);
    }
    // The range of 80 and order[80] below are valid only at full length.
    ASSERT_EQ(order.size(), 81u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 80), firstEighty);
    EXPECT_EQ(order[80], 99);
}

class TimesTableProblemOrderMatch : public TimesTableFixture {};

TEST_F(TimesTableProblemOrderMatch, AMatchWhoseDrawsLackNineTimesNineEndsWithIt) {
    scriptCards(1);
    queueDrawsWithout99(random);
    random.queueDraw(99, 100);
    start();
    std::set<std::pair<int, int>> posed;
    for (int problem = 1; problem < 81; ++problem) {
        posed.insert(problemOnShow());
        // The cards hold 1, so a clean answer to 1 x 1 would mark cells and could end the match
        // early. Missing first keeps it going to problem 81.
        answerAfterAMiss(productOnShow());
    }
    EXPECT_EQ(posed.size(), 80u);
    EXPECT_EQ(problemOnShow(), std::make_pair(9, 9));
    EXPECT_EQ(caption(kProblemCounter), " 81");
    answerAfterAMiss(81);
    EXPECT_EQ(caption(kMessage), "おわりです。ひきわけ！");
}

}  // namespace
}  // namespace mirupot::testing
