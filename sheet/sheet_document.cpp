/*
 * Turns a practice sheet into printable pages. sheetDocument makes one page for each side, in the
 * sheet's order, and then a last page that repeats their problems with the answers filled in. Both
 * kinds of page hand drawSheetProblems a canvas, so a change to the problems shows on both; the
 * answers page differs in the corner and scale of that canvas and in asking for the answers.
 */
#include "sheet/sheet_document.h"

#include <algorithm>

#include "sheet/sheet_canvas.h"
#include "sheet/sheet_problems.h"
#include "sheet/sheet_texts.h"

namespace mirupot {

namespace {

constexpr FontSpec kTitleFont = pGothic(18);
constexpr FontSpec kHeaderFont = pGothic(14);
constexpr FontSpec kSideFont = pGothic(12);
constexpr double kHeaderLine = 0.4;

// Where a side's problems start, under its header.
constexpr double kProblemsTop = 42;

void header(PrintPage& page, GameMode mode, const SheetPage& side) {
    SheetCanvas canvas(page, 0, 0);
    canvas.text(0, 0, 110, 10, kSheetTitle, kTitleFont);
    canvas.text(110, 0, 70, 10, kSheetDate, kHeaderFont, Alignment::Right);
    canvas.text(0, 14, 62, 10, kindCaption(mode), kHeaderFont);
    canvas.box(64, 14, 26, 10, kHeaderLine);
    canvas.text(64, 14, 26, 10, sideName(side.side), kHeaderFont, Alignment::Center);
    // The name is written on the line.
    canvas.text(96, 14, 20, 10, kSheetName, kHeaderFont);
    canvas.line(116, 24, kPrintWidth, 24, kHeaderLine);
    if (side.allCorrect) canvas.text(0, 28, kPrintWidth, 8, kSheetAllCorrect, kHeaderFont);
    canvas.line(0, 38, kPrintWidth, 38, kHeaderLine);
}

PrintPage sidePage(GameMode mode, const SheetPage& side) {
    PrintPage page;
    header(page, mode, side);
    const double height = sheetProblemsHeight(mode);
    // The problems are centred in what the header leaves of the page; their height depends on the
    // mode.
    SheetCanvas problems(page, 0, kProblemsTop + (kPrintHeight - kProblemsTop - height) / 2);
    drawSheetProblems(problems, mode, side, false);
    return page;
}

// Both sides' problems, one above the other, each a miniature of its own page's.
PrintPage answersPage(const PracticeSheet& sheet) {
    constexpr double kTop = 18;
    constexpr double kLabel = 8;
    PrintPage page;
    SheetCanvas canvas(page, 0, 0);
    canvas.text(0, 0, 40, 10, kSheetAnswers, kTitleFont);
    canvas.text(40, 0, 100, 10, kindCaption(sheet.mode), kHeaderFont);
    canvas.line(0, 14, kPrintWidth, 14, kHeaderLine);

    const double share = (kPrintHeight - kTop) / kCards;
    const double height = sheetProblemsHeight(sheet.mode);
    // Each side has an equal band of the page. Its label takes 8 of it and 2 stay free below; the
    // rest sets the scale, and min keeps a roomy band from enlarging the drawing.
    const double scale = std::min(1.0, (share - kLabel - 2) / height);
    // The drawing's width shrinks by the same scale, so it is the scaled width that is centred.
    const double left = (kPrintWidth - kSheetProblemsWidth * scale) / 2;
    for (std::size_t i = 0; i < sheet.pages.size(); ++i) {
        const double top = kTop + share * static_cast<double>(i);
        canvas.text(0, top, 40, kLabel - 1, sideName(sheet.pages[i].side), kSideFont);
        SheetCanvas problems(page, left, top + kLabel, scale);
        drawSheetProblems(problems, sheet.mode, sheet.pages[i], true);
    }
    return page;
}

}  // namespace

PrintDocument sheetDocument(const PracticeSheet& sheet) {
    PrintDocument document{.title = std::string(kSheetTitle), .pages = {}};
    for (const SheetPage& side : sheet.pages) document.pages.push_back(sidePage(sheet.mode, side));
    document.pages.push_back(answersPage(sheet));
    return document;
}

}  // namespace mirupot
