/*
 * Runs the program on its real windows for the tests, working it by clicks and menu actions as a
 * pupil would. Construction starts the program; a game window is then opened from the menu before
 * a match is begun in it. A scripted times-table match needs its draws queued before HAJIMARI, as
 * the start uses them up, and shuffledTimesTable gives an order that scriptTimesTable accepts.
 */
#include "match_bench.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <algorithm>
#include <random>

#include "match/board_controls.h"
#include "modes/times_table/times_table_numbers.h"

namespace mirupot::testing {

namespace {

constexpr int kCardCells = 16;
constexpr int kDrawRange = 100;

// 27 and 54 (3 x 9, 6 x 9 and the reverse) are meant never to stand on a times-table card, so
// the scripted cards do without them.
bool productOnEveryCard(int code) {
    // Code 39 gives 3 x 9 = 27 and is refused; code 78 gives 56 and passes.
    const int product = multiplicandOf(code) * multiplierOf(code);
    return product != 27 && product != 54;
}

}  // namespace

QtMatchBench::QtMatchBench(int longestPauseMs, std::uint32_t seed, DanSet dans)
    : paced_(toolkit_, longestPauseMs),
      random_(seed),
      program_(paced_, voice_, random_, {.dans = dans}) {
    program_.start();
}

QtMatchBench::QtMatchBench(const StartOptions& lesson)
    : paced_(toolkit_, 1), random_(1), program_(paced_, voice_, random_, lesson) {
    program_.start();
}

void QtMatchBench::openFromMenu(GameMode mode) {
    auto* button =
        qobject_cast<QAbstractButton*>(toolkit_.control(WindowId::Form1, menuButtonOf(mode)));
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for
    // fatal failures.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(toolkit_.windowWidget(windowOf(mode))->isVisible());
}

void QtMatchBench::choose(GameMode mode, MenuItem item) {
    QAction* action = toolkit_.menuAction(windowOf(mode), item);
    ASSERT_NE(action, nullptr) << menuItemName(item);
    action->trigger();
}

void QtMatchBench::HAJIMARI(GameMode mode) {
    // Cleared before the start, so that sounds made by the start itself stay in heard().
    sound_.forget();
    choose(mode, MenuItem::HAJIMARI);
}

void QtMatchBench::scriptTimesTable(const std::vector<int>& order, std::uint32_t shuffleSeed) {
    ASSERT_GE(order.size(), std::size_t{2 * kCardCells});
    std::array<std::vector<int>, 2> cards;
    for (std::size_t k = 0; k < 2 * kCardCells; ++k) {
        ASSERT_TRUE(productOnEveryCard(order[k])) << order[k];
        // Problem k + 1: Left answers the odd-numbered ones.
        cards[k % 2].push_back(multiplicandOf(order[k]) * multiplierOf(order[k]));
    }
    std::mt19937 shuffle(shuffleSeed);
    // Queue order matters: the 16 numbers of Left's card, the 16 of Right's, then the problem
    // codes.
    for (auto& card : cards) {
        std::shuffle(card.begin(), card.end(), shuffle);
        for (const int number : card) random_.queueDraw(number, kDrawRange);
    }
    // The first draws of the problem order decide it; the rest repeat codes already taken.
    for (const int code : order) random_.queueDraw(code, kDrawRange);
}

std::vector<int> QtMatchBench::shuffledTimesTable(std::uint32_t seed) {
    std::vector<int> codes;
    for (int code = 11; code <= 99; ++code) {
        if (isProblemCode(code)) codes.push_back(code);
    }
    std::mt19937 shuffle(seed);
    std::shuffle(codes.begin(), codes.end(), shuffle);
    // Moves the four codes 39, 93, 69 and 96 behind the other 77 and keeps the shuffled order
    // within both groups, so the first 32 always suit the cards.
    std::stable_partition(codes.begin(), codes.end(), productOnEveryCard);
    return codes;
}

QTimer* QtMatchBench::timer1(GameMode mode) const {
    return toolkit_.timer(windowOf(mode), kProblemTimer);
}

}  // namespace mirupot::testing
