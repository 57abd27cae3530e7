/*
 * Builds the tile picture of a multiplication as a flat list of figures. tileHint decides which
 * parts belong to the half or whole picture, and Drawing turns each part into boxes and lines.
 * Later figures lie over earlier ones, so the order of the calls is part of the picture.
 */
#include "modes/times_table/tile_hint.h"

#include <utility>

namespace mirupot {

namespace {

constexpr int kTile = 200;
// Smaller y values are higher up, so the brackets at 4600 to 4700 lie below the tiles.
constexpr int kBase = 4500;  // the tiles stand on this line and grow upwards
constexpr int kColumnLeft = 800;
constexpr int kGroupsLeft = 1200;
constexpr int kBracketTop = 4600;
constexpr int kBracketBottom = 4700;
constexpr int kFive = 5;
// Where the fifth group ends: the multiplier's bar of five.
constexpr int kFifthGroupEnd = kGroupsLeft + kFive * kTile;

constexpr Colour kColumnColour = colours::Yellow;
constexpr Colour kFieldColour = colours::Cyan;
constexpr Colour kBracketColour = colours::Blue;
constexpr Colour kFifthBracketColour = colours::Red;
constexpr Colour kFifthColumnColour = colours::Magenta;
constexpr Colour kTileBorder = colours::Black;

class Drawing {
  public:
    void tile(int left, int bottom, int height, Colour colour) {
        const Figure fill{
            left, bottom, left + kTile, bottom - height, colour, FigureStyle::FilledBox};
        figures_.push_back(fill);
        // The border follows its fill, which would otherwise paint over it.
        figures_.push_back({fill.x1, fill.y1, fill.x2, fill.y2, kTileBorder, FigureStyle::Box});
    }

    // Unit tiles from the base line up.
    void column(int left, int count, Colour colour) {
        for (int i = 0; i < count; ++i) tile(left, kBase - kTile * i, kTile, colour);
    }
    // One bordered block over a column's lowest five tiles, so that a pupil sees the five at a
    // glance and counts only the tiles above it.
    void barOfFive(int left, Colour colour) { tile(left, kBase, kFive * kTile, colour); }

    // Three sides only, open towards the tiles above.
    void bracket(int left) {
        const int right = left + kTile;
        line(left, kBracketBottom, right, kBracketBottom, kBracketColour);
        line(left, kBracketBottom, left, kBracketTop, kBracketColour);
        line(right, kBracketBottom, right, kBracketTop, kBracketColour);
    }

    void line(int x1, int y1, int x2, int y2, Colour colour) {
        figures_.push_back({x1, y1, x2, y2, colour, FigureStyle::Line});
    }

    // Moves the list out, so this has to be the last call on a drawing.
    std::vector<Figure> take() { return std::move(figures_); }

  private:
    std::vector<Figure> figures_;
};

// Groups count from 0: the fifth, group 4, starts at 2000 and ends at 2200, which is
// kFifthGroupEnd.
constexpr int groupLeft(int group) {
    return kGroupsLeft + kTile * group;
}

}  // namespace

std::vector<Figure> tileHint(int multiplicand, int multiplier, TilePicture picture) {
    Drawing drawing;
    drawing.column(kColumnLeft, multiplicand, kColumnColour);
    // Drawn after the column so that it hides the borders between the lowest five tiles; of seven
    // tiles, two stay separate above the bar.
    if (multiplicand >= kFive) drawing.barOfFive(kColumnLeft, kColumnColour);
    drawing.bracket(kColumnLeft);
    for (int group = 0; group < multiplier; ++group) drawing.bracket(groupLeft(group));
    // Falls exactly on the right edge of the fifth bracket, so it must come after the brackets to
    // show in its own colour.
    if (multiplier >= kFive)
        drawing.line(kFifthGroupEnd, kBracketBottom, kFifthGroupEnd, kBracketTop,
                     kFifthBracketColour);
    if (picture == TilePicture::Half) return drawing.take();

    for (int group = 0; group < multiplier; ++group)
        drawing.column(groupLeft(group), multiplicand, kFieldColour);
    if (multiplicand >= kFive) {
        for (int group = 0; group < multiplier; ++group)
            drawing.barOfFive(groupLeft(group), kFieldColour);
    }
    // Runs the full height of the columns: for a multiplicand of 7 it goes from 4500 up to 3100.
    if (multiplier >= kFive)
        drawing.line(kFifthGroupEnd, kBase, kFifthGroupEnd, kBase - kTile * multiplicand,
                     kFifthColumnColour);
    return drawing.take();
}

}  // namespace mirupot
