/*
 * Makes the table of window layouts: the menu window first, then one game window for each row of
 * kMatchKinds. The first call of windowLayouts() or layoutOf() builds and checks the table, and
 * later calls share it unchanged. Mistakes in the tables stop the work early: a kind without its
 * button fails the build, while a control declared twice or an unknown window id ends the program
 * with a message.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "app/menu_controls.h"
#include "match/game_layouts.h"
#include "platform/layout.h"

namespace mirupot {

namespace {

constexpr int kMenuScreenTop = 1020;

constexpr std::string_view kGameTitle = "MIRUPOT";

// Full-width blanks come first so that the text sits near the middle of the title bar.
constexpr std::string_view kMenuCaption = "   VER1.0";

// clang-format off
constexpr std::array kMenuControls{
    ControlSpec{.control = kTitle, .left = 2160, .top = 960, .width = 3255, .height = 495,
                .text = kGameTitle, .font = pGothic(21.75), .back = colours::LightGreen},
    ControlSpec{.control = kMenuHeading, .left = 5520, .top = 1080, .width = 1455, .height = 375,
                .text = "メニュー", .font = pGothic(18), .back = colours::LightGreen,
                .fore = colours::Blue},
    ControlSpec{.control = kMenuFace, .left = 720, .top = 1080, .width = 495, .height = 495,
                .back = colours::LightGreen, .picture = PictureId::SmilingFace},
};

// Each kind of match's button: the control its row names.
constexpr ControlSpec kindButton(GameMode mode, int left, int top, std::string_view caption,
                                 double points) {
    // With this size, columns at 1320 and 4440 and rows at 2160 and 2880 leave gaps of 105 both
    // ways. The fifth button's left of 2880 puts its middle at 4387.5, the middle of the pair
    // above.
    return {.control = kindOf(mode).menuButton, .left = left, .top = top, .width = 3015,
            .height = 615, .text = caption, .font = pGothic(points)};
}

// Two to a row; the fifth stands centred beneath the four.
constexpr std::array kKindButtons{
    kindButton(GameMode::TimesTable, 1320, 2160, "かけ算　九九", 20.25),
    kindButton(GameMode::TwoByOne, 4440, 2160, "　　２位数×１位数", 15.75),
    kindButton(GameMode::TwoThreeByOne, 1320, 2880, "２，３位数×１位数", 15.75),
    kindButton(GameMode::TwoByTwo, 4440, 2880, "　　２位数×２位数", 15.75),
    kindButton(GameMode::ThreeByTwo, 2880, 3600, "３位数×２位数", 15.75),
};
// clang-format on

constexpr bool everyKindHasItsButton() {
    // Equal counts matter as well as the search below: as long as the kinds name different
    // controls, together they rule out a button that is repeated or belongs to no kind.
    if (kKindButtons.size() != kMatchKinds.size()) return false;
    for (const MatchKind& kind : kMatchKinds) {
        if (std::none_of(kKindButtons.begin(), kKindButtons.end(),
                         [&](const ControlSpec& b) { return b.control == kind.menuButton; }))
            return false;
    }
    return true;
}
static_assert(everyKindHasItsButton(),
              "the menu window has one button for each kind of match, the control its row names");

WindowLayout menuLayout() {
    WindowLayout layout{.id = WindowId::Form1,
                        .caption = kMenuCaption,
                        .left = kScreenLeft,
                        .top = kMenuScreenTop,
                        .width = kClientWidth,
                        .height = kClientHeight,
                        .back = colours::LightGreen,
                        .fore = colours::Green,
                        .controls = {kMenuControls.begin(), kMenuControls.end()},
                        .menus = {{MenuItem::MENU_END, "おわる（&X）", std::nullopt},
                                  {.item = MenuItem::SENSEI,
                                   .caption = "せんせい(&T)",
                                   .parent = std::nullopt,
                                   .pageOnly = true}}};
    // The kind buttons go in after the title, heading and face, and become part of the list that
    // refuseClashes() checks.
    layout.controls.insert(layout.controls.end(), kKindButtons.begin(), kKindButtons.end());
    return layout;
}

// Two controls of one name in a window: the toolkits would build one and lose the other.
void refuseClashes(const WindowLayout& layout) {
    for (auto it = layout.controls.begin(); it != layout.controls.end(); ++it) {
        // Searching only behind the current control compares each pair once; for the last control
        // the range is empty and nothing is found.
        const auto again = std::find_if(it + 1, layout.controls.end(), [&](const ControlSpec& s) {
            return s.control == it->control;
        });
        if (again == layout.controls.end()) continue;
        std::fprintf(stderr, "mirupot: %s declares %s twice\n", windowName(layout.id).c_str(),
                     controlName(it->control).c_str());
        std::abort();
    }
}

std::vector<WindowLayout> buildLayouts() {
    std::vector<WindowLayout> layouts{menuLayout()};
    for (const MatchKind& kind : kMatchKinds) layouts.push_back(gameLayout(kind.mode));
    for (const WindowLayout& layout : layouts) refuseClashes(layout);
    return layouts;
}

const std::vector<WindowLayout>& layouts() {
    // A local static is built on first use and only once, even with several threads. Being const,
    // the vector never reallocates, so the spans and references handed out stay valid until the
    // program's static objects are destroyed.
    static const std::vector<WindowLayout> all = buildLayouts();
    return all;
}

}  // namespace

std::span<const WindowLayout> windowLayouts() {
    return layouts();
}

const WindowLayout& layoutOf(WindowId id) {
    const auto& all = layouts();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [id](const WindowLayout& layout) { return layout.id == id; });
    // Ending here means that a caller always gets a real entry of the table and has no missing
    // case to handle.
    if (it == all.end()) {
        std::fprintf(stderr, "mirupot: no window %s\n", windowName(id).c_str());
        std::abort();
    }
    return *it;
}

}  // namespace mirupot
