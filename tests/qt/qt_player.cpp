#include "qt_player.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/qt/qt_window_toolkit.h"

namespace mirupot::testing {

namespace {

// More than any match can pose: 81 times-table problems.
constexpr int kMostProblems = 81;

const QString kWinnerCaption = QStringLiteral("の　かちです！");
const QString kBingo = QStringLiteral("ビンゴ　かんせいです。");
const QString kDraw = QStringLiteral("おわりです。ひきわけ！");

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

void PrintTo(Side side, std::ostream* out) {
    *out << (side == Side::Left ? "Left" : "Right");
}

QtPlayer::QtPlayer(QtWindowToolkit& toolkit, GameMode mode) : toolkit_(toolkit), mode_(mode) {}

PlayedMatch QtPlayer::play(Outcome outcome) {
    PlayedMatch match;
    for (int posed = 0; !won() && !drawn(); ++posed) {
        const auto problem = problemOnShow();
        if (!problem || posed == kMostProblems) {
            ADD_FAILURE() << "after " << posed << " problems neither a problem nor an end shows";
            break;
        }
        const Side side = sideToAnswer();
        match.counters.push_back(text(Text(6)));
        match.sides.push_back(side);
        if (answersRight(outcome, side)) {
            answer(problem->product());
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
    if (text(Label(33)).isEmpty()) return std::nullopt;
    if (mode_ == GameMode::TimesTable) return ShownProblem{number(Label(33)), number(Label(34))};
    // The written multiplication: the multiplicand's digits in a row, the multiplier below.
    const QString multiplicand = text(Label(38)) + text(Label(33)) + text(Label(34));
    QString multiplier = text(Label(39)).trimmed();
    if (mode_ == GameMode::TwoByTwo) multiplier += text(Label(42));
    bool read = false;
    bool readMultiplier = false;
    const ShownProblem problem{multiplicand.toInt(&read), multiplier.toInt(&readMultiplier)};
    EXPECT_TRUE(read && readMultiplier) << "the board shows \"" << multiplicand.toStdString()
                                        << "\" × \"" << multiplier.toStdString() << "\"";
    return problem;
}

Side QtPlayer::sideToAnswer() const {
    const bool left = shown(Image(1));
    const bool right = shown(Image(2));
    EXPECT_NE(left, right) << "the turn arrows point at both sides or at neither";
    return left ? Side::Left : Side::Right;
}

void QtPlayer::press(int digit) {
    auto* button = qobject_cast<QAbstractButton*>(widget(Command(digit + 2)));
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
    press(highest % 9 + 1);
    answer(product);
}

bool QtPlayer::won() const {
    return shown(Label(37)) && text(Label(37)) == kWinnerCaption && text(Text(5)) == kBingo;
}

bool QtPlayer::drawn() const {
    return text(Text(5)) == kDraw;
}

QWidget* QtPlayer::widget(Control control) const {
    QWidget* found = toolkit_.control(windowOf(mode_), control);
    EXPECT_NE(found, nullptr) << controlName(control);
    return found;
}

QString QtPlayer::text(Control control) const {
    QWidget* shown = widget(control);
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
    return cell == nullptr ? QColor() : cell->palette().color(QPalette::Window);
}

int QtPlayer::number(Control label) const {
    bool read = false;
    const int value = text(label).trimmed().toInt(&read);
    EXPECT_TRUE(read) << controlName(label) << " shows \"" << text(label).toStdString() << "\"";
    return value;
}

}  // namespace mirupot::testing

void mirupot::PrintTo(GameMode mode, std::ostream* out) {
    *out << windowName(windowOf(mode));
}
