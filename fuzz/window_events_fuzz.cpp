// libFuzzer target: arbitrary sequences of what a pupil can do to the windows (menu buttons,
// menu commands, digit and hint buttons, timer ticks, close boxes), delivered through the
// recording toolkit, which refuses what a pupil could not do (a hidden button, a window not
// shown). After every event the game must still keep the promises a pupil relies on.
//
// Input: four bytes of random seed, then pairs of bytes: the window, and what is done to it. A
// byte means the same when windows and actions are added, so that the stored corpus keeps its
// meaning: windows count modulo 16 (0 the menu, then the kinds of match in the order of their
// table), the menu's actions modulo 16 (おわる, the close box, then each kind's button), a game
// window's actions modulo 64; a value past the last does nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "match/board_controls.h"
#include "match/review_controls.h"
#include "modes/column/column_window.h"
#include "modes/times_table/times_table_controls.h"
#include "modes/times_table/times_table_window.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::RecordingToolkit;
using testing::ScriptedRandom;

void expect(bool kept, const char* promise, GameMode mode) {
    if (kept) return;
    std::fprintf(stderr, "broken in %s: %s\n", windowName(windowOf(mode)).c_str(), promise);
    std::abort();
}

// What a pupil does to one window, chosen by a byte.
enum class Action : std::uint8_t {
    // Digits 0 to 9 are the values 0 to 9.
    RightDigit = 10,  // the digit the entry expects next, as a pupil who knows the answer
    RightAnswer,      // every digit still missing, highest first
    HintButton,
    Start,  // はじめる
    Back,   // もどる
    Level1,
    Level2,
    HintMenu,
    Tick,
    CloseBox,
    // New actions come last, so that the bytes of older inputs keep their meaning.
    // Form7's だん menu: the drop-down itself, the nine 段 and ぜんぶ.
    DanMenu,
    Dan1,
    Dan9 = Dan1 + 8,
    Zenbu,
    // The look back: opened, closed, and a line chosen in either list.
    Review,
    CloseReview,
    ChooseLeft,
    ChooseRight,
    // "このだんだけ" of the nine 段.
    DanOnly1,
    DanOnly9 = DanOnly1 + 8,
    // The look back's プリント: the practice sheet of the match on show printed.
    Print,
    // あいて: the drop-down, then its five choices in order; the computer's timer.
    OpponentMenu,
    Tomodachi,
    Tsuyoi = Tomodachi + 4,
    OpponentTick,
    Count
};

class Session {
  public:
    explicit Session(std::uint32_t seed) : random_(seed) { program_.start(); }

    bool ended() const { return toolkit_.ended(); }

    void apply(std::uint8_t target, std::uint8_t action) {
        const std::size_t window = target % 16u;
        if (window == 0) {
            applyToMenu(action);
        } else if (window <= kGameModes.size()) {
            applyToGame(kGameModes[window - 1], action);
        }
        toolkit_.clearJournal();
    }

    void check() const {
        for (const GameMode mode : kGameModes) {
            if (const GameWindow* window = program_.gameWindow(mode)) check(*window);
        }
        const std::int16_t countdown = program_.speakCountdown();
        expect(countdown == 0 || countdown == 1, "speakCountdown is 0 or 1", GameMode::TimesTable);
    }

  private:
    static constexpr WindowId kMenu = WindowId::Form1;

    void applyToMenu(std::uint8_t action) {
        // "おわる", the close box, then a menu button each.
        const std::size_t choice = action % 16u;
        if (choice == 0) {
            toolkit_.menu(kMenu, MenuItem::MENU_END);
        } else if (choice == 1) {
            toolkit_.close(kMenu);
        } else if (choice - 2 < kGameModes.size()) {
            toolkit_.click(kMenu, menuButtonOf(kGameModes[choice - 2]));
        }
    }

    void applyToGame(GameMode mode, std::uint8_t byte) {
        const WindowId window = windowOf(mode);
        const int value = byte % 64;
        if (value >= static_cast<int>(Action::Count)) return;
        if (value <= 9) {
            click(window, digitButton(value));
            return;
        }
        switch (static_cast<Action>(value)) {
            case Action::RightDigit:
                click(window, digitButton(rightDigits(mode).front() - '0'));
                break;
            case Action::RightAnswer:
                for (const char digit : rightDigits(mode)) click(window, digitButton(digit - '0'));
                break;
            case Action::HintButton:
                click(window, kHintButton);
                break;
            case Action::Start:
                if (toolkit_.menu(window, MenuItem::HAJIMARI)) started_[index(mode)] = true;
                break;
            case Action::Back:
                toolkit_.menu(window, MenuItem::MENU_END);
                break;
            case Action::Level1:
                toolkit_.menu(window, MenuItem::L1);
                break;
            case Action::Level2:
                toolkit_.menu(window, MenuItem::L2);
                break;
            case Action::HintMenu:
                toolkit_.menu(window, MenuItem::HINT);
                break;
            case Action::Tick:
                toolkit_.tick(window);
                break;
            case Action::CloseBox:
                toolkit_.close(window);
                break;
            case Action::DanMenu:
                toolkit_.menu(window, MenuItem::DAN);
                break;
            case Action::Zenbu:
                toolkit_.menu(window, MenuItem::ZENBU);
                break;
            case Action::Review:
                toolkit_.menu(window, MenuItem::FURIKAERI);
                break;
            case Action::CloseReview:
                click(window, kReviewClose);
                break;
            case Action::ChooseLeft:
                toolkit_.choose(window, reviewList(Side::Left), 0);
                break;
            case Action::ChooseRight:
                toolkit_.choose(window, reviewList(Side::Right), 0);
                break;
            case Action::Print:
                if (toolkit_.click(window, kReviewPrint)) {
                    const PrintDocument& printed = toolkit_.printed(window).back();
                    expect(printed.pages.size() == 3,
                           "a sheet prints a page a side and the answers", mode);
                }
                break;
            case Action::OpponentMenu:
                toolkit_.menu(window, MenuItem::AITE);
                break;
            case Action::OpponentTick:
                toolkit_.tick(window, kOpponentTimer);
                break;
            case Action::Count:
                break;
            default:
                if (value >= static_cast<int>(Action::Tomodachi)) {
                    toolkit_.menu(
                        window, static_cast<MenuItem>(static_cast<int>(MenuItem::TOMODACHI) +
                                                      value - static_cast<int>(Action::Tomodachi)));
                } else if (value >= static_cast<int>(Action::DanOnly1)) {
                    toolkit_.menu(window,
                                  danOnlyItem(value - static_cast<int>(Action::DanOnly1) + 1));
                } else {
                    toolkit_.menu(window, danItem(value - static_cast<int>(Action::Dan1) + 1));
                }
                break;
        }
    }

    // Only controls the window has; the toolkit refuses hidden ones itself.
    void click(WindowId window, Control button) {
        if (layoutOf(window).find(button) != nullptr) toolkit_.click(window, button);
    }

    // The digits of the product still to enter, highest first; "1" when no entry is expected.
    std::string rightDigits(GameMode mode) const {
        const GameWindow* window = program_.gameWindow(mode);
        if (window == nullptr) return "1";
        const MatchState& state = window->state();
        const std::string product = std::to_string(state.currentProduct);
        if (!state.problemOpen || state.currentProduct <= 0) return "1";
        if (mode == GameMode::TimesTable) {
            // After a right tens digit only the ones digit is missing, however often it was
            // missed.
            return state.productDigits == 2 && state.entryCount >= 1 ? product.substr(1) : product;
        }
        const auto place = static_cast<std::size_t>(state.entryCount);
        return place < product.size() ? product.substr(place) : "1";
    }

    static std::size_t index(GameMode mode) { return static_cast<std::size_t>(mode); }

    void check(const GameWindow& window) const {
        const GameMode mode = window.mode();
        const WindowId id = window.window();
        const MatchState& s = window.state();

        if (!isColumnKind(mode)) {
            const auto* form7 = static_cast<const TimesTableWindow*>(&window);
            const TimesTableRecord& table = form7->table();
            expect(s.problemIndex >= 0 && s.problemIndex <= table.problemCount + 1,
                   "problemIndex within 0..problemCount + 1", mode);
            expect(table.problemCount % 9 == 0 && table.problemCount <= 81,
                   "nine problems for each 段", mode);
            expect(!form7->dans().empty(), "at least one 段 is chosen", mode);
            for (int dan = DanSet::kFirst; dan <= DanSet::kLast; ++dan) {
                expect(toolkit_.menuChecked(id, danItem(dan)) == form7->dans().contains(dan),
                       "a 段 is checked exactly when it is chosen", mode);
            }
            expect(table.problemOrder.size() == static_cast<std::size_t>(table.problemCount),
                   "every problem of the match is in the order", mode);
            // Each wrong ones digit counts as a press: the count has no upper bound of its own.
            expect(s.entryCount >= 0, "entryCount is not negative", mode);
            if (s.productDigits == 1) expect(s.entryCount == 0, "one press for one digit", mode);
        } else {
            if (kindOf(mode).hint == HintKind::PartialProducts) {
                const auto& column = static_cast<const ColumnWindow&>(window).column();
                const bool levelOne = column.hintLevel == HintLevel::PartialProducts;
                expect(toolkit_.menuChecked(id, MenuItem::L1) == levelOne &&
                           toolkit_.menuChecked(id, MenuItem::L2) == !levelOne,
                       "the level in use, and only it, is checked", mode);
            }
            expect(s.problemIndex >= 0 && s.problemIndex <= 33, "problemIndex within 0..33", mode);
            expect(s.entryCount >= 0 && s.entryCount <= kMostProductDigits,
                   "entryCount within 0..the most digits a product has", mode);
        }

        if (started_[index(mode)]) {
            for (int cell = kFirstCell; cell <= kCells; ++cell) {
                const bool red = toolkit_.backColor(id, cardCell(cell)) == colours::Red;
                expect(red == s.cardMarked[cellIndex(cell)],
                       "a cell is red exactly when it is marked", mode);
            }
        }

        expect(toolkit_.menuEnabled(id, MenuItem::FURIKAERI) == started_[index(mode)],
               "ふりかえり can be chosen exactly once a match was started", mode);
        if (toolkit_.seen(id, kReviewPanel)) {
            for (const Side side : {Side::Left, Side::Right}) {
                const std::vector<std::string> lines = toolkit_.lines(id, reviewList(side));
                const std::set<std::string> distinct(lines.begin(), lines.end());
                expect(distinct.size() == lines.size(), "a missed problem is listed once", mode);
            }
        }

        // The computer's turn is the only time the pupil's answer buttons are disabled, and the
        // only time the bear is shown thinking; its timer waits while the window is away or the
        // panel is open.
        const bool computers = window.computersTurn();
        for (int digit = 0; digit <= 9; ++digit) {
            expect(toolkit_.enabled(id, digitButton(digit)) == !computers,
                   "the digit buttons are disabled exactly on the computer's turn", mode);
        }
        if (mode == GameMode::TimesTable) {
            expect(toolkit_.enabled(id, kHintButton) == !computers,
                   "the hint button is disabled exactly on the computer's turn", mode);
        }
        expect(!toolkit_.visible(id, kThinking) || computers,
               "the bear is shown thinking only on the computer's turn", mode);
        // Once the program has ended nothing waits for anything.
        if (!toolkit_.ended() && (!toolkit_.shown(id) || toolkit_.seen(id, kReviewPanel))) {
            expect(toolkit_.interval(id, kOpponentTimer) == 0,
                   "the computer waits while its window is away or the panel is open", mode);
        }
        int checked = 0;
        for (int item = static_cast<int>(MenuItem::TOMODACHI);
             item <= static_cast<int>(MenuItem::TSUYOI); ++item)
            checked += toolkit_.menuChecked(id, static_cast<MenuItem>(item)) ? 1 : 0;
        expect(checked == 1, "one choice of あいて is checked", mode);

        const bool won = s.matchOver;
        for (int digit = 0; digit <= 9; ++digit) {
            expect(toolkit_.visible(id, digitButton(digit)) == !won,
                   "the digit buttons are hidden exactly after a win", mode);
        }
        if (mode == GameMode::TimesTable) {
            expect(toolkit_.visible(id, kHintButton) == !won,
                   "the hint button is hidden exactly after a win", mode);
        }
    }

    RecordingToolkit toolkit_;
    ScriptedRandom random_;
    Program program_{toolkit_, toolkit_, random_};
    std::array<bool, kGameModes.size()> started_{};
};

}  // namespace
}  // namespace mirupot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t seed = 1;
    std::size_t at = 0;
    if (size >= 4) {
        seed = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
               static_cast<std::uint32_t>(data[2]) << 16 |
               static_cast<std::uint32_t>(data[3]) << 24;
        at = 4;
    }
    mirupot::Session session(seed);
    session.check();
    for (; at + 1 < size && !session.ended(); at += 2) {
        session.apply(data[at], data[at + 1]);
        session.check();
    }
    return 0;
}
