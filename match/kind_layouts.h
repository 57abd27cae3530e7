#pragma once

// Each kind of match's own part of its window: its problem area, and where it puts the controls
// that every game window has when it puts them elsewhere than most windows do. The rest of a game
// window (the cards, the digit buttons, the shared controls, the look back, the menus) is built
// alike for every kind (game_layouts.cpp), which also checks this table when it compiles.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "match/game_mode.h"
#include "modes/column/column_controls.h"
#include "platform/layout.h"

namespace mirupot::kind_layouts {

// A shared control that a window puts elsewhere than most windows do.
struct PlaceElsewhere {
    Control control;
    int left, top;
    std::optional<Alignment> alignment{};
};

struct KindLayout {
    GameMode mode;
    std::span<const ControlSpec> problemArea;
    std::span<const PlaceElsewhere> elsewhere;
    double cellPoints;  // the card cells' font
};

// What a screen reader calls the places of the written multiplication.
inline constexpr std::string_view kMultiplicandHundredsName = "かけられる かず 百のくらい";
inline constexpr std::string_view kMultiplicandTensName = "かけられる かず 十のくらい";
inline constexpr std::string_view kMultiplicandOnesName = "かけられる かず 一のくらい";
inline constexpr std::string_view kMultiplierTensName = "かける かず 十のくらい";
inline constexpr std::string_view kMultiplierOnesName = "かける かず 一のくらい";
inline constexpr std::string_view kAnswerTenThousandsName = "こたえ 万のくらい";
inline constexpr std::string_view kAnswerThousandsName = "こたえ 千のくらい";
inline constexpr std::string_view kAnswerHundredsName = "こたえ 百のくらい";
inline constexpr std::string_view kAnswerTensName = "こたえ 十のくらい";
inline constexpr std::string_view kAnswerOnesName = "こたえ 一のくらい";
inline constexpr std::string_view kTimesName = "かける";

// clang-format off

// Form5 and Form2: big digits in columns 240, 840, 1440 and 2040.
inline constexpr FontSpec kColumnDigitFont = pGothic(36);
constexpr ControlSpec columnDigit(Control control, int left, int top, std::string_view name,
                                  Colour fore = colours::WindowText) {
    return {.control = control, .left = left, .top = top, .width = 615, .height = 615,
            .font = kColumnDigitFont, .fore = fore, .transparent = true, .accessibleName = name};
}

inline constexpr std::array kColumnProblemArea{
    columnDigit(kMultiplicandHundreds, 840, 3000, kMultiplicandHundredsName),
    columnDigit(kMultiplicandTens, 1440, 3000, kMultiplicandTensName, colours::Black),
    columnDigit(kMultiplicandOnes, 2040, 3000, kMultiplicandOnesName),
    ControlSpec{.control = kMultiplicationSign, .left = 1200, .top = 3840, .width = 480, .height = 480,
                .picture = PictureId::MultiplicationSign, .accessibleName = kTimesName},
    columnDigit(kMultiplier, 1800, 3720, "かける かず"),
    // The rule is drawn from right to left.
    ControlSpec{.control = kMultiplierRule, .left = 2760, .top = 4440, .width = 480 - 2760},
    columnDigit(kAnswerThousands, 240, 4560, kAnswerThousandsName),
    columnDigit(kAnswerHundreds, 840, 4560, kAnswerHundredsName),
    columnDigit(kAnswerTens, 1440, 4560, kAnswerTensName),
    columnDigit(kAnswerOnes, 2040, 4560, kAnswerOnesName),
};

// The kinds with a two-digit multiplier: smaller digits, and two rows of partial products in
// small labels under the multiplier, the second one column further left.
inline constexpr FontSpec kPartialDigitsFont = pGothic(27.75);
constexpr ControlSpec smallerDigit(Control control, int left, int top, std::string_view name,
                                   Colour fore = colours::WindowText) {
    return {.control = control, .left = left, .top = top, .width = 495, .height = 495,
            .font = kPartialDigitsFont, .fore = fore, .transparent = true,
            .accessibleName = name};
}
constexpr ControlSpec partialDigit(Control control, int left, int top, std::string_view name) {
    return {.control = control, .left = left, .top = top, .width = 375, .height = 375,
            .transparent = true, .accessibleName = name};
}

// Form4: columns 480, 960, 1440 and 1920.
inline constexpr std::array kTwoByTwoProblemArea{
    smallerDigit(kMultiplicandHundreds, 960, 2760, kMultiplicandHundredsName),
    smallerDigit(kMultiplicandTens, 1440, 2760, kMultiplicandTensName, colours::Black),
    smallerDigit(kMultiplicandOnes, 1920, 2760, kMultiplicandOnesName),
    ControlSpec{.control = kMultiplicationSign, .left = 600, .top = 3240, .width = 480, .height = 480,
                .picture = PictureId::MultiplicationSign, .accessibleName = kTimesName},
    smallerDigit(kMultiplier, 1440, 3240, kMultiplierTensName),
    smallerDigit(kMultiplierOnes, 1920, 3240, kMultiplierOnesName),
    ControlSpec{.control = kMultiplierRule, .left = 2880, .top = 3840, .width = 600 - 2880},
    partialDigit(kPartialRows[0][2], 1080, 3960, "１だんめの こたえ 百のくらい"),
    partialDigit(kPartialRows[0][1], 1560, 3960, "１だんめの こたえ 十のくらい"),
    partialDigit(kPartialRows[0][0], 2040, 3960, "１だんめの こたえ 一のくらい"),
    partialDigit(kPartialRows[1][2], 720, 4320, "２だんめの こたえ 百のくらい"),
    partialDigit(kPartialRows[1][1], 1080, 4320, "２だんめの こたえ 十のくらい"),
    partialDigit(kPartialRows[1][0], 1560, 4320, "２だんめの こたえ 一のくらい"),
    ControlSpec{.control = kPartialProductRule, .left = 2880, .top = 4800, .width = 600 - 2880},
    smallerDigit(kAnswerThousands, 480, 4920, kAnswerThousandsName),
    smallerDigit(kAnswerHundreds, 960, 4920, kAnswerHundredsName),
    smallerDigit(kAnswerTens, 1440, 4920, kAnswerTensName),
    smallerDigit(kAnswerOnes, 1920, 4920, kAnswerOnesName),
};

// Form8: five columns from 480 to 2400, 480 apart; each partial product's digits stand over the
// answer's columns, the second row one column further left.
inline constexpr std::array kThreeByTwoProblemArea{
    smallerDigit(kMultiplicandHundreds, 1440, 2760, kMultiplicandHundredsName),
    smallerDigit(kMultiplicandTens, 1920, 2760, kMultiplicandTensName, colours::Black),
    smallerDigit(kMultiplicandOnes, 2400, 2760, kMultiplicandOnesName),
    ControlSpec{.control = kMultiplicationSign, .left = 1080, .top = 3240, .width = 480, .height = 480,
                .picture = PictureId::MultiplicationSign, .accessibleName = kTimesName},
    smallerDigit(kMultiplier, 1920, 3240, kMultiplierTensName),
    smallerDigit(kMultiplierOnes, 2400, 3240, kMultiplierOnesName),
    ControlSpec{.control = kMultiplierRule, .left = 3000, .top = 3840, .width = 480 - 3000},
    partialDigit(kPartialRows[0][3], 1020, 3960, "１だんめの こたえ 千のくらい"),
    partialDigit(kPartialRows[0][2], 1500, 3960, "１だんめの こたえ 百のくらい"),
    partialDigit(kPartialRows[0][1], 1980, 3960, "１だんめの こたえ 十のくらい"),
    partialDigit(kPartialRows[0][0], 2460, 3960, "１だんめの こたえ 一のくらい"),
    partialDigit(kPartialRows[1][3], 540, 4320, "２だんめの こたえ 千のくらい"),
    partialDigit(kPartialRows[1][2], 1020, 4320, "２だんめの こたえ 百のくらい"),
    partialDigit(kPartialRows[1][1], 1500, 4320, "２だんめの こたえ 十のくらい"),
    partialDigit(kPartialRows[1][0], 1980, 4320, "２だんめの こたえ 一のくらい"),
    ControlSpec{.control = kPartialProductRule, .left = 3000, .top = 4800, .width = 480 - 3000},
    smallerDigit(kAnswerTenThousands, 480, 4920, kAnswerTenThousandsName),
    smallerDigit(kAnswerThousands, 960, 4920, kAnswerThousandsName),
    smallerDigit(kAnswerHundreds, 1440, 4920, kAnswerHundredsName),
    smallerDigit(kAnswerTens, 1920, 4920, kAnswerTensName),
    smallerDigit(kAnswerOnes, 2400, 4920, kAnswerOnesName),
};

// Form7: one line, multiplicand × multiplier = product, and the hint button.
inline constexpr FontSpec kTimesTableDigitFont = pGothic(36);
inline constexpr std::array kTimesTableProblemArea{
    ControlSpec{.control = Label(33), .left = 360, .top = 4800, .width = 735, .height = 615,
                .font = kTimesTableDigitFont, .transparent = true,
                .accessibleName = "かけられる かず"},
    ControlSpec{.control = kMultiplicationSign, .left = 1080, .top = 4920, .width = 480, .height = 480,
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

inline constexpr std::array kTimesTableElsewhere{
    PlaceElsewhere{Image(5), 3000, 240},   PlaceElsewhere{Image(2), 4920, 1440},
    PlaceElsewhere{Text(6), 4200, 1560, Alignment::Right},
    PlaceElsewhere{Image(9), 3240, 2640},  PlaceElsewhere{Image(10), 3360, 2760},
    PlaceElsewhere{Label(37), 4320, 3000}, PlaceElsewhere{Picture(1), 4680, 4200},
    PlaceElsewhere{Text(5), 5280, 4320},
    // Beside the hint button: the message line stands close under the digits here.
    PlaceElsewhere{Label(54), 6240, 4740},
};
inline constexpr std::array kTwoThreeByOneElsewhere{
    PlaceElsewhere{Image(6), 4560, 240}, PlaceElsewhere{Image(9), 2640, 2640},
};
// The winner stands higher beside the taller problem area.
inline constexpr std::array kTwoDigitMultiplierElsewhere{
    PlaceElsewhere{Image(6), 4560, 360},  PlaceElsewhere{Image(9), 2880, 2520},
    PlaceElsewhere{Image(10), 2880, 2640}, PlaceElsewhere{Label(37), 3840, 2880},
};

// One row per kind of match.
inline constexpr std::array kKindLayouts{
    KindLayout{GameMode::TimesTable, kTimesTableProblemArea, kTimesTableElsewhere, 15.75},
    KindLayout{GameMode::TwoByOne, kColumnProblemArea, {}, 12},
    KindLayout{GameMode::TwoThreeByOne, kColumnProblemArea, kTwoThreeByOneElsewhere, 12},
    KindLayout{GameMode::TwoByTwo, kTwoByTwoProblemArea, kTwoDigitMultiplierElsewhere, 12},
    KindLayout{GameMode::ThreeByTwo, kThreeByTwoProblemArea, kTwoDigitMultiplierElsewhere, 10.5},
};

// clang-format on

}  // namespace mirupot::kind_layouts
