#pragma once

// A times-table window on the recording toolkit, with the helpers its tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/board_controls.h"
#include "match/game_context.h"
#include "modes/times_table/times_table_controls.h"
#include "modes/times_table/times_table_window.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot::testing {

inline constexpr WindowId kForm7 = WindowId::Form7;

// What Text5 says in the times-table window, as the pupil reads it.
inline constexpr std::string_view kCountTilesPrompt = "  タイルを かぞえましょう！";
inline constexpr std::string_view kAnswerPrompt = "      答えを おしてね。";
inline constexpr std::string_view kTensFirstPrompt = "  まず，十の くらいの かずを おしてね！";
inline constexpr std::string_view kOnesPrompt = "  一の くらいの かずを おしてね。";

// Form7 loaded and shown, its events wired to the toolkit as the program wires them.
struct Form7Bench {
    explicit Form7Bench(RandomSource& random, DanSet dans = DanSet::all())
        : window(GameContext{toolkit, toolkit, random, speakCountdown}, dans) {
        toolkit.build(kForm7);
        toolkit.setEvents(kForm7, &window);
        window.Load();
        toolkit.show(kForm7);
    }

    RecordingToolkit toolkit;
    std::int16_t speakCountdown = 0;
    TimesTableWindow window;
};

class TimesTableFixture : public ::testing::Test {
  protected:
    // The next start fills cells 1 to 32 with these numbers (each must be a product).
    void scriptCards(const std::vector<int>& cells) {
        for (const int value : cells) random.queueDraw(value, 100);
    }
    void scriptCards(int everyCell) { scriptCards(std::vector<int>(32, everyCell)); }
    // After the cards: the first problems of the order, as codes 10 * a + b.
    void scriptProblems(std::initializer_list<int> codes) {
        for (const int code : codes) random.queueDraw(code, 100);
    }
    void start() { ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::HAJIMARI)); }

    bool press(int digit) { return toolkit.click(kForm7, digitButton(digit)); }
    bool pressHint() { return toolkit.click(kForm7, kHintButton); }
    bool tick() { return toolkit.tick(kForm7); }
    // The product's digits, highest first, as a pupil who knows the table presses them.
    void answer(int product) {
        if (product >= 10) {
            ASSERT_TRUE(press(product / 10));
        }
        ASSERT_TRUE(press(product % 10));
    }
    // A miss first: no product and no tens digit is 0. The answer then marks nothing.
    void answerAfterAMiss(int product) {
        ASSERT_TRUE(press(0));
        answer(product);
    }
    int productOnShow() const { return problemOnShow().first * problemOnShow().second; }

    std::string caption(Control control) const { return toolkit.caption(kForm7, control); }
    bool visible(Control control) const { return toolkit.visible(kForm7, control); }
    PictureId face() const { return toolkit.picture(kForm7, kFace); }
    const std::vector<Figure>& figures() const { return toolkit.figures(kForm7); }

    // The factors on show, read from the problem labels.
    std::pair<int, int> problemOnShow() const {
        return {std::stoi(caption(kMultiplicandBox)), std::stoi(caption(kMultiplierBox))};
    }

    // The journal since a mark, each run of drawn figures written as one "Form7 figures".
    std::vector<std::string> condensedSince(std::size_t mark) const {
        std::vector<std::string> entries;
        for (const std::string& entry : toolkit.since(mark)) {
            const bool figure = entry.rfind("Form7 Line ", 0) == 0 ||
                                entry.rfind("Form7 Box ", 0) == 0 ||
                                entry.rfind("Form7 FilledBox ", 0) == 0;
            if (!figure) {
                entries.push_back(entry);
            } else if (entries.empty() || entries.back() != "Form7 figures") {
                entries.push_back("Form7 figures");
            }
        }
        return entries;
    }

    ScriptedRandom random;
    Form7Bench bench{random};
    RecordingToolkit& toolkit = bench.toolkit;
    std::int16_t& speakCountdown = bench.speakCountdown;
};

// Journal entries of Form7, as the tests expect them.
inline std::string setsCaption(Control control, std::string_view text) {
    return captionEntry(kForm7, control, text);
}
inline std::string shows(Control control) {
    return visibleEntry(kForm7, control, true);
}
inline std::string hides(Control control) {
    return visibleEntry(kForm7, control, false);
}
inline std::string faceFrom(Control source) {
    return pictureEntry(kForm7, source, kFace);
}
inline std::string turnsRed(int cell) {
    return backEntry(kForm7, cardCell(cell), colours::Red);
}
inline std::string plays(std::string_view file) {
    return soundEntry(file, PlayMode::Sync);
}

// The four field tiles, one per corner, that the whole picture of a x b has and the half lacks.
inline std::vector<Figure> fieldCornerTiles(int a, int b) {
    const int right = 1200 + 200 * b;
    const int top = 4500 - 200 * a;
    return {
        {1200, 4500, 1400, 4300, colours::Cyan, FigureStyle::FilledBox},
        {right - 200, 4500, right, 4300, colours::Cyan, FigureStyle::FilledBox},
        {1200, top + 200, 1400, top, colours::Cyan, FigureStyle::FilledBox},
        {right - 200, top + 200, right, top, colours::Cyan, FigureStyle::FilledBox},
    };
}

inline bool drawn(const std::vector<Figure>& figures, const Figure& figure) {
    for (const Figure& f : figures) {
        if (f == figure) return true;
    }
    return false;
}

inline bool wholeFieldDrawn(const std::vector<Figure>& figures, int a, int b) {
    for (const Figure& tile : fieldCornerTiles(a, b)) {
        if (!drawn(figures, tile)) return false;
    }
    return true;
}

}  // namespace mirupot::testing
