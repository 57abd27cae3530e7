#include "modes/times_table/times_table_window.h"

#include <array>

#include "match/board_controls.h"
#include "match/texts.h"
#include "modes/times_table/card_fill.h"
#include "modes/times_table/problem_order.h"
#include "modes/times_table/spoken_words.h"
#include "modes/times_table/tile_hint.h"
#include "modes/times_table/times_table_controls.h"
#include "modes/times_table/times_table_numbers.h"
#include "modes/times_table/times_table_texts.h"

namespace mirupot {

namespace {

constexpr int kSpeakDelayMs = 1000;

constexpr std::array kSigns{kMultiplicationSign, kEqualsSign};
constexpr std::array kButtons{kHintButton};
// The problem line stays beside the winner.
constexpr ProblemArea kProblemArea{.signs = kSigns, .buttons = kButtons};

constexpr std::int16_t int16(int value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

TimesTableWindow::TimesTableWindow(GameContext context, DanSet dans, Opponent opponent)
    : GameWindow(GameMode::TimesTable, context, kProblemArea, opponent),
      dans_(dans.empty() ? DanSet::all() : dans) {}

void TimesTableWindow::pressButton(Control button) {
    if (button == kHintButton) pressHintButton();
}

void TimesTableWindow::HAJIMARI() {
    beginMatch();
    SAISHO();
    fillTimesTableCards(state_.cardNumbers, context_.random, dans_);
    showCardNumbers();
    clearMarks();
    cls();
    state_.problemOpen = false;
    table_.tileHint = TileHint::None;
    state_.problemIndex = 0;
    state_.problemsShown = 0;
    SAKUSEI();
    problemsMade();
    state_.problemOpen = true;
    for (const Control label : kProblemLine) setCaption(label, "");
    showPrompt("");
    setText(kProblemCounter, "");
    MAIN();
}

void TimesTableWindow::SAKUSEI() {
    table_.problemOrder = makeProblemOrder(context_.random, dans_);
    table_.problemCount = int16(dans_.problemCount());
}

DanSet TimesTableWindow::matchDans() const {
    DanSet dans;
    for (const std::int16_t code : table_.problemOrder) dans = dans.with(multiplicandOf(code));
    return dans;
}

void TimesTableWindow::MAIN() {
    if (state_.matchOver) return;
    setVisible(kFirstRedMark, false);
    setVisible(kSecondRedMark, false);
    copyPicture(kSmilingFace, kFace);
    cls();
    table_.tileHint = TileHint::None;
    state_.entryCount = 0;
    for (const Control label : kProblemLine) setCaption(label, "");
    setText(kProblemCounter, "");

    ++state_.problemIndex;
    if (state_.problemIndex > table_.problemCount) {
        showPrompt(kDraw);
        state_.problemOpen = false;
        problemPosed();
        return;
    }
    const int code = table_.problemOrder[problemSlot(state_.problemIndex)];
    table_.multiplicand = int16(multiplicandOf(code));
    table_.multiplier = int16(multiplierOf(code));
    setCaption(kMultiplicandBox, digitText(table_.multiplicand));
    setCaption(kMultiplierBox, digitText(table_.multiplier));

    state_.currentProduct = table_.multiplicand * table_.multiplier;
    if (state_.currentProduct >= 10) {
        state_.productDigits = 2;
        table_.tensDigit = int16(state_.currentProduct / 10);
        table_.onesDigit = int16(state_.currentProduct % 10);
        showPrompt(kPressTheTensFirst);
    } else {
        // tensDigit keeps its old value: nothing reads it for a one-digit product.
        state_.productDigits = 1;
        table_.onesDigit = int16(state_.currentProduct);
        showPrompt(kPressTheAnswer);
    }

    ++state_.problemsShown;
    setText(kProblemCounter, blankNumber(state_.problemsShown));
    setInterval(kProblemTimer, kSpeakDelayMs);
    table_.tileHint = TileHint::Half;
    HINT();
    problemPosed();
}

Problem TimesTableWindow::problemInPlay() const {
    return {table_.multiplicand, table_.multiplier, state_.currentProduct};
}

std::vector<Problem> TimesTableWindow::problemsOfMatch() const {
    std::vector<Problem> problems;
    for (const std::int16_t code : table_.problemOrder) {
        const int a = multiplicandOf(code);
        const int b = multiplierOf(code);
        problems.push_back({int16(a), int16(b), a * b});
    }
    return problems;
}

// The tens first; once they are right, every further press is judged as the ones.
int TimesTableWindow::placeToEnter() const {
    return state_.productDigits == 2 && state_.entryCount == 0 ? 1 : 0;
}

void TimesTableWindow::pressDigit(int digit) {
    if (!state_.problemOpen) return;
    if (state_.productDigits == 1) {
        pressOnlyDigit(digit);
    } else if (state_.entryCount == 0) {
        pressTensDigit(digit);
    } else {
        pressOnesDigit(digit);
    }
}

// A wrong digit stands in its box while the buzzer sounds, so the pupil sees what was pressed.
void TimesTableWindow::pressOnlyDigit(int digit) {
    setCaption(kFirstAnswerBox, digitText(digit));
    if (digit != state_.currentProduct) {
        MATIGAI();
        setCaption(kFirstAnswerBox, "");
        setCaption(kSecondAnswerBox, "");
        return;
    }
    copyPicture(kLaughingFace, kFace);
    setVisible(kFirstRedMark, true);
    completeAnswer();
}

// The tens digit is shown only once it is right.
void TimesTableWindow::pressTensDigit(int digit) {
    state_.entryCount = 1;
    if (digit != table_.tensDigit) {
        MATIGAI();
        setCaption(kFirstAnswerBox, "");
        setCaption(kSecondAnswerBox, "");
        state_.entryCount = 0;
        return;
    }
    setCaption(kFirstAnswerBox, digitText(digit));
    table_.enteredTens = int16(10 * digit);
    showPrompt(kPressTheOnes);
    setVisible(kFirstRedMark, true);
}

// The accepted tens digit stays: every further press is judged as the ones digit.
void TimesTableWindow::pressOnesDigit(int digit) {
    ++state_.entryCount;
    setCaption(kSecondAnswerBox, digitText(digit));
    if (table_.enteredTens + digit != state_.currentProduct) {
        MATIGAI();
        setCaption(kSecondAnswerBox, "");
        return;
    }
    setVisible(kSecondRedMark, true);
    copyPicture(kLaughingFace, kFace);
    completeAnswer();
}

void TimesTableWindow::completeAnswer() {
    KOTAE();
    YOMI();
    state_.entryCount = 0;
    MAIN();
}

void TimesTableWindow::KOTAE() {
    if (state_.productDigits == 2) {
        setCaption(kFirstAnswerBox, digitText(table_.tensDigit));
        setCaption(kSecondAnswerBox, digitText(table_.onesDigit));
    } else {
        setCaption(kFirstAnswerBox, digitText(state_.currentProduct));
        setCaption(kSecondAnswerBox, "");
    }
    KIRIKAE();
}

void TimesTableWindow::MATIGAI() {
    state_.missedThisProblem = true;
    noteMissed({table_.multiplicand, table_.multiplier, state_.currentProduct});
    showPrompt(kCountTheTiles);
    table_.tileHint = moreOf(table_.tileHint);
    HINT();
    play(Cue::Buzzer, PlayMode::Sync);
    copyPicture(kPlainFace, kFace);
}

// A look at the tiles costs no mark and leaves the entry where it was.
void TimesTableWindow::pressHintButton() {
    if (!state_.problemOpen) return;
    copyPicture(kPlainFace, kFace);
    showPrompt(kCountTheTiles);
    table_.tileHint = TileHint::Whole;
    HINT();
}

void TimesTableWindow::HINT() {
    const TilePicture picture =
        table_.tileHint == TileHint::Half ? TilePicture::Half : TilePicture::Whole;
    for (const Figure& figure : tileHint(table_.multiplicand, table_.multiplier, picture))
        line(figure);
}

// Runs even while the window is hidden: the problem on it is still read out.
void TimesTableWindow::timerTick() {
    // A problem answered before its read-out leaves the timer going; after the last one, or
    // after the win, there is no problem left to read.
    if (!state_.problemOpen || state_.matchOver) {
        setInterval(kProblemTimer, 0);
        return;
    }
    --context_.speakCountdown;
    if (context_.speakCountdown != 0) return;
    YOMI_S();
    setInterval(kProblemTimer, 0);
    // The answer time begins once the problem has been heard.
    problemReadOut();
}

// A choice in the menu makes the next match; the match on show keeps the problems and cards it
// was started with.
void TimesTableWindow::chooseDan(MenuItem item) {
    if (item == MenuItem::ZENBU) {
        dans_ = DanSet::all();
    } else if (const int only = danOfOnlyItem(item); only != 0) {
        dans_ = DanSet().with(only);
    } else if (const int dan = danOfItem(item); !dans_.contains(dan)) {
        dans_ = dans_.with(dan);
    } else if (dans_.count() > 1) {
        dans_ = dans_.without(dan);
    }
    // Every mark is stated, the refused one too: the menu may have toggled it on its own.
    showMenuChecks();
}

void TimesTableWindow::showMenuChecks() {
    for (int dan = DanSet::kFirst; dan <= DanSet::kLast; ++dan)
        setMenuChecked(danItem(dan), dans_.contains(dan));
}

void TimesTableWindow::YOMI_S() {
    for (const Word word : problemWords(table_.multiplicand, table_.multiplier))
        play(word, PlayMode::Sync);
}

void TimesTableWindow::sayAgain(const Problem& problem) {
    for (const Word word : problemWords(problem.multiplicand, problem.multiplier))
        play(word, PlayMode::Sync);
    for (const Word word : productWords(problem.product)) play(word, PlayMode::Sync);
}

void TimesTableWindow::YOMI() {
    for (const Word word : productWords(state_.currentProduct)) play(word, PlayMode::Sync);
    table_.tileHint = TileHint::Whole;
    HINT();
    pause(kAnswerPauseMs);
    context_.speakCountdown = 1;
}

}  // namespace mirupot
