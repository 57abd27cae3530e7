#pragma once

#include <vector>

#include "platform/sound.h"

namespace mirupot {

// The words that read a x b aloud the way pupils chant the times tables, in order.
std::vector<Word> problemWords(int multiplicand, int multiplier);

// The words that read a product of the times tables aloud, in order.
std::vector<Word> productWords(int product);

}  // namespace mirupot
