#include "app/program.h"
#include "platform/clock_random_source.h"
#include "platform/web/address_options.h"
#include "platform/web/event_loop.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_sound_player.h"
#include "platform/web/web_window_toolkit.h"

int main() {
    mirupot::WebWindowToolkit toolkit;
    mirupot::WebSoundPlayer sound;
    mirupot::ClockRandomSource random;
    mirupot::Program program(toolkit, sound, random, mirupot::dansFromAddress());
    program.start();
    // The menu is on the page: the sounds load once it has been painted.
    mirupot::page::ready();
    mirupot::runEventLoop(toolkit);
    return 0;
}
