/*
 * Chooses the recorded words for chanting a problem and its product. problemWords first looks for
 * a chant that merges both factors and otherwise takes one word per factor, while productWords
 * splits the answer into a tens lead-in and a ones word. Both only return the words in speaking
 * order; playing them is left to the caller.
 */
#include "modes/times_table/spoken_words.h"

#include <array>

namespace mirupot {

namespace {

// Problems whose chant runs its factors together ("ににん", "さざん", "さぶろく", ...).
struct WholeProblem {
    int multiplicand;
    int multiplier;
    Word word;
};
// The order of the factors counts: 3 x 6 is found here, but 6 x 3 is read as two words.
constexpr std::array kWholeProblems{
    WholeProblem{2, 2, Word::Ninin},    WholeProblem{3, 3, Word::Sazan},
    WholeProblem{3, 6, Word::Saburoku}, WholeProblem{3, 8, Word::Sanpa},
    WholeProblem{6, 9, Word::Rokku},    WholeProblem{8, 8, Word::Happa},
};

// The tens of a product as the lead-in before a ones word, indexed by the tens digit from 1.
constexpr std::array kLeadingTens{
    Word::Juu,   Word::NijuuLeadIn, Word::SanjuuLeadIn, Word::ShijuuLeadIn,
    Word::Gojuu, Word::Rokujuu,     Word::Shichijuu,    Word::Hachijuu,
};
// "じゅうろく" and "じゅうはち" have their own lead-in.
constexpr int kFirstTeenWithOwnLeadIn = 16;

Word multiplicandWord(int a, int b) {
    if (a == 1) return Word::In;
    if (a == 8 && b == 9) return Word::Hat;
    return numberWord(a);
}

// With 8 as multiplier, 3 and 8 never get this far because their chants are whole, so only 1 and 2
// keep the plain number word.
Word multiplierWord(int a, int b) {
    if (b == 8 && (a == 4 || a == 5 || a == 6 || a == 7 || a == 9)) return Word::Ha;
    return numberWord(b);
}

}  // namespace

std::vector<Word> problemWords(int multiplicand, int multiplier) {
    const bool oneDigitProduct = multiplicand * multiplier < 10;
    std::vector<Word> words;
    bool whole = false;
    for (const WholeProblem& problem : kWholeProblems) {
        if (problem.multiplicand == multiplicand && problem.multiplier == multiplier) {
            words.push_back(problem.word);
            whole = true;
        }
    }
    if (!whole) {
        words.push_back(multiplicandWord(multiplicand, multiplier));
        words.push_back(multiplierWord(multiplicand, multiplier));
    }
    // Added after whole chants too: 2 x 2 gives Ninin, Ga, while 3 x 6 gives Saburoku alone.
    if (oneDigitProduct) words.push_back(Word::Ga);
    return words;
}

std::vector<Word> productWords(int product) {
    if (product < 10) return {numberWord(product)};
    const int tens = product / 10;
    const int ones = product % 10;
    if (ones == 0) return {roundTensWord(tens)};
    // 12 takes Juu and 16 takes JuuLeadIn. The test also admits 17 and 19, which are no products
    // of the times tables. The table ends at a tens digit of 8, so the product must stay below 90.
    const Word leadIn = product >= kFirstTeenWithOwnLeadIn && tens == 1
                            ? Word::JuuLeadIn
                            : kLeadingTens[static_cast<std::size_t>(tens - 1)];
    return {leadIn, numberWord(ones)};
}

}  // namespace mirupot
