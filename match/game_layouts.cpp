#include "match/game_layouts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "match/board_controls.h"
#include "match/kind_layouts.h"
#include "match/opponent_choice.h"
#include "match/review_controls.h"

namespace mirupot {

namespace {

using kind_layouts::KindLayout;
using kind_layouts::kKindLayouts;
using kind_layouts::PlaceElsewhere;

// A game window stands this much lower than the menu so that hiding it brings the menu back into
// view.
constexpr int kGameScreenTop = 1290;

// Starting text of the message line in all four windows. The leading spaces are part of the text
// and set the words in from the edge.
constexpr std::string_view kGreeting = "      MIRUPOTで　あそぼう！";

// The controls of every game window: their look once, and their place in most windows (those of
// the column kinds with a one-digit multiplier); a window that puts one elsewhere says so in its
// own layout (kind_layouts.h).
// clang-format off
constexpr std::array<ControlSpec, 18> kSharedControls{{
    {.control = Image(5), .left = 2880, .top = 240, .width = 1065, .height = 1170,
                   .picture = PictureId::Rabbit, .accessibleName = "うさぎ"},
    {.control = Image(6), .left = 4680, .top = 360, .width = 960, .height = 930,
                   .picture = PictureId::Bear, .accessibleName = "くま"},
    {.control = Image(1), .left = 3240, .top = 1440, .width = 480, .height = 480,
                   .picture = PictureId::ArrowLeft, .accessibleName = "うさぎの ばん"},
    {.control = Image(2), .left = 5040, .top = 1440, .width = 480, .height = 480,
                   .picture = PictureId::ArrowRight, .accessibleName = "くまの ばん"},
    {.control = Text(6), .left = 4080, .top = 1560, .width = 375, .height = 270,
                   .text = "*****", .alignment = Alignment::Center, .border = true,
                   .accessibleName = "もんだい ばんごう"},
    {.control = Image(9), .left = 2760, .top = 2640, .width = 1065, .height = 1170,
                   .picture = PictureId::Rabbit, .accessibleName = "うさぎ"},
    {.control = Image(10), .left = 2760, .top = 2760, .width = 960, .height = 930,
                   .picture = PictureId::Bear, .accessibleName = "くま"},
    {.control = Label(37), .left = 3720, .top = 3000, .width = 5415, .height = 975,
                   .text = "の　かちです！", .font = pGothic(36), .transparent = true,
                   .live = Live::Assertive, .readAfter = {kLeftWinner, kRightWinner}},
    {.control = Image(7), .left = 3120, .top = 4320, .width = 480, .height = 480,
                   .picture = PictureId::RedCircleMark, .accessibleName = "せいかいの まる"},
    {.control = Image(8), .left = 3720, .top = 4320, .width = 480, .height = 480,
                   .picture = PictureId::RedCircleMark, .accessibleName = "せいかいの まる"},
    {.control = Picture(1), .left = 4800, .top = 4440, .width = 495, .height = 495,
                   .back = colours::White, .picture = PictureId::SmilingFace,
                   .accessibleName = "かお"},
    {.control = Text(5), .left = 5400, .top = 4560, .width = 3735, .height = 285,
                   .text = kGreeting, .back = colours::Cyan, .accessibleName = "メッセージ",
                   .live = Live::Polite},
    // The face stores lie below the client area: never seen, only copied from.
    {.control = Picture(2), .left = 120, .top = 6480, .width = 495, .height = 375,
                   .back = colours::Green, .picture = PictureId::LaughingFace},
    {.control = Picture(3), .left = 840, .top = 6480, .width = 495, .height = 495,
                   .back = colours::Green, .picture = PictureId::PlainFace},
    {.control = Picture(4), .left = 2040, .top = 6480, .width = 615, .height = 735,
                   .back = colours::Green, .picture = PictureId::SmilingFace},
    {.control = Timer(1)},
    // Under the bear's digit buttons, above the message line.
    {.control = kThinking, .left = 5280, .top = 4110, .width = 3240, .height = 390,
                   .text = "くまが かんがえています…", .font = pGothic(12), .fore = colours::Blue,
                   .transparent = true, .live = Live::Polite, .hidden = true},
    {.control = kOpponentTimer},
}};
// clang-format on

// The look back over the match, over the board, the same in every game window. The places of
// its controls count from its corner.
constexpr Colour kReviewListBack{0x00E0FFFF};  // pale yellow
// The title spans this width and the close button is centred in it: (9000 - 1455) / 2 = 3772, with
// the half dropped by integer division.
constexpr int kReviewWidth = 9000;
constexpr int kReviewColumn = 3960;  // each side's list
// The rabbit above the left list ends at 690 + 1170 = 1860, which leaves 60 free before the lists
// begin.
constexpr int kReviewListTop = 1920;
// The lists end at 1920 + 2460 = 4380, 150 above the close button at 4530. A taller list needs the
// button moved down, and the panel itself is 5280 high.
constexpr int kReviewListHeight = 2460;
constexpr int kReviewLeftColumn = 360;
// Mirrors the left column: 9000 - 360 - 3960 = 4680. The left list ends at 4320, so the outer
// margins and the gap between the lists are all 360.
constexpr int kReviewRightColumn = kReviewWidth - kReviewLeftColumn - kReviewColumn;
constexpr FontSpec kReviewFont = pGothic(15.75);

// Lays out the list of one side; the reviewList with one argument, called inside, only names the
// control. The starting text says that everything was right, so it has to give way once a side has
// missed problems to show.
constexpr ControlSpec reviewList(Side side, std::string_view name) {
    return {.control = reviewList(side),
            .left = side == Side::Left ? kReviewLeftColumn : kReviewRightColumn,
            .top = kReviewListTop,
            .width = kReviewColumn,
            .height = kReviewListHeight,
            .text = "ぜんぶ せいかい！",
            .font = kReviewFont,
            .back = kReviewListBack,
            .border = true,
            .accessibleName = name,
            .inside = kReviewPanel};
}

// clang-format off
constexpr std::array kReviewPanelControls{
    // Over everything a pupil could answer with, the message line included.
    ControlSpec{.control = kReviewPanel, .left = 240, .top = 90, .width = kReviewWidth,
                .height = 5280, .back = colours::White, .border = true},
    ControlSpec{.control = kReviewTitle, .left = 0, .top = 150, .width = kReviewWidth,
                .height = 480, .text = "ふりかえり", .font = pGothic(20.25),
                .fore = colours::Blue, .alignment = Alignment::Center, .transparent = true,
                .inside = kReviewPanel, .heading = true},
    // The animals at their own size, as on the board.
    ControlSpec{.control = kReviewRabbit, .left = kReviewLeftColumn + (kReviewColumn - 1065) / 2,
                .top = 690, .width = 1065, .height = 1170, .picture = PictureId::Rabbit,
                .inside = kReviewPanel},
    ControlSpec{.control = kReviewBear, .left = kReviewRightColumn + (kReviewColumn - 960) / 2,
                .top = 840, .width = 960, .height = 930, .picture = PictureId::Bear,
                .inside = kReviewPanel},
    reviewList(Side::Left, "うさぎが まちがえた もんだい"),
    reviewList(Side::Right, "くまが まちがえた もんだい"),
    ControlSpec{.control = kReviewClose, .left = (kReviewWidth - 1455) / 2, .top = 4530,
                .width = 1455, .height = 555, .text = "とじる", .font = pGothic(15.75),
                .inside = kReviewPanel},
    // Beneath the bear's list, at its right edge: after とじる for Tab as for the eye.
    ControlSpec{.control = kReviewPrint, .left = kReviewRightColumn + kReviewColumn - 1800,
                .top = 4530, .width = 1800, .height = 555, .text = "プリント(&P)",
                .font = pGothic(15.75), .accessibleName = "プリント", .inside = kReviewPanel,
                .prints = true},
};
// clang-format on

constexpr std::array kDigitCaptions{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
// Both this list and the captions are indexed by the digit itself and need kDigits entries. Their
// sizes are deduced from what is written, so a missing entry would still compile and
// addDigitButtons would read past the end.
constexpr std::array kDigitNames{"すうじ ０", "すうじ １", "すうじ ２", "すうじ ３", "すうじ ４",
                                 "すうじ ５", "すうじ ６", "すうじ ７", "すうじ ８", "すうじ ９"};

// Cell k of the Left card is "うさぎの カード k"; the Right card counts on from 17.
// clang-format off
constexpr std::array<std::string_view, kCells> kCellNames{
    "うさぎの カード 1", "うさぎの カード 2", "うさぎの カード 3", "うさぎの カード 4",
    "うさぎの カード 5", "うさぎの カード 6", "うさぎの カード 7", "うさぎの カード 8",
    "うさぎの カード 9", "うさぎの カード 10", "うさぎの カード 11", "うさぎの カード 12",
    "うさぎの カード 13", "うさぎの カード 14", "うさぎの カード 15", "うさぎの カード 16",
    "くまの カード 17", "くまの カード 18", "くまの カード 19", "くまの カード 20",
    "くまの カード 21", "くまの カード 22", "くまの カード 23", "くまの カード 24",
    "くまの カード 25", "くまの カード 26", "くまの カード 27", "くまの カード 28",
    "くまの カード 29", "くまの カード 30", "くまの カード 31", "くまの カード 32",
};
// clang-format on

constexpr MenuSpec kStart{MenuItem::HAJIMARI, "はじめる(&H）", std::nullopt};
// The third field names the item an entry hangs under; nullopt makes it a top-level entry.
constexpr MenuSpec kBack{MenuItem::MENU_END, "もどる（&M）", std::nullopt};
constexpr MenuSpec kReview{MenuItem::FURIKAERI, "ふりかえり(&F)", std::nullopt};

// Who plays the bear: a choice of one, the one in use checked.
constexpr MenuSpec opponentRow(MenuItem item, Opponent opponent) {
    return {item, opponentCaption(opponent), MenuItem::AITE, true, true};
}
constexpr std::array kOpponentMenus{
    MenuSpec{MenuItem::AITE, "あいて(&A)", std::nullopt},
    opponentRow(MenuItem::TOMODACHI, Opponent::Friend),
    opponentRow(MenuItem::OMAKASE, Opponent::Auto),
    opponentRow(MenuItem::YASASHII, Opponent::Easy),
    opponentRow(MenuItem::FUTSUU, Opponent::Normal),
    opponentRow(MenuItem::TSUYOI, Opponent::Strong),
};

// The times tables' choice of the 段 a match is made of: one check item each, with "このだんだけ"
// beside it for that 段 alone, and one that checks all.
constexpr MenuSpec danRow(int dan, std::string_view caption) {
    return {danItem(dan), caption, MenuItem::DAN, true};
}
constexpr MenuSpec onlyThisDan(int dan, std::string_view name) {
    return {.item = danOnlyItem(dan),
            .caption = "このだんだけ",
            .parent = MenuItem::DAN,
            .beside = danItem(dan),
            .accessibleName = name};
}
constexpr std::array kDanMenus{
    MenuSpec{MenuItem::DAN, "だん(&D)", std::nullopt},
    danRow(1, "１のだん"),
    onlyThisDan(1, "このだんだけ １のだん"),
    danRow(2, "２のだん"),
    onlyThisDan(2, "このだんだけ ２のだん"),
    danRow(3, "３のだん"),
    onlyThisDan(3, "このだんだけ ３のだん"),
    danRow(4, "４のだん"),
    onlyThisDan(4, "このだんだけ ４のだん"),
    danRow(5, "５のだん"),
    onlyThisDan(5, "このだんだけ ５のだん"),
    danRow(6, "６のだん"),
    onlyThisDan(6, "このだんだけ ６のだん"),
    danRow(7, "７のだん"),
    onlyThisDan(7, "このだんだけ ７のだん"),
    danRow(8, "８のだん"),
    onlyThisDan(8, "このだんだけ ８のだん"),
    danRow(9, "９のだん"),
    onlyThisDan(9, "このだんだけ ９のだん"),
    MenuSpec{MenuItem::ZENBU, "ぜんぶ", MenuItem::DAN},
};
// The partial products' levels, the one in use checked.
constexpr std::array kLevelMenus{
    MenuSpec{MenuItem::HINT, "レベル(&L)", std::nullopt},
    MenuSpec{MenuItem::L1, "レベル１・・ヒントをつける", MenuItem::HINT, true, true},
    MenuSpec{MenuItem::L2, "レベル２・・ヒントを無しにする", MenuItem::HINT, true, true},
};

// はじめる and もどる, what the kind's hint offers, あいて, then ふりかえり.
std::vector<MenuSpec> menusOf(const MatchKind& kind) {
    std::vector<MenuSpec> menus{kStart, kBack};
    std::span<const MenuSpec> own;
    if (!isColumnKind(kind)) own = kDanMenus;
    if (kind.hint == HintKind::PartialProducts) own = kLevelMenus;
    menus.insert(menus.end(), own.begin(), own.end());
    menus.insert(menus.end(), kOpponentMenus.begin(), kOpponentMenus.end());
    menus.push_back(kReview);
    return menus;
}

// Adds the 32 cells, Left card first, without any text. Cells run row by row: k = 7 gives row 1
// and column 2, so on the Left card it is cell 7 at left 360 + 1200 = 1560 and top 240 + 600 =
// 840. On the Right card the same k is cell 23 at left 7080.
void addCards(std::vector<ControlSpec>& controls, double cellPoints) {
    // Smaller than the cell width of 615, so adjoining cells overlap by 15 and their borders run
    // together.
    constexpr int kStep = 600;
    constexpr int kColumns = 4;
    for (const Side side : {Side::Left, Side::Right}) {
        // The Left card ends at 360 + 1800 + 615 = 2775. The space from there to 5880 holds the
        // animals, the arrows and the problem counter.
        const int cardLeft = side == Side::Left ? 360 : 5880;
        for (int k = 1; k <= kCellsPerCard; ++k) {
            const int row = (k - 1) / kColumns;
            const int column = (k - 1) % kColumns;
            const int number = firstCellOf(side) + k - 1;
            controls.push_back({.control = cardCell(side, k),
                                .left = cardLeft + kStep * column,
                                .top = 240 + kStep * row,
                                .width = 615,
                                .height = 615,
                                .font = pGothic(cellPoints),
                                .back = colours::LightGreen,
                                .fore = colours::WindowText,
                                .alignment = Alignment::Center,
                                .border = true,
                                .accessibleName = kCellNames[cellIndex(number)],
                                .markable = true});
        }
    }
}

// Two rows of five, 0 to 4 above 5 to 9. Digit 7 falls in column 7 % 5 = 2 of the lower row, at
// left 6480 and top 3480. The last column ends at 8295, level with the right edge of the Right
// card. The captions are full-width digits, but the key is the plain character, '7' in this case.
void addDigitButtons(std::vector<ControlSpec>& controls) {
    for (int d = 0; d < kDigits; ++d) {
        const bool gothic = d == 2;  // the one button drawn in the fixed-width face
        controls.push_back({.control = digitButton(d),
                            .left = 5280 + 600 * (d % 5),
                            .top = d < 5 ? 2880 : 3480,
                            .width = 615,
                            .height = 615,
                            .text = kDigitCaptions[static_cast<std::size_t>(d)],
                            .font = {gothic ? kGothic : kPGothic, 20.25},
                            .accessibleName = kDigitNames[static_cast<std::size_t>(d)],
                            .key = static_cast<char>('0' + d)});
    }
}

void addShared(std::vector<ControlSpec>& controls, std::span<const PlaceElsewhere> elsewhere) {
    for (ControlSpec spec : kSharedControls) {
        for (const PlaceElsewhere& place : elsewhere) {
            if (place.control != spec.control) continue;
            spec.left = place.left;
            spec.top = place.top;
            if (place.alignment) spec.alignment = *place.alignment;
        }
        controls.push_back(spec);
    }
}

// ---- What the compiler checks of each kind's layout ----

constexpr bool has(std::span<const ControlSpec> controls, Control control) {
    for (const ControlSpec& spec : controls) {
        if (spec.control == control) return true;
    }
    return false;
}

// The controls every game window has besides its problem area.
constexpr bool sharedByEveryWindow(Control control) {
    if (control.kind == ControlKind::Label && control.number >= kFirstCell &&
        control.number <= kCells)
        return true;
    if (digitOfButton(control) >= 0) return true;
    return has(kSharedControls, control) || has(kReviewPanelControls, control);
}

// No control of the problem area is declared twice, nor takes the name of a control every game
// window has already: the builder would give the window two controls of one name.
constexpr bool namesItsOwn(std::span<const ControlSpec> area) {
    for (std::size_t i = 0; i < area.size(); ++i) {
        if (sharedByEveryWindow(area[i].control)) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (area[j].control == area[i].control) return false;
        }
    }
    return true;
}

// A column kind's problem area holds each place its numbers have: the multiplicand's, the
// multiplier's, the answer's and, with partial products, theirs; and the sign and the rules.
constexpr bool holdsItsPlaces(const MatchKind& kind, std::span<const ControlSpec> area) {
    const auto places = [&](std::span<const Control> onesFirst, int count) {
        for (int place = 0; place < count; ++place) {
            if (!has(area, onesFirst[static_cast<std::size_t>(place)])) return false;
        }
        return true;
    };
    const int md = kind.multiplicandDigits;
    const int mr = kind.multiplierDigits;
    bool holds = has(area, kMultiplicationSign) && has(area, kMultiplierRule) &&
                 places(kMultiplicandPlaces, md) && places(kAnswerPlaces, md + mr) &&
                 (mr == 1 ? has(area, kMultiplier) : places(kMultiplierPlaces, mr));
    if (kind.hint == HintKind::PartialProducts) {
        holds = holds && has(area, kPartialProductRule);
        for (int row = 0; row < mr; ++row)
            holds = holds && places(kPartialRows[static_cast<std::size_t>(row)], md + 1);
    }
    return holds;
}

constexpr bool everyKindLaidOutOnce() {
    if (kKindLayouts.size() != kMatchKinds.size()) return false;
    for (const MatchKind& kind : kMatchKinds) {
        int rows = 0;
        for (const KindLayout& layout : kKindLayouts) {
            if (layout.mode != kind.mode) continue;
            ++rows;
            if (!namesItsOwn(layout.problemArea)) return false;
            if (isColumnKind(kind) && !holdsItsPlaces(kind, layout.problemArea)) return false;
        }
        if (rows != 1) return false;
    }
    return true;
}
static_assert(everyKindLaidOutOnce(),
              "kKindLayouts (match/kind_layouts.h) lays out every kind of match once; each problem "
              "area holds every place its kind's numbers have and names no control twice nor one "
              "that every game window has (the cards, the digits, the shared controls, the look "
              "back)");

const KindLayout& kindLayoutOf(GameMode mode) {
    for (const KindLayout& layout : kKindLayouts) {
        if (layout.mode == mode) return layout;
    }
    // The static_assert above leaves no kind without its layout.
    return kKindLayouts.front();
}

}  // namespace

WindowLayout gameLayout(GameMode mode) {
    const MatchKind& kind = kindOf(mode);
    const KindLayout& own = kindLayoutOf(mode);
    WindowLayout layout{.id = kind.window,
                        .caption = kind.caption,
                        .left = kScreenLeft,
                        .top = kGameScreenTop,
                        .width = kClientWidth,
                        .height = kClientHeight,
                        .back = colours::White,
                        .fore = colours::Green,
                        .controls = {},
                        .menus = menusOf(kind),
                        .firstFocus = MenuItem::HAJIMARI};
    addCards(layout.controls, own.cellPoints);
    addDigitButtons(layout.controls);
    addShared(layout.controls, own.elsewhere);
    layout.controls.insert(layout.controls.end(), own.problemArea.begin(), own.problemArea.end());
    for (ControlSpec spec : kReviewPanelControls) {
        // Only the times tables have a chant to say a missed problem again with.
        spec.choosable = spec.control.kind == ControlKind::List && !isColumnKind(kind);
        layout.controls.push_back(spec);
    }
    return layout;
}

}  // namespace mirupot
