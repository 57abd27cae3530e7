#pragma once

#include <array>

#include "match/game_mode.h"
#include "platform/control.h"

namespace mirupot {

// The written column multiplication of the column windows, by place. The numbered names beside
// them are the controls' names in the layouts and in the journal. A window's layout holds the
// places its kind needs (and the first windows some more, which stay empty).

inline constexpr Control kMultiplicandThousands = Label(53);  // Label53
inline constexpr Control kMultiplicandHundreds = Label(38);   // Label38
inline constexpr Control kMultiplicandTens = Label(33);       // Label33
inline constexpr Control kMultiplicandOnes = Label(34);       // Label34
// Label39: a one-digit multiplier as a whole (" 7"), else the multiplier's tens.
inline constexpr Control kMultiplier = Label(39);
inline constexpr Control kMultiplierOnes = Label(42);  // Label42, for a two-digit multiplier
// Line1: the rule under the multiplier.
inline constexpr Control kMultiplierRule = LineControl(1);

inline constexpr Control kAnswerTenThousands = Label(50);  // Label50
inline constexpr Control kAnswerThousands = Label(40);     // Label40
inline constexpr Control kAnswerHundreds = Label(41);      // Label41
inline constexpr Control kAnswerTens = Label(35);          // Label35
inline constexpr Control kAnswerOnes = Label(36);          // Label36

// The places of each number, the ones first: place p holds the digit of 10^p.
inline constexpr std::array kMultiplicandPlaces{kMultiplicandOnes, kMultiplicandTens,
                                                kMultiplicandHundreds, kMultiplicandThousands};
// A two-digit multiplier's places; a one-digit one stands whole in kMultiplier.
inline constexpr std::array kMultiplierPlaces{kMultiplierOnes, kMultiplier};
inline constexpr std::array kAnswerPlaces{kAnswerOnes, kAnswerTens, kAnswerHundreds,
                                          kAnswerThousands, kAnswerTenThousands};

// The partial products of a two-digit multiplier, one row per digit of it, the ones first: row 0
// is the multiplicand times the multiplier's ones, under the multiplier; row 1 times its tens,
// one column further left. Above the rule Line2.
inline constexpr std::array<std::array<Control, 4>, 2> kPartialRows{{
    {Label(45), Label(44), Label(43), Label(51)},  // Label43 to Label45, Label51 the thousands
    {Label(48), Label(47), Label(46), Label(52)},  // Label46 to Label48, Label52 the thousands
}};
inline constexpr Control kPartialProductRule = LineControl(2);

static_assert(kMultiplicandPlaces.size() >= kMostMultiplicandDigits,
              "a multiplicand place for every digit a kind's multiplicands have");
static_assert(kMultiplierPlaces.size() >= kMostMultiplierDigits &&
                  kPartialRows.size() >= kMostMultiplierDigits,
              "a multiplier place and a row of partial products for every digit of a multiplier");
// Only the kinds with partial products fill these rows: a longer multiplicand elsewhere needs none.
inline constexpr int kMostPartialProductMultiplicandDigits = [] {
    int most = 0;
    for (const MatchKind& kind : kMatchKinds) {
        if (kind.hint == HintKind::PartialProducts && kind.multiplicandDigits > most)
            most = kind.multiplicandDigits;
    }
    return most;
}();
static_assert(kPartialRows[0].size() >= kMostPartialProductMultiplicandDigits + 1,
              "a partial-product place for every digit a multiplicand times a digit has");
static_assert(kAnswerPlaces.size() >= kMostProductDigits,
              "an answer place for every digit a kind's products have");

}  // namespace mirupot
