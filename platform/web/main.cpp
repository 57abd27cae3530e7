#include "app/address_options.h"
#include "app/program.h"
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
    const mirupot::PageAddress page = mirupot::pageAddress();
    const mirupot::AddressOptions address = mirupot::readAddress(page.parameters, page.dans);
    if (!address.warning.empty()) mirupot::warnOnConsole(address.warning);
    mirupot::Program program(toolkit, sound, random, address.options);
    // Each step in a task of its own, the browser free to handle input between them: together
    // they were one long task on a slow device.
    mirupot::page::pause(0);
    program.start();
    mirupot::page::pause(0);
    // The menu is on the page: the sounds load once it has been painted.
    mirupot::page::ready();
    // The windows' layouts are made on first use: made now, while the pupil has yet to press,
    // the first press that opens a game window does not wait for them.
    mirupot::page::pause(0);
    static_cast<void>(mirupot::layoutOf(mirupot::WindowId::Form1));
    mirupot::runEventLoop(toolkit);
    return 0;
}
