#pragma once

// The page's side of the program, written in page.js (the MP object): each call is one
// JavaScript function. The awaiting ones suspend the program (Asyncify) until their promise
// settles, while the page keeps painting and its listeners keep queueing.

namespace mirupot::page {

void build(int window, const char* html);
// The window's markup is in the page already (the one shown at start, made when the site was
// built).
bool onPage(int window);
void show(int window);
void hide(int window);
void setText(int window, int control, const char* text);
// mark: what a screen reader hears after the cell's number when this colour marks it, or "".
void setBack(int window, int control, const char* colour, const char* mark);
void setVisible(int window, int control, int visible);
void setChecked(int window, int item, int checked);
void setEnabled(int window, int item, int enabled);
// A button's: disabled, it takes no click and no key.
void setControlEnabled(int window, int control, int enabled);
// The button looks pressed for a moment, and a screen reader hears its name.
void showPress(int window, int control);
// lines: the List's lines, each ended by a newline.
void setLines(int window, int control, const char* lines);
void copyPicture(int window, int source, int target);
// What the window's print button prints at its press: the pages' markup (print_svg).
void setSheet(int window, const char* markup);
void setInterval(int window, int timer, int milliseconds);
void cls(int window);
void draw(int window, const char* svg);
void endProgram();
void ready();
// The page's own panel: its markup, put in the page once; then what it shows. choices: packed as
// the markup's data-bits; groups: bit n for its n-th group of choices, set where they apply;
// code: the QR code's size in modules with its quiet zone, and an SVG path of its dark modules
// (size 0: none); open: whether it opens, or was open already.
void panelMarkup(const char* html);
void showPanel(int choices, int groups, const char* link, int codeSize, const char* codePath,
               int open);
void playAsync(const char* name);
// Seconds since local midnight.
double timeOfDay();

// Awaiting.
void pause(int milliseconds);
// Until the page has the other windows' markup and style rules: a window shown before that would
// show without them.
void windowsReady();
void playSync(const char* name);
// The next event for the program, packed as PageEvent; 0 after the program ended.
int nextEvent();

}  // namespace mirupot::page
