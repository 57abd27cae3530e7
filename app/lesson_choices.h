#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/lesson.h"

namespace mirupot {

// What the せんせい panel offers a teacher: one kind of match, its 段 (the times tables), its
// レベル (the kinds with partial products) and the opponent. The page holds them packed in 16
// bits and hands them back as the teacher changes them: bit d - 1 for the d の段, the kind's
// index from bit 9, bit 12 for レベル１, the opponent from bit 13.
struct LessonChoices {
    GameMode mode = GameMode::TimesTable;
    DanSet dans = DanSet::all();
    HintLevel level = kStartLevel;
    Opponent opponent = Opponent::Friend;
    friend bool operator==(const LessonChoices&, const LessonChoices&) = default;
};

inline constexpr int kModeShift = 9;
inline constexpr int kLevelShift = 12;
inline constexpr int kOpponentShift = 13;

int packed(const LessonChoices& choices);
// The choices a packing names. A part that names nothing keeps its value from `current`, and so
// do the 段 when none is checked: one always stays checked, as in the だん menu.
LessonChoices unpacked(int bits, const LessonChoices& current);

// The panel opens on the page's own lesson; a lesson without a window opens on the first kind.
LessonChoices choicesOf(const Lesson& lesson);
// The lesson the choices make: the 段 and the レベル only for the kinds that have them.
Lesson lessonOf(const LessonChoices& choices);

// The panel's groups of choices, in its order; each is for some kinds of match only.
enum class ChoiceGroup : std::uint8_t { Mode, Dan, Level, Opponent };
bool appliesTo(ChoiceGroup group, GameMode mode);

struct Choice {
    std::string caption;
    int bits = 0;  // what it sets in the packing
};
struct ChoiceGroupSpec {
    ChoiceGroup group;
    std::string legend;
    int mask = 0;          // the bits of the packing the group sets
    bool several = false;  // check boxes (the 段), else one of them (radio buttons)
    std::vector<Choice> choices;
    std::string allCaption{};  // of check boxes: a button that checks them all
};
// In the game's own words: the menu's buttons, the だん and レベル menus, the opponents.
std::vector<ChoiceGroupSpec> choiceGroups();

// The panel's own words.
inline constexpr std::string_view kLessonHeading = "じゅぎょうの リンク";
inline constexpr std::string_view kKindsLegend = "しゅるい";
inline constexpr std::string_view kOpponentsLegend = "あいて";
inline constexpr std::string_view kCopyCaption = "コピー";
inline constexpr std::string_view kCloseCaption = "とじる";
inline constexpr std::string_view kCopied = "リンクを コピーしました。";
inline constexpr std::string_view kNotCopied =
    "コピー できませんでした。リンクを えらんで コピーしてください。";
inline constexpr std::string_view kTooLongForCode = "リンクが ながすぎて QRコードに できません。";

}  // namespace mirupot
