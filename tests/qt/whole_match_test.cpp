// Whole matches through the real Qt windows, played by pupils who read the board and click.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "match/board_controls.h"
#include "match_bench.h"
#include "modes/column/column_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "platform/qt/picture_view.h"

namespace mirupot::testing {
namespace {

constexpr std::array kModes{GameMode::TimesTable, GameMode::TwoByOne, GameMode::TwoThreeByOne,
                            GameMode::TwoByTwo, GameMode::ThreeByTwo};

const QColor kOpenCell(0x80, 0xFF, 0x80);
const QColor kMarkedCell(0xFF, 0x00, 0x00);

// The ten lines of one card, as cells 1 to 16: rows, columns, diagonals.
constexpr std::array<std::array<int, 4>, 10> kCardLines{{{1, 2, 3, 4},
                                                         {5, 6, 7, 8},
                                                         {9, 10, 11, 12},
                                                         {13, 14, 15, 16},
                                                         {1, 5, 9, 13},
                                                         {2, 6, 10, 14},
                                                         {3, 7, 11, 15},
                                                         {4, 8, 12, 16},
                                                         {1, 6, 11, 16},
                                                         {4, 7, 10, 13}}};

// Becomes part of the names of the parameterised tests, so it must differ from mode to mode and
// hold nothing but letters, digits and underscores, as GoogleTest demands.
std::string modeName(GameMode mode) {
    return windowName(windowOf(mode));
}

bool isTimesTable(GameMode mode) {
    return mode == GameMode::TimesTable;
}

// The counter and the card cells show numbers with a leading blank: 24 is " 24". Comparing with a
// plain "24" would fail.
QString blankNumber(int value) {
    return QStringLiteral(" ") + QString::number(value);
}

class WholeMatchTest : public ::testing::Test {
  protected:
    // Opens the window from the menu and starts a match. Each card holds the products of its
    // own side's problems (the column deal does so anyway), so a side that answers everything
    // right is sure to win.
    QtPlayer start(GameMode mode, std::uint32_t seed = 7) {
        // The seed matters to the times table alone; the column modes deal for themselves. The
        // script has to be in place before HAJIMARI, because that deals the cards and shows the
        // first problem.
        bench.openFromMenu(mode);
        if (isTimesTable(mode)) {
            bench.scriptTimesTable(QtMatchBench::shuffledTimesTable(seed), seed);
        }
        bench.HAJIMARI(mode);
        return bench.player(mode);
    }

    // Everything the pupil can see on the window, as text, to tell whether anything changed.
    QStringList board(GameMode mode) {
        // Two snapshots of the same window can be compared line by line, since its widgets stay
        // and are listed in the same order. A button adds its name and whether it is shown, a
        // label its text and back colour too. Of the drawn figures just the number is noted, not
        // their places.
        QStringList seen;
        const WindowId window = windowOf(mode);
        for (QWidget* widget : bench.toolkit().clientArea(window)->findChildren<QWidget*>()) {
            QString line = widget->objectName() + (widget->isVisible() ? " shown" : " hidden");
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                line +=
                    " \"" + label->text() + "\" " + label->palette().color(QPalette::Window).name();
            } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                line += " \"" + box->text() + "\"";
            } else if (auto* picture = qobject_cast<PictureView*>(widget)) {
                line += " picture " + QString::number(static_cast<int>(picture->picture()));
            }
            seen << line;
        }
        seen << QString("%1 figures").arg(bench.toolkit().figures(window).size());
        return seen;
    }

    QtMatchBench bench;
};

// ---------------------------------------------------------------------------------------------
// A win for each side in each window.

class WholeMatchWin : public WholeMatchTest,
                      public ::testing::WithParamInterface<std::tuple<GameMode, Side>> {};

TEST_P(WholeMatchWin, TheWinnerCompletesALineAndTheWinDisplayShows) {
    const auto [mode, winner] = GetParam();
    const Side loser = winner == Side::Left ? Side::Right : Side::Left;
    QtPlayer pupils = start(mode);
    const PlayedMatch match =
        pupils.play(winner == Side::Left ? Outcome::LeftWins : Outcome::RightWins);
    ASSERT_TRUE(pupils.won());

    // The problems came one by one, to Left on odd numbers and to Right on even ones, and the
    // winner answered last.
    ASSERT_FALSE(match.counters.empty());
    for (std::size_t k = 0; k < match.counters.size(); ++k) {
        EXPECT_EQ(match.counters[k], blankNumber(int(k) + 1));
        EXPECT_EQ(match.sides[k], k % 2 == 0 ? Side::Left : Side::Right) << "problem " << k + 1;
    }
    EXPECT_EQ(match.lastSide, winner);
    // Each card holds what its own side is asked: all of it is answered by problem 31 or 32.
    EXPECT_LE(match.counters.size(), winner == Side::Left ? 31u : 32u);
    EXPECT_EQ(pupils.text(kProblemCounter), match.counters.back());

    EXPECT_EQ(pupils.text(kWinText), QString("の　かちです！"));
    EXPECT_TRUE(pupils.shown(kWinText));
    EXPECT_EQ(pupils.shown(kLeftWinner), winner == Side::Left) << "rabbit";
    EXPECT_EQ(pupils.shown(kRightWinner), winner == Side::Right) << "bear";
    EXPECT_EQ(pupils.text(kMessage), QString("ビンゴ　かんせいです。"));
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_FALSE(pupils.shown(digitButton(digit))) << "digit " << digit;

    // Red exactly where the winner's card holds a product it answered right; the other card
    // stays light green throughout.
    for (const Side side : {winner, loser}) {
        for (int cell = firstCellOf(side); cell < firstCellOf(side) + kCellsPerCard; ++cell) {
            const int number = pupils.text(cardCell(cell)).trimmed().toInt();
            const bool marked =
                side == winner &&
                match.answeredRight[static_cast<std::size_t>(winner)].contains(number);
            EXPECT_EQ(pupils.backColour(cardCell(cell)), marked ? kMarkedCell : kOpenCell)
                << "cell " << cell << " holding " << number;
        }
    }
    const auto lineIsRed = [&](const std::array<int, 4>& line) {
        return std::all_of(line.begin(), line.end(), [&](int cell) {
            return pupils.backColour(cardCell(firstCellOf(winner) - 1 + cell)) == kMarkedCell;
        });
    };
    const auto line = std::find_if(kCardLines.begin(), kCardLines.end(), lineIsRed);
    ASSERT_NE(line, kCardLines.end()) << "no line of the winner's card is red";
    // What the pupil sees on a cell of it, beside its number: below it, since a five-digit
    // number reaches across the cell's top.
    const QImage cell =
        pupils.widget(cardCell(firstCellOf(winner) - 1 + (*line)[0]))->grab().toImage();
    EXPECT_EQ(cell.pixelColor(cell.width() / 8 + 1, cell.height() - cell.height() / 8 - 1),
              kMarkedCell);

    if (isTimesTable(mode)) {
        // The arrow already turned to the losing side, and the solved problem stays.
        EXPECT_EQ(pupils.shown(kLeftTurnArrow), loser == Side::Left);
        EXPECT_EQ(pupils.shown(kRightTurnArrow), loser == Side::Right);
        EXPECT_EQ(pupils.text(kMultiplicandBox), QString::number(match.last.multiplicand));
        EXPECT_EQ(pupils.text(kMultiplierBox), QString::number(match.last.multiplier));
        const QString answer = QString::number(match.last.product());
        EXPECT_EQ(pupils.text(kFirstAnswerBox) + pupils.text(kSecondAnswerBox), answer);
        EXPECT_TRUE(pupils.shown(kMultiplicationSign));
        EXPECT_FALSE(pupils.shown(kHintButton));
    } else {
        for (const Control gone :
             {kLeftTurnArrow, kRightTurnArrow, kMultiplicationSign, kMultiplierRule})
            EXPECT_FALSE(pupils.shown(gone)) << controlName(gone);
        for (const Control empty :
             {kMultiplier, kMultiplicandTens, kMultiplicandOnes, kAnswerTens, kAnswerOnes})
            EXPECT_EQ(pupils.text(empty), QString()) << controlName(empty);
    }
}

// Four modes by two winners give eight tests, named after the window and the winning side.
INSTANTIATE_TEST_SUITE_P(WholeMatch, WholeMatchWin,
                         ::testing::Combine(::testing::ValuesIn(kModes),
                                            ::testing::Values(Side::Left, Side::Right)),
                         [](const auto& info) {
                             return modeName(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == Side::Left ? "Left" : "Right");
                         });

// ---------------------------------------------------------------------------------------------
// A draw in each window: every answer comes after a wrong digit, so nothing is ever marked.

class WholeMatchDraw : public WholeMatchTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(WholeMatchDraw, TheProblemsRunOutAndTheButtonsThenDoNothing) {
    const GameMode mode = GetParam();
    QtPlayer pupils = start(mode);
    const PlayedMatch match = pupils.play(Outcome::Draw);
    ASSERT_TRUE(pupils.drawn());

    // The times table runs through all 9 x 9 products, a column match through sixteen problems for
    // each side.
    const int problems = isTimesTable(mode) ? 81 : 32;
    ASSERT_EQ(match.counters.size(), std::size_t(problems));
    EXPECT_EQ(match.counters.front(), QString(" 1"));
    EXPECT_EQ(match.counters.back(), blankNumber(problems));

    EXPECT_EQ(pupils.text(kMessage), QString("おわりです。ひきわけ！"));
    EXPECT_EQ(pupils.text(kProblemCounter), QString());
    // With no problem left to read, problemOnShow() gives an empty optional; reading a product
    // from it here would be an error.
    EXPECT_FALSE(pupils.problemOnShow().has_value());
    EXPECT_FALSE(pupils.shown(kWinText));
    EXPECT_FALSE(pupils.shown(kLeftWinner));
    EXPECT_FALSE(pupils.shown(kRightWinner));
    for (int cell = 1; cell <= 32; ++cell)
        EXPECT_EQ(pupils.backColour(cardCell(cell)), kOpenCell) << "cell " << cell;

    // Taken before anything is pressed. One comparison at the end then covers every widget, so a
    // press that changed a text, a colour or a picture anywhere would be noticed.
    const QStringList before = board(mode);
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_TRUE(pupils.shown(digitButton(digit))) << "digit " << digit;
        pupils.press(digit);
    }
    if (isTimesTable(mode)) {
        // Unlike after a win, the hint button is still on show after a draw, so pressing it must
        // be harmless too. If it were missing, the click would have no target, hence the fatal
        // check.
        ASSERT_TRUE(pupils.shown(kHintButton));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(pupils.widget(kHintButton)),
                          Qt::LeftButton);
    }
    // Lets anything the clicks have set off reach the window before the second snapshot.
    QCoreApplication::processEvents();
    EXPECT_EQ(board(mode), before);
}

INSTANTIATE_TEST_SUITE_P(WholeMatch, WholeMatchDraw, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return modeName(info.param); });

// ---------------------------------------------------------------------------------------------
// はじめる in the middle of a match, after a win and after a draw.

enum class When : std::uint8_t { MidMatch, AfterWin, AfterDraw };

// Indexed by the value of When, so the order must follow the enum.
constexpr std::array kWhen{"MidMatch", "AfterWin", "AfterDraw"};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failed test, so it has to stay in the same namespace as When.
void PrintTo(When when, std::ostream* out) {
    *out << kWhen[static_cast<std::size_t>(when)];
}

class WholeMatchRestart : public WholeMatchTest,
                          public ::testing::WithParamInterface<std::tuple<GameMode, When>> {};

// Brings the window into one of three used states, starts again and expects the board of a new
// match. It then plays on to the end, since something left over from the old match might show
// itself only in the play.
TEST_P(WholeMatchRestart, HajimariRestoresTheBoardAndANewMatchBegins) {
    const auto [mode, when] = GetParam();
    QtPlayer pupils = start(mode);
    if (when == When::MidMatch) {
        // Left marks its first problem's product; Right misses once and starts again.
        pupils.answer(pupils.problemOnShow()->product());
        const int product = pupils.problemOnShow()->product();
        // Picks a first digit that is surely wrong and not 0: 7 gives 7 % 9 + 1 = 8, and 9 gives
        // 1.
        pupils.press(QString::number(product).front().digitValue() % 9 + 1);
        // The right first digit follows, so a two-digit answer is left half typed when HAJIMARI
        // arrives.
        pupils.press(QString::number(product).front().digitValue());
        const auto red = [&] {
            for (int cell = 1; cell <= 32; ++cell)
                if (pupils.backColour(cardCell(cell)) == kMarkedCell) return true;
            return false;
        };
        // Makes sure there is a mark for HAJIMARI to clear; otherwise the colour checks below
        // would pass without testing anything.
        ASSERT_TRUE(red());
    } else {
        pupils.play(when == When::AfterWin ? Outcome::LeftWins : Outcome::Draw);
        ASSERT_TRUE(when == When::AfterWin ? pupils.won() : pupils.drawn());
    }
    // The lambda is called on the spot, so the list can be const and is filled before the new deal
    // replaces the numbers.
    const QStringList cardsBefore = [&] {
        QStringList cards;
        for (int cell = 1; cell <= 32; ++cell) cards << pupils.text(cardCell(cell));
        return cards;
    }();

    // Seed 11 and not the 7 used by start(), so that the new match gets other cards and problems
    // than the old one.
    if (isTimesTable(mode)) bench.scriptTimesTable(QtMatchBench::shuffledTimesTable(11), 11);
    bench.HAJIMARI(mode);

    EXPECT_FALSE(pupils.shown(kLeftWinner));
    EXPECT_FALSE(pupils.shown(kRightWinner));
    EXPECT_FALSE(pupils.shown(kWinText));
    // Left begins again, even in the MidMatch case, where it was Right's turn.
    EXPECT_TRUE(pupils.shown(kLeftTurnArrow));
    EXPECT_FALSE(pupils.shown(kRightTurnArrow));
    EXPECT_TRUE(pupils.shown(kMultiplicationSign));
    // A win had hidden these buttons, and no digit could be entered without them.
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_TRUE(pupils.shown(digitButton(digit))) << "digit " << digit;
    QStringList cardsAfter;
    for (int cell = 1; cell <= 32; ++cell) {
        EXPECT_EQ(pupils.backColour(cardCell(cell)), kOpenCell) << "cell " << cell;
        cardsAfter << pupils.text(cardCell(cell));
    }
    // The lists are compared as wholes, so one cell with another number is enough to count as a
    // new deal.
    EXPECT_NE(cardsAfter, cardsBefore) << "the cards were not dealt again";
    EXPECT_EQ(pupils.text(kProblemCounter), QString(" 1"));
    EXPECT_TRUE(pupils.problemOnShow().has_value());
    for (const Control empty : {Label(35), Label(36)})
        EXPECT_EQ(pupils.text(empty), QString()) << controlName(empty);
    if (isTimesTable(mode)) {
        EXPECT_TRUE(pupils.shown(kHintButton));
        EXPECT_TRUE(pupils.shown(kEqualsSign));
    } else {
        // The column windows have no hint button to check. Their rule comes back and the message
        // line opens with the first step of the working.
        EXPECT_TRUE(pupils.shown(kMultiplierRule));
        EXPECT_TRUE(pupils.text(kMessage).startsWith(QString("  まず，")));
    }

    // The first answer is taken from its highest place and marks Left's card.
    const int product = pupils.problemOnShow()->product();
    // A digit remembered from the half-typed answer of the old match would put this one out of
    // step, and neither the mark nor the counter would come out right.
    pupils.answer(product);
    // The product may stand in more than one of Left's sixteen cells; one red cell among them is
    // enough.
    bool marked = false;
    for (int cell = 1; cell <= 16; ++cell) {
        if (pupils.text(cardCell(cell)) == blankNumber(product))
            marked = marked || pupils.backColour(cardCell(cell)) == kMarkedCell;
    }
    EXPECT_TRUE(marked) << product << " not marked";
    // The counter moves on after a right answer, so the turn is now Right's and the match goes on
    // from problem 2.
    EXPECT_EQ(pupils.text(kProblemCounter), QString(" 2"));

    // And the new match plays through to its end.
    pupils.play(Outcome::RightWins);
    EXPECT_TRUE(pupils.won());
    EXPECT_TRUE(pupils.shown(kRightWinner));
}

std::string restartName(const ::testing::TestParamInfo<std::tuple<GameMode, When>>& info) {
    return modeName(std::get<0>(info.param)) +
           kWhen[static_cast<std::size_t>(std::get<1>(info.param))];
}

// Four modes by three moments give twelve tests, each starting from a fresh bench.
INSTANTIATE_TEST_SUITE_P(WholeMatch, WholeMatchRestart,
                         ::testing::Combine(::testing::ValuesIn(kModes),
                                            ::testing::Values(When::MidMatch, When::AfterWin,
                                                              When::AfterDraw)),
                         restartName);

// ---------------------------------------------------------------------------------------------
// Form7's real one-second timer.

class WholeMatchTimesTable : public WholeMatchTest {
  protected:
    // Lets the event loop run until Timer1 has ticked and stopped itself.
    bool waitForTheTick() {
        // A timer that is already stopped satisfies the wait at once, so this is meant to be
        // called while it runs. 2500 ms leaves ample room for its one second. A missing timer
        // counts as failure.
        QTimer* timer = bench.timer1(GameMode::TimesTable);
        return timer != nullptr && QTest::qWaitFor([&] { return !timer->isActive(); }, 2500);
    }
};

TEST_F(WholeMatchTimesTable, AProblemLeftUnansweredIsReadOutOnceAfterItsSecond) {
    std::vector<int> order = QtMatchBench::shuffledTimesTable(3);
    // 8 x 9 first, 4 x 8 second: each has a word of its own.
    for (const int code : {48, 89}) {
        // Moves the code to the front and shifts those before it back by one: a, b, 48, c becomes
        // 48, a, b, c. With 89 moved last, the order begins 89, 48. The tens digit is the
        // multiplicand, the ones digit the multiplier. Both codes must be in the list, or the end
        // of the range would lie past it.
        std::rotate(order.begin(), std::find(order.begin(), order.end(), code),
                    std::find(order.begin(), order.end(), code) + 1);
    }
    bench.openFromMenu(GameMode::TimesTable);
    bench.scriptTimesTable(order, 3);
    bench.HAJIMARI(GameMode::TimesTable);
    QtPlayer pupils = bench.player(GameMode::TimesTable);
    // Fatal, because the sound files expected below belong to this very problem.
    ASSERT_EQ(pupils.text(kMultiplicandBox), QString("8"));
    ASSERT_EQ(pupils.text(kMultiplierBox), QString("9"));
    // Only the chime has sounded so far; the problem is read out by the timer, not by the start of
    // the match.
    EXPECT_EQ(bench.heard(), (std::vector<std::string>{"CLKANS.WAV"}));

    ASSERT_TRUE(waitForTheTick());
    // The whole list is compared, so reading the problem twice would fail as well.
    EXPECT_EQ(bench.heard(), (std::vector<std::string>{"CLKANS.WAV", "WAV8B.WAV", "WAV9.WAV"}));

    // Answered within its second, the next problem is not read out; the answer is.
    pupils.answer(72);
    ASSERT_EQ(pupils.text(kMultiplicandBox), QString("4"));
    ASSERT_EQ(pupils.text(kMultiplierBox), QString("8"));
    pupils.answer(32);
    // Drops the first three sounds, the chime and the two words of 8 x 9, which leaves what was
    // heard since the first answer.
    const std::vector<std::string> spoken(bench.heard().begin() + 3, bench.heard().end());
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), "WAV8a.WAV"), 0) << "4 x 8 read out";
    // The answers are spoken when given, without waiting for the timer: 72 is heard through
    // WAV70.WAV and 32 through WAV30A.WAV.
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "WAV70.WAV"), spoken.end());
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "WAV30A.WAV"), spoken.end());
}

TEST_F(WholeMatchTimesTable, NothingIsReadOutOnceTheMatchIsWon) {
    QtPlayer pupils = start(GameMode::TimesTable);
    pupils.play(Outcome::LeftWins);
    ASSERT_TRUE(pupils.won());
    // Noted before the timer gets its chance, so any sound its tick might add would raise the
    // number.
    const std::size_t heardAtTheWin = bench.heard().size();
    // The last problem was answered within its second: the timer still runs.
    ASSERT_TRUE(waitForTheTick());
    // The tick has come by now; that the count is unchanged shows it stays silent once the match
    // is over.
    EXPECT_EQ(bench.heard().size(), heardAtTheWin);
}

}  // namespace
}  // namespace mirupot::testing
