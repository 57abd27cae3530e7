// Every character a window shows is drawn with a real glyph, not the missing-glyph box, whatever
// fonts the machine has: with one of the program's Japanese Gothics, or (run again by ctest with
// a font configuration of its own) with none of them, where Qt must take the Japanese from any
// other installed font.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextLayout>
#include <QWidget>
#include <array>

#include "match_bench.h"

namespace mirupot::testing {
namespace {

constexpr std::array kModes{GameMode::TimesTable, GameMode::TwoByOne, GameMode::TwoThreeByOne,
                            GameMode::TwoByTwo};

// Set by the ctest entry whose font configuration holds no font the program names.
bool onlyUnnamedFonts() {
    return qEnvironmentVariableIsSet("MIRUPOT_TEST_ONLY_UNNAMED_FONTS");
}

// Whether Qt lays the text out in the font, with whatever fonts it merges in, using the missing
// glyph (index 0, drawn as a box) anywhere.
bool drawsMissingGlyph(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) return true;
        }
    }
    return false;
}

// The characters of text that are drawn as the missing glyph.
QString missingGlyphs(const QString& text, const QFont& font) {
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (drawsMissingGlyph(character, font)) missing += character;
    }
    return missing;
}

// A button's or menu item's text as drawn: "&H" is an underlined H.
QString withoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Every text on the window and in its menus that is drawn with a missing glyph, one a line.
std::string unreadable(QWidget& window) {
    QStringList found;
    const auto check = [&found](const QString& text, const QFont& font, const QString& where) {
        if (text.isEmpty() || !drawsMissingGlyph(text, font)) return;
        found << where + ": \"" + text + "\" draws " + missingGlyphs(text, font) + " as boxes in " +
                     font.family();
    };
    for (auto* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window)) check(label->text(), label->font(), label->objectName());
    }
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window))
            check(withoutMnemonic(button->text()), button->font(), button->objectName());
    }
    for (auto* box : window.findChildren<QLineEdit*>()) {
        if (box->isVisibleTo(&window)) check(box->text(), box->font(), box->objectName());
    }
    for (auto* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            check(withoutMnemonic(title->text()), bar->font(), "menu bar");
            if (QMenu* menu = title->menu()) {
                for (QAction* item : menu->actions())
                    check(withoutMnemonic(item->text()), menu->font(), "menu");
            }
        }
    }
    return found.join('\n').toStdString();
}

// The families the program looks for, proportional and fixed-width.
const QStringList kNamedFamilies{"IPAPGothic",   "Noto Sans CJK JP", "VL PGothic",
                                 "TakaoPGothic", "IPAGothic",        "Noto Sans Mono CJK JP",
                                 "VL Gothic",    "TakaoGothic"};

TEST(DrawnGlyphsFonts, AreTheOnesThisRunIsFor) {
    if (!onlyUnnamedFonts()) {
        EXPECT_TRUE(QFontDatabase::families().contains("IPAPGothic"))
            << "fonts-ipafont-gothic is not installed";
        return;
    }
    for (const QString& family : kNamedFamilies)
        EXPECT_FALSE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        << "no installed font writes Japanese (fonts-droid-fallback is not installed)";
}

class DrawnGlyphs : public ::testing::TestWithParam<GameMode> {
  protected:
    void expectReadable(const char* when) {
        expectReadable(WindowId::Form1, when);
        expectReadable(windowOf(GetParam()), when);
    }
    void expectReadable(WindowId window, const char* when) {
        QWidget* shown = bench.toolkit().windowWidget(window);
        if (shown == nullptr) return;  // not opened yet
        const std::string boxes = unreadable(*shown);
        EXPECT_TRUE(boxes.empty()) << windowName(window) << ", " << when << ":\n" << boxes;
    }
    // Each digit is checked as soon as it has been pressed, so every prompt, every wrong-digit
    // message and every partial product is seen.
    void pressChecked(QtPlayer& player, int digit) {
        player.press(digit);
        expectReadable("after a digit");
    }

    QtMatchBench bench;
};

TEST_P(DrawnGlyphs, EveryCharacterOfEveryVisibleTextHasItsGlyphThroughAWinAndADraw) {
    const GameMode mode = GetParam();
    expectReadable("at start");
    bench.openFromMenu(mode);
    expectReadable("before the first match");
    QtPlayer player = bench.player(mode);
    for (const Outcome outcome : {Outcome::LeftWins, Outcome::Draw}) {
        SCOPED_TRACE(outcomeName(outcome));
        if (mode == GameMode::TimesTable)
            bench.scriptTimesTable(QtMatchBench::shuffledTimesTable(3), 3);
        bench.HAJIMARI(mode);
        expectReadable("first problem");
        for (int posed = 0; !player.won() && !player.drawn() && posed <= 81; ++posed) {
            const auto problem = player.problemOnShow();
            ASSERT_TRUE(problem);
            const QString digits = QString::number(problem->product());
            const bool right = outcome == Outcome::LeftWins && player.sideToAnswer() == Side::Left;
            // Never 0: the column windows take no 0 for the highest place.
            if (!right) pressChecked(player, digits.front().digitValue() % 9 + 1);
            for (const QChar digit : digits) pressChecked(player, digit.digitValue());
        }
        EXPECT_TRUE(outcome == Outcome::Draw ? player.drawn() : player.won());
        expectReadable(outcomeName(outcome));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawnGlyphs, ::testing::ValuesIn(kModes));

}  // namespace
}  // namespace mirupot::testing
