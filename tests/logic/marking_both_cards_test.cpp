// The same product on both cards: only the answering side's cells chime and turn red, and the
// other card's cells stay open, so that a later answer of the other side neither colours them nor
// completes a line through them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "column_board.h"
#include "match/board_controls.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

// Both cards hold the shared product in three cells of a diagonal (and the Left card once
// more, so the two sides chime a different number of times); the diagonal's fourth cell holds a
// product of that side alone. Had the shared product been marked on both cards, answering the
// fourth cell would complete the diagonal.
const std::set<int> kLeftShared{1, 6, 8, 11};
constexpr int kLeftFourth = 16;  // diagonal 1, 6, 11, 16
const std::set<int> kRightShared{20, 23, 26};
constexpr int kRightFourth = 29;  // diagonal 20, 23, 26, 29

// A game window whose cards are laid out as above, and the two pupils at it.
class BothCardsBoard {
  public:
    virtual ~BothCardsBoard() = default;
    virtual RecordingToolkit& toolkit() = 0;
    virtual WindowId form() const = 0;
    virtual int problemNumber() const = 0;
    virtual void answerRight() = 0;
    virtual void answerAfterMiss() = 0;

    bool won() { return toolkit().visible(form(), kWinText); }
    // The cell's colour as "&H000000FF".
    std::string back(int cell) { return colourName(toolkit().backColor(form(), cardCell(cell))); }
};

// Form5 under the in-order deal: cell k shows problem 2k - 1, cell 16 + k problem 2k.
class ColumnCards : public BothCardsBoard {
  public:
    ColumnCards() {
        std::vector<Factors> problems = distinctProblems();  // products 11 to 42
        for (const int cell : kLeftShared) problems[problemOfCell(cell) - 1] = {12, 4};
        for (const int cell : kRightShared) problems[problemOfCell(cell) - 1] = {12, 4};
        board_.queueMatchInOrder(problems);
        EXPECT_TRUE(board_.start());
    }
    static std::size_t problemOfCell(int cell) {
        return static_cast<std::size_t>(cell <= 16 ? 2 * cell - 1 : 2 * (cell - 16));
    }

    RecordingToolkit& toolkit() override { return board_.toolkit; }
    WindowId form() const override { return board_.form; }
    int problemNumber() const override { return board_.state().problemIndex; }
    void answerRight() override { board_.answerRight(); }
    void answerAfterMiss() override { board_.answerAfterMiss(); }

  private:
    ColumnBoard board_{GameMode::TwoByOne};
};

// Form7 with scripted cards: 12 in the shared cells, 35 and 36 in the diagonals' fourth cells.
class TimesTableCards : public BothCardsBoard {
  public:
    explicit TimesTableCards(std::vector<int> problemCodes) : codes_(std::move(problemCodes)) {
        std::vector<int> cells(32, 49);
        for (const int cell : kLeftShared) cells[cell - 1] = 12;
        for (const int cell : kRightShared) cells[cell - 1] = 12;
        cells[kLeftFourth - 1] = 35;
        cells[kRightFourth - 1] = 36;
        for (const int value : cells) random_.queueDraw(value, 100);
        for (const int code : codes_) random_.queueDraw(code, 100);
        EXPECT_TRUE(bench_.toolkit.menu(WindowId::Form7, MenuItem::HAJIMARI));
    }

    RecordingToolkit& toolkit() override { return bench_.toolkit; }
    WindowId form() const override { return WindowId::Form7; }
    int problemNumber() const override { return bench_.window.state().problemIndex; }
    void answerRight() override { press(product()); }
    // No product and no tens digit is 0.
    void answerAfterMiss() override {
        pressDigit(0);
        press(product());
    }

  private:
    int product() const {
        const int code = codes_.at(static_cast<std::size_t>(problemNumber() - 1));
        return (code / 10) * (code % 10);
    }
    void pressDigit(int digit) {
        EXPECT_TRUE(bench_.toolkit.click(WindowId::Form7, digitButton(digit)));
    }
    void press(int product) {
        if (product >= 10) pressDigit(product / 10);
        pressDigit(product % 10);
    }

    std::vector<int> codes_;
    ScriptedRandom random_;
    Form7Bench bench_{random_};
};

struct BothCardsCase {
    const char* name;
    Side answering;
    // The problem whose right answer puts the shared product on the answering side's card, and
    // the later one of the other side that answers its diagonal's fourth cell. Every other
    // problem until then is answered after a wrong digit, so it marks nothing.
    int sharedProblem;
    int fourthProblem;
    std::function<std::unique_ptr<BothCardsBoard>()> make;
};

const BothCardsCase kCases[] = {
    {"Form5, Left answers 48", Side::Left, 1, 26, [] { return std::make_unique<ColumnCards>(); }},
    {"Form5, Right answers 48", Side::Right, 8, 31, [] { return std::make_unique<ColumnCards>(); }},
    // 3 x 4 for Left, then 6 x 6 for Right.
    {"Form7, Left answers 12", Side::Left, 1, 2,
     [] {
         return std::make_unique<TimesTableCards>(std::vector<int>{34, 66});
     }},
    // 9 x 9 missed by Left, 4 x 3 for Right, then 5 x 7 for Left.
    {"Form7, Right answers 12", Side::Right, 2, 3,
     [] {
         return std::make_unique<TimesTableCards>(std::vector<int>{99, 43, 57});
     }},
};

const std::string kRed = colourName(colours::Red);
const std::string kLightGreen = colourName(colours::LightGreen);

// The chimes and the cell colours since a mark, in order: what the pupil hears and sees change
// on the cards.
std::vector<std::string> chimesAndColours(const RecordingToolkit& toolkit, std::size_t mark) {
    const std::string chime = soundEntry("CLKANS.WAV", PlayMode::Sync);
    std::vector<std::string> entries;
    for (const std::string& entry : toolkit.since(mark)) {
        if (entry == chime || entry.find(" back ") != std::string::npos) entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> chimesThenRed(WindowId form, const std::set<int>& cells) {
    std::vector<std::string> expected(cells.size(), soundEntry("CLKANS.WAV", PlayMode::Sync));
    for (const int cell : cells) expected.push_back(backEntry(form, cardCell(cell), colours::Red));
    return expected;
}

void answerUntil(BothCardsBoard& board, int problem) {
    for (int answered = 0; board.problemNumber() < problem && !board.won(); ++answered) {
        ASSERT_LT(answered, problem) << "problem " << board.problemNumber() << " never passes";
        board.answerAfterMiss();
    }
    ASSERT_EQ(board.problemNumber(), problem);
}

TEST(MarkingBothCards, OnlyTheAnsweringSidesCellsChimeAndTurnRed) {
    for (const BothCardsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<BothCardsBoard> board = c.make();
        RecordingToolkit& toolkit = board->toolkit();
        const WindowId form = board->form();
        const std::set<int>& answering = c.answering == Side::Left ? kLeftShared : kRightShared;
        const std::set<int>& other = c.answering == Side::Left ? kRightShared : kLeftShared;
        const int otherFourth = c.answering == Side::Left ? kRightFourth : kLeftFourth;
        const auto otherNeverRed = [&] {
            for (const int cell : other) {
                EXPECT_EQ(board->back(cell), kLightGreen) << "cell " << cell;
                EXPECT_EQ(toolkit.find(backEntry(form, cardCell(cell), colours::Red)),
                          std::string::npos)
                    << "cell " << cell << " was coloured red";
            }
        };
        const std::size_t start = toolkit.mark();

        answerUntil(*board, c.sharedProblem);
        auto before = toolkit.mark();
        board->answerRight();
        EXPECT_EQ(chimesAndColours(toolkit, before), chimesThenRed(form, answering));
        for (const int cell : answering) EXPECT_EQ(board->back(cell), kRed);
        otherNeverRed();

        answerUntil(*board, c.fourthProblem);
        before = toolkit.mark();
        board->answerRight();
        // One chime for the fourth cell, and only it turns red: its three partners were never
        // marked, so the diagonal is open and nobody wins.
        EXPECT_EQ(chimesAndColours(toolkit, before), chimesThenRed(form, {otherFourth}));
        EXPECT_FALSE(board->won());
        EXPECT_EQ(board->back(otherFourth), kRed);
        otherNeverRed();
        for (const int cell : answering) EXPECT_EQ(board->back(cell), kRed);
        EXPECT_EQ(toolkit.find(captionEntry(form, kMessage, kBingoText), start), std::string::npos);
    }
}

}  // namespace
}  // namespace mirupot::testing
