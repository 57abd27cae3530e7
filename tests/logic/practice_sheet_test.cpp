// The practice sheet's content: which problems each side's page holds, in which order, with what
// fill, and the page made of them as it is printed.

#include "sheet/practice_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "column_board.h"
#include "match/review_controls.h"
#include "modes/column/problem_set.h"
#include "platform/seeded_random_source.h"
#include "sheet/sheet_document.h"
#include "sheet/sheet_texts.h"
#include "support/scripted_random.h"
#include "times_table_fixture.h"

namespace mirupot::testing {
namespace {

Problem fact(int a, int b) {
    return {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), a * b};
}

// "7x8", so that a failure reads as the sheet does.
using Facts = std::vector<std::string>;
std::string named(const Problem& p) {
    return std::to_string(p.multiplicand) + "x" + std::to_string(p.multiplier);
}
Facts facts(const SheetPage& page) {
    Facts named_;
    for (const SheetProblem& p : page.problems) named_.push_back(named(p.problem));
    return named_;
}
std::multiset<std::string> counted(const SheetPage& page) {
    const Facts all = facts(page);
    return {all.begin(), all.end()};
}

MissedProblems missing(std::initializer_list<Problem> left, std::initializer_list<Problem> right) {
    MissedProblems missed;
    for (const Problem& p : left) missed.note(Side::Left, p);
    for (const Problem& p : right) missed.note(Side::Right, p);
    return missed;
}

const DanSet kThreeAndSeven = DanSet().with(3).with(7);

// 3の段 and 7の段 hold 18 facts: the two the rabbit missed come twice each, the 16 others fill
// the page once each; the bear missed none and gets all 18, two places short of a page.
TEST(PracticeSheet, TimesTablesGiveEachMissTwiceAndFillWithTheOtherFactsOfTheMatchsDan) {
    SeededRandomSource random(1);
    const PracticeSheet sheet = makePracticeSheet(GameMode::TimesTable, kThreeAndSeven,
                                                  missing({fact(7, 8), fact(3, 4)}, {}), random);
    std::multiset<std::string> left;
    std::multiset<std::string> right;
    for (const int dan : {3, 7}) {
        for (int b = 1; b <= 9; ++b) {
            left.insert(named(fact(dan, b)));
            right.insert(named(fact(dan, b)));
        }
    }
    left.insert("7x8");
    left.insert("3x4");
    EXPECT_EQ(counted(sheet.pages[0]), left);
    EXPECT_FALSE(sheet.pages[0].allCorrect);
    EXPECT_EQ(sheet.pages[0].side, Side::Left);
    EXPECT_EQ(counted(sheet.pages[1]), right);
    EXPECT_TRUE(sheet.pages[1].allCorrect);
    for (const SheetProblem& p : sheet.pages[0].problems) {
        EXPECT_EQ(p.missed, named(p.problem) == "7x8" || named(p.problem) == "3x4");
        EXPECT_EQ(p.problem.product, p.problem.multiplicand * p.problem.multiplier);
    }
}

// Shuffled: the misses do not stand first, and the order is the random source's. The same
// source gives the same sheet.
TEST(PracticeSheet, TheTimesTablesPageIsShuffledByTheRandomSourceAlone) {
    const MissedProblems missed = missing({fact(7, 8), fact(3, 4)}, {});
    std::set<Facts> orders;
    std::set<std::size_t> firstMissAt;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SeededRandomSource random(seed);
        SeededRandomSource again(seed);
        const PracticeSheet sheet =
            makePracticeSheet(GameMode::TimesTable, kThreeAndSeven, missed, random);
        EXPECT_EQ(
            facts(sheet.pages[0]),
            facts(makePracticeSheet(GameMode::TimesTable, kThreeAndSeven, missed, again).pages[0]));
        orders.insert(facts(sheet.pages[0]));
        const Facts order = facts(sheet.pages[0]);
        firstMissAt.insert(
            static_cast<std::size_t>(std::find(order.begin(), order.end(), "7x8") - order.begin()));
    }
    EXPECT_EQ(orders.size(), 8u);
    EXPECT_GT(firstMissAt.size(), 3u);
}

// The same match gives the same sheet on the desktop and in the browser: this suite runs built by
// GCC and by em++ (libc++), and both must make exactly this page of this seed.
TEST(PracticeSheet, OneSeedGivesOnePageWithEitherCompiler) {
    SeededRandomSource random(2024);
    const PracticeSheet sheet = makePracticeSheet(GameMode::TimesTable, kThreeAndSeven,
                                                  missing({fact(7, 8), fact(3, 4)}, {}), random);
    EXPECT_EQ(facts(sheet.pages[0]),
              (Facts{"3x9", "3x6", "3x7", "7x8", "7x2", "7x5", "3x2", "7x7", "3x5", "3x4",
                     "7x9", "3x8", "3x4", "7x1", "7x4", "7x6", "7x3", "3x3", "7x8", "3x1"}));
}

TEST(PracticeSheet, AtMostTenMissesFillATimesTablesPageTheFirstMissedFirst) {
    MissedProblems missed;
    for (int b = 1; b <= 9; ++b) missed.note(Side::Right, fact(6, b));
    missed.note(Side::Right, fact(2, 2));
    missed.note(Side::Right, fact(9, 9));  // the eleventh: no room left for it
    SeededRandomSource random(3);
    const SheetPage page =
        makePracticeSheet(GameMode::TimesTable, DanSet::all(), missed, random).pages[1];
    std::multiset<std::string> expected;
    for (int b = 1; b <= 9; ++b) expected.insert({named(fact(6, b)), named(fact(6, b))});
    expected.insert({"2x2", "2x2"});
    EXPECT_EQ(counted(page), expected);
}

// The rule of each column kind, written out here: the multiplier's digits, no 0 in its ones,
// and Form4's multiplier eleven times the multiplicand's ones... as its draws give them.
bool keepsTheRule(GameMode mode, const Problem& p) {
    const MatchKind& kind = kindOf(mode);
    int most = 9;
    for (int digit = 1; digit < kind.multiplicandDigits; ++digit) most = 10 * most + 9;
    const int lowest = kind.multiplierDigits == 2 ? 11 : 1;
    const int highest = kind.multiplierDigits == 2 ? 99 : 9;
    if (p.multiplicand < 10 || p.multiplicand > most) return false;
    if (p.multiplier < lowest || p.multiplier > highest || p.multiplier % 10 == 0) return false;
    if (mode == GameMode::TwoByTwo && p.multiplier != 11 * (p.multiplicand % 10)) return false;
    if (mode == GameMode::ThreeByTwo && p.multiplicand < 100) return false;
    return p.product == p.multiplicand * p.multiplier;
}

// Each miss once, in the order they came; then fresh problems drawn by the kind's own rule, the
// draws it rejects passed over, none twice nor one the side missed.
TEST(PracticeSheet, AColumnKindGivesEachMissOnceThenFreshProblemsDrawnByItsRule) {
    ScriptedRandom random;
    const int n = drawRuleOf(GameMode::TwoByOne).n;
    random.queueDraw(476, n);  // 47 x 6, missed already
    random.queueDraw(101, n);  // below the rule's lowest draw
    random.queueDraw(520, n);  // 52 x 0
    random.queueDraw(523, n);  // 52 x 3
    random.queueDraw(523, n);  // again
    random.queueDraw(999, n);  // 99 x 9
    const PracticeSheet sheet =
        makePracticeSheet(GameMode::TwoByOne, {}, missing({fact(47, 6), fact(38, 9)}, {}), random);
    const Facts left = facts(sheet.pages[0]);
    ASSERT_EQ(left.size(), 6u);
    EXPECT_EQ(Facts(left.begin(), left.begin() + 4), (Facts{"47x6", "38x9", "52x3", "99x9"}));
    EXPECT_TRUE(sheet.pages[0].problems[0].missed);
    EXPECT_TRUE(sheet.pages[0].problems[1].missed);
    EXPECT_FALSE(sheet.pages[0].problems[2].missed);
    EXPECT_EQ(std::set<std::string>(left.begin(), left.end()).size(), 6u);
}

TEST(PracticeSheet, EveryColumnKindFillsItsPagesByItsRuleWithNoProblemTwice) {
    for (const GameMode mode : kColumnModes) {
        SCOPED_TRACE(modeName(mode));
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SeededRandomSource random(seed);
            const PracticeSheet sheet = makePracticeSheet(mode, {}, MissedProblems{}, random);
            for (const SheetPage& page : sheet.pages) {
                EXPECT_TRUE(page.allCorrect);
                ASSERT_EQ(page.problems.size(), 6u);
                const Facts all = facts(page);
                EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
                for (const SheetProblem& p : page.problems)
                    EXPECT_TRUE(keepsTheRule(mode, p.problem)) << named(p.problem);
            }
        }
    }
}

// A source that gives the same draw for ever (23 x 33) leaves the pages short rather than never
// returning: the rabbit's holds that problem once, the bear's, who missed it, nothing more.
TEST(PracticeSheet, ARandomSourceStuckOnOneProblemLeavesThePagesShort) {
    struct Stuck : RandomSource {
        void reseed() override {}
        float next() override { return 0.2345f; }
    } stuck;
    const PracticeSheet sheet =
        makePracticeSheet(GameMode::TwoByTwo, {}, missing({}, {fact(23, 33)}), stuck);
    EXPECT_EQ(facts(sheet.pages[0]), Facts{"23x33"});
    EXPECT_EQ(facts(sheet.pages[1]), Facts{"23x33"});
    EXPECT_TRUE(sheet.pages[1].problems.front().missed);
}

// ---- the sheet as printed ----

// The page's shapes of one kind, in the order they are drawn.
template <typename Shape>
std::vector<Shape> shapesOf(const PrintPage& page) {
    std::vector<Shape> found;
    for (const PrintShape& shape : page.shapes) {
        if (const auto* one = std::get_if<Shape>(&shape)) found.push_back(*one);
    }
    return found;
}

std::optional<PrintText> findText(const PrintPage& page, std::string_view text) {
    for (const PrintText& t : shapesOf<PrintText>(page)) {
        if (t.text == text) return t;
    }
    return std::nullopt;
}

std::vector<std::string> texts(const PrintPage& page) {
    std::vector<std::string> all;
    for (const PrintText& t : shapesOf<PrintText>(page)) all.push_back(t.text);
    return all;
}

TEST(SheetDocument, EachSideHasAPageWithItsHeaderAndTheAnswersComeLast) {
    SeededRandomSource random(5);
    const PrintDocument document = sheetDocument(
        makePracticeSheet(GameMode::TwoByTwo, {}, missing({fact(45, 55)}, {}), random));
    ASSERT_EQ(document.pages.size(), 3u);
    EXPECT_EQ(document.title, "かけ算 ふりかえり プリント");
    for (std::size_t i = 0; i < 2; ++i) {
        const PrintPage& page = document.pages[i];
        for (const std::string_view expected :
             {kSheetTitle, std::string_view("２位数×２位数"), kSheetDate, kSheetName,
              std::string_view(i == 0 ? "うさぎ" : "くま")})
            EXPECT_TRUE(findText(page, expected)) << expected;
        EXPECT_EQ(findText(page, kSheetAllCorrect).has_value(), i == 1);
    }
    EXPECT_TRUE(findText(document.pages[2], kSheetAnswers));
    EXPECT_FALSE(findText(document.pages[2], kSheetName));
}

TEST(SheetDocument, KindsAreHeadedByTheirMenuCaptionsWithoutTheirBlanks) {
    EXPECT_EQ(kindCaption(GameMode::TimesTable), "かけ算　九九");
    EXPECT_EQ(kindCaption(GameMode::TwoByOne), "２位数×１位数");
    EXPECT_EQ(kindCaption(GameMode::TwoThreeByOne), "２，３位数×１位数");
    EXPECT_EQ(kindCaption(GameMode::TwoByTwo), "２位数×２位数");
    EXPECT_EQ(kindCaption(GameMode::ThreeByTwo), "３位数×２位数");
}

// Everything inside the A4 page's margins; the times tables large enough to read (16 pt or
// more), the written multiplications on 10-mm squares, the answers page smaller but the same.
TEST(SheetDocument, EveryPageFitsInsideTheMarginsAtTheSizesAPupilNeeds) {
    for (const GameMode mode : kGameModes) {
        SCOPED_TRACE(modeName(mode));
        SeededRandomSource random(2);
        const PrintDocument document =
            sheetDocument(makePracticeSheet(mode, DanSet::all(), MissedProblems{}, random));
        for (const PrintPage& page : document.pages) {
            for (const PrintText& t : shapesOf<PrintText>(page)) {
                EXPECT_GE(t.x, 0) << t.text;
                EXPECT_GE(t.y, 0) << t.text;
                EXPECT_LE(t.x + t.width, kPrintWidth + 1e-9) << t.text;
                EXPECT_LE(t.y + t.height, kPrintHeight + 1e-9) << t.text;
            }
            for (const PrintBox& b : shapesOf<PrintBox>(page)) {
                EXPECT_LE(b.x + b.width, kPrintWidth + 1e-9);
                EXPECT_LE(b.y + b.height, kPrintHeight + 1e-9);
            }
            for (const PrintLine& l : shapesOf<PrintLine>(page)) {
                EXPECT_LE(std::max(l.x1, l.x2), kPrintWidth + 1e-9);
                EXPECT_LE(std::max(l.y1, l.y2), kPrintHeight + 1e-9);
            }
        }
        const PrintPage& first = document.pages[0];
        if (!isColumnKind(mode)) {
            const std::vector<PrintText> all = shapesOf<PrintText>(first);
            const auto problem = std::find_if(all.begin(), all.end(), [](const PrintText& t) {
                return t.text.find(" × ") != std::string::npos;
            });
            ASSERT_NE(problem, all.end());
            EXPECT_GE(problem->font.points, 16);
            continue;
        }
        // Where the pupil writes the answer: squares of 10 mm, drawn over the squared paper.
        const std::vector<PrintBox> squares = shapesOf<PrintBox>(first);
        ASSERT_FALSE(squares.empty());
        EXPECT_DOUBLE_EQ(squares.back().width, 10);
        EXPECT_DOUBLE_EQ(squares.back().height, 10);
        std::size_t lastGridLine = 0;
        std::size_t firstSquare = first.shapes.size();
        for (std::size_t i = 0; i < first.shapes.size(); ++i) {
            const auto* line = std::get_if<PrintLine>(&first.shapes[i]);
            const auto* box = std::get_if<PrintBox>(&first.shapes[i]);
            if (line != nullptr && line->ink != colours::Black) lastGridLine = i;
            if (box != nullptr && box->width == 10) firstSquare = std::min(firstSquare, i);
        }
        EXPECT_LT(lastGridLine, firstSquare);
    }
}

// ---- the sheet of the match on show, from ふりかえり's プリント ----

class ReviewPrint : public ::testing::Test {
  protected:
    ColumnBoard board{GameMode::TwoByOne};
    bool open() { return board.toolkit.menu(board.form, MenuItem::FURIKAERI); }
    bool print() { return board.toolkit.click(board.form, kReviewPrint); }
};

TEST_F(ReviewPrint, PrintInThePanelPrintsTheSheetOfTheMatchOnShow) {
    board.queueProblems({{47, 6}, {38, 9}, {52, 3}});
    ASSERT_TRUE(board.start());
    EXPECT_EQ(board.toolkit.printDocument(board.form), nullptr);
    board.answerAfterMiss();  // Left misses 47 x 6
    board.answerRight();      // Right
    board.answerAfterMiss();  // Left misses 52 x 3
    EXPECT_FALSE(print());    // the panel is closed: no button to press

    const std::size_t mark = board.toolkit.mark();
    ASSERT_TRUE(open());
    EXPECT_TRUE(board.toolkit.seen(board.form, kReviewPrint));
    EXPECT_EQ(board.caption(kReviewPrint), "プリント(&P)");
    const std::vector<std::string> opened = board.toolkit.since(mark);
    EXPECT_NE(std::find(opened.begin(), opened.end(),
                        printDocumentEntry(board.form, *board.toolkit.printDocument(board.form))),
              opened.end());

    ASSERT_TRUE(print());
    ASSERT_EQ(board.toolkit.printed(board.form).size(), 1u);
    const PrintDocument& printed = board.toolkit.printed(board.form).front();
    ASSERT_EQ(printed.pages.size(), 3u);
    const std::vector<std::string> rabbit = texts(printed.pages[0]);
    // 47 x 6 then 52 x 3, digit by digit: "４", "７", "×", "６", ...
    const auto at = [&](std::string_view text, std::size_t from) {
        return std::find(rabbit.begin() + static_cast<std::ptrdiff_t>(from), rabbit.end(), text) -
               rabbit.begin();
    };
    const auto first = static_cast<std::size_t>(at("①", 0));
    EXPECT_EQ(std::vector<std::string>(rabbit.begin() + static_cast<std::ptrdiff_t>(first),
                                       rabbit.begin() + static_cast<std::ptrdiff_t>(first) + 5),
              (std::vector<std::string>{"①", "４", "７", "×", "６"}));
    const auto second = static_cast<std::size_t>(at("②", 0));
    EXPECT_EQ(std::vector<std::string>(rabbit.begin() + static_cast<std::ptrdiff_t>(second),
                                       rabbit.begin() + static_cast<std::ptrdiff_t>(second) + 5),
              (std::vector<std::string>{"②", "５", "２", "×", "３"}));
    // The bear answered right: practice alone.
    EXPECT_TRUE(findText(printed.pages[1], kSheetAllCorrect));
    // The panel stays open; the match under it is untouched.
    EXPECT_TRUE(board.toolkit.seen(board.form, kReviewPanel));
    EXPECT_EQ(board.toolkit.soundsSince(mark), std::vector<std::string>{});
}

// The fill comes from one draw of the match's random source, the first time the sheet is made:
// opened again on the same match the panel offers the same sheet, and the next start another.
TEST_F(ReviewPrint, TheSameMatchGivesTheSameSheetAndTheNextStartANewOne) {
    ASSERT_TRUE(board.start());
    board.answerAfterMiss();
    ASSERT_TRUE(open());
    const std::vector<std::string> once = texts(board.toolkit.printDocument(board.form)->pages[0]);
    ASSERT_TRUE(board.toolkit.click(board.form, kReviewClose));
    ASSERT_TRUE(open());
    EXPECT_EQ(texts(board.toolkit.printDocument(board.form)->pages[0]), once);

    ColumnBoard twin{GameMode::TwoByOne};
    ASSERT_TRUE(twin.start());
    twin.answerAfterMiss();
    ASSERT_TRUE(twin.toolkit.menu(twin.form, MenuItem::FURIKAERI));
    EXPECT_EQ(texts(twin.toolkit.printDocument(twin.form)->pages[0]), once);

    ASSERT_TRUE(board.start());
    board.answerAfterMiss();
    ASSERT_TRUE(open());
    EXPECT_NE(texts(board.toolkit.printDocument(board.form)->pages[0]), once);
}

// The 段 of the match on show fill the sheet, not those the menu has checked since.
TEST_F(TimesTableFixture, ThePracticeSheetFillsFromTheDanOfTheMatchOnShow) {
    // 1の段 alone, then 4の段 checked too once the match has started.
    for (int dan = 2; dan <= 9; ++dan) ASSERT_TRUE(toolkit.menu(kForm7, danItem(dan)));
    start();
    ASSERT_TRUE(toolkit.menu(kForm7, danItem(4)));
    ASSERT_TRUE(toolkit.menu(kForm7, MenuItem::FURIKAERI));
    const PrintDocument* document = toolkit.printDocument(kForm7);
    ASSERT_NE(document, nullptr);
    int problems = 0;
    for (const PrintText& t : shapesOf<PrintText>(document->pages[0])) {
        if (t.text.find(" × ") == std::string::npos) continue;
        ++problems;
        EXPECT_EQ(t.text.substr(0, 3), "１") << t.text;
    }
    EXPECT_EQ(problems, 9);
}

}  // namespace
}  // namespace mirupot::testing
