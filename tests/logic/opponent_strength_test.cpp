// The computer's strength as the journal shows it over many problems: its accuracy at each fixed
// strength, and what its wrong digits are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "opponent_bench.h"

namespace mirupot::testing {
namespace {

constexpr int kProblemsMeasured = 2000;
constexpr double kTolerancePoints = 3;

// The digits of a number, ones first, as a pupil writes them in columns.
std::vector<int> columns(long value) {
    std::vector<int> digits;
    do {
        digits.push_back(static_cast<int>(value % 10));
        value /= 10;
    } while (value > 0);
    return digits;
}

long valueOf(const std::vector<int>& onesFirst) {
    long value = 0;
    for (auto digit = onesFirst.rbegin(); digit != onesFirst.rend(); ++digit)
        value = 10 * value + *digit;
    return value;
}

// A row of the written multiplication, ones first, worked out column by column with its carries;
// the carry into column `dropped` (if any) is forgotten. Every other carry is added.
std::vector<int> multiplyRow(const std::vector<int>& multiplicand, int digit, int dropped) {
    std::vector<int> row;
    int carry = 0;
    for (std::size_t column = 0; column < multiplicand.size(); ++column) {
        if (static_cast<int>(column) == dropped) carry = 0;
        const int sum = multiplicand[column] * digit + carry;
        row.push_back(sum % 10);
        carry = sum / 10;
    }
    if (carry > 0) row.push_back(carry);
    return row;
}

// The carries a row makes into the columns it still multiplies, by column.
std::vector<int> rowCarryColumns(const std::vector<int>& multiplicand, int digit) {
    std::vector<int> carried;
    int carry = 0;
    for (std::size_t column = 0; column < multiplicand.size(); ++column) {
        if (column > 0 && carry > 0) carried.push_back(static_cast<int>(column));
        carry = (multiplicand[column] * digit + carry) / 10;
    }
    return carried;
}

// Two rows added in columns, the second shifted by `shift`; the carry into column `dropped`
// forgotten. Also says which columns a carry went into (before the last column of the rows).
long addRows(const std::vector<int>& first, const std::vector<int>& second, int shift, int dropped,
             std::vector<int>* carriedColumns = nullptr) {
    const std::size_t width =
        std::max(first.size(), second.size() + static_cast<std::size_t>(shift));
    std::vector<int> sum;
    int carry = 0;
    for (std::size_t column = 0; column < width; ++column) {
        if (column > 0 && carry > 0 && carriedColumns)
            carriedColumns->push_back(static_cast<int>(column));
        if (static_cast<int>(column) == dropped) carry = 0;
        const int a = column < first.size() ? first[column] : 0;
        const int b = column >= static_cast<std::size_t>(shift) &&
                              column - static_cast<std::size_t>(shift) < second.size()
                          ? second[column - static_cast<std::size_t>(shift)]
                          : 0;
        const int total = a + b + carry;
        sum.push_back(total % 10);
        carry = total / 10;
    }
    if (carry > 0) sum.push_back(carry);
    return valueOf(sum);
}

// What a pupil may believe the answer is after one of the slips the computer imitates, worked
// out the written way: one carry forgotten, or the second row added unshifted; in the times
// tables a neighbouring fact.
std::vector<long> believedAnswers(GameMode mode, const Problem& problem) {
    std::vector<long> answers;
    if (mode == GameMode::TimesTable) {
        const int a = problem.multiplicand;
        const int b = problem.multiplier;
        for (const auto& [x, y] : {std::pair{a, b - 1}, {a, b + 1}, {a - 1, b}, {a + 1, b}}) {
            if (x >= 1 && x <= 9 && y >= 1 && y <= 9) answers.push_back(x * y);
        }
        return answers;
    }
    const std::vector<int> top = columns(problem.multiplicand);
    const std::vector<int> multiplier = columns(problem.multiplier);
    std::vector<std::vector<int>> rows;
    for (const int digit : multiplier) rows.push_back(multiplyRow(top, digit, -1));
    const auto total = [&](const std::vector<std::vector<int>>& r) {
        return r.size() == 1 ? valueOf(r[0]) : addRows(r[0], r[1], 1, -1);
    };
    for (std::size_t row = 0; row < multiplier.size(); ++row) {
        for (const int column : rowCarryColumns(top, multiplier[row])) {
            std::vector<std::vector<int>> slipped = rows;
            slipped[row] = multiplyRow(top, multiplier[row], column);
            answers.push_back(total(slipped));
        }
    }
    if (rows.size() == 2) {
        std::vector<int> carried;
        addRows(rows[0], rows[1], 1, -1, &carried);
        for (const int column : carried) answers.push_back(addRows(rows[0], rows[1], 1, column));
        answers.push_back(addRows(rows[0], rows[1], 0, -1));
    }
    return answers;
}

// The wrong digit, pressed after the right ones above it, is that place's digit of one of the
// answers a slip leads to, which agrees with the product above that place.
bool slipOfTheKindsImitated(GameMode mode, const BearTurn& turn) {
    const std::vector<int> product = columns(turn.problem.product);
    const int place = static_cast<int>(product.size()) - turn.pressesBeforeBuzzer;
    if (place < 0) return false;
    const int wrong = turn.presses[static_cast<std::size_t>(turn.pressesBeforeBuzzer - 1)];
    for (const long answer : believedAnswers(mode, turn.problem)) {
        std::vector<int> believed = columns(answer);
        believed.resize(std::max(believed.size(), product.size()), 0);
        bool agreesAbove = true;
        for (std::size_t p = static_cast<std::size_t>(place) + 1; p < product.size(); ++p)
            agreesAbove = agreesAbove && believed[p] == product[p];
        if (agreesAbove && believed[static_cast<std::size_t>(place)] == wrong) return true;
    }
    return false;
}

int tableAccuracy(Opponent opponent) {
    return opponent == Opponent::Easy ? 70 : opponent == Opponent::Normal ? 82 : 93;
}

class ComputerStrength : public ::testing::TestWithParam<std::tuple<GameMode, Opponent>> {};

// Whole matches until the bear has answered 2000 problems; the rabbit misses every problem
// first, so that the bear answers as many as its card allows.
TEST_P(ComputerStrength, ItsAccuracyIsTheTablesAndItsWrongDigitsAPupils) {
    const auto [mode, opponent] = GetParam();
    std::vector<BearTurn> turns;
    for (std::uint32_t seed = 1; turns.size() < kProblemsMeasured; ++seed) {
        OpponentBench bench(mode, opponent, seed);
        const std::vector<BearTurn> match = bench.playMatch(true);
        ASSERT_FALSE(::testing::Test::HasFailure());
        turns.insert(turns.end(), match.begin(), match.end());
    }
    int slips = 0;
    // The times tables' 6 to 9 段 against the others: problems and slips.
    std::array<int, 2> posed{};
    std::array<int, 2> slipped{};
    for (const BearTurn& turn : turns) {
        const std::size_t hard = turn.problem.multiplicand >= 6 ? 1 : 0;
        ++posed[hard];
        if (!turn.slipped()) continue;
        ++slips;
        ++slipped[hard];
        EXPECT_TRUE(slipOfTheKindsImitated(mode, turn))
            << turn.problem.multiplicand << " x " << turn.problem.multiplier << ": pressed "
            << ::testing::PrintToString(turn.presses) << ", the buzzer after "
            << turn.pressesBeforeBuzzer;
    }
    const double accuracy =
        100.0 * static_cast<double>(turns.size() - slips) / static_cast<double>(turns.size());
    std::printf("%s %s: accuracy %.1f %% over %zu problems (the table: %d %%)\n",
                windowName(windowOf(mode)).c_str(), opponentName(opponent).c_str(), accuracy,
                turns.size(), tableAccuracy(opponent));
    EXPECT_NEAR(accuracy, tableAccuracy(opponent), kTolerancePoints);
    if (mode == GameMode::TimesTable) {
        const double hardRate = static_cast<double>(slipped[1]) / posed[1];
        const double easyRate = static_cast<double>(slipped[0]) / posed[0];
        std::printf("  slips in the 6-9 dan %.1f %%, in the 1-5 dan %.1f %%\n", 100 * hardRate,
                    100 * easyRate);
        EXPECT_GT(hardRate, easyRate * (opponent == Opponent::Strong ? 1.2 : 1.5));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindAtEachFixedStrength, ComputerStrength,
    ::testing::Combine(::testing::Values(GameMode::TimesTable, GameMode::TwoByOne,
                                         GameMode::TwoThreeByOne, GameMode::TwoByTwo,
                                         GameMode::ThreeByTwo),
                       ::testing::Values(Opponent::Easy, Opponent::Normal, Opponent::Strong)),
    [](const auto& info) {
        return windowName(windowOf(std::get<0>(info.param))) + "_" +
               opponentName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace mirupot::testing
