/*
 * Pins down the layout data of the menu window and the five game windows: places, sizes, colours,
 * fonts, texts, pictures, menus and screen reader names. The tests read layoutOf(window) and
 * mostly reach a control through control(), which turns a missing one into a test failure instead
 * of a null pointer. What the game windows share is checked in a loop over kGameWindows, and what
 * differs stands in tables of cases. The artwork test also opens files in the source tree, so that
 * tree must be present when the tests run.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "match/review_controls.h"
#include "platform/layout.h"

namespace mirupot {
namespace {

constexpr WindowId kForm8 = Form(8);
// The game windows and the menu window Form1. A new window has to be added here, or the loops over
// all windows pass it by.
constexpr std::array kAllWindows{WindowId::Form1, WindowId::Form7, WindowId::Form5,
                                 WindowId::Form2, WindowId::Form4, kForm8};
// The windows with cards, digit buttons and a look back. Form1 has none of these, so it must stay
// out of this list.
constexpr std::array kGameWindows{WindowId::Form7, WindowId::Form5, WindowId::Form2,
                                  WindowId::Form4, kForm8};

// Repeats a whole piece of text, which std::string(count, char) can't do for a full-width blank of
// several bytes. Zero times gives an empty string.
std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Looks the control up and always returns something to read, so a test can go on and report its
// other findings after a missing control has been marked as a failure.
const ControlSpec& control(WindowId window, Control which) {
    const ControlSpec* spec = layoutOf(window).find(which);
    if (spec == nullptr) {
        ADD_FAILURE() << windowName(window) << " has no " << controlName(which);
        // Static because a reference to it is returned. Its default values will usually fail the
        // caller's checks too, after the message that names the real cause.
        static const ControlSpec missing{};
        return missing;
    }
    return *spec;
}

// Left and top in layout units, counted from the window's corner, or from the panel's for a
// control inside the look back.
struct Place {
    int left, top;
};

// Compares all four numbers exactly and names the window and control in each failure, which the
// loops and tables calling it depend on to tell their cases apart.
void expectPlace(WindowId window, Control which, Place place, int width, int height) {
    const ControlSpec& spec = control(window, which);
    SCOPED_TRACE(windowName(window) + " " + controlName(which));
    EXPECT_EQ(spec.left, place.left);
    EXPECT_EQ(spec.top, place.top);
    EXPECT_EQ(spec.width, width);
    EXPECT_EQ(spec.height, height);
}

TEST(Layouts, EveryWindowHasTheSameClientAreaAndTheGameWindowsStandLower) {
    struct Case {
        WindowId window;
        int top;
        Colour back;
    };
    for (const Case& c :
         {Case{WindowId::Form1, 1020, colours::LightGreen},
          Case{WindowId::Form7, 1290, colours::White}, Case{WindowId::Form5, 1290, colours::White},
          Case{WindowId::Form2, 1290, colours::White}, Case{WindowId::Form4, 1290, colours::White},
          Case{kForm8, 1290, colours::White}}) {
        const WindowLayout& layout = layoutOf(c.window);
        SCOPED_TRACE(windowName(c.window));
        // Catches a lookup that hands back another window's layout, which the measures shared by
        // all six would not show.
        EXPECT_EQ(layout.id, c.window);
        EXPECT_EQ(layout.left, 60);
        EXPECT_EQ(layout.top, c.top);
        EXPECT_EQ(layout.width, 9480);
        EXPECT_EQ(layout.height, 5430);
        // Comparing the names makes a failure print a colour's name.
        EXPECT_EQ(colourName(layout.back), colourName(c.back));
        EXPECT_EQ(colourName(layout.fore), colourName(colours::Green));
    }
}

TEST(Layouts, TitleBarCaptionsCentreTheirTextWithCountedBlanks) {
    const std::string fullWidth = "　";
    // The blanks are the same for each written mode: 17 full-width ones before the mode, two after
    // it, one after the title, then 15 plain ones. Only the mode's own text changes.
    const auto columnCaption = [&](std::string_view mode) {
        return repeat(fullWidth, 17) + std::string(mode) + repeat(fullWidth, 2) + "MIRUPOT" +
               fullWidth + std::string(15, ' ');
    };
    EXPECT_EQ(layoutOf(WindowId::Form1).caption, "   VER1.0");
    EXPECT_EQ(layoutOf(WindowId::Form7).caption,
              repeat(fullWidth, 20) + "  MIRUPOT" + std::string(31, ' '));
    EXPECT_EQ(layoutOf(WindowId::Form5).caption, columnCaption("２位数　×　１位数"));
    EXPECT_EQ(layoutOf(WindowId::Form2).caption, columnCaption("２，３位数　×　１位数"));
    // The second 2 here is a plain digit while the first is full-width. The comparison is byte by
    // byte, so evening them out in one place alone fails.
    EXPECT_EQ(layoutOf(WindowId::Form4).caption, columnCaption("２位数　×　2位数"));
    EXPECT_EQ(layoutOf(kForm8).caption, columnCaption("３位数　×　２位数"));
}

TEST(Layouts, CardCellsFormTwoBorderedFourByFourGrids) {
    for (WindowId window : kGameWindows) {
        // Five-digit numbers take a smaller face to fit their cells.
        const double points = window == WindowId::Form7 ? 15.75 : window == kForm8 ? 10.5 : 12;
        for (int k = 1; k <= 32; ++k) {
            // Labels 1 to 16 fill the left card and 17 to 32 the right one, row by row. Label 22
            // gives cell 5, which is column 1 of row 1, so it stands at 5880 + 600 = 6480 and 240
            // + 600 = 840.
            const int cell = (k - 1) % 16;
            const int cardLeft = k <= 16 ? 360 : 5880;
            // Cells are 615 wide but 600 apart, so neighbours overlap by 15 and their borders meet
            // without a gap.
            expectPlace(window, Label(k), {cardLeft + 600 * (cell % 4), 240 + 600 * (cell / 4)},
                        615, 615);
            const ControlSpec& spec = control(window, Label(k));
            SCOPED_TRACE(windowName(window) + " " + controlName(Label(k)));
            EXPECT_TRUE(spec.border);
            EXPECT_FALSE(spec.transparent);
            EXPECT_EQ(spec.alignment, Alignment::Center);
            EXPECT_EQ(spec.font.family, kPGothic);
            EXPECT_EQ(spec.font.points, points);
            EXPECT_EQ(spec.fore, colours::WindowText);
            EXPECT_EQ(spec.back, colours::LightGreen);
            // The layout leaves every cell blank; the numbers on the cards are not part of it.
            EXPECT_EQ(spec.text, "");
        }
    }
}

TEST(Layouts, DigitButtonsShowFullWidthDigitsInTwoRows) {
    const std::array<std::string_view, 10> digits{"０", "１", "２", "３", "４",
                                                  "５", "６", "７", "８", "９"};
    for (WindowId window : kGameWindows) {
        for (int d = 0; d <= 9; ++d) {
            // Digit d sits on Command(d + 2), so 0 is Command(2) and 9 is Command(11). Digits 0 to
            // 4 form the upper row and 5 to 9 the lower: 7 stands in column 2, at 5280 + 1200 =
            // 6480 and 3480.
            expectPlace(window, Command(d + 2), {5280 + 600 * (d % 5), d < 5 ? 2880 : 3480}, 615,
                        615);
            const ControlSpec& spec = control(window, Command(d + 2));
            SCOPED_TRACE(windowName(window) + " digit " + std::to_string(d));
            EXPECT_EQ(spec.text, digits[static_cast<std::size_t>(d)]);
            EXPECT_EQ(spec.font.points, 20.25);
            // The button for 2 alone has the other typeface; a loop that sets one family for all
            // ten buttons would fail here.
            EXPECT_EQ(spec.font.family, d == 2 ? kGothic : kPGothic);
        }
    }
}

TEST(Layouts, SharedControlsStandWhereEachWindowPutsThem) {
    // One size serves all the windows, while each has its own place. The places are filled in by
    // position, in the order Form5, Form2, Form4, Form7, so a swapped pair compiles and shows up
    // only as a failed place.
    struct Case {
        Control control;
        int width, height;
        Place form5, form2, form4, form7;
    };
    // Form8 puts each where Form4 does.
    const std::vector<Case> cases{
        {Image(5), 1065, 1170, {2880, 240}, {2880, 240}, {2880, 240}, {3000, 240}},
        {Image(6), 960, 930, {4680, 360}, {4560, 240}, {4560, 360}, {4680, 360}},
        {Image(1), 480, 480, {3240, 1440}, {3240, 1440}, {3240, 1440}, {3240, 1440}},
        {Image(2), 480, 480, {5040, 1440}, {5040, 1440}, {5040, 1440}, {4920, 1440}},
        {Text(6), 375, 270, {4080, 1560}, {4080, 1560}, {4080, 1560}, {4200, 1560}},
        {Image(9), 1065, 1170, {2760, 2640}, {2640, 2640}, {2880, 2520}, {3240, 2640}},
        {Image(10), 960, 930, {2760, 2760}, {2760, 2760}, {2880, 2640}, {3360, 2760}},
        {Label(37), 5415, 975, {3720, 3000}, {3720, 3000}, {3840, 2880}, {4320, 3000}},
        {Image(7), 480, 480, {3120, 4320}, {3120, 4320}, {3120, 4320}, {3120, 4320}},
        {Image(8), 480, 480, {3720, 4320}, {3720, 4320}, {3720, 4320}, {3720, 4320}},
        {Picture(1), 495, 495, {4800, 4440}, {4800, 4440}, {4800, 4440}, {4680, 4200}},
        {Text(5), 3735, 285, {5400, 4560}, {5400, 4560}, {5400, 4560}, {5280, 4320}},
        {Picture(2), 495, 375, {120, 6480}, {120, 6480}, {120, 6480}, {120, 6480}},
        {Picture(3), 495, 495, {840, 6480}, {840, 6480}, {840, 6480}, {840, 6480}},
        {Picture(4), 615, 735, {2040, 6480}, {2040, 6480}, {2040, 6480}, {2040, 6480}},
    };
    for (const Case& c : cases) {
        expectPlace(WindowId::Form5, c.control, c.form5, c.width, c.height);
        expectPlace(WindowId::Form2, c.control, c.form2, c.width, c.height);
        expectPlace(WindowId::Form4, c.control, c.form4, c.width, c.height);
        expectPlace(WindowId::Form7, c.control, c.form7, c.width, c.height);
        expectPlace(kForm8, c.control, c.form4, c.width, c.height);
    }
}

TEST(Layouts, SharedControlsLookAlikeInEveryGameWindow) {
    for (WindowId window : kGameWindows) {
        SCOPED_TRACE(windowName(window));
        // The text begins with の because it reads on from the rabbit or bear of Image(9) or
        // Image(10), which stands at its left.
        const ControlSpec& wins = control(window, Label(37));
        EXPECT_EQ(wins.text, "の　かちです！");
        EXPECT_TRUE(wins.transparent);
        EXPECT_EQ(wins.font.points, 36);

        // The stars are the text the layout starts with. Form7 alone sets the counter to the
        // right; the others centre it.
        const ControlSpec& counter = control(window, Text(6));
        EXPECT_EQ(counter.text, "*****");
        EXPECT_EQ(counter.alignment,
                  window == WindowId::Form7 ? Alignment::Right : Alignment::Center);

        const ControlSpec& message = control(window, Text(5));
        EXPECT_EQ(message.back, colours::Cyan);
        EXPECT_FALSE(message.border);
        // Only the start of the message and the title within it are fixed, so the rest of the
        // greeting may change without touching this test.
        EXPECT_TRUE(message.text.starts_with("      M"));
        EXPECT_NE(message.text.find("MIRUPOT"), std::string_view::npos);

        const ControlSpec& face = control(window, Picture(1));
        EXPECT_EQ(face.back, colours::White);
        EXPECT_FALSE(face.border);
        // These three hold faces without showing them. Their top is 6480 and the client area ends
        // at 5430, so they lie below what can be seen.
        for (int store : {2, 3, 4}) {
            const ControlSpec& spec = control(window, Picture(store));
            EXPECT_EQ(spec.back, colours::Green);
            EXPECT_FALSE(spec.border);
            EXPECT_GE(spec.top, layoutOf(window).height) << "store Picture" << store << " seen";
        }
        // Each game window must bring its own timer, even though a timer has no place or look to
        // check.
        EXPECT_NE(layoutOf(window).find(Timer(1)), nullptr);
    }
}

TEST(Layouts, PicturesMatchTheirControls) {
    struct Case {
        WindowId window;
        Control control;
        PictureId picture;
    };
    // Pictures that don't recur in every game window: the menu's face and the equals sign, which
    // belongs to the times table line alone.
    std::vector<Case> cases{{WindowId::Form1, Picture(1), PictureId::SmilingFace},
                            {WindowId::Form7, Image(4), PictureId::EqualsSign}};
    for (WindowId window : kGameWindows) {
        // Several controls may show one picture: Picture(1) and the store Picture(4) both hold the
        // smiling face, and each animal appears once by its card and once by the win text.
        const std::vector<Case> shared{
            {window, Picture(1), PictureId::SmilingFace},
            {window, Picture(2), PictureId::LaughingFace},
            {window, Picture(3), PictureId::PlainFace},
            {window, Picture(4), PictureId::SmilingFace},
            {window, Image(1), PictureId::ArrowLeft},
            {window, Image(2), PictureId::ArrowRight},
            {window, Image(3), PictureId::MultiplicationSign},
            {window, Image(5), PictureId::Rabbit},
            {window, Image(9), PictureId::Rabbit},
            {window, Image(6), PictureId::Bear},
            {window, Image(10), PictureId::Bear},
            {window, Image(7), PictureId::RedCircleMark},
            {window, Image(8), PictureId::RedCircleMark},
        };
        cases.insert(cases.end(), shared.begin(), shared.end());
    }
    for (const Case& c : cases) {
        EXPECT_EQ(control(c.window, c.control).picture, c.picture)
            << windowName(c.window) << " " << controlName(c.control);
    }
}

// Every picture the windows show, and the program's icon, is drawn: a missing file would leave an
// empty control on the board.
TEST(Layouts, EveryPictureShownHasItsArtwork) {
    // MIRUPOT_SOURCE_DIR has to be defined by the build as a string, since it is turned into a
    // path here.
    const std::filesystem::path pictures =
        std::filesystem::path(MIRUPOT_SOURCE_DIR) / "assets" / "pictures";
    // A set, so a picture used in several windows is opened only once below.
    std::set<PictureId> shown;
    for (WindowId window : kAllWindows) {
        for (const ControlSpec& spec : layoutOf(window).controls) {
            if (spec.picture != PictureId::None) shown.insert(spec.picture);
        }
    }
    const std::set<PictureId> board{PictureId::SmilingFace, PictureId::LaughingFace,
                                    PictureId::PlainFace,   PictureId::ArrowLeft,
                                    PictureId::ArrowRight,  PictureId::MultiplicationSign,
                                    PictureId::EqualsSign,  PictureId::RedCircleMark,
                                    PictureId::Rabbit,      PictureId::Bear};
    // Holds in both directions: a new picture in a layout fails, and so does one of the ten that
    // no window uses any longer.
    EXPECT_TRUE(shown == board) << "the windows show other pictures than the board's ten";
    // Added after the comparison, because the icon is not among the board's ten pictures but still
    // needs its file.
    shown.insert(PictureId::ProgramIcon);
    for (const PictureId picture : shown) {
        const std::filesystem::path file = pictures / std::string(pictureFileName(picture));
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        // Ends the test at the first file that can't be opened; the trace above names it.
        ASSERT_TRUE(in) << "no artwork";
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // Looks for the opening tag anywhere in the text. The picture is not parsed, so this tells
        // an SVG from another kind of file and nothing more.
        EXPECT_NE(text.find("<svg"), std::string::npos) << "not an SVG picture";
    }
}

TEST(Layouts, NoControlIsDeclaredTwiceInAWindow) {
    for (WindowId window : kAllWindows) {
        // A new set for each window, as the same control may well appear in several windows.
        // Within one window a second entry would be ambiguous, because find() returns a single
        // spec for a control.
        std::set<Control> seen;
        for (const ControlSpec& spec : layoutOf(window).controls) {
            EXPECT_TRUE(seen.insert(spec.control).second)
                << windowName(window) << " " << controlName(spec.control);
        }
    }
}

// The look back stands over everything a pupil answers with, holds its own controls inside its
// frame (after itself, as the builders nest them), is titled by one heading and names its lists.
TEST(Layouts, TheLookBackPanelCoversTheBoardsButtonsAndHoldsItsOwnControls) {
    for (const WindowId window : kGameWindows) {
        SCOPED_TRACE(windowName(window));
        const WindowLayout& layout = layoutOf(window);
        const ControlSpec& panel = control(window, kReviewPanel);
        // Compares a control and the panel in window coordinates, so it is meant for controls that
        // are not inside the panel. Touching edges count as covered.
        const auto covers = [&](const ControlSpec& spec) {
            return spec.left >= panel.left && spec.top >= panel.top &&
                   spec.left + spec.width <= panel.left + panel.width &&
                   spec.top + spec.height <= panel.top + panel.height;
        };
        // Turns true when the loop reaches the panel, so the order of the entries in the layout is
        // itself under test.
        bool afterPanel = false;
        std::vector<std::string> headings;
        for (const ControlSpec& spec : layout.controls) {
            if (spec.control == kReviewPanel) afterPanel = true;
            const ControlKind kind = spec.control.kind;
            // Only buttons and text boxes that stand directly in the window must be covered.
            // Cards, pictures and labels may remain visible beside the panel.
            if (!spec.inside && (kind == ControlKind::Command || kind == ControlKind::Text)) {
                EXPECT_TRUE(covers(spec)) << controlName(spec.control) << " beside the panel";
            }
            // A control with no container is unequal to the panel as well, so the checks below see
            // the panel's own controls alone.
            if (spec.inside != kReviewPanel) continue;
            EXPECT_TRUE(afterPanel) << controlName(spec.control) << " before its panel";
            // Places inside the panel count from its corner. They are therefore held against 0 and
            // the panel's width and height, not against its left and top as in covers.
            EXPECT_TRUE(spec.left >= 0 && spec.top >= 0 && spec.left + spec.width <= panel.width &&
                        spec.top + spec.height <= panel.height)
                << controlName(spec.control) << " outside its panel";
            if (spec.heading) headings.emplace_back(spec.text);
        }
        // Comparing the whole list demands exactly one heading as well as its wording.
        EXPECT_EQ(headings, std::vector<std::string>{"ふりかえり"});
        EXPECT_EQ(control(window, kReviewClose).text, "とじる");

        const ControlSpec& left = control(window, reviewList(Side::Left));
        const ControlSpec& right = control(window, reviewList(Side::Right));
        EXPECT_EQ(left.accessibleName, "うさぎが まちがえた もんだい");
        EXPECT_EQ(right.accessibleName, "くまが まちがえた もんだい");
        // Strictly less, so a gap remains between the two lists.
        EXPECT_LT(left.left + left.width, right.left);
        // Each list is checked with the animal it belongs to: the picture must end above the list
        // and stay within its width, so it is plain whose mistakes are listed.
        for (const auto& [list, animal, picture] :
             {std::tuple{left, kReviewRabbit, PictureId::Rabbit},
              std::tuple{right, kReviewBear, PictureId::Bear}}) {
            const ControlSpec& above = control(window, animal);
            EXPECT_EQ(above.picture, picture);
            EXPECT_LE(above.top + above.height, list.top);
            EXPECT_TRUE(above.left >= list.left &&
                        above.left + above.width <= list.left + list.width);
            // The text the layout gives a list says that everything was right, so that is what
            // stands there until something else is put in.
            EXPECT_EQ(list.text, "ぜんぶ せいかい！");
            // Only the times tables chant a problem again.
            EXPECT_EQ(list.choosable, window == WindowId::Form7);
        }
    }
}

// Every front end gives a screen reader these names, so they travel with the layouts.
TEST(Layouts, ScreenReaderNamesTravelWithTheControls) {
    const std::array<std::string, 10> fullWidthDigits{"０", "１", "２", "３", "４",
                                                      "５", "６", "７", "８", "９"};
    for (const WindowId window : kGameWindows) {
        SCOPED_TRACE(windowName(window));
        for (int number = 1; number <= 32; ++number) {
            // The numbers run on across both cards and do not start again: the bear's first cell
            // is card 17, not card 1.
            const std::string animal = number <= 16 ? "うさぎ" : "くま";
            EXPECT_EQ(control(window, Label(number)).accessibleName,
                      animal + "の カード " + std::to_string(number));
        }
        for (int digit = 0; digit <= 9; ++digit) {
            // The name uses the same full-width digit that the button shows, so what is heard
            // agrees with what is seen.
            EXPECT_EQ(control(window, Command(digit + 2)).accessibleName,
                      "すうじ " + fullWidthDigits[static_cast<std::size_t>(digit)]);
        }
        EXPECT_EQ(control(window, Text(5)).accessibleName, "メッセージ");
        // The win text and the hidden face stores are heard by their own text, or not at all.
        EXPECT_EQ(control(window, Label(37)).accessibleName, "");
        EXPECT_EQ(control(window, Picture(2)).accessibleName, "");
    }
    // The same label is another place in another written problem.
    EXPECT_EQ(control(WindowId::Form5, Label(39)).accessibleName, "かける かず");
    EXPECT_EQ(control(WindowId::Form4, Label(39)).accessibleName, "かける かず 十のくらい");
    EXPECT_EQ(control(WindowId::Form2, Label(35)).accessibleName, "こたえ 十のくらい");
    EXPECT_EQ(control(WindowId::Form7, Label(35)).accessibleName, "こたえ はじめの すうじ");
    // The menu window's controls carry no separate name. A name added to any of them must be
    // entered here on purpose.
    for (const ControlSpec& spec : layoutOf(WindowId::Form1).controls)
        EXPECT_EQ(spec.accessibleName, "") << controlName(spec.control);
}

TEST(Layouts, MenuBarsOfferTheirCommandsFromLeftToRight) {
    // Holds the fields of a menu entry that the test compares. The defaults describe a plain
    // command, so a row spells out only what sets it apart.
    struct Item {
        MenuItem item;
        std::string_view caption;
        std::optional<MenuItem> parent;
        bool checkable = false;
        bool exclusive = false;
        std::optional<MenuItem> beside{};
        std::string_view accessibleName{};
        bool pageOnly = false;
    };
    // The captions are compared exactly, brackets included: the first opens with a plain bracket
    // and closes with a full-width one, while the second has two full-width ones.
    const std::vector<Item> gameMenus{{MenuItem::HAJIMARI, "はじめる(&H）", std::nullopt},
                                      {MenuItem::MENU_END, "もどる（&M）", std::nullopt}};
    // A copy, so that the entries added here stay out of gameMenus, which the other menu lists
    // also start from.
    std::vector<Item> levelMenus = gameMenus;
    // A parent stands before its entries, and the order of the list is the order expected in the
    // layout.
    levelMenus.push_back({MenuItem::HINT, "レベル(&L)", std::nullopt});
    // The levels are one check at a time.
    levelMenus.push_back({MenuItem::L1, "レベル１・・ヒントをつける", MenuItem::HINT, true, true});
    levelMenus.push_back(
        {MenuItem::L2, "レベル２・・ヒントを無しにする", MenuItem::HINT, true, true});
    std::vector<Item> danMenus = gameMenus;
    danMenus.push_back({MenuItem::DAN, "だん(&D)", std::nullopt});
    // Each 段 a row: its check item, "このだんだけ" beside it, named for its 段.
    const auto danRow = [&](MenuItem check, std::string_view caption, MenuItem only,
                            std::string_view onlyName) {
        // The check item comes first because the entry after it names it as the one it stands
        // beside. These checks are not exclusive, so several rows can be ticked at once, unlike
        // the levels.
        danMenus.push_back({check, caption, MenuItem::DAN, true});
        // All nine of these show the same words, so each needs a spoken name that adds its row.
        danMenus.push_back({only, "このだんだけ", MenuItem::DAN, false, false, check, onlyName});
    };
    danRow(MenuItem::DAN1, "１のだん", MenuItem::DAN1_DAKE, "このだんだけ １のだん");
    danRow(MenuItem::DAN2, "２のだん", MenuItem::DAN2_DAKE, "このだんだけ ２のだん");
    danRow(MenuItem::DAN3, "３のだん", MenuItem::DAN3_DAKE, "このだんだけ ３のだん");
    danRow(MenuItem::DAN4, "４のだん", MenuItem::DAN4_DAKE, "このだんだけ ４のだん");
    danRow(MenuItem::DAN5, "５のだん", MenuItem::DAN5_DAKE, "このだんだけ ５のだん");
    danRow(MenuItem::DAN6, "６のだん", MenuItem::DAN6_DAKE, "このだんだけ ６のだん");
    danRow(MenuItem::DAN7, "７のだん", MenuItem::DAN7_DAKE, "このだんだけ ７のだん");
    danRow(MenuItem::DAN8, "８のだん", MenuItem::DAN8_DAKE, "このだんだけ ８のだん");
    danRow(MenuItem::DAN9, "９のだん", MenuItem::DAN9_DAKE, "このだんだけ ９のだん");
    // A plain command without a check mark of its own, though it stands among the checkable rows.
    danMenus.push_back({MenuItem::ZENBU, "ぜんぶ", MenuItem::DAN});
    // Who plays the bear, then the look back over the match, last in every game window.
    const std::vector<Item> lastMenus{
        {MenuItem::AITE, "あいて(&A)", std::nullopt},
        {MenuItem::TOMODACHI, "ともだち と", MenuItem::AITE, true, true},
        {MenuItem::OMAKASE, "コンピューター（おまかせ）", MenuItem::AITE, true, true},
        {MenuItem::YASASHII, "コンピューター（やさしい）", MenuItem::AITE, true, true},
        {MenuItem::FUTSUU, "コンピューター（ふつう）", MenuItem::AITE, true, true},
        {MenuItem::TSUYOI, "コンピューター（つよい）", MenuItem::AITE, true, true},
        {MenuItem::FURIKAERI, "ふりかえり(&F)", std::nullopt},
    };
    std::vector<Item> reviewMenus = gameMenus;
    // Appended after each list has its own entries, which keeps the opponent and look back menus
    // last in all three.
    for (std::vector<Item>* menus : {&reviewMenus, &levelMenus, &danMenus})
        menus->insert(menus->end(), lastMenus.begin(), lastMenus.end());

    const auto expectMenus = [](WindowId window, const std::vector<Item>& expected) {
        SCOPED_TRACE(windowName(window));
        const std::vector<MenuSpec>& menus = layoutOf(window).menus;
        // Stops here when the counts differ, as the loop reads both lists by the same index.
        ASSERT_EQ(menus.size(), expected.size());
        for (std::size_t i = 0; i < menus.size(); ++i) {
            // Failures on the flags name the item, because those values alone would not tell which
            // entry is wrong.
            EXPECT_EQ(menuItemName(menus[i].item), menuItemName(expected[i].item));
            EXPECT_EQ(menus[i].caption, expected[i].caption);
            EXPECT_EQ(menus[i].parent, expected[i].parent);
            EXPECT_EQ(menus[i].checkable, expected[i].checkable) << menuItemName(menus[i].item);
            EXPECT_EQ(menus[i].exclusive, expected[i].exclusive) << menuItemName(menus[i].item);
            EXPECT_EQ(menus[i].beside, expected[i].beside) << menuItemName(menus[i].item);
            EXPECT_EQ(menus[i].accessibleName, expected[i].accessibleName);
            EXPECT_EQ(menus[i].pageOnly, expected[i].pageOnly) << menuItemName(menus[i].item);
        }
    };
    // The browser's page alone has せんせい, the panel that makes a lesson's link.
    expectMenus(
        WindowId::Form1,
        {{MenuItem::MENU_END, "おわる（&X）", std::nullopt},
         {MenuItem::SENSEI, "せんせい(&T)", std::nullopt, false, false, std::nullopt, {}, true}});
    // The times tables choose their rows. The two modes with a one-digit multiplier have neither
    // rows nor levels, and the two with a two-digit multiplier offer the hint levels.
    expectMenus(WindowId::Form7, danMenus);
    expectMenus(WindowId::Form5, reviewMenus);
    expectMenus(WindowId::Form2, reviewMenus);
    expectMenus(WindowId::Form4, levelMenus);
    expectMenus(kForm8, levelMenus);
}

TEST(Layouts, MenuWindowShowsTitleAndAButtonForEachKindOfMatch) {
    // The title and the heading are checked singly because they share neither colour nor size with
    // the buttons.
    const ControlSpec& title = control(WindowId::Form1, Label(3));
    EXPECT_EQ(title.text, "MIRUPOT");
    EXPECT_EQ(title.font.points, 21.75);
    EXPECT_EQ(title.back, colours::LightGreen);
    const ControlSpec& menu = control(WindowId::Form1, Label(2));
    EXPECT_EQ(menu.text, "メニュー");
    EXPECT_EQ(menu.fore, colours::Blue);

    struct Case {
        Control control;
        Place place;
        std::string_view caption;
        double points;
    };
    // The fifth button's left edge is halfway between the two columns: (1320 + 4440) / 2 = 2880.
    // All five are 3015 wide, so it is centred beneath them.
    for (const Case& c : {Case{Command(6), {1320, 2160}, "かけ算　九九", 20.25},
                          Case{Command(14), {4440, 2160}, "　　２位数×１位数", 15.75},
                          Case{Command(9), {1320, 2880}, "２，３位数×１位数", 15.75},
                          Case{Command(10), {4440, 2880}, "　　２位数×２位数", 15.75},
                          // The fifth stands centred beneath the four.
                          Case{Command(11), {2880, 3600}, "３位数×２位数", 15.75}}) {
        expectPlace(WindowId::Form1, c.control, c.place, 3015, 615);
        const ControlSpec& spec = control(WindowId::Form1, c.control);
        EXPECT_EQ(spec.text, c.caption);
        // The times tables' button has a larger face than the other four, whose captions are
        // longer.
        EXPECT_EQ(spec.font.points, c.points);
    }
    EXPECT_EQ(layoutOf(WindowId::Form1).find(Label(1)), nullptr) << "the menu has no cards";
}

TEST(Layouts, RulesRunFromRightToLeft) {
    // In every row x1 is greater than x2 and both ends have the same height. Swapping the ends
    // would draw the same rule but fails this test.
    struct Case {
        WindowId window;
        Control line;
        int x1, y1, x2, y2;
    };
    // Windows with partial products have two rules, one above the partial products at 3960 and one
    // above the answer at 4920. Form5 and Form2 have one, above the answer at 4560.
    for (const Case& c : {Case{WindowId::Form5, LineControl(1), 2760, 4440, 480, 4440},
                          Case{WindowId::Form2, LineControl(1), 2760, 4440, 480, 4440},
                          Case{WindowId::Form4, LineControl(1), 2880, 3840, 600, 3840},
                          Case{WindowId::Form4, LineControl(2), 2880, 4800, 600, 4800},
                          Case{kForm8, LineControl(1), 3000, 3840, 480, 3840},
                          Case{kForm8, LineControl(2), 3000, 4800, 480, 4800}}) {
        const ControlSpec& spec = control(c.window, c.line);
        SCOPED_TRACE(windowName(c.window) + " " + controlName(c.line));
        EXPECT_EQ(spec.x1(), c.x1);
        EXPECT_EQ(spec.y1(), c.y1);
        EXPECT_EQ(spec.x2(), c.x2);
        EXPECT_EQ(spec.y2(), c.y2);
    }
    // Form7 writes its problem in one line and needs no rule, and Form5 has no partial products
    // that would call for a second.
    EXPECT_EQ(layoutOf(WindowId::Form7).find(LineControl(1)), nullptr);
    EXPECT_EQ(layoutOf(WindowId::Form5).find(LineControl(2)), nullptr);
}

TEST(Layouts, ColumnProblemAreaWritesBigTransparentDigits) {
    struct Case {
        Control control;
        Place place;
    };
    // The label numbers don't follow the places. The answer reads 40, 41, 35, 36 from thousands to
    // ones, in steps of 600 from 240 to 2040, so a loop over rising numbers would mix up the
    // digits.
    const std::vector<Case> cases{
        {Label(38), {840, 3000}},  {Label(33), {1440, 3000}}, {Label(34), {2040, 3000}},
        {Label(39), {1800, 3720}}, {Label(40), {240, 4560}},  {Label(41), {840, 4560}},
        {Label(35), {1440, 4560}}, {Label(36), {2040, 4560}},
    };
    // Both windows use one arrangement, so Form5 has a label for the hundreds although its
    // multiplicands have two digits.
    for (WindowId window : {WindowId::Form5, WindowId::Form2}) {
        for (const Case& c : cases) {
            expectPlace(window, c.control, c.place, 615, 615);
            const ControlSpec& spec = control(window, c.control);
            EXPECT_TRUE(spec.transparent);
            EXPECT_EQ(spec.font.points, 36);
            // Black and the system's window text colour are different constants even where they
            // look the same, and Label(33) is the one with the fixed black.
            EXPECT_EQ(spec.fore, c.control == Label(33) ? colours::Black : colours::WindowText)
                << controlName(c.control);
        }
        expectPlace(window, Image(3), {1200, 3840}, 480, 480);
        // Labels 42 to 48 hold the multiplier's ones and the partial products in Form4, and must
        // not turn up where the multiplier has one digit.
        for (int n = 42; n <= 48; ++n) {
            EXPECT_EQ(layoutOf(window).find(Label(n)), nullptr)
                << windowName(window) << " has " << controlName(Label(n));
        }
    }
}

TEST(Layouts, TwoByTwoProblemAreaHoldsMultiplierTensAndPartialProducts) {
    struct Case {
        Control control;
        Place place;
        // Width and height in one, as every cell in this area is square.
        int size;
        double points;
    };
    // The second row of partial products is shifted one column to the left: its ones, Label(48),
    // stand at 1560 beneath the tens of the first row, Label(44).
    const std::vector<Case> cases{
        {Label(38), {960, 2760}, 495, 27.75},  {Label(33), {1440, 2760}, 495, 27.75},
        {Label(34), {1920, 2760}, 495, 27.75}, {Label(39), {1440, 3240}, 495, 27.75},
        {Label(42), {1920, 3240}, 495, 27.75}, {Label(43), {1080, 3960}, 375, 0},
        {Label(44), {1560, 3960}, 375, 0},     {Label(45), {2040, 3960}, 375, 0},
        {Label(46), {720, 4320}, 375, 0},      {Label(47), {1080, 4320}, 375, 0},
        {Label(48), {1560, 4320}, 375, 0},     {Label(40), {480, 4920}, 495, 27.75},
        {Label(41), {960, 4920}, 495, 27.75},  {Label(35), {1440, 4920}, 495, 27.75},
        {Label(36), {1920, 4920}, 495, 27.75},
    };
    for (const Case& c : cases) {
        expectPlace(WindowId::Form4, c.control, c.place, c.size, c.size);
        const ControlSpec& spec = control(WindowId::Form4, c.control);
        EXPECT_TRUE(spec.transparent) << controlName(c.control);
        EXPECT_EQ(spec.font.points, c.points) << controlName(c.control);
        // Zero points go together with an empty family: the layout names no font for these cells.
        // Setting one of the two without the other fails here.
        if (c.points == 0) {
            EXPECT_EQ(spec.font.family, "") << controlName(c.control);
        }
    }
    EXPECT_EQ(control(WindowId::Form4, Label(33)).fore, colours::Black);
    expectPlace(WindowId::Form4, Image(3), {600, 3240}, 480, 480);
}

// Five columns 480 apart for a five-digit answer; each row of partial products has four places,
// the second one column further left.
TEST(Layouts, ThreeByTwoProblemAreaHoldsFiveAnswerPlacesAndTwoRowsOfFourPartialPlaces) {
    struct Case {
        Control control;
        Place place;
        int size;
        double points;
        std::string_view name;
    };
    // The longest case fills every place: 999 x 99 = 98901 has five digits, and each partial
    // product, 999 x 9 = 8991, has four. Labels 50 to 52 are the places Form4 lacks, so their
    // numbers are out of step with their neighbours.
    const std::vector<Case> cases{
        {Label(38), {1440, 2760}, 495, 27.75, "かけられる かず 百のくらい"},
        {Label(33), {1920, 2760}, 495, 27.75, "かけられる かず 十のくらい"},
        {Label(34), {2400, 2760}, 495, 27.75, "かけられる かず 一のくらい"},
        {Label(39), {1920, 3240}, 495, 27.75, "かける かず 十のくらい"},
        {Label(42), {2400, 3240}, 495, 27.75, "かける かず 一のくらい"},
        {Label(51), {1020, 3960}, 375, 0, "１だんめの こたえ 千のくらい"},
        {Label(43), {1500, 3960}, 375, 0, "１だんめの こたえ 百のくらい"},
        {Label(44), {1980, 3960}, 375, 0, "１だんめの こたえ 十のくらい"},
        {Label(45), {2460, 3960}, 375, 0, "１だんめの こたえ 一のくらい"},
        {Label(52), {540, 4320}, 375, 0, "２だんめの こたえ 千のくらい"},
        {Label(46), {1020, 4320}, 375, 0, "２だんめの こたえ 百のくらい"},
        {Label(47), {1500, 4320}, 375, 0, "２だんめの こたえ 十のくらい"},
        {Label(48), {1980, 4320}, 375, 0, "２だんめの こたえ 一のくらい"},
        {Label(50), {480, 4920}, 495, 27.75, "こたえ 万のくらい"},
        {Label(40), {960, 4920}, 495, 27.75, "こたえ 千のくらい"},
        {Label(41), {1440, 4920}, 495, 27.75, "こたえ 百のくらい"},
        {Label(35), {1920, 4920}, 495, 27.75, "こたえ 十のくらい"},
        {Label(36), {2400, 4920}, 495, 27.75, "こたえ 一のくらい"},
    };
    for (const Case& c : cases) {
        expectPlace(kForm8, c.control, c.place, c.size, c.size);
        const ControlSpec& spec = control(kForm8, c.control);
        EXPECT_TRUE(spec.transparent) << controlName(c.control);
        EXPECT_EQ(spec.font.points, c.points) << controlName(c.control);
        // The spoken name carries the row and the place, which the label numbers don't reveal.
        EXPECT_EQ(spec.accessibleName, c.name) << controlName(c.control);
    }
    EXPECT_EQ(control(kForm8, Label(33)).fore, colours::Black);
    expectPlace(kForm8, Image(3), {1080, 3240}, 480, 480);
}

TEST(Layouts, TimesTableProblemLineAndHintButton) {
    struct Case {
        Control control;
        Place place;
        int width;
    };
    // From left to right: the two factors, then two answer cells 600 apart. Image(3) and Image(4)
    // put the signs into the gaps between them.
    for (const Case& c : {Case{Label(33), {360, 4800}, 735}, Case{Label(34), {1800, 4800}, 735},
                          Case{Label(35), {3120, 4800}, 615}, Case{Label(36), {3720, 4800}, 615}}) {
        expectPlace(WindowId::Form7, c.control, c.place, c.width, 615);
        const ControlSpec& spec = control(WindowId::Form7, c.control);
        EXPECT_TRUE(spec.transparent);
        EXPECT_EQ(spec.font.points, 36);
    }
    expectPlace(WindowId::Form7, Image(3), {1080, 4920}, 480, 480);
    expectPlace(WindowId::Form7, Image(4), {2520, 4920}, 480, 480);
    // The same control name starts a match in Form1 and is the hint button here, so a command
    // number means something only together with its window.
    expectPlace(WindowId::Form7, Command(14), {5280, 4680}, 855, 495);
    const ControlSpec& hint = control(WindowId::Form7, Command(14));
    EXPECT_EQ(hint.text, "ヒント");
    // No family and no size: the layout gives this button no font, unlike the digit buttons above
    // it.
    EXPECT_EQ(hint.font.family, "");
    EXPECT_EQ(hint.font.points, 0);
    // The times tables have no hundreds digit to show, and the written problems have no equals
    // sign because a rule takes its place.
    EXPECT_EQ(layoutOf(WindowId::Form7).find(Label(38)), nullptr);
    EXPECT_EQ(layoutOf(WindowId::Form5).find(Image(4)), nullptr);
}

// A digit key presses the button that shows that digit; in the menu window no key stands for a
// button, and no other key presses anything.
TEST(Layouts, EachDigitKeyPressesTheButtonShowingItsDigitInTheGameWindowsOnly) {
    constexpr std::array kCaptions{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    for (const WindowId window : kAllWindows) {
        const WindowLayout& layout = layoutOf(window);
        for (int d = 0; d < 10; ++d) {
            // The key is passed as a character, not a number; '0' + d works because the digit
            // characters follow one another.
            const ControlSpec* button = layout.findKey(static_cast<char>('0' + d));
            // Handled before the ASSERT below, which would otherwise end the test for a window
            // that rightly has no digit buttons.
            if (window == WindowId::Form1) {
                EXPECT_EQ(button, nullptr) << d;
                continue;
            }
            // The button is read through the pointer next, so a missing one has to stop the test.
            ASSERT_NE(button, nullptr) << windowName(window) << " " << d;
            EXPECT_EQ(button->control.kind, ControlKind::Command);
            // Comparing what the button shows, not its number, ties the key to what a pupil sees,
            // even if the buttons were renumbered.
            EXPECT_EQ(button->text, kCaptions[static_cast<std::size_t>(d)]) << windowName(window);
        }
        // The null character is among these so that a lookup without a key can't land on a control
        // that has none.
        for (const char other : {'\0', 'a', ' ', '+'})
            EXPECT_EQ(layout.findKey(other), nullptr) << windowName(window) << " " << int(other);
    }
}

}  // namespace
}  // namespace mirupot
