#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/board_controls.h"
#include "platform/layout.h"
#include "platform/sound_player.h"
#include "platform/wav_player.h"
#include "platform/wav_voice.h"
#include "platform/window_toolkit.h"

namespace mirupot::testing {

// A WindowToolkit and SoundPlayer that keeps what a pupil would see (each control's current
// state, built from the real layouts) and one journal of every screen change and sound in order.
class RecordingToolkit : public WindowToolkit, public SoundPlayer, public WavPlayer {
  public:
    struct ControlState {
        std::string text;  // caption or text
        std::optional<Colour> back;
        bool visible = true;
        PictureId picture = PictureId::None;
        int interval = 0;
        std::vector<std::string> items;  // a List's lines
        bool enabled = true;
        friend bool operator==(const ControlState&, const ControlState&) = default;
    };

    explicit RecordingToolkit(std::string programDirectory = "/opt/mirupot");

    // WindowToolkit
    void build(WindowId window) override;
    bool isBuilt(WindowId window) const override;
    void setEvents(WindowId window, WindowEvents* events) override;
    void show(WindowId window) override;
    void hide(WindowId window) override;
    void setCaption(WindowId window, Control label, std::string_view text) override;
    void setBackColor(WindowId window, Control label, Colour colour) override;
    void setVisible(WindowId window, Control control, bool visible) override;
    void setText(WindowId window, Control textBox, std::string_view text) override;
    void copyPicture(WindowId window, Control source, Control target) override;
    void setInterval(WindowId window, Control timer, int milliseconds) override;
    // Only for a checkable item of the window's layout.
    void setMenuChecked(WindowId window, MenuItem item, bool checked) override;
    void setMenuEnabled(WindowId window, MenuItem item, bool enabled) override;
    void setItems(WindowId window, Control list, std::span<const std::string> items) override;
    void setPrintDocument(WindowId window, const PrintDocument& document) override;
    // Only for a CommandButton.
    void setEnabled(WindowId window, Control button, bool enabled) override;
    void showPress(WindowId window, Control button) override;
    void cls(WindowId window) override;
    void line(WindowId window, const Figure& figure) override;
    void pause(int milliseconds) override;
    std::string programDirectory() const override { return programDirectory_; }
    bool changeDirectory(const std::string& directory) override;
    void endProgram() override;

    // SoundPlayer: through the real voice to the files it plays, as the program's player does.
    void play(Sound sound, PlayMode mode) override { voice_.play(sound, mode); }
    // WavPlayer
    void play(const std::string& path, PlayMode mode) override;

    // What a pupil does. Each returns false when the pupil could not have done it: the window
    // is not shown, the button is hidden or disabled, the timer is stopped. A print button's click
    // prints the window's print document, as the platforms do at the press, before the game hears
    // of it. The window a pupil clicks, or whose menu or close box they use, first comes to the
    // front, as a window manager brings it.
    bool click(WindowId window, Control button);
    // A click that reaches the game however the button stands now, as one a front end had
    // queued before the button was hidden or disabled.
    void deliverClick(WindowId window, Control button);
    bool menu(WindowId window, MenuItem item);
    bool tick(WindowId window, Control timer = kProblemTimer);
    bool close(WindowId window);
    // A line of a choosable list in sight, counted from 0; a list's own text is no line.
    bool choose(WindowId window, Control list, int line);

    // What a pupil sees and hears.
    const ControlState& state(WindowId window, Control control) const;
    std::string caption(WindowId window, Control control) const {
        return state(window, control).text;
    }
    Colour backColor(WindowId window, Control control) const;
    bool visible(WindowId window, Control control) const { return state(window, control).visible; }
    bool enabled(WindowId window, Control button) const { return state(window, button).enabled; }
    // Visible, and so is the panel it stands on.
    bool seen(WindowId window, Control control) const;
    // What a List shows: its lines, or its own text while it has none.
    std::vector<std::string> lines(WindowId window, Control list) const;
    PictureId picture(WindowId window, Control control) const {
        return state(window, control).picture;
    }
    int interval(WindowId window, Control timer = kProblemTimer) const {
        return state(window, timer).interval;
    }
    const std::vector<Figure>& figures(WindowId window) const;
    // What the window's print button would print now; nullptr before the game has said.
    const PrintDocument* printDocument(WindowId window) const;
    // What its print button printed, in order.
    const std::vector<PrintDocument>& printed(WindowId window) const;
    // The check mark of a menu item; false until the game sets one.
    bool menuChecked(WindowId window, MenuItem item) const;
    // Whether a menu item can be chosen; true until the game disables it.
    bool menuEnabled(WindowId window, MenuItem item) const;
    // Every control of a built window, to compare what it shows before and after.
    const std::map<Control, ControlState>& controls(WindowId window) const {
        return windowState(window).controls;
    }
    bool shown(WindowId window) const;
    // The shown window in front of all others: the last one shown or clicked.
    std::optional<WindowId> front() const;
    bool ended() const { return ended_; }
    const std::string& currentDirectory() const { return currentDirectory_; }

    const std::vector<std::string>& journal() const { return journal_; }
    // The journal from this point on: mark() before an action, since(mark) after it.
    std::size_t mark() const { return journal_.size(); }
    std::vector<std::string> since(std::size_t mark) const;
    // Only the sounds ("CLKANS.WAV sync") since a mark.
    std::vector<std::string> soundsSince(std::size_t mark = 0) const;
    // Position of the first entry at or after `from` equal to `entry`, or npos.
    std::size_t find(const std::string& entry, std::size_t from = 0) const;
    void clearJournal() { journal_.clear(); }

  private:
    struct WindowState {
        bool built = false;
        bool shown = false;
        WindowEvents* events = nullptr;
        std::map<Control, ControlState> controls;
        std::vector<Figure> figures;
        std::map<MenuItem, bool> menuChecks;
        std::map<MenuItem, bool> menuEnabled;
        std::optional<PrintDocument> printDocument;
        std::vector<PrintDocument> printed;
    };

    WindowState& windowState(WindowId window);
    void raise(WindowId window);
    const WindowState& windowState(WindowId window) const;
    ControlState& control(WindowId window, Control control);
    void record(std::string entry) { journal_.push_back(std::move(entry)); }
    static std::string prefix(WindowId window, Control control);

    std::string programDirectory_;
    std::string currentDirectory_ = "/";
    std::map<WindowId, WindowState> windows_;
    std::vector<WindowId> stacking_;  // back to front
    std::vector<std::string> journal_;
    bool ended_ = false;
    WavVoice voice_{*this, *this};
};

// Journal entries, so that tests read like the journal.
std::string captionEntry(WindowId window, Control control, std::string_view text);
std::string backEntry(WindowId window, Control control, Colour colour);
std::string visibleEntry(WindowId window, Control control, bool visible);
std::string pictureEntry(WindowId window, Control source, Control target);
std::string soundEntry(std::string_view fileName, PlayMode mode);
std::string figureEntry(WindowId window, const Figure& figure);
std::string menuCheckEntry(WindowId window, MenuItem item, bool checked);
std::string menuEnabledEntry(WindowId window, MenuItem item, bool enabled);
std::string itemsEntry(WindowId window, Control list, const std::vector<std::string>& items);
// "Form7 print document, 3 pages" and "Form7 printed".
std::string printDocumentEntry(WindowId window, const PrintDocument& document);
std::string printedEntry(WindowId window);
std::string enabledEntry(WindowId window, Control button, bool enabled);
std::string pressEntry(WindowId window, Control button);

}  // namespace mirupot::testing
