// A launcher's lesson (mirupot --mode times --dan 7 --vs strong) on the real Qt windows: its
// window over the menu, set up as the lesson says; the browser's せんせい is not on the desktop.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "app/command_line.h"
#include "match_bench.h"
#include "modes/column/column_area.h"

namespace mirupot::testing {
namespace {

// A refused command line fails the test with the parser's own message, then falls back to default
// options, because reading an empty optional would be undefined. ASSERT_TRUE cannot be used here,
// as it returns no value.
StartOptions lessonOf(std::vector<std::string_view> arguments) {
    const CommandLine line = parseCommandLine(arguments);
    EXPECT_TRUE(line.options.has_value()) << line.refusal;
    return line.options.value_or(StartOptions{});
}

TEST(LessonStartQt, TheTimesTablesOpenOverTheMenuWithOnlyTheSevenChecked) {
    QtMatchBench bench(lessonOf({"--mode", "times", "--dan", "7", "--vs", "strong"}));
    QtWindowToolkit& toolkit = bench.toolkit();
    EXPECT_TRUE(toolkit.windowWidget(WindowId::Form1)->isVisible());
    ASSERT_TRUE(toolkit.windowWidget(WindowId::Form7)->isVisible());
    for (int dan = 1; dan <= 9; ++dan)
        EXPECT_EQ(toolkit.menuAction(WindowId::Form7, danItem(dan))->isChecked(), dan == 7) << dan;
    bench.HAJIMARI(GameMode::TimesTable);
    // With 7 the only 段 checked, this label must read 7 whichever problem is drawn first.
    EXPECT_EQ(bench.player(GameMode::TimesTable).text(Label(33)), "7");
    bench.choose(GameMode::TimesTable, MenuItem::MENU_END);
    EXPECT_FALSE(toolkit.windowWidget(WindowId::Form7)->isVisible());
    EXPECT_TRUE(toolkit.windowWidget(WindowId::Form1)->isVisible());
}

TEST(LessonStartQt, ALevelOneLessonShowsThePartialProductsFromEveryStart) {
    QtMatchBench bench(lessonOf({"--mode=3x2", "--level=1"}));
    QtPlayer pupils = bench.player(GameMode::ThreeByTwo);
    // Joins the texts of every partial-product place as they stand at the moment of the call, so
    // an empty string means that none of them shows anything.
    const auto partials = [&] {
        QString shown;
        for (const auto& row : columnAreaOf(GameMode::ThreeByTwo).partialRows) {
            for (const Control place : row) shown += pupils.text(place);
        }
        return shown;
    };
    ASSERT_TRUE(bench.toolkit().windowWidget(windowOf(GameMode::ThreeByTwo))->isVisible());
    // The second round is the real check: it starts with L2 still chosen from the first, so
    // partial products showing again prove that はじめる goes back to the lesson's level.
    for (int match = 0; match < 2; ++match) {
        bench.HAJIMARI(GameMode::ThreeByTwo);
        EXPECT_FALSE(partials().isEmpty()) << match;
        bench.choose(GameMode::ThreeByTwo, MenuItem::L2);
        EXPECT_TRUE(partials().isEmpty()) << match;
    }
}

TEST(LessonStartQt, TheMenuBarHasNoSenseiOnTheDesktop) {
    QtMatchBench bench;
    EXPECT_EQ(bench.toolkit().menuAction(WindowId::Form1, MenuItem::SENSEI), nullptr);
    const auto* bar = bench.toolkit().windowWidget(WindowId::Form1)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList captions;
    for (const QAction* action : bar->actions()) captions << action->text();
    // The whole list is compared, so an extra title of any kind fails the test, not just せんせい.
    EXPECT_EQ(captions, QStringList{"おわる（&X）"});
}

}  // namespace
}  // namespace mirupot::testing
