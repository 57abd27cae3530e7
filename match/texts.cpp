#include "match/texts.h"

namespace mirupot {

std::string blankNumber(int value) {
    return " " + std::to_string(value);
}

std::string digitText(int digit) {
    return std::string(1, static_cast<char>('0' + digit % 10));
}

}  // namespace mirupot
