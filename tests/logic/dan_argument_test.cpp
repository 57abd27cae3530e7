// How a teacher names the 段 at start-up: --dan on the command line (the browser's ?dan= is read
// with the rest of a lesson's address, lesson_test.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "modes/times_table/parse_dan.h"

namespace mirupot {
namespace {

// Asks for 1 to 9 in turn, so the result is rising and free of repeats whatever order was typed.
// That is why "52" is expected as {2, 5} and "3,3" as {3}.
std::vector<int> dansOf(DanSet set) {
    std::vector<int> dans;
    for (int dan = 1; dan <= 9; ++dan) {
        if (set.contains(dan)) dans.push_back(dan);
    }
    return dans;
}

// Commas are optional gap by gap, so "23,45" is as good as "2,3,4,5", and a repeated digit is
// accepted rather than refused.
TEST(ParseDan, TakesTheDigitsOneToNineWithOrWithoutCommas) {
    const struct {
        std::string_view text;
        std::vector<int> dans;
    } cases[] = {
        {"2345", {2, 3, 4, 5}},
        {"2,3,4,5", {2, 3, 4, 5}},
        {"7", {7}},
        {"52", {2, 5}},
        {"123456789", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"23,45", {2, 3, 4, 5}},
        {"3,3", {3}},
        // Typed with the input method on, full-width, or mixed.
        {"２３", {2, 3}},
        {"２，３，９", {2, 3, 9}},
        {"2３,４", {2, 3, 4}},
        {"１２３４５６７８９", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        const std::optional<DanSet> dans = parseDan(c.text);
        // Stops before the optional is read when the text was refused.
        ASSERT_TRUE(dans.has_value()) << c.text;
        EXPECT_EQ(dansOf(*dans), c.dans) << c.text;
    }
}

// One bad character refuses the whole text; the good digits are not kept. "10" fails for its 0
// although 1 alone is fine, and a comma must have a digit on both sides.
TEST(ParseDan, RefusesAnythingElse) {
    for (const std::string_view text :
         {"", "0", "10", "2,", ",2", "2,,3", "2 3", " 2", "2;3", "a", "-2", "2-5", "all",
          // Full-width: zero, a comma alone or doubled, the ideographic blank and comma, and
          // the bytes of a full-width digit cut short.
          "０", "２，", "，２", "２，，３", "２　３", "２、３", "\xEF\xBC", "2\xEF\xBC\x92\xEF"})
        EXPECT_FALSE(parseDan(text).has_value()) << "\"" << text << "\"";
}

CommandLine parse(std::vector<std::string_view> arguments) {
    return parseCommandLine(arguments);
}

// The value may be the next argument or follow an equals sign, and both ways take full-width
// digits.
TEST(CommandLineDan, NothingMeansAllNineAndDanNamesTheChosenOnes) {
    const struct {
        std::vector<std::string_view> arguments;
        std::vector<int> dans;
    } cases[] = {
        {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{"--dan", "2345"}, {2, 3, 4, 5}},
        {{"--dan", "2,3,4,5"}, {2, 3, 4, 5}},
        {{"--dan", "２３４５"}, {2, 3, 4, 5}},
        {{"--dan=７"}, {7}},
        {{"--dan=2345"}, {2, 3, 4, 5}},
        {{"--dan=9"}, {9}},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments);
        ASSERT_TRUE(line.options.has_value()) << line.refusal;
        EXPECT_EQ(dansOf(line.options->dans), c.dans);
        // A line that is accepted leaves the refusal empty, so the two results never contradict
        // each other.
        EXPECT_EQ(line.refusal, "");
    }
}

TEST(CommandLineDan, AnythingElseIsRefusedWithTheReason) {
    const struct {
        std::vector<std::string_view> arguments;
        // Only a piece of the message, so the wording around it may change. A --dan with nothing
        // after it gets a different reason from one whose value can't be read.
        std::string_view reason;
    } cases[] = {
        {{"--dan"}, "--dan needs"},
        {{"--dan", ""}, "not \"\""},
        {{"--dan="}, "not \"\""},
        {{"--dan", "0"}, "not \"0\""},
        {{"--dan", "2 3"}, "not \"2 3\""},
        {{"--dan", "2", "--dan", "3"}, "more than once"},
        {{"--dan", "2", "5"}, "unknown argument: 5"},
        {{"2345"}, "unknown argument: 2345"},
        {{"-d", "2"}, "unknown argument: -d"},
        {{"--dans=2"}, "unknown argument: --dans=2"},
        {{"--help"}, "unknown argument: --help"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments);
        EXPECT_FALSE(line.options.has_value()) << c.reason;
        // Prints the whole refusal beside the missing piece, as the table row has no name of its
        // own.
        EXPECT_NE(line.refusal.find(c.reason), std::string::npos)
            << "\"" << line.refusal << "\" lacks \"" << c.reason << "\"";
    }
}

}  // namespace
}  // namespace mirupot
