/*
 * Turns the program's arguments into a Lesson or a refusal. parseCommandLine matches an argument
 * against each setting's option, takes the value from behind the "=" or from the next argument,
 * and leaves judging and storing it to readSetting, so a value means the same here as in a link.
 * The first argument that does not fit ends the reading, and the settings read before it are
 * dropped with it.
 */
#include "app/command_line.h"

#include <array>
#include <utility>

namespace mirupot {

namespace {

CommandLine refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

std::string optionOf(LessonSetting setting) {
    return "--" + std::string(nameOf(setting));
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    Lesson lesson;
    std::array<bool, kLessonSettings.size()> given{};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<LessonSetting> setting;
        std::string_view value;
        for (const LessonSetting candidate : kLessonSettings) {
            const std::string option = optionOf(candidate);
            if (argument == option) {
                if (i + 1 == arguments.size())
                    return refused(option + " needs " + valuesOf(candidate));
                setting = candidate;
                // Moves past the value, so the outer loop goes on behind it. Whatever stands there
                // is the value, even another option: in "--mode --dan 7" the mode is given "--dan"
                // and is refused.
                value = arguments[++i];
            } else if (argument.substr(0, option.size() + 1) == option + "=") {
                // Comparing with the "=" included keeps "--daniel=7" from passing as --dan.
                setting = candidate;
                value = argument.substr(option.size() + 1);
            }
            if (setting) break;
        }
        if (!setting) return refused("unknown argument: " + std::string(argument));
        const std::string option = optionOf(*setting);
        // One flag per setting covers both spellings, so "--dan 2 --dan=3" is refused.
        bool& once = given[static_cast<std::size_t>(*setting)];
        if (once) return refused(option + " is given more than once");
        once = true;
        if (!readSetting(lesson, *setting, value)) {
            return refused(option + " takes " + valuesOf(*setting) + ", not \"" +
                           std::string(value) + "\"");
        }
    }
    return {lesson, {}};
}

std::string usage() {
    // The kinds and opponents come from valuesOf and follow its tables; the digits and levels are
    // written out here and must be kept in step with readSetting.
    return "usage: mirupot [--mode KIND] [--dan DIGITS] [--level 1|2] [--vs OPPONENT]\n"
           "  --mode KIND    the game window to open at start, over the menu:\n"
           "                 " +
           valuesOf(LessonSetting::Mode) +
           " (default: the menu alone)\n"
           "  --dan DIGITS   the times tables (段) to play, as digits 1 to 9,\n"
           "                 for instance --dan 2345 or --dan 2,3,4,5 (default: all nine)\n"
           "  --level 1|2    the レベル the partial products windows start each match at:\n"
           "                 1 shows the partial products (default: 2)\n"
           "  --vs OPPONENT  the computer plays the bear: " +
           valuesOf(LessonSetting::Vs) +
           "\n"
           "                 (default: two pupils)\n";
}

}  // namespace mirupot
