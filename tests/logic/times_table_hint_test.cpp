/*
 * Compares the tile pictures of a problem a x b figure by figure, in drawing order and with exact
 * coordinates. The half picture, on show from the start of a problem, has a yellow column of a
 * tiles and brackets along the bottom; the whole picture repeats it and adds b cyan columns. Small
 * helpers build the expected lists for three problems, while 9 x 9 is checked only at its edges
 * and its last figures. Tiles are 200 wide and high, and y gets smaller towards the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

using Figures = std::vector<Figure>;

constexpr Colour kYellow = colours::Yellow;
constexpr Colour kCyan = colours::Cyan;

// A tile: filled in its colour, then a black outline over the same corners.
Figures tile(int x1, int y1, int x2, int y2, Colour colour) {
    // Lists are compared in order, so the fill has to come before its outline.
    return {{x1, y1, x2, y2, colour, FigureStyle::FilledBox},
            {x1, y1, x2, y2, colours::Black, FigureStyle::Box}};
}

// A light blue bracket under the column from `left` to `left` + 200.
Figures bracket(int left) {
    return {{left, 4700, left + 200, 4700, colours::Blue, FigureStyle::Line},
            {left, 4700, left, 4600, colours::Blue, FigureStyle::Line},
            {left + 200, 4700, left + 200, 4600, colours::Blue, FigureStyle::Line}};
}

Figure line(int x1, int y1, int x2, int y2, Colour colour) {
    return {x1, y1, x2, y2, colour, FigureStyle::Line};
}

Figures join(std::initializer_list<Figures> parts) {
    Figures all;
    for (const Figures& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// half is what stands on the form when the problem appears, whole what one hint or miss adds. The
// form isn't cleared in between, so whole starts with the half picture again.
struct HintCase {
    const char* name;
    int code;
    Figures half;
    Figures whole;
};

// One bracket stands under the yellow column at 800, then one for each of the b columns from 1200
// on.
const Figures kHalf1x1 = join({tile(800, 4500, 1000, 4300, kYellow), bracket(800), bracket(1200)});

// The red line follows the fifth of the b brackets, at 1200 + 5 * 200 = 2200. With a = 4 the
// column has no bar of five.
const Figures kHalf4x5 = join({
    tile(800, 4500, 1000, 4300, kYellow),
    tile(800, 4300, 1000, 4100, kYellow),
    tile(800, 4100, 1000, 3900, kYellow),
    tile(800, 3900, 1000, 3700, kYellow),
    bracket(800),
    bracket(1200),
    bracket(1400),
    bracket(1600),
    bracket(1800),
    bracket(2000),
    {line(2200, 4700, 2200, 4600, colours::Red)},
});

// Here a reaches 5, so a bar over the five tiles follows them, from 4500 up to 4500 - 5 * 200 =
// 3500. With b = 4 there is no red line.
const Figures kHalf5x4 = join({
    tile(800, 4500, 1000, 4300, kYellow),
    tile(800, 4300, 1000, 4100, kYellow),
    tile(800, 4100, 1000, 3900, kYellow),
    tile(800, 3900, 1000, 3700, kYellow),
    tile(800, 3700, 1000, 3500, kYellow),
    tile(800, 4500, 1000, 3500, kYellow),
    bracket(800),
    bracket(1200),
    bracket(1400),
    bracket(1600),
    bracket(1800),
});

// The cases separate the two marks for five: 1x1 has neither, 4x5 only the line for the columns,
// 5x4 only the bars for the rows. Cyan tiles run column by column from the left and bottom up
// within a column; bars or the magenta line come after them all.
const HintCase kHintCases[] = {
    {"1x1", 11, kHalf1x1, join({kHalf1x1, tile(1200, 4500, 1400, 4300, kCyan)})},
    {"4x5", 45, kHalf4x5,
     join({
         kHalf4x5,
         tile(1200, 4500, 1400, 4300, kCyan),
         tile(1200, 4300, 1400, 4100, kCyan),
         tile(1200, 4100, 1400, 3900, kCyan),
         tile(1200, 3900, 1400, 3700, kCyan),
         tile(1400, 4500, 1600, 4300, kCyan),
         tile(1400, 4300, 1600, 4100, kCyan),
         tile(1400, 4100, 1600, 3900, kCyan),
         tile(1400, 3900, 1600, 3700, kCyan),
         tile(1600, 4500, 1800, 4300, kCyan),
         tile(1600, 4300, 1800, 4100, kCyan),
         tile(1600, 4100, 1800, 3900, kCyan),
         tile(1600, 3900, 1800, 3700, kCyan),
         tile(1800, 4500, 2000, 4300, kCyan),
         tile(1800, 4300, 2000, 4100, kCyan),
         tile(1800, 4100, 2000, 3900, kCyan),
         tile(1800, 3900, 2000, 3700, kCyan),
         tile(2000, 4500, 2200, 4300, kCyan),
         tile(2000, 4300, 2200, 4100, kCyan),
         tile(2000, 4100, 2200, 3900, kCyan),
         tile(2000, 3900, 2200, 3700, kCyan),
         {line(2200, 4500, 2200, 3700, colours::Magenta)},
     })},
    {"5x4", 54, kHalf5x4,
     join({
         kHalf5x4,
         tile(1200, 4500, 1400, 4300, kCyan),
         tile(1200, 4300, 1400, 4100, kCyan),
         tile(1200, 4100, 1400, 3900, kCyan),
         tile(1200, 3900, 1400, 3700, kCyan),
         tile(1200, 3700, 1400, 3500, kCyan),
         tile(1400, 4500, 1600, 4300, kCyan),
         tile(1400, 4300, 1600, 4100, kCyan),
         tile(1400, 4100, 1600, 3900, kCyan),
         tile(1400, 3900, 1600, 3700, kCyan),
         tile(1400, 3700, 1600, 3500, kCyan),
         tile(1600, 4500, 1800, 4300, kCyan),
         tile(1600, 4300, 1800, 4100, kCyan),
         tile(1600, 4100, 1800, 3900, kCyan),
         tile(1600, 3900, 1800, 3700, kCyan),
         tile(1600, 3700, 1800, 3500, kCyan),
         tile(1800, 4500, 2000, 4300, kCyan),
         tile(1800, 4300, 2000, 4100, kCyan),
         tile(1800, 4100, 2000, 3900, kCyan),
         tile(1800, 3900, 2000, 3700, kCyan),
         tile(1800, 3700, 2000, 3500, kCyan),
         tile(1200, 4500, 1400, 3500, kCyan),
         tile(1400, 4500, 1600, 3500, kCyan),
         tile(1600, 4500, 1800, 3500, kCyan),
         tile(1800, 4500, 2000, 3500, kCyan),
     })},
};

class TimesTableHint : public TimesTableFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TimesTableHint, AProblemShowsTheHalfPictureAndTheHintButtonDrawsTheWholeOverIt) {
    const HintCase& c = GetParam();
    scriptCards(1);
    scriptProblems({c.code});
    start();
    EXPECT_EQ(figures(), c.half);

    const auto before = toolkit.mark();
    ASSERT_TRUE(pressHint());
    EXPECT_EQ(figures(), join({c.half, c.whole}));
    EXPECT_TRUE(toolkit.soundsSince(before).empty());
}

TEST_P(TimesTableHint, AWrongPressDrawsTheWholePictureAndASecondOneDrawsItAgain) {
    const HintCase& c = GetParam();
    scriptCards(1);
    scriptProblems({c.code});
    start();
    // 0 is wrong as a first digit for 1 and for 20, the products of the three cases, so both
    // presses are misses.
    ASSERT_TRUE(press(0));
    EXPECT_EQ(figures(), join({c.half, c.whole}));
    ASSERT_TRUE(press(0));
    EXPECT_EQ(figures(), join({c.half, c.whole, c.whole}));
}

INSTANTIATE_TEST_SUITE_P(TimesTableProblems, TimesTableHint, ::testing::ValuesIn(kHintCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TimesTableHint9x9 : public TimesTableFixture {
  protected:
    void SetUp() override {
        scriptCards(1);
        scriptProblems({99});
        start();
    }
};

TEST_F(TimesTableHint9x9, HalfPictureIsTheColumnWithItsBarOfFiveAndNineBrackets) {
    const Figures& half = figures();
    EXPECT_EQ(std::min_element(half.begin(), half.end(),
                               [](const Figure& a, const Figure& b) { return a.y2 < b.y2; })
                  ->y2,
              2700);
    // The ninth tile reaches from 2900 up to 4500 - 9 * 200 = 2700.
    EXPECT_TRUE(drawn(half, {800, 2900, 1000, 2700, kYellow, FigureStyle::FilledBox}));
    EXPECT_TRUE(drawn(half, {800, 4500, 1000, 3500, kYellow, FigureStyle::FilledBox}));
    // The ninth bracket ends at 1200 + 9 * 200 = 3000; a tenth would end at 3200.
    EXPECT_TRUE(drawn(half, line(3000, 4700, 3000, 4600, colours::Blue)));
    EXPECT_FALSE(drawn(half, line(3200, 4700, 3200, 4600, colours::Blue)));
    EXPECT_EQ(half.back(), line(2200, 4700, 2200, 4600, colours::Red));
    EXPECT_FALSE(wholeFieldDrawn(half, 9, 9));
}

TEST_F(TimesTableHint9x9, WholePictureReachesUpTo2700AndRightTo3000WithTheMagentaLineLast) {
    ASSERT_TRUE(pressHint());
    const Figures& all = figures();
    // 4500 is the foot of the tiles, and the brackets lie below it, so only figures reaching
    // higher can lower this value.
    int top = 4500;
    int right = 0;
    for (const Figure& f : all) {
        top = std::min({top, f.y1, f.y2});
        right = std::max({right, f.x1, f.x2});
    }
    EXPECT_EQ(top, 2700);
    EXPECT_EQ(right, 3000);
    EXPECT_TRUE(wholeFieldDrawn(all, 9, 9));
    // Each of the nine columns has its bar of five; the last one is the rightmost column's.
    EXPECT_TRUE(drawn(all, {1200, 4500, 1400, 3500, kCyan, FigureStyle::FilledBox}));
    EXPECT_TRUE(drawn(all, {2800, 4500, 3000, 3500, kCyan, FigureStyle::FilledBox}));
    // The bars come after the tiles, so the outline of the last bar sits just before the magenta
    // line that ends the picture.
    EXPECT_EQ(all[all.size() - 2],
              (Figure{2800, 4500, 3000, 3500, colours::Black, FigureStyle::Box}));
    EXPECT_EQ(all.back(), line(2200, 4500, 2200, 2700, colours::Magenta));
}

}  // namespace
}  // namespace mirupot::testing
