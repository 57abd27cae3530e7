#pragma once

#include "match/match_state.h"
#include "platform/control.h"

namespace mirupot {

// The controls every game window has, by what a pupil sees. The numbered names beside them are
// the controls' names in the layouts and in the journal.

// A cell by its number in the match record: Label1 to Label32.
constexpr Control cardCell(int number) {
    return Label(number);
}
// Cell k (1 to 16, row by row) of a side's card: Label1 to Label16, Label17 to Label32.
constexpr Control cardCell(Side side, int k) {
    return cardCell(firstCellOf(side) + k - 1);
}

inline constexpr Control kLeftTurnArrow = Image(1);   // Image1: Left is to answer
inline constexpr Control kRightTurnArrow = Image(2);  // Image2: Right is to answer
inline constexpr Control kRabbit = Image(5);          // Image5, beside the Left card
inline constexpr Control kBear = Image(6);            // Image6, beside the Right card
// The problem's multiplication sign; the problem area around it is each mode's own.
inline constexpr Control kMultiplicationSign = Image(3);  // Image3

// The win display: the winner's animal, then "の　かちです！" beside it.
inline constexpr Control kLeftWinner = Image(9);    // Image9, the rabbit
inline constexpr Control kRightWinner = Image(10);  // Image10, the bear
inline constexpr Control kWinText = Label(37);      // Label37

// The red circle marks for right digits: the first stands left of the second.
inline constexpr Control kFirstRedMark = Image(7);   // Image7
inline constexpr Control kSecondRedMark = Image(8);  // Image8

// The face that reacts to answers, and the hidden stores it copies its look from.
inline constexpr Control kFace = Picture(1);          // Picture1
inline constexpr Control kLaughingFace = Picture(2);  // Picture2: a right answer
inline constexpr Control kPlainFace = Picture(3);     // Picture3: a wrong digit, a hint
inline constexpr Control kSmilingFace = Picture(4);   // Picture4: each new problem

inline constexpr Control kMessage = Text(5);         // Text5: prompts and results
inline constexpr Control kProblemCounter = Text(6);  // Text6: the number of the problem on show

// Timer1: set with every problem; only the times tables act on its tick, to read it aloud.
inline constexpr Control kProblemTimer = Timer(1);
// Timer2: wakes the computer for each step of its turn when it plays the bear; on the pupil's
// turn against it, times their answer for おまかせ. Stopped otherwise.
inline constexpr Control kOpponentTimer = Timer(2);
// Label54, in the bear's half: shown while the computer thinks.
inline constexpr Control kThinking = Label(54);

inline constexpr int kDigits = 10;

// The button of digit d, "０" to "９": Command2 to Command11.
constexpr Control digitButton(int digit) {
    return Command(digit + 2);
}

// The digit a button stands for; -1 for the other buttons.
constexpr int digitOfButton(Control button) {
    for (int digit = 0; digit < kDigits; ++digit) {
        if (button == digitButton(digit)) return digit;
    }
    return -1;
}

}  // namespace mirupot
