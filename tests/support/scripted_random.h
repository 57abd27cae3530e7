#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "platform/random_source.h"

namespace mirupot::testing {

// Gives the scripted values first, then values from a fixed-seed generator, so tests are
// repeatable. Counts reseeds.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : engine_(seed) {}

    void reseed() override { ++reseeds_; }
    float next() override;

    // Queue the value that makes drawFrom(*this, n) give `draw`.
    void queueDraw(int draw, int n);
    void queueValue(float value) { script_.push_back(value); }
    std::size_t pending() const { return script_.size(); }
    int reseeds() const { return reseeds_; }

  private:
    std::deque<float> script_;
    std::mt19937 engine_;
    int reseeds_ = 0;
};

}  // namespace mirupot::testing
