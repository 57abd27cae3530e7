/*
 * Checks that the clock-driven random source and drawFrom, which turns its fractions into whole
 * numbers, keep to their ranges. The clock is handed in as a function, so a test can stop time and
 * see what a reseed does when the clock has not moved. Draws lie from 0 up to but not including 1,
 * and drawFrom maps them to 1 through n.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/clock_random_source.h"

namespace mirupot {
namespace {

constexpr double frozenNoon = 12 * 3600.0;

// The lambda holds its own copy of seconds, so the clock stays valid after this function returns.
ClockRandomSource frozenAt(double seconds) {
    return ClockRandomSource([seconds] { return seconds; });
}

TEST(ClockRandomSource, ReseedWithinOneClockTickNeverRepeatsTheLastDrawAndSpreadsEvenly) {
    auto random = frozenAt(frozenNoon);
    constexpr int pairs = 10000;
    std::array<int, 10> deciles{};
    // No draw can equal -1, so the first comparison passes.
    float previous = -1.0f;
    for (int i = 0; i < pairs; ++i) {
        random.reseed();
        const float v = random.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        ASSERT_NE(v, previous) << "after reseed " << i;
        previous = v;
        // The product is cut to a whole number, so 0.37 counts in slot 3. The fatal range checks
        // above keep the index within 0 to 9.
        ++deciles[static_cast<std::size_t>(v * 10)];
    }
    for (std::size_t d = 0; d < deciles.size(); ++d) {
        // An even spread puts 1000 draws in each slot; 700 to 1300 are accepted.
        EXPECT_GE(deciles[d], pairs * 7 / 100) << "decile " << d;
        EXPECT_LE(deciles[d], pairs * 13 / 100) << "decile " << d;
    }
}

TEST(ClockRandomSource, TheTimeOfDayChangesTheDraws) {
    auto morning = frozenAt(9 * 3600.0);
    auto later = frozenAt(9 * 3600.0 + 0.01);
    morning.reseed();
    later.reseed();
    EXPECT_NE(morning.next(), later.next());
}

TEST(ClockRandomSource, TheSameTimeOfDayGivesTheSameDraws) {
    auto first = frozenAt(frozenNoon);
    auto second = frozenAt(frozenNoon);
    first.reseed();
    second.reseed();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(first.next(), second.next());
}

TEST(ClockRandomSource, ManyDrawsStayBelowOneAndReachNearIt) {
    auto random = frozenAt(frozenNoon);
    float largest = 0.0f;
    float smallest = 1.0f;
    // With even draws, about 200 of the two million fall within 0.0001 of each end.
    for (int i = 0; i < 2'000'000; ++i) {
        const float v = random.next();
        ASSERT_LT(v, 1.0f);
        ASSERT_GE(v, 0.0f);
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    EXPECT_GT(largest, 0.9999f);
    EXPECT_LT(smallest, 0.0001f);
}

// Gives one fixed value, to drive drawFrom to its edges.
class FixedRandom : public RandomSource {
  public:
    explicit FixedRandom(float value) : value_(value) {}
    void reseed() override {}
    float next() override { return value_; }

  private:
    float value_;
};

TEST(DrawFrom, TheEdgesOfTheUnitIntervalMapToOneAndN) {
    const float largestBelowOne = std::nextafter(1.0f, 0.0f);
    struct Case {
        float value;
        int n;
        int expected;
    };
    // The expected values are the whole part of v * n, plus 1: 0.9985 * 1000 is 998.5 and gives
    // 999, while 0.24999 * 4 stays just under 1 and gives 1. The largest float below 1 must give
    // n, not n + 1.
    const std::array cases{
        Case{0.0f, 1, 1},  Case{largestBelowOne, 1, 1},       Case{0.0f, 81, 1},
        Case{0.5f, 10, 6}, Case{largestBelowOne, 81, 81},     Case{0.9985f, 1000, 999},
        Case{0.25f, 4, 2}, Case{largestBelowOne, 9999, 9999}, Case{0.24999f, 4, 1},
    };
    for (const auto& c : cases) {
        FixedRandom random(c.value);
        EXPECT_EQ(drawFrom(random, c.n), c.expected) << "v=" << c.value << " n=" << c.n;
    }
}

TEST(DrawFrom, ClockDrawsStayInOneToNAndReachBothEnds) {
    auto random = frozenAt(frozenNoon);
    for (const int n : {1, 2, 9, 16, 81}) {
        // Both start outside 1 to n, so the final checks pass only if draws have set them.
        int lowest = n + 1;
        int highest = 0;
        for (int i = 0; i < 20000; ++i) {
            const int d = drawFrom(random, n);
            ASSERT_GE(d, 1);
            ASSERT_LE(d, n);
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
        }
        EXPECT_EQ(lowest, 1) << "n=" << n;
        EXPECT_EQ(highest, n) << "n=" << n;
    }
}

}  // namespace
}  // namespace mirupot
