/*
 * Supplies the layout of each window, looked up by its WindowId. The menu's layout is written out
 * here as a constexpr table of controls, while the game windows get theirs from gameLayout, one
 * call for each mode. All are assembled together on the first lookup and then only read.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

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
    ControlSpec{.control = kTimesTableButton, .left = 1320, .top = 2160, .width = 3015, .height = 615,
                .text = "かけ算　九九", .font = pGothic(20.25)},
    ControlSpec{.control = kTwoByOneButton, .left = 4440, .top = 2160, .width = 3015, .height = 615,
                .text = "　　２位数×１位数", .font = pGothic(15.75)},
    ControlSpec{.control = kTwoThreeByOneButton, .left = 1320, .top = 2880, .width = 3015, .height = 615,
                .text = "２，３位数×１位数", .font = pGothic(15.75)},
    ControlSpec{.control = kTwoByTwoButton, .left = 4440, .top = 2880, .width = 3015, .height = 615,
                .text = "　　２位数×２位数", .font = pGothic(15.75)},
};
// clang-format on

WindowLayout menuLayout() {
    // The control table is copied into the layout through its iterator range, so a control added
    // to kMenuControls appears in the menu without a change here.
    return {.id = WindowId::Form1,
            .caption = kMenuCaption,
            .left = kScreenLeft,
            .top = kMenuScreenTop,
            .width = kClientWidth,
            .height = kClientHeight,
            .back = colours::LightGreen,
            .fore = colours::Green,
            .controls = {kMenuControls.begin(), kMenuControls.end()},
            .menus = {{MenuItem::MENU_END, "おわる（&X）", std::nullopt}}};
}

// The order is free, since layoutOf searches by id and not by position. What counts is that each
// WindowId passed to layoutOf has an entry, because the search result is dereferenced directly; a
// new window therefore needs a line here as well as a larger kWindowCount.
std::array<WindowLayout, kWindowCount> buildLayouts() {
    return {
        menuLayout(),
        gameLayout(GameMode::TimesTable),
        gameLayout(GameMode::TwoByOne),
        gameLayout(GameMode::TwoThreeByOne),
        gameLayout(GameMode::TwoByTwo),
    };
}

}  // namespace

const WindowLayout& layoutOf(WindowId id) {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference. Being a local static, it is also ready for a caller that runs during
    // the initialisation of another file's globals.
    static const std::array<WindowLayout, kWindowCount> layouts = buildLayouts();
    const auto it = std::find_if(layouts.begin(), layouts.end(),
                                 [id](const WindowLayout& layout) { return layout.id == id; });
    return *it;
}

}  // namespace mirupot
