#pragma once

class QLabel;
class QString;
class QWidget;

namespace mirupot {

// A label that a screen reader announces as it shows. Qt 6.4 offers no live regions (no object
// attributes, no announcement event), so the label is handed to assistive technology as a
// notification, which Orca reads out when it appears; its name is what it says.
void makeLiveLabel(QLabel& label);

// The window's announcer, made with the window: one made at its first announcement can show
// before assistive technology has met it, and that announcement is lost.
void addAnnouncer(QWidget& window);

// Says a text box's new text, as a live region would: an empty live label of the window, unseen,
// shows again with the text as its name. Nothing for an empty text.
void announce(QWidget& window, const QString& text);

// Says the text once the handler running now lets the event loop run (or waits, as for a
// sound), or, when the window announces something first, before that in one sentence: a screen
// reader that hears each announcement cut short by the next one hears both.
void announceSoon(QWidget& window, const QString& text);

}  // namespace mirupot
