/*
 * Runs the menu window and opens the game windows from it. A click is matched to a game mode
 * through the kinds' menu buttons, and open builds that mode's window the first time and shows the
 * same one again later. A lesson's mode takes the same path from start.
 */
#include "app/program.h"

#include <optional>

#include "modes/column/column_window.h"
#include "modes/times_table/times_table_window.h"

namespace mirupot {

namespace {

std::optional<GameMode> modeOfButton(Control button) {
    for (const GameMode mode : kGameModes) {
        if (menuButtonOf(mode) == button) return mode;
    }
    // Any other control of the menu gives nullopt, and click then does nothing.
    return std::nullopt;
}

std::unique_ptr<GameWindow> makeGameWindow(GameMode mode, GameContext context,
                                           const StartOptions& options) {
    // The column kinds take a level and no 段, the times table the reverse, so the option that does
    // not fit the mode has no effect.
    if (isColumnKind(mode)) {
        return std::make_unique<ColumnWindow>(mode, context, options.opponent,
                                              options.level.value_or(kStartLevel));
    }
    return std::make_unique<TimesTableWindow>(context, options.dans, options.opponent);
}

}  // namespace

Control menuButtonOf(GameMode mode) {
    return kindOf(mode).menuButton;
}

Program::Program(WindowToolkit& toolkit, SoundPlayer& sound, RandomSource& random,
                 StartOptions options)
    : toolkit_(toolkit), sound_(sound), random_(random), options_(options) {}

void Program::start() {
    toolkit_.build(WindowId::Form1);
    toolkit_.setEvents(WindowId::Form1, this);
    toolkit_.show(WindowId::Form1);
    // A lesson's window opens over the menu, as its button would open it.
    if (options_.mode) open(*options_.mode);
}

void Program::click(Control button) {
    if (const auto mode = modeOfButton(button)) open(*mode);
}

void Program::menu(MenuItem item) {
    if (item == MenuItem::MENU_END) toolkit_.endProgram();
}

// Closing the menu window ends the program, as its "おわる" does.
void Program::closeRequested() {
    toolkit_.endProgram();
}

const GameWindow* Program::gameWindow(GameMode mode) const {
    // Null until the mode has been opened for the first time.
    return windows_[static_cast<std::size_t>(mode)].get();
}

void Program::open(GameMode mode) {
    toolkit_.cls(WindowId::Form1);
    // A reference to the slot, so the window made below stays owned by windows_; the toolkit is
    // given a plain pointer to it.
    auto& window = windows_[static_cast<std::size_t>(mode)];
    if (!window) {
        window =
            makeGameWindow(mode, GameContext{toolkit_, sound_, random_, speakCountdown_}, options_);
        toolkit_.build(window->window());
        toolkit_.setEvents(window->window(), window.get());
        window->Load();
    }
    toolkit_.show(window->window());
    // Runs at each opening, while Load above runs once in the window's life.
    window->shown();
}

}  // namespace mirupot
