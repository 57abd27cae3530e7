// The practice sheet on paper: written to a PDF headlessly by the drawing code the print dialog
// prints with, and read back as a PDF viewer reads it (pdfinfo, pdffonts, pdftotext); and the
// print dialog itself, opened from the panel's プリント through the print module and printing to a
// file; without the module, a message instead.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "match/review_controls.h"
#include "match_bench.h"
#include "platform/qt/print_painter.h"
#include "platform/seeded_random_source.h"
#include "sheet/practice_sheet.h"
#include "sheet/sheet_document.h"
#include "sheet_pdf.h"

namespace mirupot::testing {
namespace {

struct SheetCase {
    GameMode mode;
    std::vector<Problem> leftMissed;
    std::vector<Problem> rightMissed;
    const char* kind;  // the header's caption of the kind
};

std::string PrintToString(const SheetCase& c) {
    return std::string(kindOf(c.mode).name);
}

Problem problem(int a, int b) {
    return {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), a * b};
}

// The rows a problem's place shows, worked out here: the line "7×8=" or the written
// multiplication's numbers, top to bottom; answered, with the answer (and partial products).
QStringList expectedRows(GameMode mode, const Problem& p, bool answered) {
    const QString a = QString::number(p.multiplicand);
    const QString b = QString::number(p.multiplier);
    if (!isColumnKind(mode))
        return {a + "×" + b + "=" + (answered ? QString::number(p.product) : QString())};
    QStringList rows{a, "×" + b};
    if (!answered) return rows;
    if (kindOf(mode).multiplierDigits == 2) {
        rows << QString::number(p.multiplicand * (p.multiplier % 10))
             << QString::number(p.multiplicand * (p.multiplier / 10));
    }
    return rows << QString::number(p.product);
}

void expectProblems(const std::vector<ReadProblem>& read, GameMode mode, const SheetPage& page,
                    bool answered) {
    ASSERT_EQ(read.size(), page.problems.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(read[i].rows, expectedRows(mode, page.problems[i].problem, answered))
            << "problem " << i + 1;
    }
}

class SheetPdf : public ::testing::TestWithParam<SheetCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        MissedProblems missed;
        for (const Problem& p : GetParam().leftMissed) missed.note(Side::Left, p);
        for (const Problem& p : GetParam().rightMissed) missed.note(Side::Right, p);
        SeededRandomSource random(7);
        sheet = makePracticeSheet(GetParam().mode, DanSet().with(3).with(7), missed, random);
        {
            QPdfWriter writer(pdf);
            preparePrintDevice(writer, sheetDocument(sheet));
            ASSERT_TRUE(paintPrintDocument(writer, sheetDocument(sheet)));
        }
    }

    QTemporaryDir dir;
    QString pdf = dir.filePath("sheet.pdf");
    PracticeSheet sheet;
};

TEST_P(SheetPdf, IsThreeA4PagesWithItsJapaneseFontsEmbedded) {
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "3");
    EXPECT_TRUE(pdfInfo(pdf, "Page size").endsWith("pts (A4)"))
        << pdfInfo(pdf, "Page size").toStdString();
    EXPECT_EQ(pdfInfo(pdf, "Title"), "かけ算 ふりかえり プリント");
    const QStringList fonts = embeddedFonts(pdf);
    EXPECT_TRUE(fonts.contains("IPAPGothic")) << fonts.join(' ').toStdString();
    EXPECT_TRUE(fonts.contains("IPAGothic")) << fonts.join(' ').toStdString();
}

TEST_P(SheetPdf, EachSidesPageHasItsHeaderAndItsProblemsInOrder) {
    for (const SheetPage& page : sheet.pages) {
        const int number = page.side == Side::Left ? 1 : 2;
        SCOPED_TRACE(number);
        const QString text = pageText(pdf, number);
        for (const QString& expected :
             {QString("かけ算 ふりかえり プリント"), QString(GetParam().kind),
              QString(page.side == Side::Left ? "うさぎ" : "くま"), QString("がつ にち"),
              QString("なまえ")})
            EXPECT_TRUE(text.contains(QString(expected).replace(u'　', u' ')))
                << expected.toStdString();
        EXPECT_EQ(text.contains("ぜんぶ せいかい！ れんしゅう もんだい"), page.allCorrect);
        expectProblems(readProblems(pageWords(pdf, number)), sheet.mode, page, false);
    }
}

TEST_P(SheetPdf, TheAnswersPageHasEveryProblemInTheSameOrderWithItsAnswer) {
    const QString text = pageText(pdf, 3);
    EXPECT_TRUE(text.startsWith("こたえ")) << text.toStdString();
    EXPECT_FALSE(text.contains("なまえ"));
    const std::vector<PdfWord> words = pageWords(pdf, 3);
    double bearTop = 0;
    for (const PdfWord& w : words) {
        if (w.text == "くま") bearTop = w.yMin;
    }
    ASSERT_GT(bearTop, 0);
    expectProblems(readProblems(words, 0, bearTop), sheet.mode, sheet.pages[0], true);
    expectProblems(readProblems(words, bearTop), sheet.mode, sheet.pages[1], true);
}

// The times tables' 3の段 and 7の段; the bear missed nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, SheetPdf,
    ::testing::Values(
        SheetCase{GameMode::TimesTable, {problem(7, 8), problem(3, 4)}, {}, "かけ算　九九"},
        SheetCase{GameMode::TwoByOne,
                  {problem(47, 6)},
                  {problem(38, 9), problem(52, 3)},
                  "２位数×１位数"},
        SheetCase{
            GameMode::TwoThreeByOne, {problem(123, 4), problem(56, 7)}, {}, "２，３位数×１位数"},
        SheetCase{GameMode::TwoByTwo, {problem(45, 55)}, {problem(91, 11)}, "２位数×２位数"},
        SheetCase{GameMode::ThreeByTwo, {problem(456, 78)}, {problem(123, 45)}, "３位数×２位数"}),
    [](const auto& info) { return PrintToString(info.param); });

// Form5's ふりかえり panel after a match with one miss, its window active, the print module
// looked for in these places.
class PrintButton : public ::testing::Test {
  protected:
    void open(std::vector<std::filesystem::path> modulePlaces) {
        bench.toolkit().printDialog().setPlaces(std::move(modulePlaces));
        bench.openFromMenu(GameMode::TwoByOne);
        window = bench.toolkit().windowWidget(Form(5));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        bench.HAJIMARI(GameMode::TwoByOne);
        QtPlayer hands = bench.player(GameMode::TwoByOne);
        first = *hands.problemOnShow();
        hands.answerAfterAMiss(first.product());
        bench.choose(GameMode::TwoByOne, MenuItem::FURIKAERI);
        print = qobject_cast<QPushButton*>(bench.toolkit().control(Form(5), kReviewPrint));
        ASSERT_NE(print, nullptr);
        ASSERT_TRUE(print->isVisible());
        EXPECT_EQ(print->text(), "プリント(&P)");
    }

    // Alt+P, the button's access key. The press returns only once the modal window it opens has
    // closed: `meet` runs inside its loop until it returns true; a window it does not take is
    // closed after ten seconds.
    void press(const std::function<bool(QWidget* modal)>& meet) {
        // The offscreen platform gives no window the activation back once a modal one closes.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        bool met = false;
        QElapsedTimer waited;
        waited.start();
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && waited.hasExpired(10000)) {
                ADD_FAILURE() << "not the window looked for: " << modal->metaObject()->className();
                modal->close();
            }
            if (modal == nullptr || !meet(modal)) return;
            timer.stop();
            met = true;
        });
        timer.start(10);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return met; }, 10000));
    }

    QtMatchBench bench;
    QWidget* window = nullptr;
    ShownProblem first{};
    QPushButton* print = nullptr;
};

// プリント in the panel opens the system's print dialog over the window; with no printer set up it
// still prints to a file, the sheet of the match on show.
TEST_F(PrintButton, OpensTheDialogWhichPrintsTheSheetToAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("sheet.pdf");
    ASSERT_NO_FATAL_FAILURE(open({"/nonexistent/libmirupot-print.so", MIRUPOT_PRINT_MODULE}));

    QString offered;
    // The dialog runs a loop of its own: the test meets it there, fills in the file and prints.
    ASSERT_NO_FATAL_FAILURE(press([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (dialog == nullptr) return false;
        EXPECT_EQ(dialog->parentWidget(), window);
        auto* name = dialog->findChild<QLineEdit*>("filename");
        if (name == nullptr) {
            ADD_FAILURE() << "the dialog offers no file";
            dialog->reject();
            return true;
        }
        offered = name->text();
        name->setText(file);
        dialog->accept();
        return true;
    }));
    // A file in the home folder, named after the sheet on a desktop's display (xcb).
    EXPECT_TRUE(offered.startsWith(QDir::homePath())) << offered.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(pdfInfo(file, "Pages"), "3");
    EXPECT_TRUE(pdfInfo(file, "Page size").endsWith("(A4)"));
    const QString page = pageText(file, 1);
    EXPECT_TRUE(page.contains("２位数×１位数")) << page.toStdString();
    const std::vector<ReadProblem> read = readProblems(pageWords(file, 1));
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front().rows, (QStringList{QString::number(first.multiplicand),
                                              "×" + QString::number(first.multiplier)}));
    // The panel stays open over the board, its button with the focus again.
    EXPECT_TRUE(print->isVisible());
}

// Where the print module is missing (a broken installation) the press says so over the window,
// and the panel stays as it was; the next press looks again.
TEST_F(PrintButton, WithoutThePrintModuleSaysPrintingIsNotAvailable) {
    ASSERT_NO_FATAL_FAILURE(open({"/nonexistent/libmirupot-print.so"}));
    for (int pressed = 1; pressed <= 2; ++pressed) {
        SCOPED_TRACE(pressed);
        QString said;
        ASSERT_NO_FATAL_FAILURE(press([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) return false;
            EXPECT_EQ(box->parentWidget(), window);
            EXPECT_EQ(box->windowTitle(), "プリント");
            said = box->text();
            box->accept();
            return true;
        }));
        EXPECT_TRUE(said.contains("印刷できません")) << said.toStdString();
        EXPECT_TRUE(said.contains("libmirupot-print.so")) << said.toStdString();
        EXPECT_TRUE(print->isVisible());
        EXPECT_TRUE(window->isVisible());
    }
}

}  // namespace
}  // namespace mirupot::testing
