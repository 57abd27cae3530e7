#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

// How a pupil chants a x b, one word per recording: "1a" is WAV1a.WAV, "22" WAV22.WAV, "ga" the
// particle after a one-digit product. Row a, column b.
constexpr std::array<std::array<const char*, 9>, 9> kChants{{
    // いんいち が いち, いんに が に, ...
    {"1a 1 ga", "1a 2 ga", "1a 3 ga", "1a 4 ga", "1a 5 ga", "1a 6 ga", "1a 7 ga", "1a 8 ga",
     "1a 9 ga"},
    // にいち が に, ににん が し, にさん が ろく, にし が はち, にご じゅう, ...
    {"2 1 ga", "22 ga", "2 3 ga", "2 4 ga", "2 5", "2 6", "2 7", "2 8", "2 9"},
    // さんいち が さん, さんに が ろく, さざん が く, ..., さぶろく, ..., さんぱ, ...
    {"3 1 ga", "3 2 ga", "33 ga", "3 4", "3 5", "36", "3 7", "38", "3 9"},
    // しいち が し, しに が はち, ..., しは さんじゅうに, ...
    {"4 1 ga", "4 2 ga", "4 3", "4 4", "4 5", "4 6", "4 7", "4 8a", "4 9"},
    {"5 1 ga", "5 2", "5 3", "5 4", "5 5", "5 6", "5 7", "5 8a", "5 9"},
    // ..., ろくは しじゅうはち, ろっく ごじゅうし
    {"6 1 ga", "6 2", "6 3", "6 4", "6 5", "6 6", "6 7", "6 8a", "69"},
    {"7 1 ga", "7 2", "7 3", "7 4", "7 5", "7 6", "7 7", "7 8a", "7 9"},
    // ..., はっぱ ろくじゅうし, はっく しちじゅうに
    {"8 1 ga", "8 2", "8 3", "8 4", "8 5", "8 6", "8 7", "88", "8B 9"},
    {"9 1 ga", "9 2", "9 3", "9 4", "9 5", "9 6", "9 7", "9 8a", "9 9"},
}};

// How each product is read out, in the same notation.
const std::map<int, const char*> kProductReadings{
    {1, "1"},      {2, "2"},      {3, "3"},      {4, "4"},      {5, "5"},      {6, "6"},
    {7, "7"},      {8, "8"},      {9, "9"},      {10, "10"},    {12, "10 2"},  {14, "10 4"},
    {15, "10 5"},  {16, "10A 6"}, {18, "10A 8"}, {20, "20"},    {21, "20A 1"}, {24, "20A 4"},
    {25, "20A 5"}, {27, "20A 7"}, {28, "20A 8"}, {30, "30"},    {32, "30A 2"}, {35, "30A 5"},
    {36, "30A 6"}, {40, "40"},    {42, "40A 2"}, {45, "40A 5"}, {48, "40A 8"}, {49, "40A 9"},
    {54, "50 4"},  {56, "50 6"},  {63, "60 3"},  {64, "60 4"},  {72, "70 2"},  {81, "80 1"},
};

// "1a 1 ga" -> the sounds the journal holds for those words.
std::vector<std::string> heard(const char* words) {
    std::vector<std::string> sounds;
    std::istringstream in(words);
    for (std::string word; in >> word;)
        sounds.push_back((word == "ga" ? word : "WAV" + word) + ".WAV sync");
    return sounds;
}

class TimesTableSpeech : public TimesTableFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TimesTableSpeech, TheProblemIsChantedAtTheTickAndTheAnswerReadOutWhenComplete) {
    const int a = GetParam() / 10;
    const int b = GetParam() % 10;
    const int product = a * b;
    // No card holds the product, so no chime comes between the answer and its words.
    scriptCards(product == 1 ? 2 : 1);
    scriptProblems({GetParam()});
    start();

    auto before = toolkit.mark();
    ASSERT_TRUE(tick());
    EXPECT_EQ(toolkit.soundsSince(before), heard(kChants[a - 1][b - 1]));

    before = toolkit.mark();
    answer(product);
    EXPECT_EQ(toolkit.soundsSince(before), heard(kProductReadings.at(product)));
}

std::vector<int> allProblems() {
    std::vector<int> codes;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) codes.push_back(10 * a + b);
    }
    return codes;
}

INSTANTIATE_TEST_SUITE_P(TimesTableAllProblems, TimesTableSpeech,
                         ::testing::ValuesIn(allProblems()), [](const auto& info) {
                             return std::to_string(info.param / 10) + "x" +
                                    std::to_string(info.param % 10);
                         });

}  // namespace
}  // namespace mirupot::testing
