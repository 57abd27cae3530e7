#pragma once

#include <cstdint>
#include <random>

#include "platform/random_source.h"

namespace mirupot {

// The same values for the same seed, with every compiler and standard library (the Mersenne
// Twister's output is fixed by the standard, unlike the library's distributions); reseed mixes in
// nothing.
class SeededRandomSource : public RandomSource {
  public:
    explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}

    void reseed() override {}
    float next() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

  private:
    std::mt19937 engine_;
};

}  // namespace mirupot
