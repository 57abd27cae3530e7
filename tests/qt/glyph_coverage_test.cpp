// The Japanese fonts are kept from merging in others, so every character a window ever shows
// must be in the font its control draws with: a missing one would show as a box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <array>

#include "match_bench.h"

namespace mirupot::testing {
namespace {

constexpr std::array kModes{GameMode::TimesTable, GameMode::TwoByOne, GameMode::TwoThreeByOne,
                            GameMode::TwoByTwo};

// The characters of text that font has no glyph for.
QString missingGlyphs(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c) || c == U'&') continue;
        if (!metrics.inFontUcs4(c)) missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

// Every text on the window and in its menus whose font lacks one of its characters.
QStringList unreadable(QWidget& window) {
    QStringList found;
    const auto check = [&found](const QString& text, const QFont& font, const QString& where) {
        if (const QString missing = missingGlyphs(text, font); !missing.isEmpty())
            found << where + ": \"" + text + "\" lacks " + missing + " in " + font.family();
    };
    for (auto* label : window.findChildren<QLabel*>())
        check(label->text(), label->font(), label->objectName());
    for (auto* button : window.findChildren<QAbstractButton*>())
        check(button->text(), button->font(), button->objectName());
    for (auto* box : window.findChildren<QLineEdit*>())
        check(box->text(), box->font(), box->objectName());
    for (auto* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            check(title->text(), bar->font(), "menu bar");
            if (QMenu* menu = title->menu()) {
                for (QAction* item : menu->actions()) check(item->text(), menu->font(), "menu");
            }
        }
    }
    return found;
}

class GlyphCoverage : public ::testing::TestWithParam<GameMode> {};

TEST_P(GlyphCoverage, EveryCharacterShownIsInItsControlsFont) {
    const GameMode mode = GetParam();
    QtMatchBench bench;
    QWidget& menu = *bench.toolkit().windowWidget(WindowId::Form1);
    EXPECT_EQ(unreadable(menu), QStringList()) << "menu window";

    bench.openFromMenu(mode);
    QWidget& game = *bench.toolkit().windowWidget(windowOf(mode));
    EXPECT_EQ(unreadable(game), QStringList()) << "before the first match";
    for (const Outcome outcome : {Outcome::LeftWins, Outcome::Draw}) {
        if (mode == GameMode::TimesTable)
            bench.scriptTimesTable(QtMatchBench::shuffledTimesTable(3), 3);
        bench.HAJIMARI(mode);
        EXPECT_EQ(unreadable(game), QStringList()) << "first problem";
        bench.player(mode).play(outcome);
        EXPECT_EQ(unreadable(game), QStringList()) << outcomeName(outcome);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GlyphCoverage, ::testing::ValuesIn(kModes));

}  // namespace
}  // namespace mirupot::testing
