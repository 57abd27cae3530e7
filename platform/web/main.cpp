#include <string>

#include "app/lesson.h"
#include "app/program.h"
#include "app/web/lesson_panel.h"
#include "platform/clock_random_source.h"
#include "platform/layout.h"
#include "platform/web/address_query.h"
#include "platform/web/event_loop.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_sound_player.h"
#include "platform/web/web_window_toolkit.h"

int main() {
    mirupot::WebWindowToolkit toolkit;
    mirupot::WebSoundPlayer sound;
    mirupot::ClockRandomSource random(mirupot::page::timeOfDay);
    const mirupot::PageAddress address = mirupot::pageAddress();
    const mirupot::LessonReading reading = mirupot::readLesson(address.query);
    for (const std::string& line : reading.ignored) mirupot::warnOnConsole(line);
    if (const std::string lesson = mirupot::writeLesson(reading.lesson); !lesson.empty())
        mirupot::tellOnConsole("mirupot: the address sets up the lesson " + lesson);
    mirupot::Program program(toolkit, sound, random, reading.lesson);
    mirupot::LessonPanel lessonPanel(reading.lesson, address.base);
    // Each step in a task of its own, the browser free to handle input between them: together
    // they were one long task on a slow device.
    mirupot::page::pause(0);
    // The lesson's window opens at once, over the menu: with its markup and style rules.
    if (reading.lesson.mode) mirupot::page::windowsReady();
    program.start();
    mirupot::page::pause(0);
    // The menu is on the page: the sounds load once it has been painted.
    mirupot::page::ready();
    // The windows' layouts are made on first use: made now, while the pupil has yet to press,
    // the first press that opens a game window does not wait for them.
    mirupot::page::pause(0);
    static_cast<void>(mirupot::layoutOf(mirupot::WindowId::Form1));
    mirupot::runEventLoop(toolkit, &lessonPanel);
    return 0;
}
