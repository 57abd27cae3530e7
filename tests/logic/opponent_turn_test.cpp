// The computer's turn as the pupil meets it: the choice in あいて, presses on its turn, もどる and
// ふりかえり while it thinks or enters its digits, and matches it wins, loses and draws.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "column_board.h"
#include "match/review_controls.h"
#include "match/texts.h"
#include "modes/column/column_controls.h"
#include "modes/times_table/times_table_controls.h"
#include "opponent_bench.h"

namespace mirupot::testing {
namespace {

constexpr std::array kOpponentItems{MenuItem::TOMODACHI, MenuItem::OMAKASE, MenuItem::YASASHII,
                                    MenuItem::FUTSUU, MenuItem::TSUYOI};

// The one item of あいて that is checked; every item's mark stated.
std::vector<MenuItem> checkedOpponents(const OpponentBench& bench) {
    std::vector<MenuItem> checked;
    for (const MenuItem item : kOpponentItems) {
        if (bench.toolkit.menuChecked(bench.form, item)) checked.push_back(item);
    }
    return checked;
}

using Items = std::vector<MenuItem>;

// The answer row as it shows, highest place first.
std::string answerRow(const OpponentBench& bench) {
    std::string row;
    if (bench.mode == GameMode::TimesTable) {
        for (const Control box : {kFirstAnswerBox, kSecondAnswerBox})
            row += bench.toolkit.caption(bench.form, box) + "|";
        return row;
    }
    for (auto place = kAnswerPlaces.rbegin(); place != kAnswerPlaces.rend(); ++place) {
        if (layoutOf(bench.form).find(*place) != nullptr)
            row += bench.toolkit.caption(bench.form, *place) + "|";
    }
    return row;
}

// The problem's read-out in the times tables: the bear starts thinking once it has been heard.
void readOut(OpponentBench& bench) {
    if (bench.mode == GameMode::TimesTable) {
        ASSERT_TRUE(bench.toolkit.tick(bench.form, kProblemTimer));
    }
}

TEST(ChoosingTheOpponent, TakesEffectAtTheNextStartAndTheMatchOnShowGoesOnAsItIs) {
    OpponentBench bench(GameMode::TwoByOne, Opponent::Friend);
    EXPECT_EQ(checkedOpponents(bench), Items{MenuItem::TOMODACHI});
    ASSERT_TRUE(bench.start());
    ASSERT_TRUE(bench.choose(MenuItem::TSUYOI));
    EXPECT_EQ(checkedOpponents(bench), Items{MenuItem::TSUYOI});
    // Chosen again, it stays the one checked.
    ASSERT_TRUE(bench.choose(MenuItem::TSUYOI));
    EXPECT_EQ(checkedOpponents(bench), Items{MenuItem::TSUYOI});

    // The two pupils' match goes on: the second one answers for the bear.
    bench.rabbitAnswers();
    ASSERT_TRUE(bench.bearsTurn());
    EXPECT_TRUE(bench.digitsEnabled());
    EXPECT_FALSE(bench.thinkingShown());
    EXPECT_EQ(bench.opponentInterval(), 0);
    bench.rabbitAnswers();
    EXPECT_FALSE(bench.bearsTurn());

    // はじめる: the computer plays the bear.
    ASSERT_TRUE(bench.start());
    bench.rabbitAnswers();
    ASSERT_TRUE(bench.bearsTurn());
    EXPECT_TRUE(bench.digitsDisabled());
    EXPECT_TRUE(bench.thinkingShown());
    EXPECT_GT(bench.opponentInterval(), 0);

    // Back to ともだち と: this match stays the computer's, the next is two pupils' again.
    ASSERT_TRUE(bench.choose(MenuItem::TOMODACHI));
    EXPECT_EQ(checkedOpponents(bench), Items{MenuItem::TOMODACHI});
    EXPECT_TRUE(bench.thinkingShown());
    bench.letTheBearPlay();
    EXPECT_FALSE(bench.bearsTurn());
    ASSERT_TRUE(bench.start());
    bench.rabbitAnswers();
    EXPECT_TRUE(bench.bearsTurn());
    EXPECT_TRUE(bench.digitsEnabled());
    EXPECT_EQ(bench.opponentInterval(), 0);
}

// What a launcher or a link asks for (StartOptions::opponent) is checked when a window first
// opens, and the first match plays it.
TEST(ChoosingTheOpponent, TheStartsChoiceIsCheckedInEveryWindowAndPlayed) {
    struct Case {
        Opponent opponent;
        MenuItem item;
    };
    for (const Case c :
         {Case{Opponent::Auto, MenuItem::OMAKASE}, Case{Opponent::Easy, MenuItem::YASASHII},
          Case{Opponent::Normal, MenuItem::FUTSUU}, Case{Opponent::Strong, MenuItem::TSUYOI}}) {
        for (const GameMode mode : kGameModes) {
            SCOPED_TRACE(menuItemName(c.item) + " " + windowName(windowOf(mode)));
            OpponentBench bench(mode, c.opponent);
            EXPECT_EQ(checkedOpponents(bench), Items{c.item});
            ASSERT_TRUE(bench.start());
            bench.rabbitAnswers();
            EXPECT_TRUE(bench.digitsDisabled());
            readOut(bench);
            EXPECT_TRUE(bench.thinkingShown());
        }
    }
}

// The pupil's presses on the bear's turn: the digit buttons (and the times tables' ヒント) are
// disabled, so a click or a digit key is refused; one that still reaches the game, queued before
// the buttons were disabled, changes nothing. The match that follows is the very one it would
// have been without them.
class PressesOnItsTurn : public ::testing::TestWithParam<GameMode> {};

TEST_P(PressesOnItsTurn, ChangeNothingThenOrLater) {
    const GameMode mode = GetParam();
    OpponentBench quiet(mode, Opponent::Easy, 5);
    OpponentBench pressing(mode, Opponent::Easy, 5);
    ASSERT_TRUE(quiet.start());
    ASSERT_TRUE(pressing.start());
    int pressed = 0;
    for (int step = 0; !quiet.over() && step < 2000; ++step) {
        ASSERT_EQ(quiet.bearsTurn(), pressing.bearsTurn());
        if (!quiet.bearsTurn()) {
            quiet.rabbitAnswers();
            pressing.rabbitAnswers();
            continue;
        }
        for (int d = 0; d < kDigits; ++d) {
            EXPECT_FALSE(pressing.toolkit.click(pressing.form, digitButton(d)));
            pressing.toolkit.deliverClick(pressing.form, digitButton(d));
            ++pressed;
        }
        if (mode == GameMode::TimesTable) {
            EXPECT_FALSE(pressing.toolkit.click(pressing.form, kHintButton));
            pressing.toolkit.deliverClick(pressing.form, kHintButton);
        }
        ASSERT_TRUE(quiet.tickNext());
        ASSERT_TRUE(pressing.tickNext());
    }
    EXPECT_TRUE(quiet.over());
    EXPECT_GT(pressed, 0);
    EXPECT_EQ(pressing.toolkit.journal(), quiet.toolkit.journal());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PressesOnItsTurn, ::testing::ValuesIn(kGameModes),
                         [](const auto& info) { return windowName(windowOf(info.param)); });

// もどる or ふりかえり on the bear's turn: its timer stops and nothing of its turn happens while
// the window is away or the panel is open; back, the step it was at begins again whole, and the
// turn ends as it would have.
enum class Away : std::uint8_t { Back, Review };
enum class When : std::uint8_t { BeforeTheReadOut, Thinking, BetweenDigits };

struct PauseCase {
    GameMode mode;
    Away away;
    When when;
};

std::string PrintToString(const PauseCase& c) {
    return windowName(windowOf(c.mode)) + (c.away == Away::Back ? "_Back" : "_Review") +
           (c.when == When::BeforeTheReadOut ? "_BeforeTheReadOut"
            : c.when == When::Thinking       ? "_Thinking"
                                             : "_BetweenDigits");
}

class PausingTheComputer : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PausingTheComputer, ItGoesOnWhereItWasWhenTheWindowOrTheMatchIsBack) {
    const PauseCase c = GetParam();
    OpponentBench undisturbed(c.mode, Opponent::Strong, 3);
    OpponentBench paused(c.mode, Opponent::Strong, 3);
    for (OpponentBench* bench : {&undisturbed, &paused}) {
        ASSERT_TRUE(bench->start());
        bench->rabbitAnswers();
        if (c.when != When::BeforeTheReadOut) readOut(*bench);
        if (c.when == When::BetweenDigits) {
            ASSERT_TRUE(bench->toolkit.tick(bench->form, kOpponentTimer));
        }
    }
    const WindowId form = paused.form;
    const int step = paused.opponentInterval();
    const std::string answerSoFar = answerRow(paused);
    // Between its digits, the first one stands in the answer row.
    EXPECT_EQ(answerSoFar.find_first_of("0123456789") != std::string::npos,
              c.when == When::BetweenDigits);
    if (c.away == Away::Back) {
        ASSERT_TRUE(paused.choose(MenuItem::MENU_END));
    } else {
        ASSERT_TRUE(paused.choose(MenuItem::FURIKAERI));
    }
    // The times tables still read the problem out to a hidden window (not under the panel).
    if (c.when == When::BeforeTheReadOut && c.away == Away::Back) {
        ASSERT_TRUE(paused.toolkit.tick(form, kProblemTimer));
        undisturbed.toolkit.tick(form, kProblemTimer);
    }
    EXPECT_EQ(paused.opponentInterval(), 0);
    EXPECT_FALSE(paused.toolkit.tick(form, kOpponentTimer));
    EXPECT_TRUE(paused.digitsDisabled());
    // Shown while it thinks, as it was; under the panel the problem waits to be read out.
    EXPECT_EQ(
        paused.thinkingShown(),
        c.when == When::Thinking || (c.when == When::BeforeTheReadOut && c.away == Away::Back));

    if (c.away == Away::Back) {
        ASSERT_TRUE(paused.toolkit.click(WindowId::Form1, menuButtonOf(c.mode)));
    } else {
        ASSERT_TRUE(paused.toolkit.click(form, kReviewClose));
        if (c.when == When::BeforeTheReadOut) readOut(paused);
        if (c.when == When::BeforeTheReadOut) readOut(undisturbed);
    }
    if (c.when != When::BeforeTheReadOut) {
        EXPECT_EQ(paused.opponentInterval(), step);
    }
    EXPECT_EQ(paused.opponentInterval(), undisturbed.opponentInterval());
    EXPECT_EQ(answerRow(paused), answerSoFar);

    const BearTurn quietTurn = undisturbed.letTheBearPlay();
    const BearTurn pausedTurn = paused.letTheBearPlay();
    EXPECT_EQ(pausedTurn.presses, quietTurn.presses);
    EXPECT_FALSE(paused.bearsTurn());
    EXPECT_EQ(paused.toolkit.controls(form), undisturbed.toolkit.controls(form));
}

std::vector<PauseCase> pauseCases() {
    std::vector<PauseCase> cases;
    for (const GameMode mode : {GameMode::TimesTable, GameMode::TwoByOne, GameMode::ThreeByTwo}) {
        for (const Away away : {Away::Back, Away::Review}) {
            for (const When when : {When::BeforeTheReadOut, When::Thinking, When::BetweenDigits}) {
                if (when == When::BeforeTheReadOut && mode != GameMode::TimesTable) continue;
                cases.push_back({mode, away, when});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BackAndReview, PausingTheComputer, ::testing::ValuesIn(pauseCases()),
                         [](const auto& info) { return PrintToString(info.param); });

// Problem i is (10 + i) x 3 in a two-digit × one-digit match, dealt in order: the rabbit's card
// holds problems 1, 3, 5, 7 in its first row, the bear's 2, 4, 6, 8 in its own.
void queueMatchInOrder(OpponentBench& bench) {
    for (int i = 1; i <= 32; ++i)
        bench.random.queueDraw(drawFor(bench.mode, {10 + i, 3}), drawRangeOf(bench.mode));
    queueDealPass(bench.random, kOddInOrder);
    queueDealPass(bench.random, kEvenInOrder);
}

TEST(AMatchAgainstTheComputer, TheRabbitWinsByAnsweringEveryProblemRight) {
    OpponentBench bench(GameMode::TwoByOne, Opponent::Auto);
    queueMatchInOrder(bench);
    const std::vector<BearTurn> turns = bench.playMatch();
    ASSERT_TRUE(bench.won());
    EXPECT_TRUE(bench.toolkit.visible(bench.form, kLeftWinner));
    EXPECT_FALSE(bench.toolkit.visible(bench.form, kRightWinner));
    EXPECT_EQ(bench.toolkit.caption(bench.form, kMessage), kBingoComplete);
    // Problem 7 completed the rabbit's first row; the bear had problems 2, 4 and 6.
    EXPECT_EQ(turns.size(), 3u);
    EXPECT_EQ(bench.toolkit.caption(bench.form, kProblemCounter), " 7");
    EXPECT_FALSE(bench.thinkingShown());
    EXPECT_EQ(bench.opponentInterval(), 0);
    // おまかせ: a win for the pupil makes the margin 3 points smaller.
    EXPECT_EQ(bench.window().pupilRecord().marginPoints(), PupilRecord::kStartMargin - 3);
    // The next match gives the pupil the buttons back.
    ASSERT_TRUE(bench.start());
    EXPECT_TRUE(bench.digitsEnabled());
}

TEST(AMatchAgainstTheComputer, TheBearWinsWhileTheRabbitMissesEveryProblem) {
    OpponentBench bench(GameMode::TwoByOne, Opponent::Auto);
    queueMatchInOrder(bench);
    const std::vector<BearTurn> turns = bench.playMatch(true);
    ASSERT_TRUE(bench.won());
    EXPECT_TRUE(bench.toolkit.visible(bench.form, kRightWinner));
    EXPECT_FALSE(bench.toolkit.visible(bench.form, kLeftWinner));
    EXPECT_GE(turns.size(), 4u);
    // The bear's last answer completed its line: right, at the first try.
    EXPECT_FALSE(turns.back().slipped());
    // おまかせ: a pupil who missed every problem meets the computer at its weakest next time.
    EXPECT_EQ(bench.window().pupilRecord().strength(kindOf(bench.mode)).accuracyPercent,
              PupilRecord::kLowestAccuracy);
}

// The cards hold nothing but 1, and 1 × 1 comes first, to the rabbit, who misses it: no answer
// marks a cell, and the bear answers its 40 problems without a line.
TEST(AMatchAgainstTheComputer, EndsInADrawWhenNeitherCompletesALine) {
    OpponentBench bench(GameMode::TimesTable, Opponent::Strong);
    for (int cell = 0; cell < kCells; ++cell) bench.random.queueDraw(1, 100);
    bench.random.queueDraw(11, 100);
    ASSERT_TRUE(bench.start());
    ASSERT_EQ(bench.problemOnShow().product, 1);
    int bearTurns = 0;
    for (int problem = 1; !bench.over() && problem <= 81; ++problem) {
        if (bench.bearsTurn()) {
            bench.letTheBearPlay();
            ++bearTurns;
        } else {
            bench.rabbitAnswers(problem == 1);
        }
    }
    ASSERT_TRUE(bench.drawn());
    EXPECT_EQ(bearTurns, 40);
    EXPECT_FALSE(bench.won());
    for (int cell = kFirstCell; cell <= kCells; ++cell)
        EXPECT_EQ(bench.toolkit.backColor(bench.form, cardCell(cell)), colours::LightGreen);
    EXPECT_TRUE(bench.digitsEnabled());
    EXPECT_FALSE(bench.thinkingShown());
    EXPECT_EQ(bench.opponentInterval(), 0);
    EXPECT_EQ(bench.window().pupilRecord().marginPoints(), PupilRecord::kStartMargin);
}

}  // namespace
}  // namespace mirupot::testing
