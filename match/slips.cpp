/*
 * Derives the wrong answers for a problem and turns each into the first wrong digit it leads to.
 * slipsOf runs the whole path: slipAnswers picks the times-table or the column rule by the kind
 * and filters the result, then slipTowards compares each answer with the product. No state is kept
 * between calls; the carry helpers append to a list their caller owns.
 */
#include "match/slips.h"

#include <algorithm>

#include "modes/column/places.h"

namespace mirupot {

namespace {

constexpr int kLowestFactor = 1;
constexpr int kHighestFactor = 9;

// A factor that would leave 1 to 9 is skipped, so 9 × 9 yields 72 twice and nothing above it.
// slipAnswers drops the repeat.
std::vector<std::int32_t> neighbouringFacts(const Problem& problem) {
    std::vector<std::int32_t> facts;
    const int a = problem.multiplicand;
    const int b = problem.multiplier;
    for (const int step : {-1, 1}) {
        if (b + step >= kLowestFactor && b + step <= kHighestFactor)
            facts.push_back(a * (b + step));
        if (a + step >= kLowestFactor && a + step <= kHighestFactor)
            facts.push_back((a + step) * b);
    }
    return facts;
}

// The carries of multiplying `multiplicand` by one digit, the written way from the ones: each as
// the value it adds to the product, carry × 10^place, for every place the multiplicand reaches
// (the last carry is written down whole, not carried).
void addCarries(std::int32_t multiplicand, int digit, std::int32_t shift,
                std::vector<std::int32_t>& carried) {
    const int places = digitCount(multiplicand);
    int carry = 0;
    for (int place = 0; place + 1 < places; ++place) {
        // For 347 × 6 the ones give 42, so carry 4 is noted as 40; the tens give 24 + 4 = 28, so
        // carry 2 is noted as 200.
        carry = (digitIn(multiplicand, place) * digit + carry) / 10;
        if (carry > 0) carried.push_back(carry * placeValue(place + 1) * shift);
    }
}

// The carries of adding two numbers, the written way, into every place either of them reaches.
void addCarriesOfSum(std::int32_t first, std::int32_t second, std::vector<std::int32_t>& carried) {
    const int places = std::max(digitCount(first), digitCount(second));
    int carry = 0;
    for (int place = 0; place + 1 < places; ++place) {
        carry = (digitIn(first, place) + digitIn(second, place) + carry) / 10;
        if (carry > 0) carried.push_back(carry * placeValue(place + 1));
    }
}

std::vector<std::int32_t> columnSlips(const MatchKind& kind, const Problem& problem) {
    const std::int32_t product = problem.product;
    std::vector<std::int32_t> carried;
    std::vector<std::int32_t> answers;
    if (kind.multiplierDigits == 1) {
        addCarries(problem.multiplicand, problem.multiplier, 1, carried);
    } else {
        const int ones = digitIn(problem.multiplier, 0);
        const int tens = digitIn(problem.multiplier, 1);
        const std::int32_t firstRow = problem.multiplicand * ones;
        const std::int32_t secondRow = problem.multiplicand * tens;
        addCarries(problem.multiplicand, ones, 1, carried);
        addCarries(problem.multiplicand, tens, 10, carried);
        addCarriesOfSum(firstRow, secondRow * 10, carried);
        // For 47 × 36 this is 282 + 141 = 423, where the product is 1692.
        answers.push_back(firstRow + secondRow);
    }
    // Leaving out a carry lowers the product by its value: 47 × 36 carries 40 and 200, which gives
    // 1652 and 1492.
    for (const std::int32_t carry : carried) answers.push_back(product - carry);
    return answers;
}

}  // namespace

std::vector<std::int32_t> slipAnswers(const MatchKind& kind, const Problem& problem) {
    std::vector<std::int32_t> answers =
        isColumnKind(kind) ? columnSlips(kind, problem) : neighbouringFacts(problem);
    std::vector<std::int32_t> distinct;
    for (const std::int32_t answer : answers) {
        if (answer > 0 && answer != problem.product &&
            std::find(distinct.begin(), distinct.end(), answer) == distinct.end())
            distinct.push_back(answer);
    }
    return distinct;
}

std::optional<Slip> slipTowards(std::int32_t product, std::int32_t wrong) {
    const int highest = digitCount(product) - 1;
    for (int place = highest; place >= 0; --place) {
        const int digit = digitIn(wrong, place);
        if (digit == digitIn(product, place)) continue;
        // 423 against 1692 has 0 in the thousands and ends here; going on to the hundreds would
        // report a press that comes later.
        if (place == highest && digit == 0) return std::nullopt;
        // 242 against 282 agrees in the hundreds, so the result is place 1, digit 4.
        return Slip{place, digit};
    }
    return std::nullopt;
}

std::vector<Slip> slipsOf(const MatchKind& kind, const Problem& problem) {
    std::vector<Slip> slips;
    // Different answers may lead to the same slip, and the repeats stay: for 7 × 8 the answers 49,
    // 48, 63 and 64 give digit 4 twice and digit 6 twice, in the tens.
    for (const std::int32_t wrong : slipAnswers(kind, problem)) {
        if (const auto slip = slipTowards(problem.product, wrong)) slips.push_back(*slip);
    }
    return slips;
}

}  // namespace mirupot
