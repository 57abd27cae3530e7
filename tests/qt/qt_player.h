#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "match/game_mode.h"
#include "match/match_state.h"
#include "platform/control.h"

class QWidget;

namespace mirupot {
class QtWindowToolkit;
void PrintTo(GameMode mode, std::ostream* out);
// How test cases name their parameters.
void PrintTo(Side side, std::ostream* out);
}  // namespace mirupot

namespace mirupot::testing {

enum class Outcome : std::uint8_t { LeftWins, RightWins, Draw };

const char* outcomeName(Outcome outcome);

// The problem as the board shows it.
struct ShownProblem {
    int multiplicand = 0;
    int multiplier = 0;
    int product() const { return multiplicand * multiplier; }
};

// What the two pupils did in one match.
struct PlayedMatch {
    // Text6 at each problem, in the order they came, and the side the arrow pointed at.
    std::vector<QString> counters;
    std::vector<Side> sides;
    // The products each side entered without a wrong digit.
    std::array<std::set<int>, 2> answeredRight;
    // The last problem answered, and by whom.
    ShownProblem last;
    Side lastSide = Side::Left;
};

// Two pupils at one game window of the real Qt program: they read the problem from the board,
// work the product out and click its digits, highest place first. Only what is on the screen
// guides them.
class QtPlayer {
  public:
    QtPlayer(QtWindowToolkit& toolkit, GameMode mode);

    // Plays until the win display or the draw shows. The side the outcome names as winner
    // answers every problem right; any other side presses one wrong digit first, so it never
    // marks a cell.
    PlayedMatch play(Outcome outcome);

    // Whether the event loop runs (painting, ticks) after each problem, as it does in the program
    // after every click; otherwise it is left to the caller. Painting the board is by far the
    // greater part of a match's time.
    void runEventsBetweenProblems(bool run) { runEvents_ = run; }

    // nullopt while the problem labels are empty.
    std::optional<ShownProblem> problemOnShow() const;
    // The side the turn arrow points at.
    Side sideToAnswer() const;
    void press(int digit);
    void answer(int product);
    // A wrong digit for the highest place, then the right answer.
    void answerAfterAMiss(int product);

    bool won() const;
    bool drawn() const;

    QWidget* widget(Control control) const;
    // A label's caption or a text box's text.
    QString text(Control control) const;
    bool shown(Control control) const;
    QColor backColour(Control label) const;

  private:
    int number(Control label) const;

    QtWindowToolkit& toolkit_;
    GameMode mode_;
    bool runEvents_ = true;
};

}  // namespace mirupot::testing
