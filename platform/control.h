#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mirupot {

// The kinds of control a window holds; menu items are addressed separately (MenuItem).
// A Panel stands over the board and holds controls of its own; a List shows lines of text, one
// below the other.
enum class ControlKind : std::uint8_t {
    Label,
    Command,
    Image,
    Picture,
    Text,
    Line,
    Timer,
    Panel,
    List
};

// A control's name inside its window: kind plus number, as in "Label17" or "Command2".
struct Control {
    ControlKind kind;
    std::int16_t number;
    friend constexpr auto operator<=>(const Control&, const Control&) = default;
};

constexpr Control Label(int n) {
    return {ControlKind::Label, static_cast<std::int16_t>(n)};
}
constexpr Control Command(int n) {
    return {ControlKind::Command, static_cast<std::int16_t>(n)};
}
constexpr Control Image(int n) {
    return {ControlKind::Image, static_cast<std::int16_t>(n)};
}
constexpr Control Picture(int n) {
    return {ControlKind::Picture, static_cast<std::int16_t>(n)};
}
constexpr Control Text(int n) {
    return {ControlKind::Text, static_cast<std::int16_t>(n)};
}
constexpr Control LineControl(int n) {
    return {ControlKind::Line, static_cast<std::int16_t>(n)};
}
constexpr Control Timer(int n) {
    return {ControlKind::Timer, static_cast<std::int16_t>(n)};
}
constexpr Control Panel(int n) {
    return {ControlKind::Panel, static_cast<std::int16_t>(n)};
}
constexpr Control List(int n) {
    return {ControlKind::List, static_cast<std::int16_t>(n)};
}

// "Label17", "Command2", "Line1": the name a reader of the window's layout knows.
std::string controlName(Control control);

// The menu commands of the five windows (docs/glossary.md).
enum class MenuItem : std::uint8_t {
    HAJIMARI,  // 始まり, "はじめる": start a match
    MENU_END,  // "もどる": back to the menu; in Form1 "おわる": end the program
    HINT,      // Form4's drop-down "レベル", holding L1 and L2
    L1,        // level 1: the partial products shown
    L2,        // level 2: without them
    DAN,       // Form7's drop-down "だん": a row per 段 (its check item, its DAKE item), ZENBU
    DAN1,      // the 段 check items, in order: DAN1 is 1の段 (1 x 1 to 1 x 9)
    DAN2,
    DAN3,
    DAN4,
    DAN5,
    DAN6,
    DAN7,
    DAN8,
    DAN9,
    ZENBU,      // "ぜんぶ": all nine checked
    FURIKAERI,  // 振り返り, "ふりかえり": the problems each side missed in this match
    // "このだんだけ" beside each 段 check item: that 段 alone. DAN1_DAKE is 1の段だけ.
    DAN1_DAKE,
    DAN2_DAKE,
    DAN3_DAKE,
    DAN4_DAKE,
    DAN5_DAKE,
    DAN6_DAKE,
    DAN7_DAKE,
    DAN8_DAKE,
    DAN9_DAKE,
    SENSEI,     // 先生, "せんせい": in the browser, the panel that makes a lesson's link
    AITE,       // 相手, the drop-down "あいて": who plays the bear, one check item each
    TOMODACHI,  // "ともだち と": a second pupil at the same window
    OMAKASE,  // "コンピューター（おまかせ）": the computer, its strength following the pupil
    YASASHII,  // "コンピューター（やさしい）"
    FUTSUU,    // "コンピューター（ふつう）"
    TSUYOI,    // "コンピューター（つよい）"
};

// The check item of the d の段, d from 1 to 9.
constexpr MenuItem danItem(int dan) {
    return static_cast<MenuItem>(static_cast<int>(MenuItem::DAN1) + dan - 1);
}
// The 段 a check item stands for; 0 for any other item.
constexpr int danOfItem(MenuItem item) {
    const int dan = static_cast<int>(item) - static_cast<int>(MenuItem::DAN1) + 1;
    return dan >= 1 && dan <= 9 ? dan : 0;
}
// "このだんだけ" of the d の段, d from 1 to 9.
constexpr MenuItem danOnlyItem(int dan) {
    return static_cast<MenuItem>(static_cast<int>(MenuItem::DAN1_DAKE) + dan - 1);
}
// The 段 a "このだんだけ" item stands for; 0 for any other item.
constexpr int danOfOnlyItem(MenuItem item) {
    const int dan = static_cast<int>(item) - static_cast<int>(MenuItem::DAN1_DAKE) + 1;
    return dan >= 1 && dan <= 9 ? dan : 0;
}

std::string menuItemName(MenuItem item);

// A window by the number of its original name: Form1 is the menu, and each kind of match names
// its own window (Form7 the times tables, Form5 two-digit × one-digit, Form2 two- or three-digit
// × one-digit, Form4 two-digit × two-digit); the names here are those the code and the tests
// use. The program's windows are those of its layouts (windowLayouts).
enum class WindowId : std::uint8_t { Form1 = 1, Form2 = 2, Form4 = 4, Form5 = 5, Form7 = 7 };

constexpr WindowId Form(int number) {
    return static_cast<WindowId>(number);
}
constexpr int windowNumber(WindowId id) {
    return static_cast<int>(id);
}
// As many windows as a WindowId can number: a table of windows indexed by number.
inline constexpr std::size_t kWindowNumbers = 256;

std::string windowName(WindowId id);

}  // namespace mirupot
