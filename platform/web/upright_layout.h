#pragma once

#include <vector>

#include "platform/layout.h"

namespace mirupot {

// A window's board rearranged for a phone held upright, worked out from its layout alone, so
// that every window gets one, each the same way.
//
// The buttons of the board leave it for a keypad below, a grid in which each keeps its row among
// the others and its place across (the digits 0–4 above 5–9; the menu's fifth button centred
// under the four, each of them two cells wide): there they are as large as a finger needs,
// whatever the board's scale. A text that stands beside a key, at the end of its row, goes with
// it into the keypad's free cells beside it (the computer's 「くまが かんがえています…」 beside
// ヒント), so that it takes no row of the board's height. A board with two cards (the game windows)
// is then made narrow: the cards side by side, what stood between them (the animals and the turn
// arrows) in a smaller row above them, what stood under the left card and between them (the
// problem, the win) as it was below them, what stood under the right card (the message line) in a
// row of its own at the bottom, as wide as the board lets it be. A board without cards (the menu)
// is cut to what it shows. The panel over the board becomes a grid over the whole client, its rows
// the bands its controls stand in, one above the other, each control in its band's columns by its
// turn from the left.
struct UprightLayout {
    struct Place {
        Control control;
        int left, top, width, height;  // twips, from the upright board's corner
        double fontScale = 1;          // a text squeezed to the board's width, or grown to it
    };
    struct Key {
        Control control;
        int row, column, span;
        double characters;  // its caption's width in full-width characters
    };
    // A text in the keypad: the cells of its row from its column to the end.
    struct KeyText {
        Control control;
        int row, column, span;
        double characters;
    };
    struct Shift {
        Control control;
        int dx, dy;  // twips: where the drawing of a Line control moves to
    };

    int width = 0, height = 0;  // twips
    std::vector<Place> places;  // every board control but the keys and the panel's
    std::vector<Key> keys;
    int rows = 0, columns = 0;  // of the keypad
    std::vector<KeyText> keyTexts;
    std::vector<Shift> lines;
    // Where the window's drawn figures move to: with the part they are drawn on.
    int figuresDx = 0, figuresDy = 0;
    // A control on the panel: its row and its columns (from 0) in the panel's grid.
    struct Cell {
        Control control;
        int row, column, span;
    };
    struct Panel {
        Control control;
        int width = 0;  // twips, as laid out
        int columns = 1;
        // By row: whether it holds a list, and so takes the height the other rows leave.
        std::vector<bool> grows;
        std::vector<Cell> cells;
    };
    std::vector<Panel> panels;  // none when the layout has none
    // Controls kept below the board, never seen: twips below its bottom edge.
    std::vector<Place> beyond;
};

UprightLayout uprightLayout(const WindowLayout& layout);

// Whether the control stands in the keypad of the upright arrangement (a KeyText).
bool inKeypad(const UprightLayout& upright, Control control);

}  // namespace mirupot
