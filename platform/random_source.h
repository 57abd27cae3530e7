#pragma once

namespace mirupot {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Mixes the time of day into the running generator.
    virtual void reseed() = 0;
    // A value v with 0 <= v < 1.
    virtual float next() = 0;
};

// The whole part of next() * n, plus 1: a draw in 1..n.
int drawFrom(RandomSource& random, int n);

}  // namespace mirupot
