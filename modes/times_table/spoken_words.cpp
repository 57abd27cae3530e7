#include "modes/times_table/spoken_words.h"

#include <array>

namespace mirupot {

namespace {

constexpr std::string_view kGa = "ga.WAV";

// WAV1.WAV ... WAV9.WAV, indexed by the number.
constexpr std::array<std::string_view, 10> kNumberWords{
    "",         "WAV1.WAV", "WAV2.WAV", "WAV3.WAV", "WAV4.WAV",
    "WAV5.WAV", "WAV6.WAV", "WAV7.WAV", "WAV8.WAV", "WAV9.WAV",
};

// Problems whose chant runs its factors together ("ににん", "さざん", "さぶろく", ...).
struct WholeProblem {
    int multiplicand;
    int multiplier;
    std::string_view file;
};
constexpr std::array kWholeProblems{
    WholeProblem{2, 2, "WAV22.WAV"}, WholeProblem{3, 3, "WAV33.WAV"},
    WholeProblem{3, 6, "WAV36.WAV"}, WholeProblem{3, 8, "WAV38.WAV"},
    WholeProblem{6, 9, "WAV69.WAV"}, WholeProblem{8, 8, "WAV88.WAV"},
};

// The tens of a product, indexed by the tens digit: as a whole number when the ones digit is 0,
// and as the lead-in before a ones word otherwise.
constexpr std::array<std::string_view, 9> kRoundTens{
    "",          "WAV10.WAV", "WAV20.WAV", "WAV30.WAV", "WAV40.WAV",
    "WAV50.WAV", "WAV60.WAV", "WAV70.WAV", "WAV80.WAV",
};
constexpr std::array<std::string_view, 9> kLeadingTens{
    "",          "WAV10.WAV", "WAV20A.WAV", "WAV30A.WAV", "WAV40A.WAV",
    "WAV50.WAV", "WAV60.WAV", "WAV70.WAV",  "WAV80.WAV",
};
// "じゅうろく" and "じゅうはち" have their own lead-in.
constexpr std::string_view kTeenLeadIn = "WAV10A.WAV";
constexpr int kFirstTeenWithOwnLeadIn = 16;

std::string_view multiplicandWord(int a, int b) {
    if (a == 1) return "WAV1a.WAV";            // "いん"
    if (a == 8 && b == 9) return "WAV8B.WAV";  // "はっ"
    return kNumberWords[a];
}

std::string_view multiplierWord(int a, int b) {
    if (b == 8 && (a == 4 || a == 5 || a == 6 || a == 7 || a == 9)) return "WAV8a.WAV";  // "は"
    return kNumberWords[b];
}

}  // namespace

std::vector<std::string_view> problemWords(int multiplicand, int multiplier) {
    const bool oneDigitProduct = multiplicand * multiplier < 10;
    std::vector<std::string_view> words;
    bool whole = false;
    for (const WholeProblem& problem : kWholeProblems) {
        if (problem.multiplicand == multiplicand && problem.multiplier == multiplier) {
            words.push_back(problem.file);
            whole = true;
        }
    }
    if (!whole) {
        words.push_back(multiplicandWord(multiplicand, multiplier));
        words.push_back(multiplierWord(multiplicand, multiplier));
    }
    if (oneDigitProduct) words.push_back(kGa);
    return words;
}

std::vector<std::string_view> productWords(int product) {
    if (product < 10) return {kNumberWords[product]};
    const int tens = product / 10;
    const int ones = product % 10;
    if (ones == 0) return {kRoundTens[tens]};
    const std::string_view leadIn =
        product >= kFirstTeenWithOwnLeadIn && tens == 1 ? kTeenLeadIn : kLeadingTens[tens];
    return {leadIn, kNumberWords[ones]};
}

}  // namespace mirupot
