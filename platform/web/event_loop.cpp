/*
 * Pulls packed events from the page one at a time, unpacks each and routes it by kind: the two
 * panel kinds to the PagePanel, the others to the handler of the window they name. A handler
 * returns before the next event is fetched, so handlers never overlap.
 */
#include "platform/web/event_loop.h"

#include "platform/web/page_calls.h"
#include "platform/web/page_event.h"
#include "platform/window_events.h"

namespace mirupot {

void runEventLoop(WebWindowToolkit& toolkit, PagePanel* panel) {
    while (!toolkit.ended()) {
        const PageEvent event = decodePageEvent(page::nextEvent());
        // A packed 0 decodes to None, the page's answer once the program has ended.
        if (event.kind == PageEventKind::None) break;
        if (event.kind == PageEventKind::PanelOpened || event.kind == PageEventKind::PanelChanged) {
            if (panel == nullptr) continue;
            if (event.kind == PageEventKind::PanelOpened)
                panel->opened();
            else
                panel->changed(event.detail);
            continue;
        }
        WindowEvents* handler = toolkit.events(event.window);
        // An event for a window without a handler is dropped.
        if (handler == nullptr) continue;
        switch (event.kind) {
            case PageEventKind::Click:
                handler->click(controlOfKey(event.detail));
                break;
            case PageEventKind::Menu:
                handler->menu(static_cast<MenuItem>(event.detail));
                break;
            case PageEventKind::Tick:
                handler->tick(controlOfKey(event.detail));
                break;
            case PageEventKind::Choose:
                handler->choose(List(event.detail >> 8), event.detail & 0xFF);
                break;
            case PageEventKind::None:
            case PageEventKind::PanelOpened:
            case PageEventKind::PanelChanged:
                break;
        }
    }
}

}  // namespace mirupot
