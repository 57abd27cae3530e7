/*
 * Gives the game windows' controls their screen reader names and keeps a label's description in
 * step with its text. Names of card cells and digit buttons are built from the control number; the
 * rest come from fixed tables, the shared one first. An empty result means no name. setLabelText
 * describes only labels that already have a name, so the name must be set before the text.
 */
#include "platform/qt/accessible_names.h"

#include <QLabel>
#include <array>
#include <string_view>

#include "platform/qt/label_fit.h"
#include "platform/qt/qt_text.h"

namespace mirupot {

namespace {

struct Named {
    Control control;
    std::string_view name;
};

constexpr std::array kGameWindowNames{
    Named{Text(5), "メッセージ"},       Named{Text(6), "もんだい ばんごう"},
    Named{Image(1), "うさぎの ばん"},   Named{Image(2), "くまの ばん"},
    Named{Image(5), "うさぎ"},          Named{Image(6), "くま"},
    Named{Image(9), "うさぎ"},          Named{Image(10), "くま"},
    Named{Image(7), "せいかいの まる"}, Named{Image(8), "せいかいの まる"},
    Named{Image(3), "かける"},          Named{Image(4), "は"},
    Named{Picture(1), "かお"},
};

constexpr std::array kTimesTableNames{
    Named{Label(33), "かけられる かず"},
    Named{Label(34), "かける かず"},
    Named{Label(35), "こたえ はじめの すうじ"},
    Named{Label(36), "こたえ つぎの すうじ"},
};

// Form5 and Form2: a one-digit multiplier.
constexpr std::array kColumnNames{
    Named{Label(38), "かけられる かず 百のくらい"}, Named{Label(33), "かけられる かず 十のくらい"},
    Named{Label(34), "かけられる かず 一のくらい"}, Named{Label(39), "かける かず"},
    Named{Label(40), "こたえ 千のくらい"},          Named{Label(41), "こたえ 百のくらい"},
    Named{Label(35), "こたえ 十のくらい"},          Named{Label(36), "こたえ 一のくらい"},
};

// Holds what differs from kColumnNames: there Label 39 is the whole multiplier, here its tens
// digit.
constexpr std::array kTwoByTwoNames{
    Named{Label(39), "かける かず 十のくらい"},
    Named{Label(42), "かける かず 一のくらい"},
    Named{Label(43), "１だんめの こたえ 百のくらい"},
    Named{Label(44), "１だんめの こたえ 十のくらい"},
    Named{Label(45), "１だんめの こたえ 一のくらい"},
    Named{Label(46), "２だんめの こたえ 百のくらい"},
    Named{Label(47), "２だんめの こたえ 十のくらい"},
    Named{Label(48), "２だんめの こたえ 一のくらい"},
};

// Indexed by the digit itself: Command9 gives index 7 and "７".
constexpr std::array<std::string_view, 10> kFullWidthDigits{"０", "１", "２", "３", "４",
                                                            "５", "６", "７", "８", "９"};

constexpr int kCellsPerCard = 16;

template <std::size_t N>
QString lookUp(const std::array<Named, N>& names, Control control) {
    for (const Named& named : names) {
        if (named.control == control) return toQString(named.name);
    }
    return {};
}

QString cellName(int label) {
    // The bear's cells keep the label's number, so they run from 17 to 32.
    if (label <= kCellsPerCard) return QStringLiteral("うさぎの カード %1").arg(label);
    return QStringLiteral("くまの カード %1").arg(label);
}

}  // namespace

QString accessibleNameOf(WindowId window, Control control) {
    // Must come first: the checks on control numbers below would give Form1's controls game names.
    if (window == WindowId::Form1) return {};
    if (control.kind == ControlKind::Label && control.number >= 1 &&
        control.number <= 2 * kCellsPerCard)
        return cellName(control.number);
    // Command2 to Command11 are the digits 0 to 9.
    if (control.kind == ControlKind::Command && control.number >= 2 && control.number <= 11)
        return QStringLiteral("すうじ ") + toQString(kFullWidthDigits[control.number - 2]);
    if (QString name = lookUp(kGameWindowNames, control); !name.isEmpty()) return name;
    if (window == WindowId::Form7) return lookUp(kTimesTableNames, control);
    if (window == WindowId::Form4) {
        // Searched before kColumnNames because Label 39 is in both. Labels 33 and 34 are not here
        // and fall through to it.
        if (QString name = lookUp(kTwoByTwoNames, control); !name.isEmpty()) return name;
    }
    return lookUp(kColumnNames, control);
}

void setLabelText(QLabel& label, const QString& text) {
    label.setText(text);
    fitLabelText(label);
    // An empty text clears the description too, so an old digit is not read out.
    if (!label.accessibleName().isEmpty()) label.setAccessibleDescription(text);
}

}  // namespace mirupot
