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
void setInterval(int window, int timer, int milliseconds);
void cls(int window);
void draw(int window, const char* svg);
void endProgram();
void ready();
void playAsync(const char* name);
// Seconds since local midnight.
double timeOfDay();

// Awaiting.
void pause(int milliseconds);
void playSync(const char* name);
// The next event for the program, packed as PageEvent; 0 after the program ended.
int nextEvent();

}  // namespace mirupot::page
