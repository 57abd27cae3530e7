/*
 * Carries each call of the program over to the page: a JavaScript stub defined by EM_JS or
 * EM_ASYNC_JS calls the MP object, and a thin function in mirupot::page wraps it so that callers
 * see plain C++. Strings cross as pointers into the program's memory, and the stubs turn them into
 * JavaScript strings with UTF8ToString before MP sees them. The EM_JS stubs return at once; the
 * EM_ASYNC_JS ones suspend the whole C++ stack until their promise settles, so nothing may call
 * into the program meanwhile.
 */
#include "platform/web/page_calls.h"

#include <emscripten/emscripten.h>

// One line each: the page's own code lives in page.js.
EM_JS(void, js_build, (int window, const char* html), { MP.build(window, UTF8ToString(html)); });
EM_JS(int, js_on_page, (int window), { return MP.onPage(window); });
EM_JS(void, js_show, (int window), { MP.show(window); });
EM_JS(void, js_hide, (int window), { MP.hide(window); });
EM_JS(void, js_set_text, (int window, int control, const char* text),
      { MP.text(window, control, UTF8ToString(text)); });
// Both strings are decoded here, so an empty mark reaches the page as an empty string, not as a
// pointer.
EM_JS(void, js_set_back, (int window, int control, const char* colour, const char* mark),
      { MP.back(window, control, UTF8ToString(colour), UTF8ToString(mark)); });
// The flag arrives as a number, 0 or not 0, not as a JavaScript boolean; the same holds for
// checked, enabled and open below.
EM_JS(void, js_set_visible, (int window, int control, int visible),
      { MP.visible(window, control, visible); });
EM_JS(void, js_set_checked, (int window, int item, int checked),
      { MP.checked(window, item, checked); });
EM_JS(void, js_set_enabled, (int window, int item, int enabled),
      { MP.enabled(window, item, enabled); });
EM_JS(void, js_set_control_enabled, (int window, int control, int enabled),
      { MP.able(window, control, enabled); });
EM_JS(void, js_show_press, (int window, int control), { MP.press(window, control); });
// The whole list crosses as one string, so replacing its lines takes a single call.
EM_JS(void, js_set_lines, (int window, int control, const char* lines),
      { MP.lines(window, control, UTF8ToString(lines)); });
EM_JS(void, js_set_sheet, (int window, const char* markup),
      { MP.sheet(window, UTF8ToString(markup)); });
EM_JS(void, js_copy_picture, (int window, int source, int target),
      { MP.copyPicture(window, source, target); });
EM_JS(void, js_set_interval, (int window, int timer, int milliseconds),
      { MP.interval(window, timer, milliseconds); });
EM_JS(void, js_cls, (int window), { MP.cls(window); });
EM_JS(void, js_draw, (int window, const char* svg), { MP.draw(window, UTF8ToString(svg)); });
EM_JS(void, js_end_program, (), { MP.end(); });
EM_JS(void, js_ready, (), { MP.ready(); });
EM_JS(void, js_panel_markup, (const char* html), { MP.panelMarkup(UTF8ToString(html)); });
// The numbers pass as they are; only link and codePath are pointers and need decoding.
EM_JS(void, js_show_panel,
      (int choices, int groups, const char* link, int codeSize, const char* codePath, int open), {
          MP.showPanel(choices, groups, UTF8ToString(link), codeSize, UTF8ToString(codePath), open);
      });
// The false tells MP.play not to be waited for: whatever it returns is dropped here, unlike in
// js_play_sync, which passes true and awaits it.
EM_JS(void, js_play_async, (const char* name), { MP.play(UTF8ToString(name), false); });
// The browser's own local time: the C library's would first work out the time zone's names, a
// long step for a program's start on a slow device.
EM_JS(double, js_time_of_day, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
});
EM_ASYNC_JS(void, js_pause, (int milliseconds), { await MP.pause(milliseconds); });
EM_ASYNC_JS(void, js_windows_ready, (), { await MP.windowsReady(); });
// The name is decoded before the await begins, so the page holds its own copy while the sound
// plays.
EM_ASYNC_JS(void, js_play_sync, (const char* name), { await MP.play(UTF8ToString(name), true); });
// The await lets the event loop be written as a plain while loop: the program sleeps inside this
// call until the page has something for it.
EM_ASYNC_JS(int, js_next_event, (), { return await MP.next(); });

namespace mirupot::page {

void build(int window, const char* html) {
    js_build(window, html);
}
bool onPage(int window) {
    // A JavaScript true or false becomes 1 or 0 on its way through the int result.
    return js_on_page(window) != 0;
}
void show(int window) {
    js_show(window);
}
void hide(int window) {
    js_hide(window);
}
void setText(int window, int control, const char* text) {
    js_set_text(window, control, text);
}
void setBack(int window, int control, const char* colour, const char* mark) {
    js_set_back(window, control, colour, mark);
}
void setVisible(int window, int control, int visible) {
    js_set_visible(window, control, visible);
}
void setChecked(int window, int item, int checked) {
    js_set_checked(window, item, checked);
}
void setEnabled(int window, int item, int enabled) {
    js_set_enabled(window, item, enabled);
}
void setControlEnabled(int window, int control, int enabled) {
    js_set_control_enabled(window, control, enabled);
}
void showPress(int window, int control) {
    js_show_press(window, control);
}
void setLines(int window, int control, const char* lines) {
    js_set_lines(window, control, lines);
}
void copyPicture(int window, int source, int target) {
    js_copy_picture(window, source, target);
}
void setSheet(int window, const char* markup) {
    js_set_sheet(window, markup);
}
void setInterval(int window, int timer, int milliseconds) {
    js_set_interval(window, timer, milliseconds);
}
void cls(int window) {
    js_cls(window);
}
void draw(int window, const char* svg) {
    js_draw(window, svg);
}
void endProgram() {
    js_end_program();
}
void ready() {
    js_ready();
}
void panelMarkup(const char* html) {
    // Has to come before the first showPanel, which fills in this markup.
    js_panel_markup(html);
}
void showPanel(int choices, int groups, const char* link, int codeSize, const char* codePath,
               int open) {
    js_show_panel(choices, groups, link, codeSize, codePath, open);
}
void playAsync(const char* name) {
    js_play_async(name);
}
void pause(int milliseconds) {
    // Even with 0 this is an await, which main uses to split its start into separate tasks.
    js_pause(milliseconds);
}
void windowsReady() {
    // Called by main before the program starts when the address sets a lesson's mode, as that
    // window opens at once.
    js_windows_ready();
}
void playSync(const char* name) {
    js_play_sync(name);
}
double timeOfDay() {
    // Fractions of a second are kept: 01:02:03.5 is 3600 + 120 + 3.5 = 3723.5.
    return js_time_of_day();
}
int nextEvent() {
    // The result is still packed; decodePageEvent takes it apart.
    return js_next_event();
}

}  // namespace mirupot::page
