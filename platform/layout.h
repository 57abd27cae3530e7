#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "platform/control.h"
#include "platform/picture_id.h"

namespace mirupot {

// Font names as the layouts give them; the Qt side puts installed fonts in their place.
inline constexpr std::string_view kPGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kGothic = "ＭＳ ゴシック";

struct FontSpec {
    std::string_view family;  // empty: the window's default user-interface font
    double points = 0;        // 0 with an empty family: the default size too
};

constexpr FontSpec pGothic(double points) {
    return {kPGothic, points};
}

enum class Alignment : std::uint8_t { Left, Center, Right };

// How a screen reader is told that a control changed: Polite when it has finished speaking,
// Assertive at once.
enum class Live : std::uint8_t { Off, Polite, Assertive };

// The back colour of a marked card cell, and the word a screen reader hears after its number.
inline constexpr Colour kMarkColour = colours::Red;
inline constexpr std::string_view kMarkedWord = "まる";

// One control of a window, as built before any handler runs. Places and sizes in twips from the
// client area's top-left corner, or from its panel's for a control inside one. A Line control
// runs from (left, top) to (right, bottom); a Timer has no place.
//
// A Panel starts hidden and, shown, stands above every other control: a dialog, named by its
// heading, whose controls follow it in the layout. Esc presses its button.
struct ControlSpec {
    Control control;
    int left = 0, top = 0, width = 0, height = 0;
    std::string_view text{};  // caption of a Label or CommandButton, text of a TextBox
    FontSpec font{};
    std::optional<Colour> back{};  // nullopt: the window's back colour
    std::optional<Colour> fore{};  // nullopt: window text (controls do not take the window's)
    Alignment alignment = Alignment::Left;
    bool border = false;
    bool transparent = false;  // labels only: the window shows between the letters
    PictureId picture = PictureId::None;
    // What a screen reader calls the control ("くまの カード 17"); empty where its own text says
    // enough or it is never seen.
    std::string_view accessibleName{};
    char key = 0;  // the keyboard key ('0' to '9') that clicks the button; 0: none
    // The panel the control stands on; nullopt: the client area.
    std::optional<Control> inside{};
    // A label that titles its panel.
    bool heading = false;
    // A list whose lines can be chosen (click, tap, Enter). Its text stands in it while it has
    // no lines.
    bool choosable = false;
    // A card cell: kMarkColour as its back colour marks it.
    bool markable = false;
    // A CommandButton whose press prints the window's print document (setPrintDocument). It is
    // never the button that Esc presses on its panel.
    bool prints = false;
    Live live = Live::Off;
    // A live label shows as one sentence after whichever of these is shown (the winner's animal
    // before "の　かちです！"); Control{} is none.
    std::array<Control, 2> readAfter{};
    // Hidden until the game shows it (a Panel always is).
    bool hidden = false;

    // True when this back colour marks the control.
    constexpr bool markedBy(Colour colour) const { return markable && colour == kMarkColour; }

    // For a Line control.
    constexpr int x1() const { return left; }
    constexpr int y1() const { return top; }
    constexpr int x2() const { return left + width; }
    constexpr int y2() const { return top + height; }
};

// In a drop-down, an item shows on a row of its own, or beside an item of the same drop-down.
// Choosing a check item leaves its drop-down open for the next one, unless it is exclusive;
// choosing any other item closes it.
struct MenuSpec {
    MenuItem item;
    std::string_view caption;
    std::optional<MenuItem> parent;  // the drop-down it belongs to; nullopt: on the bar itself
    bool checkable = false;          // shows a check mark, which the game sets
    // One of the drop-down's exclusive check items: the game checks one of them at a time.
    bool exclusive = false;
    std::optional<MenuItem> beside{};  // shown after that item, on its row
    // What a screen reader calls it, where its caption alone does not tell it from its
    // neighbours; empty: its caption.
    std::string_view accessibleName{};
    // Only the browser's page has it, and opens a panel of its own with it (no window's event).
    bool pageOnly = false;
};

struct WindowLayout {
    WindowId id;
    std::string_view caption;   // title bar
    int left = 0, top = 0;      // client area's top-left on the screen, twips
    int width = 0, height = 0;  // client area, twips
    Colour back;
    Colour fore;
    std::vector<ControlSpec> controls;
    std::vector<MenuSpec> menus;
    // Where the focus goes when the window opens; nullopt: its first button.
    std::optional<MenuItem> firstFocus{};

    const ControlSpec* find(Control control) const;
    // The control a key clicks; nullptr when none does.
    const ControlSpec* findKey(char key) const;
};

// Defined with the game, whose data the layouts are: every window of the program, the menu
// first, and the layout of one of them.
std::span<const WindowLayout> windowLayouts();
const WindowLayout& layoutOf(WindowId id);

}  // namespace mirupot
