/*
 * Plays a whole match on the real board by clicking digit buttons and reading labels. play() reads
 * the problem and the turn arrow, answers at once or after one wrong digit as the wanted outcome
 * demands, and repeats until won() or drawn() sees the end on the screen. Looks at the window go
 * through widget(), which records a test failure when a control is missing. No problem or turn is
 * remembered between reads, so each one gives what the board shows at that moment.
 */
#include "qt_player.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "platform/qt/qt_window_toolkit.h"

namespace mirupot::testing {

namespace {

// More than any match can pose: 81 times-table problems.
constexpr int kMostProblems = 81;

// These texts are compared whole with the board's, so their full-width spaces count.
const QString kWinnerCaption = QStringLiteral("の　かちです！");
const QString kBingo = QStringLiteral("ビンゴ　かんせいです。");
const QString kDraw = QStringLiteral("おわりです。ひきわけ！");

// Draw gives false for both sides, so in a drawn match each side misses every problem.
bool answersRight(Outcome outcome, Side side) {
    return (outcome == Outcome::LeftWins && side == Side::Left) ||
           (outcome == Outcome::RightWins && side == Side::Right);
}

}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::LeftWins:
            return "LeftWins";
        case Outcome::RightWins:
            return "RightWins";
        case Outcome::Draw:
            return "Draw";
    }
    return "?";
}

QtPlayer::QtPlayer(QtWindowToolkit& toolkit, GameMode mode) : toolkit_(toolkit), mode_(mode) {}

PlayedMatch QtPlayer::play(Outcome outcome) {
    PlayedMatch match;
    // The end is looked for before the count, so a match that ends with its 81st answer passes,
    // while an 82nd problem is a failure.
    for (int posed = 0; !won() && !drawn(); ++posed) {
        const auto problem = problemOnShow();
        if (!problem || posed == kMostProblems) {
            ADD_FAILURE() << "after " << posed << " problems neither a problem nor an end shows";
            break;
        }
        const Side side = sideToAnswer();
        // Counter and side are noted before the clicks, which may change both.
        match.counters.push_back(text(kProblemCounter));
        match.sides.push_back(side);
        if (answersRight(outcome, side)) {
            answer(problem->product());
            // The side is the index into the two sets, so Left and Right must have the values 0
            // and 1.
            match.answeredRight[static_cast<std::size_t>(side)].insert(problem->product());
        } else {
            answerAfterAMiss(problem->product());
        }
        match.last = *problem;
        match.lastSide = side;
        if (runEvents_) QCoreApplication::processEvents();
    }
    return match;
}

std::optional<ShownProblem> QtPlayer::problemOnShow() const {
    if (mode_ == GameMode::TimesTable) {
        if (text(kMultiplicandBox).isEmpty()) return std::nullopt;
        return ShownProblem{number(kMultiplicandBox), number(kMultiplierBox)};
    }
    // An empty tens label means no problem in every column mode, also where the multiplicand has
    // three digits.
    if (text(kMultiplicandTens).isEmpty()) return std::nullopt;
    // The written multiplication: the multiplicand's digits in a row, the multiplier below; its
    // places from the highest its kind poses.
    QString multiplicand;
    // Place 0 is the ones: a two-digit 47 is read from place 1, then place 0.
    for (int place = kindOf(mode_).multiplicandDigits - 1; place >= 0; --place)
        multiplicand += text(kMultiplicandPlaces[static_cast<std::size_t>(place)]);
    QString multiplier = text(kMultiplier).trimmed();
    if (kindOf(mode_).multiplierDigits > 1) multiplier += text(kMultiplierOnes);
    bool read = false;
    bool readMultiplier = false;
    const ShownProblem problem{multiplicand.toInt(&read), multiplier.toInt(&readMultiplier)};
    // A text that is no number fails the test but still returns, with 0 for the part that could
    // not be read.
    EXPECT_TRUE(read && readMultiplier) << "the board shows \"" << multiplicand.toStdString()
                                        << "\" × \"" << multiplier.toStdString() << "\"";
    return problem;
}

Side QtPlayer::sideToAnswer() const {
    const bool left = shown(kLeftTurnArrow);
    const bool right = shown(kRightTurnArrow);
    EXPECT_NE(left, right) << "the turn arrows point at both sides or at neither";
    // After a failed check the game still goes on: two arrows count as Left, none as Right.
    return left ? Side::Left : Side::Right;
}

void QtPlayer::press(int digit) {
    auto* button = qobject_cast<QAbstractButton*>(widget(digitButton(digit)));
    // ASSERT leaves only press(), so answer() still tries the remaining digits after a failure
    // here.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << "the pupil cannot press a hidden " << digit;
    QTest::mouseClick(button, Qt::LeftButton);
}

void QtPlayer::answer(int product) {
    for (const QChar digit : QString::number(product)) press(digit.digitValue());
}

void QtPlayer::answerAfterAMiss(int product) {
    // Never 0: the column windows take no 0 for the highest place at all.
    const int highest = QString::number(product).front().digitValue();
    // The result lies in 1 to 9 and differs from the right digit: 4 gives 5, and 9 wraps round to
    // 1.
    press(highest % 9 + 1);
    answer(product);
}

bool QtPlayer::won() const {
    return shown(kWinText) && text(kWinText) == kWinnerCaption && text(kMessage) == kBingo;
}

bool QtPlayer::drawn() const {
    return text(kMessage) == kDraw;
}

QWidget* QtPlayer::widget(Control control) const {
    QWidget* found = toolkit_.control(windowOf(mode_), control);
    EXPECT_NE(found, nullptr) << controlName(control);
    return found;
}

QString QtPlayer::text(Control control) const {
    QWidget* shown = widget(control);
    // The casts give null for a missing widget too, so that case also ends in the failure below
    // and an empty text.
    if (auto* label = qobject_cast<QLabel*>(shown)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(shown)) return box->text();
    ADD_FAILURE() << controlName(control) << " shows no text";
    return {};
}

bool QtPlayer::shown(Control control) const {
    QWidget* found = widget(control);
    return found != nullptr && found->isVisible();
}

QColor QtPlayer::backColour(Control label) const {
    QWidget* cell = widget(label);
    // This is the palette's colour, not a painted pixel; a missing cell gives an invalid QColor.
    return cell == nullptr ? QColor() : cell->palette().color(QPalette::Window);
}

int QtPlayer::number(Control label) const {
    bool read = false;
    const int value = text(label).trimmed().toInt(&read);
    EXPECT_TRUE(read) << controlName(label) << " shows \"" << text(label).toStdString() << "\"";
    return value;
}

}  // namespace mirupot::testing

// GoogleTest finds PrintTo through the namespace of the argument's type, so both overloads belong
// to mirupot and not to mirupot::testing.
void mirupot::PrintTo(GameMode mode, std::ostream* out) {
    *out << windowName(windowOf(mode));
}

void mirupot::PrintTo(Side side, std::ostream* out) {
    *out << (side == Side::Left ? "Left" : "Right");
}
