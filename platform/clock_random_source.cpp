#include "platform/clock_random_source.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <utility>

namespace mirupot {

double localTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds));
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction.count();
}

ClockRandomSource::ClockRandomSource(Clock secondsSinceMidnight)
    : clock_(std::move(secondsSinceMidnight)) {
    reseed();
}

void ClockRandomSource::reseed() {
    // The engine's own outputs go into the seed beside the clock, so a reseed within one tick of
    // a coarse clock still moves on instead of replaying the last draw.
    // The clock's bits as they are (memcpy: emscripten's libc++ has no std::bit_cast).
    const double seconds = clock_();
    std::uint64_t time = 0;
    static_assert(sizeof time == sizeof seconds);
    std::memcpy(&time, &seconds, sizeof time);
    std::array<std::uint32_t, 6> words{};
    for (std::size_t i = 0; i < 4; ++i) words[i] = static_cast<std::uint32_t>(engine_());
    words[4] = static_cast<std::uint32_t>(time);
    words[5] = static_cast<std::uint32_t>(time >> 32);
    std::seed_seq seed(words.begin(), words.end());
    engine_.seed(seed);
}

float ClockRandomSource::next() {
    // 24 bits fill a float's mantissa exactly, so the largest value is 1 - 2^-24, never 1.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * scale;
}

}  // namespace mirupot
