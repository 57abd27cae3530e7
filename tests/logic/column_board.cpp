#include "column_board.h"

#include <stdexcept>

#include "modes/column/column_controls.h"

namespace mirupot::testing {

namespace {

constexpr int kDealDrawsPerPass = 2000;
constexpr int kRejectedDealDraw = 100;

GameContext contextOf(RecordingToolkit& toolkit, ScriptedRandom& random,
                      std::int16_t& speakCountdown) {
    return GameContext{toolkit, toolkit, random, speakCountdown};
}

}  // namespace

std::string_view askFor(int product) {
    return product >= 1000 ? kAskThousands : product >= 100 ? kAskHundreds : kAskTens;
}

int drawFor(GameMode mode, Factors factors) {
    if (mode == GameMode::TwoByTwo) return factors.multiplicand * 100;
    return factors.multiplicand * 10 + factors.multiplier;
}

int drawRangeOf(GameMode mode) {
    return mode == GameMode::TwoByOne ? 1000 : 10000;
}

std::vector<Factors> distinctProblems() {
    std::vector<Factors> problems;
    for (int i = 1; i <= 32; ++i) problems.push_back({10 + i, 1});
    return problems;
}

void queueDealPass(ScriptedRandom& random, const std::array<int, 16>& order) {
    for (const int problem : order) random.queueDraw(problem, 100);
    for (std::size_t i = order.size(); i < kDealDrawsPerPass; ++i)
        random.queueDraw(kRejectedDealDraw, 100);
}

ColumnBoard::ColumnBoard(GameMode mode, std::uint32_t seed)
    : random(seed),
      window(mode, contextOf(toolkit, random, speakCountdown)),
      mode(mode),
      form(windowOf(mode)) {
    toolkit.build(form);
    toolkit.setEvents(form, &window);
    window.Load();
    toolkit.show(form);
}

void ColumnBoard::queueProblems(const std::vector<Factors>& problems) {
    for (const Factors& factors : problems)
        random.queueDraw(drawFor(mode, factors), drawRangeOf(mode));
}

void ColumnBoard::queueMatchInOrder(const std::vector<Factors>& problems) {
    if (problems.size() != 32) throw std::logic_error("a match has 32 problems");
    queueProblems(problems);
    queueDealPass(random, kOddInOrder);
    queueDealPass(random, kEvenInOrder);
}

void ColumnBoard::pressNumber(int value) {
    for (const char digit : std::to_string(value)) press(digit - '0');
}

void ColumnBoard::answerRight() {
    const std::string product = std::to_string(state().currentProduct);
    for (auto place = static_cast<std::size_t>(state().entryCount); place < product.size(); ++place)
        press(product[place] - '0');
}

int ColumnBoard::wrongFirstDigit() const {
    const int first = std::to_string(state().currentProduct).front() - '0';
    return first == 9 ? 1 : first + 1;
}

void ColumnBoard::answerAfterMiss() {
    press(wrongFirstDigit());
    answerRight();
}

std::array<std::string, 4> ColumnBoard::answerRow() const {
    return {caption(kAnswerThousands), caption(kAnswerHundreds), caption(kAnswerTens),
            caption(kAnswerOnes)};
}

std::array<std::string, 6> ColumnBoard::partialProducts() const {
    std::array<std::string, 6> labels;
    for (std::size_t i = 0; i < 3; ++i) {
        labels[i] = caption(kFirstPartialRow[i]);
        labels[3 + i] = caption(kSecondPartialRow[i]);
    }
    return labels;
}

bool ColumnBoard::drawn() const {
    return prompt() == kDrawText;
}

}  // namespace mirupot::testing
