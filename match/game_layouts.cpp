#include "match/game_layouts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "match/board_controls.h"
#include "match/review_controls.h"

namespace mirupot {

namespace {

// A game window stands this much lower than the menu so that hiding it brings the menu back into
// view.
constexpr int kGameScreenTop = 1290;

constexpr std::string_view kGreeting = "      MIRUPOTで　あそぼう！";

// The game windows are indexed by their modes.
constexpr std::size_t indexOf(GameMode mode) {
    return static_cast<std::size_t>(mode);
}

struct Place {
    int left, top;
};

using GamePlaces = std::array<Place, kGameModes.size()>;

// In the order of the modes: TimesTable, TwoByOne, TwoThreeByOne, TwoByTwo.
constexpr GamePlaces placesIn(Place timesTable, Place twoByOne, Place twoThreeByOne,
                              Place twoByTwo) {
    static_assert(kGameModes.size() == 4, "one place per mode");
    return {timesTable, twoByOne, twoThreeByOne, twoByTwo};
}

constexpr GamePlaces placeInAll(Place place) {
    return placesIn(place, place, place, place);
}

// A control of all four game windows: its look once, its place per window.
struct SharedControl {
    ControlSpec spec;  // left and top are taken from places
    GamePlaces places;
    std::optional<Alignment> timesTableAlignment{};  // where Form7 aligns differently
};

// clang-format off
constexpr std::array kSharedControls{
    SharedControl{{.control = Image(5), .width = 1065, .height = 1170, .picture = PictureId::Rabbit,
                   .accessibleName = "うさぎ"},
                  placesIn({3000, 240}, {2880, 240}, {2880, 240}, {2880, 240})},
    SharedControl{{.control = Image(6), .width = 960, .height = 930, .picture = PictureId::Bear,
                   .accessibleName = "くま"},
                  placesIn({4680, 360}, {4680, 360}, {4560, 240}, {4560, 360})},
    SharedControl{{.control = Image(1), .width = 480, .height = 480, .picture = PictureId::ArrowLeft,
                   .accessibleName = "うさぎの ばん"},
                  placeInAll({3240, 1440})},
    SharedControl{{.control = Image(2), .width = 480, .height = 480, .picture = PictureId::ArrowRight,
                   .accessibleName = "くまの ばん"},
                  placesIn({4920, 1440}, {5040, 1440}, {5040, 1440}, {5040, 1440})},
    SharedControl{{.control = Text(6), .width = 375, .height = 270, .text = "*****",
                   .alignment = Alignment::Center, .border = true,
                   .accessibleName = "もんだい ばんごう"},
                  placesIn({4200, 1560}, {4080, 1560}, {4080, 1560}, {4080, 1560}),
                  Alignment::Right},
    SharedControl{{.control = Image(9), .width = 1065, .height = 1170, .picture = PictureId::Rabbit,
                   .accessibleName = "うさぎ"},
                  placesIn({3240, 2640}, {2760, 2640}, {2640, 2640}, {2880, 2520})},
    SharedControl{{.control = Image(10), .width = 960, .height = 930, .picture = PictureId::Bear,
                   .accessibleName = "くま"},
                  placesIn({3360, 2760}, {2760, 2760}, {2760, 2760}, {2880, 2640})},
    SharedControl{{.control = Label(37), .width = 5415, .height = 975, .text = "の　かちです！",
                   .font = pGothic(36), .transparent = true, .live = Live::Assertive,
                   .readAfter = {kLeftWinner, kRightWinner}},
                  placesIn({4320, 3000}, {3720, 3000}, {3720, 3000}, {3840, 2880})},
    SharedControl{{.control = Image(7), .width = 480, .height = 480, .picture = PictureId::RedCircleMark,
                   .accessibleName = "せいかいの まる"},
                  placeInAll({3120, 4320})},
    SharedControl{{.control = Image(8), .width = 480, .height = 480, .picture = PictureId::RedCircleMark,
                   .accessibleName = "せいかいの まる"},
                  placeInAll({3720, 4320})},
    SharedControl{{.control = Picture(1), .width = 495, .height = 495, .back = colours::White,
                   .picture = PictureId::SmilingFace, .accessibleName = "かお"},
                  placesIn({4680, 4200}, {4800, 4440}, {4800, 4440}, {4800, 4440})},
    SharedControl{{.control = Text(5), .width = 3735, .height = 285, .text = kGreeting,
                   .back = colours::Cyan, .accessibleName = "メッセージ", .live = Live::Polite},
                  placesIn({5280, 4320}, {5400, 4560}, {5400, 4560}, {5400, 4560})},
    // The face stores lie below the client area: never seen, only copied from.
    SharedControl{{.control = Picture(2), .width = 495, .height = 375, .back = colours::Green,
                   .picture = PictureId::LaughingFace},
                  placeInAll({120, 6480})},
    SharedControl{{.control = Picture(3), .width = 495, .height = 495, .back = colours::Green,
                   .picture = PictureId::PlainFace},
                  placeInAll({840, 6480})},
    SharedControl{{.control = Picture(4), .width = 615, .height = 735, .back = colours::Green,
                   .picture = PictureId::SmilingFace},
                  placeInAll({2040, 6480})},
    SharedControl{{.control = Timer(1)}, placeInAll({0, 0})},
};

// The written multiplication of Form5 and Form2: places in columns 240, 840, 1440 and 2040.
constexpr FontSpec kColumnDigitFont = pGothic(36);
constexpr ControlSpec columnDigit(Control control, int left, int top, std::string_view name) {
    return {.control = control, .left = left, .top = top, .width = 615, .height = 615,
            .font = kColumnDigitFont, .fore = colours::WindowText, .transparent = true,
            .accessibleName = name};
}

// What a screen reader calls the places of the written multiplication.
constexpr std::string_view kMultiplicandHundredsName = "かけられる かず 百のくらい";
constexpr std::string_view kMultiplicandTensName = "かけられる かず 十のくらい";
constexpr std::string_view kMultiplicandOnesName = "かけられる かず 一のくらい";
constexpr std::string_view kAnswerThousandsName = "こたえ 千のくらい";
constexpr std::string_view kAnswerHundredsName = "こたえ 百のくらい";
constexpr std::string_view kAnswerTensName = "こたえ 十のくらい";
constexpr std::string_view kAnswerOnesName = "こたえ 一のくらい";
constexpr std::string_view kTimesName = "かける";

constexpr std::array kColumnProblemArea{
    columnDigit(Label(38), 840, 3000, kMultiplicandHundredsName),
    ControlSpec{.control = Label(33), .left = 1440, .top = 3000, .width = 615, .height = 615,
                .font = kColumnDigitFont, .fore = colours::Black, .transparent = true,
                .accessibleName = kMultiplicandTensName},
    columnDigit(Label(34), 2040, 3000, kMultiplicandOnesName),
    ControlSpec{.control = Image(3), .left = 1200, .top = 3840, .width = 480, .height = 480,
                .picture = PictureId::MultiplicationSign, .accessibleName = kTimesName},
    columnDigit(Label(39), 1800, 3720, "かける かず"),
    // The rule is drawn from right to left.
    ControlSpec{.control = LineControl(1), .left = 2760, .top = 4440, .width = 480 - 2760},
    columnDigit(Label(40), 240, 4560, kAnswerThousandsName),
    columnDigit(Label(41), 840, 4560, kAnswerHundredsName),
    columnDigit(Label(35), 1440, 4560, kAnswerTensName),
    columnDigit(Label(36), 2040, 4560, kAnswerOnesName),
};

// Form4: smaller digits in columns 480, 960, 1440 and 1920, with two rows of partial products.
constexpr FontSpec kTwoByTwoDigitFont = pGothic(27.75);
constexpr ControlSpec twoByTwoDigit(Control control, int left, int top, std::string_view name) {
    return {.control = control, .left = left, .top = top, .width = 495, .height = 495,
            .font = kTwoByTwoDigitFont, .fore = colours::WindowText, .transparent = true,
            .accessibleName = name};
}
constexpr ControlSpec partialDigit(Control control, int left, int top, std::string_view name) {
    return {.control = control, .left = left, .top = top, .width = 375, .height = 375,
            .transparent = true, .accessibleName = name};
}

constexpr std::array kTwoByTwoProblemArea{
    twoByTwoDigit(Label(38), 960, 2760, kMultiplicandHundredsName),
    ControlSpec{.control = Label(33), .left = 1440, .top = 2760, .width = 495, .height = 495,
                .font = kTwoByTwoDigitFont, .fore = colours::Black, .transparent = true,
                .accessibleName = kMultiplicandTensName},
    twoByTwoDigit(Label(34), 1920, 2760, kMultiplicandOnesName),
    ControlSpec{.control = Image(3), .left = 600, .top = 3240, .width = 480, .height = 480,
                .picture = PictureId::MultiplicationSign, .accessibleName = kTimesName},
    twoByTwoDigit(Label(39), 1440, 3240, "かける かず 十のくらい"),
    twoByTwoDigit(Label(42), 1920, 3240, "かける かず 一のくらい"),
    ControlSpec{.control = LineControl(1), .left = 2880, .top = 3840, .width = 600 - 2880},
    partialDigit(Label(43), 1080, 3960, "１だんめの こたえ 百のくらい"),
    partialDigit(Label(44), 1560, 3960, "１だんめの こたえ 十のくらい"),
    partialDigit(Label(45), 2040, 3960, "１だんめの こたえ 一のくらい"),
    partialDigit(Label(46), 720, 4320, "２だんめの こたえ 百のくらい"),
    partialDigit(Label(47), 1080, 4320, "２だんめの こたえ 十のくらい"),
    partialDigit(Label(48), 1560, 4320, "２だんめの こたえ 一のくらい"),
    ControlSpec{.control = LineControl(2), .left = 2880, .top = 4800, .width = 600 - 2880},
    twoByTwoDigit(Label(40), 480, 4920, kAnswerThousandsName),
    twoByTwoDigit(Label(41), 960, 4920, kAnswerHundredsName),
    twoByTwoDigit(Label(35), 1440, 4920, kAnswerTensName),
    twoByTwoDigit(Label(36), 1920, 4920, kAnswerOnesName),
};

constexpr FontSpec kTimesTableDigitFont = pGothic(36);
constexpr std::array kTimesTableProblemArea{
    ControlSpec{.control = Label(33), .left = 360, .top = 4800, .width = 735, .height = 615,
                .font = kTimesTableDigitFont, .transparent = true,
                .accessibleName = "かけられる かず"},
    ControlSpec{.control = Image(3), .left = 1080, .top = 4920, .width = 480, .height = 480,
                .picture = PictureId::MultiplicationSign, .accessibleName = kTimesName},
    ControlSpec{.control = Label(34), .left = 1800, .top = 4800, .width = 735, .height = 615,
                .font = kTimesTableDigitFont, .transparent = true,
                .accessibleName = "かける かず"},
    ControlSpec{.control = Image(4), .left = 2520, .top = 4920, .width = 480, .height = 480,
                .picture = PictureId::EqualsSign, .accessibleName = "は"},
    ControlSpec{.control = Label(35), .left = 3120, .top = 4800, .width = 615, .height = 615,
                .font = kTimesTableDigitFont, .transparent = true,
                .accessibleName = "こたえ はじめの すうじ"},
    ControlSpec{.control = Label(36), .left = 3720, .top = 4800, .width = 615, .height = 615,
                .font = kTimesTableDigitFont, .transparent = true,
                .accessibleName = "こたえ つぎの すうじ"},
    ControlSpec{.control = Command(14), .left = 5280, .top = 4680, .width = 855, .height = 495,
                .text = "ヒント"},
};
// clang-format on

// The look back over the match, over the board, the same in every game window. The places of
// its controls count from its corner.
constexpr Colour kReviewListBack{0x00E0FFFF};  // pale yellow
constexpr int kReviewWidth = 9000;
constexpr int kReviewColumn = 3960;  // each side's list
constexpr int kReviewListTop = 1920;
constexpr int kReviewListHeight = 2460;
constexpr int kReviewLeftColumn = 360;
constexpr int kReviewRightColumn = kReviewWidth - kReviewLeftColumn - kReviewColumn;
constexpr FontSpec kReviewFont = pGothic(15.75);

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
};
// clang-format on

constexpr std::array kDigitCaptions{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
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
constexpr MenuSpec kBack{MenuItem::MENU_END, "もどる（&M）", std::nullopt};
constexpr MenuSpec kReview{MenuItem::FURIKAERI, "ふりかえり(&F)", std::nullopt};

// Form7's choice of the 段 a match is made of: one check item each, with "このだんだけ" beside it
// for that 段 alone, and one that checks all.
std::vector<MenuSpec> timesTableMenus() {
    constexpr std::array kDanCaptions{"１のだん", "２のだん", "３のだん", "４のだん", "５のだん",
                                      "６のだん", "７のだん", "８のだん", "９のだん"};
    constexpr std::array kOnlyNames{
        "このだんだけ １のだん", "このだんだけ ２のだん", "このだんだけ ３のだん",
        "このだんだけ ４のだん", "このだんだけ ５のだん", "このだんだけ ６のだん",
        "このだんだけ ７のだん", "このだんだけ ８のだん", "このだんだけ ９のだん"};
    std::vector<MenuSpec> menus{kStart, kBack, {MenuItem::DAN, "だん(&D)", std::nullopt}};
    for (int dan = 1; dan <= 9; ++dan) {
        const auto index = static_cast<std::size_t>(dan - 1);
        menus.push_back({danItem(dan), kDanCaptions[index], MenuItem::DAN, true});
        menus.push_back({.item = danOnlyItem(dan),
                         .caption = "このだんだけ",
                         .parent = MenuItem::DAN,
                         .beside = danItem(dan),
                         .accessibleName = kOnlyNames[index]});
    }
    menus.push_back({MenuItem::ZENBU, "ぜんぶ", MenuItem::DAN});
    menus.push_back(kReview);
    return menus;
}

void addCards(std::vector<ControlSpec>& controls, double cellPoints) {
    constexpr int kStep = 600;
    constexpr int kColumns = 4;
    for (const Side side : {Side::Left, Side::Right}) {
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

void addShared(std::vector<ControlSpec>& controls, GameMode mode) {
    for (const SharedControl& shared : kSharedControls) {
        ControlSpec spec = shared.spec;
        const Place place = shared.places[indexOf(mode)];
        spec.left = place.left;
        spec.top = place.top;
        if (mode == GameMode::TimesTable && shared.timesTableAlignment)
            spec.alignment = *shared.timesTableAlignment;
        controls.push_back(spec);
    }
}

WindowLayout gameLayout(GameMode mode, std::string_view caption,
                        std::span<const ControlSpec> problemArea, std::vector<MenuSpec> menus) {
    WindowLayout layout{.id = windowOf(mode),
                        .caption = caption,
                        .left = kScreenLeft,
                        .top = kGameScreenTop,
                        .width = kClientWidth,
                        .height = kClientHeight,
                        .back = colours::White,
                        .fore = colours::Green,
                        .controls = {},
                        .menus = std::move(menus),
                        .firstFocus = MenuItem::HAJIMARI};
    addCards(layout.controls, mode == GameMode::TimesTable ? 15.75 : 12);
    addDigitButtons(layout.controls);
    addShared(layout.controls, mode);
    layout.controls.insert(layout.controls.end(), problemArea.begin(), problemArea.end());
    for (ControlSpec spec : kReviewPanelControls) {
        // Only the times tables have a chant to say a missed problem again with.
        spec.choosable = spec.control.kind == ControlKind::List && mode == GameMode::TimesTable;
        layout.controls.push_back(spec);
    }
    return layout;
}

}  // namespace

WindowLayout gameLayout(GameMode mode) {
    const std::string_view caption = kindOf(mode).caption;
    switch (mode) {
        case GameMode::TimesTable:
            return gameLayout(mode, caption, kTimesTableProblemArea, timesTableMenus());
        case GameMode::TwoByOne:
        case GameMode::TwoThreeByOne:
            return gameLayout(mode, caption, kColumnProblemArea, {kStart, kBack, kReview});
        case GameMode::TwoByTwo:
            break;
    }
    return gameLayout(mode, caption, kTwoByTwoProblemArea,
                      {kStart,
                       kBack,
                       {MenuItem::HINT, "レベル(&L)", std::nullopt},
                       {MenuItem::L1, "レベル１・・ヒントをつける", MenuItem::HINT, true, true},
                       {MenuItem::L2, "レベル２・・ヒントを無しにする", MenuItem::HINT, true, true},
                       kReview});
}

}  // namespace mirupot
