/*
 * Draws a page's problems, blank or answered, on the canvas it is given. drawSheetProblems chooses
 * by mode: times tables run down two columns of lines, while written multiplications go through
 * ColumnDrawing, which rules the squared paper and then sets each problem on it. ColumnDrawing
 * counts in whole squares and turns them into lengths only as it draws. The boxes are the same
 * either way; answering only adds the figures.
 */
#include "sheet/sheet_problems.h"

#include <cstddef>
#include <cstdint>

#include "modes/column/places.h"
#include "sheet/sheet_texts.h"

namespace mirupot {

namespace {

constexpr FontSpec kProblemFont{kGothic, 20};
constexpr FontSpec kNumberFont{kGothic, 14};
constexpr double kBoxLine = 0.4;

// ---- the times tables: 2 columns of 10 lines, "① ７ × ８ ＝ [  ]", numbered down each column ----
constexpr int kTimesRows = kTimesTableSheetProblems / 2;
constexpr double kTimesRow = 22.5;
constexpr double kTimesColumn = kSheetProblemsWidth / 2;

void drawTimesTable(SheetCanvas& canvas, const SheetPage& page, bool answered) {
    for (std::size_t i = 0; i < page.problems.size(); ++i) {
        const Problem& problem = page.problems[i].problem;
        // Down the first column, then the second: with 10 rows, i = 13 is column 1, row 3, so x is
        // 90, y is 67.5 and the number is 14.
        const double x = kTimesColumn * static_cast<double>(i / kTimesRows);
        const double y = kTimesRow * static_cast<double>(i % kTimesRows);
        canvas.text(x, y, 12, kTimesRow, circledNumber(static_cast<int>(i) + 1), kNumberFont);
        canvas.text(
            x + 12, y, 46, kTimesRow,
            wideNumber(problem.multiplicand) + " × " + wideNumber(problem.multiplier) + " ＝",
            kProblemFont);
        const double boxTop = y + (kTimesRow - 14) / 2;
        canvas.box(x + 58, boxTop, 26, 14, kBoxLine);
        if (answered)
            canvas.text(x + 58, boxTop, 26, 14, wideNumber(problem.product), kProblemFont,
                        Alignment::Center);
    }
}

// ---- the written multiplications: 2 columns of 3 on squared paper, numbered across ----
constexpr double kSquare = 10;
constexpr int kGridColumns = 18;
constexpr int kGridRows = 22;
constexpr int kColumnsAcross = 2;
constexpr int kRowsDown = kColumnSheetProblems / kColumnsAcross;
constexpr double kRuleLine = 0.6;
constexpr double kGridLine = 0.15;
constexpr Colour kGridInk{0x00B4B4B4};

// A problem's block of squares: the sign's column, then one for each place of the product; a row
// for each number the written method writes.
struct Block {
    int width;   // squares
    int height;  // squares
};

// A one-digit multiplier takes three rows, the two factors and the product; a longer one adds a
// row for each partial product. Three digits by two make a block 6 wide and 5 high.
constexpr Block blockOf(const MatchKind& kind) {
    const int rows = kind.multiplierDigits == 1 ? 3 : 3 + kind.multiplierDigits;
    return {1 + kind.multiplicandDigits + kind.multiplierDigits, rows};
}

// gapOf gives a gap of one square even where there is no room, so the fit is proved at compile
// time. Two blocks and a gap within 18 squares allow a width of 8; three blocks and two gaps
// within 22 allow a height of 6.
constexpr bool everyKindFitsThePaper() {
    for (const MatchKind& kind : kMatchKinds) {
        if (!isColumnKind(kind)) continue;
        const Block block = blockOf(kind);
        if (kColumnsAcross * block.width + kColumnsAcross - 1 > kGridColumns) return false;
        if (kRowsDown * block.height + kRowsDown - 1 > kGridRows) return false;
    }
    return true;
}
static_assert(everyKindFitsThePaper(),
              "every column kind's six problems fit the squared paper with a square between them");

// Free squares shared out: between the blocks at least one, the rest around them.
int gapOf(int free, int gaps) {
    // The two margins count as gaps in the division: 6 free squares and 1 gap give 6 / 3 = 2. With
    // 2 free the result is 0, raised to 1.
    const int gap = free / (gaps + 2);
    return gap < 1 ? 1 : gap;
}

// Keeps references to the canvas and the kind, so both must outlive it. problem() sets left_ and
// top_ first, because the private helpers measure from them.
class ColumnDrawing {
  public:
    ColumnDrawing(SheetCanvas& canvas, const MatchKind& kind)
        : canvas_(canvas), kind_(kind), block_(blockOf(kind)) {}

    void grid() {
        for (int column = 0; column <= kGridColumns; ++column)
            canvas_.line(column * kSquare, 0, column * kSquare, kGridRows * kSquare, kGridLine,
                         kGridInk);
        for (int row = 0; row <= kGridRows; ++row)
            canvas_.line(0, row * kSquare, kGridColumns * kSquare, row * kSquare, kGridLine,
                         kGridInk);
    }

    void problem(int index, const Problem& problem, bool answered) {
        const int freeAcross = kGridColumns - kColumnsAcross * block_.width;
        const int gapAcross = gapOf(freeAcross, kColumnsAcross - 1);
        const int freeDown = kGridRows - kRowsDown * block_.height;
        const int gapDown = gapOf(freeDown, kRowsDown - 1);
        // For a block 6 wide the margin is (6 - 2) / 2 = 2, and the blocks start at columns 2 and
        // 10. For one 5 high, 7 rows are free and the gap is 1, so they start at rows 2, 8 and 14;
        // the odd row is left at the bottom.
        left_ = (freeAcross - gapAcross * (kColumnsAcross - 1)) / 2 +
                (index % kColumnsAcross) * (block_.width + gapAcross);
        top_ = (freeDown - gapDown * (kRowsDown - 1)) / 2 +
               (index / kColumnsAcross) * (block_.height + gapDown);

        const int ones = block_.width - 1;
        square(0, 0, circledNumber(index + 1), kNumberFont);
        number(problem.multiplicand, 0, ones);
        square(0, 1, "×", kProblemFont);
        number(problem.multiplier, 1, ones);
        rule(2);

        const int md = kind_.multiplicandDigits;
        int row = 2;
        if (kind_.multiplierDigits > 1) {
            // A partial product for each digit of the multiplier, each a place further left.
            for (int place = 0; place < kind_.multiplierDigits; ++place, ++row) {
                // In 123 × 45 the ones are in column 5: 615 has the squares 2 to 5, and 492 the
                // squares 1 to 4. A digit is at most 9, so one place more than the multiplicand
                // has is enough.
                answerSquares(row, ones - place, md + 1);
                const int digit = digitIn(problem.multiplier, place);
                if (answered) number(problem.multiplicand * digit, row, ones - place);
            }
            // row is now just past the last partial product; with a one-digit multiplier it is
            // still 2, right under the first rule.
            rule(row);
        }
        // Room for the longest possible product, so the boxes don't give its length away: 5535
        // leaves the first of five empty.
        answerSquares(row, ones, md + kind_.multiplierDigits);
        if (answered) number(problem.product, row, ones);
    }

  private:
    void square(int column, int row, const std::string& text, FontSpec font) {
        canvas_.text((left_ + column) * kSquare, (top_ + row) * kSquare, kSquare, kSquare, text,
                     font, Alignment::Center);
    }
    // Its digits from the highest, its ones in that column.
    void number(std::int32_t value, int row, int onesColumn) {
        for (int place = digitCount(value) - 1; place >= 0; --place)
            square(onesColumn - place, row, wideNumber(digitIn(value, place)), kProblemFont);
    }
    // Where the pupil writes: the squares of that many places, the highest on the left.
    void answerSquares(int row, int onesColumn, int places) {
        for (int place = 0; place < places; ++place)
            canvas_.box((left_ + onesColumn - place) * kSquare, (top_ + row) * kSquare, kSquare,
                        kSquare, kBoxLine);
    }
    // Under the numbers above the row, across the block.
    void rule(int row) {
        const double y = (top_ + row) * kSquare;
        canvas_.line(left_ * kSquare, y, (left_ + block_.width) * kSquare, y, kRuleLine);
    }

    SheetCanvas& canvas_;
    const MatchKind& kind_;
    Block block_;
    int left_ = 0;
    int top_ = 0;
};

}  // namespace

// 220 for the squared paper, 225 for 10 lines of the times tables. The paper's width, 18 squares
// of 10, must stay equal to kSheetProblemsWidth, by which the answers page centres it.
double sheetProblemsHeight(GameMode mode) {
    return isColumnKind(mode) ? kGridRows * kSquare : kTimesRows * kTimesRow;
}

void drawSheetProblems(SheetCanvas& canvas, GameMode mode, const SheetPage& page, bool answered) {
    if (!isColumnKind(mode)) {
        drawTimesTable(canvas, page, answered);
        return;
    }
    ColumnDrawing drawing(canvas, kindOf(mode));
    drawing.grid();
    for (std::size_t i = 0; i < page.problems.size(); ++i)
        drawing.problem(static_cast<int>(i), page.problems[i].problem, answered);
}

}  // namespace mirupot
