/*
 * Carries a teacher's choices between three forms: the LessonChoices struct, the packed integer
 * the page holds, and the Lesson a link is written from. packed and unpacked are inverses for
 * valid choices and share the masks and shifts, which choiceGroups also gives out with each
 * caption, so what the panel sets is what unpacked reads. choicesOf and lessonOf convert from and
 * to a Lesson, and appliesTo decides which parts a kind of match uses.
 */
#include "app/lesson_choices.h"

#include <algorithm>

#include "platform/layout.h"

namespace mirupot {

namespace {

// The masks must not overlap: 0x1FF, 0xE00, 0x1000 and 0xE000 together fill the 16 bits exactly,
// so another field or a wider one has no room left.
constexpr int kDanBits = 0x1FF;
constexpr int kModeBits = 0x7 << kModeShift;
constexpr int kLevelBits = 0x1 << kLevelShift;
constexpr int kOpponentBits = 0x7 << kOpponentShift;

int danBit(int dan) {
    // The 7 の段 is bit 6, 0x40; together with the 2 の段, 0x02, the packing holds 0x42.
    return 1 << (dan - DanSet::kFirst);
}

// A caption as a pupil reads it: without the full-width blanks that place it in its button, and
// without a menu's "(&D)".
std::string plainCaption(std::string_view caption) {
    constexpr std::string_view kBlank = "　";
    while (caption.substr(0, kBlank.size()) == kBlank) caption.remove_prefix(kBlank.size());
    // Everything from "(&" on is dropped, so "だん(&D)" becomes "だん".
    if (const std::size_t key = caption.find("(&"); key != std::string_view::npos)
        caption = caption.substr(0, key);
    return std::string(caption);
}

std::string_view menuCaption(WindowId window, MenuItem item) {
    const std::vector<MenuSpec>& menus = layoutOf(window).menus;
    const auto spec =
        std::find_if(menus.begin(), menus.end(), [&](const MenuSpec& m) { return m.item == item; });
    // A window without the item gives an empty caption.
    return spec == menus.end() ? std::string_view{} : spec->caption;
}

// The first kind with partial products, whose レベル menu the others share.
WindowId levelWindow() {
    for (const MatchKind& kind : kMatchKinds) {
        if (kind.hint == HintKind::PartialProducts) return kind.window;
    }
    return WindowId::Form1;
}

}  // namespace

int packed(const LessonChoices& choices) {
    int bits = 0;
    for (int dan = DanSet::kFirst; dan <= DanSet::kLast; ++dan) {
        if (choices.dans.contains(dan)) bits |= danBit(dan);
    }
    // The enum's value goes in as it is and unpacked uses it as an index, so kGameModes must list
    // the modes in the enum's order; the same holds for the opponent and kOpponents.
    bits |= static_cast<int>(choices.mode) << kModeShift;
    if (choices.level == HintLevel::PartialProducts) bits |= kLevelBits;
    bits |= static_cast<int>(choices.opponent) << kOpponentShift;
    return bits;
}

LessonChoices unpacked(int bits, const LessonChoices& current) {
    LessonChoices choices = current;
    DanSet dans;
    for (int dan = DanSet::kFirst; dan <= DanSet::kLast; ++dan) {
        if ((bits & danBit(dan)) != 0) dans = dans.with(dan);
    }
    // With no 段 bit set, the copy of `current` made above keeps its own.
    if (!dans.empty()) choices.dans = dans;
    // Three bits can hold 0 to 7, more than there may be modes, so the index is checked before the
    // lookup.
    if (const auto mode = static_cast<std::size_t>((bits & kModeBits) >> kModeShift);
        mode < kGameModes.size())
        choices.mode = kGameModes[mode];
    // A single bit has no invalid value, so the level is taken from the packing every time, never
    // from `current`.
    choices.level =
        (bits & kLevelBits) != 0 ? HintLevel::PartialProducts : HintLevel::WithoutPartialProducts;
    if (const auto opponent = static_cast<std::size_t>((bits & kOpponentBits) >> kOpponentShift);
        opponent < kOpponents.size())
        choices.opponent = kOpponents[opponent];
    return choices;
}

LessonChoices choicesOf(const Lesson& lesson) {
    return {.mode = lesson.mode.value_or(kMatchKinds.front().mode),
            .dans = lesson.dans,
            .level = lesson.level.value_or(kStartLevel),
            .opponent = lesson.opponent};
}

Lesson lessonOf(const LessonChoices& choices) {
    Lesson lesson{.opponent = choices.opponent, .mode = choices.mode};
    // A part the kind does not use stays at the Lesson's default, so writeLesson puts no needless
    // "dan" or "level" in the link. The choices themselves keep it for when the teacher changes
    // the kind back.
    if (appliesTo(ChoiceGroup::Dan, choices.mode)) lesson.dans = choices.dans;
    if (appliesTo(ChoiceGroup::Level, choices.mode)) lesson.level = choices.level;
    return lesson;
}

bool appliesTo(ChoiceGroup group, GameMode mode) {
    switch (group) {
        case ChoiceGroup::Dan:
            return kindOf(mode).hint == HintKind::Tiles;
        case ChoiceGroup::Level:
            return kindOf(mode).hint == HintKind::PartialProducts;
        case ChoiceGroup::Mode:
        case ChoiceGroup::Opponent:
            return true;
    }
    return false;
}

std::vector<ChoiceGroupSpec> choiceGroups() {
    std::vector<ChoiceGroupSpec> groups;

    ChoiceGroupSpec kinds{ChoiceGroup::Mode, std::string(kKindsLegend), kModeBits, false, {}};
    const WindowLayout& menu = layoutOf(WindowId::Form1);
    for (const MatchKind& kind : kMatchKinds) {
        const ControlSpec* button = menu.find(kind.menuButton);
        // Falls back to the kind's own name when the menu's layout has no such button.
        kinds.choices.push_back({plainCaption(button != nullptr ? button->text : kind.name),
                                 static_cast<int>(kind.mode) << kModeShift});
    }
    groups.push_back(std::move(kinds));

    const WindowId times = kindOf(GameMode::TimesTable).window;
    ChoiceGroupSpec dans{
        ChoiceGroup::Dan, plainCaption(menuCaption(times, MenuItem::DAN)), kDanBits, true, {}};
    for (int dan = DanSet::kFirst; dan <= DanSet::kLast; ++dan)
        dans.choices.push_back({std::string(menuCaption(times, danItem(dan))), danBit(dan)});
    dans.allCaption = menuCaption(times, MenuItem::ZENBU);
    groups.push_back(std::move(dans));

    const WindowId levels = levelWindow();
    // レベル２ is the choice with no bit: picking it means clearing the group's mask and setting
    // nothing.
    groups.push_back({ChoiceGroup::Level,
                      plainCaption(menuCaption(levels, MenuItem::HINT)),
                      kLevelBits,
                      false,
                      {{std::string(menuCaption(levels, MenuItem::L1)), kLevelBits},
                       {std::string(menuCaption(levels, MenuItem::L2)), 0}}});

    ChoiceGroupSpec opponents{
        ChoiceGroup::Opponent, std::string(kOpponentsLegend), kOpponentBits, false, {}};
    for (const Opponent opponent : kOpponents) {
        opponents.choices.push_back(
            {std::string(opponentCaption(opponent)), static_cast<int>(opponent) << kOpponentShift});
    }
    groups.push_back(std::move(opponents));
    return groups;
}

}  // namespace mirupot
