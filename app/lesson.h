#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_options.h"

namespace mirupot {

// A lesson as a teacher sets it up once for the class: the window the game opens in, its 段, its
// レベル and who plays the bear; what a start may ask for. A link, a launcher's command line and
// the せんせい panel all give it in one text form, read and written here:
//
//   lesson  = [ setting *( "&" setting ) ]        mode=times&dan=7&vs=strong
//   setting = "mode=" ( "times" / "2x1" / "23x1" / "2x2" / "3x2" )
//           / "dan=" digits 1 to 9, optionally separated by single commas
//           / "level=" ( "1" / "2" )
//           / "vs=" ( "auto" / "easy" / "normal" / "strong" )
//
// Names and values are read with full-width letters, digits and commas as half-width ones (as
// typed with the input method on) and letters in either case.
using Lesson = StartOptions;

// In the order the writer puts them.
enum class LessonSetting : std::uint8_t { Mode, Dan, Level, Vs };
inline constexpr std::array kLessonSettings{LessonSetting::Mode, LessonSetting::Dan,
                                            LessonSetting::Level, LessonSetting::Vs};

// "mode", "dan", "level", "vs".
std::string_view nameOf(LessonSetting setting);
// nullopt for a name that is no setting.
std::optional<LessonSetting> settingNamed(std::string_view name);
// What a value may be: "times, 2x1, 23x1, 2x2 or 3x2".
std::string valuesOf(LessonSetting setting);
// What the game does without the setting: "all nine are played".
std::string_view defaultOf(LessonSetting setting);

// Reads one setting's value into the lesson. Returns false, the lesson unchanged, for a value the
// setting does not take.
bool readSetting(Lesson& lesson, LessonSetting setting, std::string_view value);

struct LessonReading {
    Lesson lesson;
    // One line for each setting left out, for the console: what it was and what is played instead.
    std::vector<std::string> ignored;
};

// The text form as a page's address carries it (location.search: percent-encoded, "+" a blank,
// the "?" in front or not). Whatever is unknown, malformed or given more than once is ignored
// with a line saying so, and the default kept.
LessonReading readLesson(std::string_view text);

// The shortest text form that reads back as a lesson setting up the game the same: each setting
// that differs from the default, in the order of LessonSetting. Empty for the default lesson.
std::string writeLesson(const Lesson& lesson);

// The link that opens the page at this address (without a query) set up for the lesson.
std::string linkOf(std::string_view pageAddress, const Lesson& lesson);

// The two set up the same game: the same window, 段, レベル (none is レベル２) and opponent.
bool sameLesson(const Lesson& a, const Lesson& b);

}  // namespace mirupot
