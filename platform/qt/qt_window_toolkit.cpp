/*
 * Carries out the game's window calls on Qt widgets, with the windows held in an array indexed by
 * WindowId. A slot stays empty until build or show fills it; setters called for an empty slot, or
 * for a control that is absent or of another widget type, do nothing, so callers need no checks.
 * The private window and widget lookups do that filtering. For controls the layout marks as live,
 * showing or changing them also updates what assistive technology is told. All windows share one
 * input gate and one print dialog.
 */
#include "platform/qt/qt_window_toolkit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/layout.h"
#include "platform/qt/choice_list.h"
#include "platform/qt/hold_input.h"
#include "platform/qt/label_text.h"
#include "platform/qt/layout_window.h"
#include "platform/qt/live_label.h"
#include "platform/qt/picture_view.h"
#include "platform/qt/pressed_look.h"
#include "platform/qt/program_directory.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_surface.h"

namespace mirupot {

namespace {

// How long a press the computer makes shows on its button.
constexpr int kPressShownMs = 250;

// What a live label says as it shows: the name of the shown control it reads after, then its text.
QString liveSentence(const LayoutWindow& built, const ControlSpec& spec, const QWidget& label) {
    QString before;
    // The first control in the list that exists and is not hidden gives its name; empty entries
    // are passed over, and with no match the label's text stands alone. With the first control
    // hidden and the second shown, the second is named. isHidden looks at the control's own flag,
    // so this also works before the window itself is on screen.
    for (const Control other : spec.readAfter) {
        const QWidget* widget = other == Control{} ? nullptr : built.control(other);
        if (widget != nullptr && !widget->isHidden()) {
            before = widget->accessibleName();
            break;
        }
    }
    const auto* text = qobject_cast<const QLabel*>(&label);
    return before + (text != nullptr ? text->text() : QString());
}

}  // namespace

QtWindowToolkit::QtWindowToolkit(double scale) : scale_(scale) {}
// Defaulted here, where LayoutWindow is a complete type: the header only declares it, and the
// unique_ptrs must be able to delete it.
QtWindowToolkit::~QtWindowToolkit() = default;

// Null for a window not built. The id is used as an index unchecked, so it must be below
// kWindowNumbers; the array keeps ownership.
LayoutWindow* QtWindowToolkit::window(WindowId window) const {
    return windows_[static_cast<std::size_t>(window)].get();
}

// One null result covers three cases: window not built, no such control, or a control of another
// widget class, since qobject_cast passes null through.
template <typename Widget>
Widget* QtWindowToolkit::widget(WindowId id, Control control) const {
    LayoutWindow* built = window(id);
    return built == nullptr ? nullptr : qobject_cast<Widget*>(built->control(control));
}

void QtWindowToolkit::build(WindowId id) {
    auto& slot = windows_[static_cast<std::size_t>(id)];
    // A second build changes nothing, so show can call it every time and the window keeps its
    // contents and events.
    if (slot) return;
    const WindowLayout& layout = layoutOf(id);
    slot = std::make_unique<LayoutWindow>(layout, gate_, scale_);
    slot->setPrintDialog(printDialog_);
    // One live text control is enough for the window to need an announcer. Live labels do not
    // count, as setVisible gives them their sentence as an accessible name.
    if (std::any_of(layout.controls.begin(), layout.controls.end(), [](const ControlSpec& spec) {
            return spec.control.kind == ControlKind::Text && spec.live != Live::Off;
        }))
        addAnnouncer(*slot);
}

bool QtWindowToolkit::isBuilt(WindowId id) const {
    return window(id) != nullptr;
}

// Events set before the window is built are dropped, not remembered, so build or show has to come
// first.
void QtWindowToolkit::setEvents(WindowId id, WindowEvents* events) {
    if (LayoutWindow* built = window(id)) built->setEvents(events);
}

void QtWindowToolkit::show(WindowId id) {
    build(id);
    LayoutWindow* shown = window(id);
    shown->show();
    // show() alone does not bring forward a window that is already visible.
    shown->raise();
    shown->activateWindow();
}

void QtWindowToolkit::hide(WindowId id) {
    if (LayoutWindow* built = window(id)) built->hide();
}

void QtWindowToolkit::setCaption(WindowId id, Control control, std::string_view text) {
    if (auto* label = widget<QLabel>(id, control)) setLabelText(*label, toQString(text));
}

void QtWindowToolkit::setBackColor(WindowId id, Control control, Colour colour) {
    auto* label = widget<QLabel>(id, control);
    if (label == nullptr) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    label->setPalette(palette);
    // For a markable control the colour carries a meaning as well, which is passed on apart from
    // the palette.
    if (const ControlSpec* spec = layoutOf(id).find(control); spec != nullptr && spec->markable)
        setLabelMarked(*label, spec->markedBy(colour));
}

void QtWindowToolkit::setVisible(WindowId id, Control control, bool visible) {
    LayoutWindow* built = window(id);
    if (built == nullptr) return;
    QWidget* shown = built->control(control);
    if (shown == nullptr) return;
    // The name is set before the label appears, so it is complete by the time the showing is
    // noticed. It is composed from the label's text and the controls shown at this moment, so
    // those must be set first.
    if (const ControlSpec* spec = layoutOf(id).find(control);
        spec != nullptr && spec->live != Live::Off)
        shown->setAccessibleName(visible ? liveSentence(*built, *spec, *shown) : QString());
    shown->setVisible(visible);
}

void QtWindowToolkit::setText(WindowId id, Control control, std::string_view text) {
    auto* box = widget<QLineEdit>(id, control);
    if (box == nullptr) return;
    // The announcement below takes the text back from the box, which may have shortened it to its
    // maximum length.
    box->setText(toQString(text));
    // Orca reads a text box's changes only while it has the focus, and Qt 6.4 cannot make it a
    // live region.
    if (const ControlSpec* spec = layoutOf(id).find(control);
        spec != nullptr && spec->live != Live::Off)
        announce(*window(id), box->text());
    // Show the text from its start, as a box too narrow for it does.
    box->setCursorPosition(0);
}

void QtWindowToolkit::copyPicture(WindowId id, Control source, Control target) {
    auto* from = widget<PictureView>(id, source);
    auto* to = widget<PictureView>(id, target);
    if (from != nullptr && to != nullptr) to->setPicture(from->picture());
}

void QtWindowToolkit::setInterval(WindowId id, Control timer, int milliseconds) {
    if (LayoutWindow* built = window(id)) built->setInterval(timer, milliseconds);
}

void QtWindowToolkit::setMenuChecked(WindowId id, MenuItem item, bool checked) {
    if (QAction* action = menuAction(id, item)) action->setChecked(checked);
}

void QtWindowToolkit::setMenuEnabled(WindowId id, MenuItem item, bool enabled) {
    if (QAction* action = menuAction(id, item)) action->setEnabled(enabled);
}

void QtWindowToolkit::setItems(WindowId id, Control control, std::span<const std::string> items) {
    if (auto* list = widget<ChoiceList>(id, control)) list->setLines(items);
}

void QtWindowToolkit::setPrintDocument(WindowId id, const PrintDocument& document) {
    if (LayoutWindow* built = window(id)) built->setPrintDocument(document);
}

void QtWindowToolkit::setEnabled(WindowId id, Control control, bool enabled) {
    auto* button = widget<QAbstractButton>(id, control);
    // Leaving early when nothing changes also keeps the event processing below from running for a
    // button that is already enabled.
    if (button == nullptr || button->isEnabled() == enabled) return;
    // Qt holds the clicks and keys that come while a handler waits (a sound, a pause) and hands
    // them on after it. Those made while the button was disabled are handed on now, to the
    // button still disabled, which drops them: none is taken later as a press of the button
    // enabled.
    if (enabled && gate_.running()) QCoreApplication::processEvents();
    button->setEnabled(enabled);
}

void QtWindowToolkit::showPress(WindowId id, Control control) {
    auto* button = widget<QAbstractButton>(id, control);
    if (button == nullptr) return;
    showPressedFor(*button, kPressShownMs);
    // A button was found, so its window is built and can be dereferenced.
    announceSoon(*window(id), button->accessibleName());
}

void QtWindowToolkit::cls(WindowId id) {
    if (LayoutWindow* built = window(id)) built->surface().clear();
}

void QtWindowToolkit::line(WindowId id, const Figure& figure) {
    if (LayoutWindow* built = window(id)) built->surface().add(figure);
}

void QtWindowToolkit::pause(int milliseconds) {
    pauseHoldingInput(milliseconds);
}

std::string QtWindowToolkit::programDirectory() const {
    // The optional tells "not looked up yet" from any result, even an empty one. The first call
    // needs the QApplication to exist, since applicationDirPath depends on it.
    if (!programDirectory_) {
        programDirectory_ =
            soundDirectory(pathFromUtf8(QCoreApplication::applicationDirPath().toStdString()),
                           pathFromUtf8(MIRUPOT_INSTALLED_DATA_DIR));
    }
    return *programDirectory_;
}

// Changes the working directory of the whole process, and so what every relative path means. The
// error_code overload turns a failure into false instead of a filesystem exception.
bool QtWindowToolkit::changeDirectory(const std::string& directory) {
    std::error_code error;
    std::filesystem::current_path(pathFromUtf8(directory), error);
    return !error;
}

void QtWindowToolkit::endProgram() {
    // Closed first, so that the events raised by closing the windows meet a closed gate.
    gate_.close();
    for (const auto& built : windows_) {
        if (!built) continue;
        // close() delivers its event before it returns, so the permission has to be given
        // beforehand.
        built->allowClose();
        built->close();
    }
    // Only asks the event loop to end: the calling handler still runs to its return, and the
    // windows live on until the toolkit is destroyed.
    QApplication::quit();
}

QWidget* QtWindowToolkit::windowWidget(WindowId id) const {
    return window(id);
}

QWidget* QtWindowToolkit::clientArea(WindowId id) const {
    LayoutWindow* built = window(id);
    return built == nullptr ? nullptr : &built->surface();
}

QWidget* QtWindowToolkit::control(WindowId id, Control control) const {
    LayoutWindow* built = window(id);
    return built == nullptr ? nullptr : built->control(control);
}

QTimer* QtWindowToolkit::timer(WindowId id, Control timer) const {
    LayoutWindow* built = window(id);
    return built == nullptr ? nullptr : built->timer(timer);
}

QAction* QtWindowToolkit::menuAction(WindowId id, MenuItem item) const {
    LayoutWindow* built = window(id);
    return built == nullptr ? nullptr : built->menuAction(item);
}

const std::vector<Figure>& QtWindowToolkit::figures(WindowId id) const {
    // Static, so that a reference can be returned even for a window not built.
    static const std::vector<Figure> none;
    LayoutWindow* built = window(id);
    return built == nullptr ? none : built->surface().figures();
}

}  // namespace mirupot
