#include "match/texts.h"

namespace mirupot {

std::string blankNumber(int value) {
    // Appending rather than " " + …: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
    std::string text(1, ' ');
    text += std::to_string(value);
    return text;
}

std::string digitText(int digit) {
    return std::string(1, static_cast<char>('0' + digit % 10));
}

std::string problemWithAnswer(const Problem& problem) {
    std::string text = std::to_string(problem.multiplicand);
    text += " × ";
    text += std::to_string(problem.multiplier);
    text += " = ";
    text += std::to_string(problem.product);
    return text;
}

}  // namespace mirupot
