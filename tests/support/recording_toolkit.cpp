#include "support/recording_toolkit.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace mirupot::testing {

namespace {

const char* styleName(FigureStyle style) {
    switch (style) {
        case FigureStyle::Line:
            return "Line";
        case FigureStyle::Box:
            return "Box";
        case FigureStyle::FilledBox:
            return "FilledBox";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new style is not handled.
    return "";
}

}  // namespace

// Serves both captions and text boxes, so the two kinds of change read alike in the journal. The
// text goes in unescaped, quotes included.
std::string captionEntry(WindowId window, Control control, std::string_view text) {
    return windowName(window) + " " + controlName(control) + " \"" + std::string(text) + "\"";
}

std::string backEntry(WindowId window, Control control, Colour colour) {
    return windowName(window) + " " + controlName(control) + " back " + colourName(colour);
}

std::string visibleEntry(WindowId window, Control control, bool visible) {
    return windowName(window) + " " + controlName(control) + (visible ? " visible" : " hidden");
}

// Takes the source first but prints the target first, so the arrow points from the source to the
// control that changed.
std::string pictureEntry(WindowId window, Control source, Control target) {
    return windowName(window) + " " + controlName(target) + " <- " + controlName(source);
}

std::string soundEntry(std::string_view fileName, PlayMode mode) {
    return "sound " + std::string(fileName) + (mode == PlayMode::Sync ? " sync" : " async");
}

// A Line from 0,0 to 10,20 gives the window's name, then "Line (0,0)-(10,20)" and the colour's
// name.
std::string figureEntry(WindowId window, const Figure& f) {
    return windowName(window) + " " + styleName(f.style) + " (" + std::to_string(f.x1) + "," +
           std::to_string(f.y1) + ")-(" + std::to_string(f.x2) + "," + std::to_string(f.y2) + ") " +
           colourName(f.colour);
}

std::string menuCheckEntry(WindowId window, MenuItem item, bool checked) {
    return windowName(window) + " " + menuItemName(item) + (checked ? " checked" : " unchecked");
}

std::string menuEnabledEntry(WindowId window, MenuItem item, bool enabled) {
    return windowName(window) + " " + menuItemName(item) + (enabled ? " enabled" : " disabled");
}

std::string itemsEntry(WindowId window, Control list, const std::vector<std::string>& items) {
    std::string entry = windowName(window) + " " + controlName(list) + " [";
    // The separator goes before every item but the first: "a" and "b" give "[a, b]", and an empty
    // list gives "[]".
    for (std::size_t i = 0; i < items.size(); ++i) entry += (i == 0 ? "" : ", ") + items[i];
    return entry + "]";
}

std::string printDocumentEntry(WindowId window, const PrintDocument& document) {
    return windowName(window) + " print document, " + std::to_string(document.pages.size()) +
           " pages";
}

std::string printedEntry(WindowId window) {
    return windowName(window) + " printed";
}

std::string enabledEntry(WindowId window, Control button, bool enabled) {
    return windowName(window) + " " + controlName(button) + (enabled ? " enabled" : " disabled");
}

std::string pressEntry(WindowId window, Control button) {
    return windowName(window) + " " + controlName(button) + " pressed";
}

RecordingToolkit::RecordingToolkit(std::string programDirectory)
    : programDirectory_(std::move(programDirectory)) {}

void RecordingToolkit::build(WindowId window) {
    WindowState& state = windowState(window);
    if (state.built) return;
    state.built = true;
    for (const ControlSpec& spec : layoutOf(window).controls) {
        ControlState& control = state.controls[spec.control];
        control.text = std::string(spec.text);
        control.back = spec.back;
        control.picture = spec.picture;
        control.visible = spec.control.kind != ControlKind::Panel && !spec.hidden;
    }
    record(windowName(window) + " build");
}

bool RecordingToolkit::isBuilt(WindowId window) const {
    return windowState(window).built;
}

// Keeps the bare pointer without owning it, so the handler must outlive its use here or be
// replaced. While it is null, the pupil's actions return false. It may be set before the window is
// built, since build() leaves it alone.
void RecordingToolkit::setEvents(WindowId window, WindowEvents* events) {
    windowState(window).events = events;
}

void RecordingToolkit::show(WindowId window) {
    // The first show journals "build" and then "show"; later ones journal only "show", as build()
    // returns early.
    build(window);
    windowState(window).shown = true;
    raise(window);
    record(windowName(window) + " show");
}

void RecordingToolkit::hide(WindowId window) {
    // The window stays built, with its controls and its place in the stacking order; front() skips
    // it while it is hidden.
    windowState(window).shown = false;
    record(windowName(window) + " hide");
}

void RecordingToolkit::setCaption(WindowId window, Control label, std::string_view text) {
    // control() throws for an unbuilt window or unknown control before anything is recorded, so a
    // failed change leaves no entry. The other control setters rely on the same order.
    control(window, label).text = std::string(text);
    record(captionEntry(window, label, text));
}

void RecordingToolkit::setBackColor(WindowId window, Control label, Colour colour) {
    control(window, label).back = colour;
    record(backEntry(window, label, colour));
}

void RecordingToolkit::setVisible(WindowId window, Control target, bool visible) {
    control(window, target).visible = visible;
    record(visibleEntry(window, target, visible));
}

void RecordingToolkit::setText(WindowId window, Control textBox, std::string_view text) {
    control(window, textBox).text = std::string(text);
    record(captionEntry(window, textBox, text));
}

void RecordingToolkit::copyPicture(WindowId window, Control source, Control target) {
    control(window, target).picture = control(window, source).picture;
    record(pictureEntry(window, source, target));
}

void RecordingToolkit::setInterval(WindowId window, Control timer, int milliseconds) {
    control(window, timer).interval = milliseconds;
    record(windowName(window) + " " + controlName(timer) + " interval " +
           std::to_string(milliseconds));
}

void RecordingToolkit::setMenuChecked(WindowId window, MenuItem item, bool checked) {
    WindowState& state = windowState(window);
    if (!state.built) throw std::logic_error(windowName(window) + " is not built");
    const auto& menus = layoutOf(window).menus;
    // Membership in the layout is not enough: the item must also be checkable, or the test stops
    // with an exception.
    if (std::none_of(menus.begin(), menus.end(),
                     [&](const MenuSpec& m) { return m.item == item && m.checkable; }))
        throw std::logic_error(windowName(window) + " has no check item " + menuItemName(item));
    state.menuChecks[item] = checked;
    record(menuCheckEntry(window, item, checked));
}

void RecordingToolkit::setMenuEnabled(WindowId window, MenuItem item, bool enabled) {
    WindowState& state = windowState(window);
    if (!state.built) throw std::logic_error(windowName(window) + " is not built");
    state.menuEnabled[item] = enabled;
    record(menuEnabledEntry(window, item, enabled));
}

void RecordingToolkit::setItems(WindowId window, Control list, std::span<const std::string> items) {
    if (list.kind != ControlKind::List) throw std::logic_error(controlName(list) + " is no list");
    ControlState& state = control(window, list);
    // Replaces all the lines. An empty span leaves none, and lines() then falls back to the list's
    // own text.
    state.items.assign(items.begin(), items.end());
    record(itemsEntry(window, list, state.items));
}

void RecordingToolkit::setPrintDocument(WindowId window, const PrintDocument& document) {
    WindowState& state = windowState(window);
    if (!state.built) throw std::logic_error(windowName(window) + " is not built");
    state.printDocument = document;
    record(printDocumentEntry(window, document));
}

void RecordingToolkit::setEnabled(WindowId window, Control button, bool enabled) {
    if (button.kind != ControlKind::Command)
        throw std::logic_error(controlName(button) + " is no button");
    control(window, button).enabled = enabled;
    record(enabledEntry(window, button, enabled));
}

void RecordingToolkit::showPress(WindowId window, Control button) {
    if (button.kind != ControlKind::Command)
        throw std::logic_error(controlName(button) + " is no button");
    control(window, button);
    record(pressEntry(window, button));
}

void RecordingToolkit::cls(WindowId window) {
    windowState(window).figures.clear();
    record(windowName(window) + " cls");
}

void RecordingToolkit::line(WindowId window, const Figure& figure) {
    windowState(window).figures.push_back(figure);
    record(figureEntry(window, figure));
}

void RecordingToolkit::pause(int milliseconds) {
    // Does not wait; tests see the length of the pause only in the journal.
    record("pause " + std::to_string(milliseconds));
}

bool RecordingToolkit::changeDirectory(const std::string& directory) {
    // Touches no real directory and accepts any name, so the process running the tests stays where
    // it is.
    currentDirectory_ = directory;
    record("cd " + directory);
    return true;
}

void RecordingToolkit::endProgram() {
    ended_ = true;
    // With ended_ set as well, the pupil's actions all return false from here on, even if a window
    // is shown again.
    for (auto& [id, state] : windows_) state.shown = false;
    record("end");
}

void RecordingToolkit::play(const std::string& path, PlayMode mode) {
    const std::filesystem::path full(path);
    // The paths are compared by their parts, not looked up on disk: "/opt/mirupot/CLKANS.WAV" has
    // the parent "/opt/mirupot" and passes. The program directory must be given without a trailing
    // slash, as that would make the two differ.
    if (full.parent_path() != std::filesystem::path(programDirectory_))
        throw std::logic_error("sound played outside the program directory: " + path);
    record(soundEntry(full.filename().string(), mode));
}

bool RecordingToolkit::click(WindowId window, Control button) {
    WindowState& state = windowState(window);
    if (!state.shown || ended_ || !state.events || !seen(window, button)) return false;
    if (!this->state(window, button).enabled) return false;
    raise(window);
    const ControlSpec* spec = layoutOf(window).find(button);
    if (spec != nullptr && spec->prints && state.printDocument) {
        state.printed.push_back(*state.printDocument);
        record(printedEntry(window));
    }
    state.events->click(button);
    return true;
}

void RecordingToolkit::deliverClick(WindowId window, Control button) {
    WindowState& state = windowState(window);
    if (state.events != nullptr) state.events->click(button);
}

bool RecordingToolkit::menu(WindowId window, MenuItem item) {
    WindowState& state = windowState(window);
    if (!state.shown || ended_ || !state.events) return false;
    const auto& menus = layoutOf(window).menus;
    if (std::none_of(menus.begin(), menus.end(), [&](const MenuSpec& m) { return m.item == item; }))
        return false;
    if (!menuEnabled(window, item)) return false;
    raise(window);
    state.events->menu(item);
    return true;
}

bool RecordingToolkit::tick(WindowId window, Control timer) {
    WindowState& state = windowState(window);
    // The front ends never run a timer whose ticks the game does not take.
    if (!state.built || ended_ || !state.events || control(window, timer).interval == 0 ||
        !state.events->handlesTicks(timer))
        return false;
    state.events->tick(timer);
    return true;
}

bool RecordingToolkit::choose(WindowId window, Control list, int line) {
    WindowState& state = windowState(window);
    if (!state.shown || ended_ || !state.events || !seen(window, list)) return false;
    const ControlSpec* spec = layoutOf(window).find(list);
    if (spec == nullptr || !spec->choosable || line < 0 ||
        static_cast<std::size_t>(line) >= control(window, list).items.size())
        return false;
    raise(window);
    state.events->choose(list, line);
    return true;
}

bool RecordingToolkit::close(WindowId window) {
    WindowState& state = windowState(window);
    if (!state.shown || ended_ || !state.events) return false;
    raise(window);
    // Only asks: the window stays shown unless the handler hides it, and the result is true either
    // way.
    state.events->closeRequested();
    return true;
}

const RecordingToolkit::ControlState& RecordingToolkit::state(WindowId window,
                                                              Control target) const {
    const WindowState& state = windowState(window);
    const auto found = state.controls.find(target);
    if (found == state.controls.end())
        throw std::logic_error(windowName(window) + " has no " + controlName(target));
    return found->second;
}

Colour RecordingToolkit::backColor(WindowId window, Control target) const {
    // A control without a colour of its own shows the window's.
    return state(window, target).back.value_or(layoutOf(window).back);
}

bool RecordingToolkit::seen(WindowId window, Control target) const {
    if (!visible(window, target)) return false;
    const ControlSpec* spec = layoutOf(window).find(target);
    // Climbs from panel to panel, so one hidden panel anywhere on the way hides the control.
    return spec == nullptr || !spec->inside || seen(window, *spec->inside);
}

std::vector<std::string> RecordingToolkit::lines(WindowId window, Control list) const {
    const std::vector<std::string>& items = state(window, list).items;
    if (!items.empty()) return items;
    return {std::string(layoutOf(window).find(list)->text)};
}

const std::vector<Figure>& RecordingToolkit::figures(WindowId window) const {
    return windowState(window).figures;
}

const PrintDocument* RecordingToolkit::printDocument(WindowId window) const {
    const WindowState& state = windowState(window);
    return state.printDocument ? &*state.printDocument : nullptr;
}

const std::vector<PrintDocument>& RecordingToolkit::printed(WindowId window) const {
    return windowState(window).printed;
}

bool RecordingToolkit::menuChecked(WindowId window, MenuItem item) const {
    const WindowState& state = windowState(window);
    const auto found = state.menuChecks.find(item);
    return found != state.menuChecks.end() && found->second;
}

bool RecordingToolkit::menuEnabled(WindowId window, MenuItem item) const {
    const WindowState& state = windowState(window);
    const auto found = state.menuEnabled.find(item);
    // A missing entry counts as enabled, the reverse of menuChecked(), where it counts as
    // unchecked.
    return found == state.menuEnabled.end() || found->second;
}

bool RecordingToolkit::shown(WindowId window) const {
    return windowState(window).shown;
}

std::optional<WindowId> RecordingToolkit::front() const {
    // Searched from the back of the vector, where raise() puts the newest.
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        if (shown(*it)) return *it;
    }
    return std::nullopt;
}

void RecordingToolkit::raise(WindowId window) {
    // Removing the old position first keeps each window in the order just once.
    std::erase(stacking_, window);
    stacking_.push_back(window);
}

std::vector<std::string> RecordingToolkit::since(std::size_t mark) const {
    // A mark taken before clearJournal() can lie past the end; min() turns it into an empty
    // result.
    return {journal_.begin() + static_cast<std::ptrdiff_t>(std::min(mark, journal_.size())),
            journal_.end()};
}

std::vector<std::string> RecordingToolkit::soundsSince(std::size_t mark) const {
    std::vector<std::string> sounds;
    for (const std::string& entry : since(mark)) {
        // Matches only at the start of the entry; the 6 cut off is the length of "sound " with its
        // space.
        if (entry.rfind("sound ", 0) == 0) sounds.push_back(entry.substr(6));
    }
    return sounds;
}

std::size_t RecordingToolkit::find(const std::string& entry, std::size_t from) const {
    for (std::size_t i = from; i < journal_.size(); ++i) {
        if (journal_[i] == entry) return i;
    }
    return std::string::npos;
}

RecordingToolkit::WindowState& RecordingToolkit::windowState(WindowId window) {
    // Creates an empty record on first use. References to it stay valid while other windows are
    // added, as std::map does not move its elements.
    return windows_[window];
}

const RecordingToolkit::WindowState& RecordingToolkit::windowState(WindowId window) const {
    // Asking about an unknown window must not add one, so all such questions share this empty
    // record; it is static because a reference to it is returned.
    static const WindowState kNotBuilt;
    const auto found = windows_.find(window);
    return found == windows_.end() ? kNotBuilt : found->second;
}

RecordingToolkit::ControlState& RecordingToolkit::control(WindowId window, Control target) {
    WindowState& state = windowState(window);
    if (!state.built) throw std::logic_error(windowName(window) + " is not built");
    const auto found = state.controls.find(target);
    if (found == state.controls.end())
        throw std::logic_error(windowName(window) + " has no " + controlName(target));
    return found->second;
}

}  // namespace mirupot::testing
