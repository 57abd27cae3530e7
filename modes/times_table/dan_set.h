#pragma once

#include <cstdint>

#include "modes/times_table/times_table_numbers.h"

namespace mirupot {

// Which 段 of the times tables a match is made of. A 段 is a multiplicand: the 7の段 is
// 7 x 1 ... 7 x 9.
class DanSet {
  public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 9;

    // No 段 at all.
    constexpr DanSet() = default;
    static constexpr DanSet all() { return DanSet(kAllBits); }

    constexpr bool contains(int dan) const {
        return dan >= kFirst && dan <= kLast && (bits_ & bit(dan)) != 0;
    }
    // The set with the 段 added or taken out; a number that is no 段 changes nothing.
    constexpr DanSet with(int dan) const {
        return dan >= kFirst && dan <= kLast ? DanSet(bits_ | bit(dan)) : *this;
    }
    constexpr DanSet without(int dan) const {
        return dan >= kFirst && dan <= kLast ? DanSet(bits_ & ~bit(dan) & kAllBits) : *this;
    }

    constexpr int count() const {
        int count = 0;
        for (int dan = kFirst; dan <= kLast; ++dan) count += contains(dan) ? 1 : 0;
        return count;
    }
    constexpr bool empty() const { return bits_ == 0; }
    // Nine problems for each 段.
    constexpr int problemCount() const { return 9 * count(); }

    // The code 10 * a + b of a problem whose multiplicand a is one of these 段.
    constexpr bool holdsProblem(int code) const {
        return isProblemCode(code) && contains(multiplicandOf(code));
    }
    // The answer of some problem of these 段: a x b with a chosen and b from 1 to 9.
    constexpr bool holdsProduct(int value) const {
        for (int dan = kFirst; dan <= kLast; ++dan) {
            if (contains(dan) && value % dan == 0 && value / dan >= 1 && value / dan <= 9)
                return true;
        }
        return false;
    }

    friend constexpr bool operator==(DanSet, DanSet) = default;

  private:
    static constexpr std::uint16_t bit(int dan) { return static_cast<std::uint16_t>(1u << dan); }
    static constexpr std::uint16_t kAllBits = 0x3FE;  // bits 1 to 9

    explicit constexpr DanSet(std::uint16_t bits) : bits_(bits) {}

    std::uint16_t bits_ = 0;
};

}  // namespace mirupot
