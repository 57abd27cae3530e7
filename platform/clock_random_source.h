#pragma once

#include <functional>
#include <random>

#include "platform/random_source.h"

namespace mirupot {

// Seconds since local midnight, with whatever fraction the system clock gives.
double localTimeOfDay();

// A Mersenne Twister that takes the time of day into its running state on reseed.
class ClockRandomSource : public RandomSource {
  public:
    using Clock = std::function<double()>;

    explicit ClockRandomSource(Clock secondsSinceMidnight = localTimeOfDay);

    void reseed() override;
    float next() override;

  private:
    Clock clock_;
    std::mt19937 engine_;
};

}  // namespace mirupot
