// A lesson as a teacher's link (?mode=times&dan=7&vs=strong), a launcher's command line
// (--mode times --dan 7 --vs strong) and the せんせい panel give it, read and written in one text
// form; and the game the program sets up from it.

#include "app/lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/lesson_choices.h"
#include "app/program.h"
#include "modes/column/column_area.h"
#include "support/recording_toolkit.h"
#include "support/scripted_random.h"

namespace mirupot {
namespace {

using testing::RecordingToolkit;
using testing::ScriptedRandom;

// Builds a set from digits in whatever order they are listed. The result of with() is assigned
// back on each turn, so the set grows one dan at a time.
constexpr DanSet dansOf(std::initializer_list<int> dans) {
    DanSet set;
    for (const int dan : dans) set = set.with(dan);
    return set;
}

// Level 1 is the one that shows the partial products and level 2 the one that hides them; the
// cases below use these short names for the numbers of the text form.
constexpr HintLevel kOne = HintLevel::PartialProducts;
constexpr HintLevel kTwo = HintLevel::WithoutPartialProducts;

// Spells a lesson out for failure messages. A lesson without a level prints "none" and one with
// level 2 prints "2", although the program sets up the same game for both, so a message tells
// which of the two was read.
std::string describe(const Lesson& lesson) {
    std::string text = "mode ";
    text += lesson.mode ? std::string(kindOf(*lesson.mode).name) : "none";
    text += ", dan ";
    // Runs upwards, so the digits come out sorted: a set of 5 and 2 prints "25". Adding to '0'
    // gives a single character because a dan never exceeds 9 here.
    for (int dan = 1; dan <= 9; ++dan) {
        if (lesson.dans.contains(dan)) text += static_cast<char>('0' + dan);
    }
    text += ", level ";
    text += !lesson.level ? "none" : *lesson.level == kOne ? "1" : "2";
    // The opponent appears as the number of its enumerator, not as the word used in an address.
    text += ", vs " + std::to_string(static_cast<int>(lesson.opponent));
    return text;
}

// Each query must give exactly the expected lesson and no complaint. Percent-encoding is undone
// before a value is judged, so %2C separates digits as a comma does, and the leading question mark
// may be missing.
TEST(LessonAddress, ReadsEachSettingAndAnyMixOfThem) {
    const struct {
        // A view is enough here because the queries of this table are string literals, which
        // outlive it.
        std::string_view query;
        // Settings a case leaves out keep the defaults of Lesson. Designated initializers must
        // follow the order in which the members are declared, hence dans, opponent, mode, level in
        // the cases, whatever the order in the query.
        Lesson lesson;
    } cases[] = {
        {"", {}},
        {"?", {}},
        {"?mode=times", {.mode = GameMode::TimesTable}},
        {"mode=2x1", {.mode = GameMode::TwoByOne}},
        {"?mode=23x1", {.mode = GameMode::TwoThreeByOne}},
        {"?mode=2x2", {.mode = GameMode::TwoByTwo}},
        {"?mode=3x2", {.mode = GameMode::ThreeByTwo}},
        {"?dan=7", {.dans = dansOf({7})}},
        {"?dan=2,3,4,5", {.dans = dansOf({2, 3, 4, 5})}},
        {"?dan=2%2C3", {.dans = dansOf({2, 3})}},
        {"?dan=%32%33", {.dans = dansOf({2, 3})}},
        {"?level=1", {.level = kOne}},
        {"?level=2", {.level = kTwo}},
        {"?vs=auto", {.opponent = Opponent::Auto}},
        {"?vs=easy", {.opponent = Opponent::Easy}},
        {"?vs=normal", {.opponent = Opponent::Normal}},
        {"?vs=strong", {.opponent = Opponent::Strong}},
        {"?mode=times&dan=7&vs=strong",
         {.dans = dansOf({7}), .opponent = Opponent::Strong, .mode = GameMode::TimesTable}},
        // In any order; a level for the kinds with partial products, whatever the window.
        {"?vs=easy&level=1&dan=9&mode=2x1",
         {.dans = dansOf({9}),
          .opponent = Opponent::Easy,
          .mode = GameMode::TwoByOne,
          .level = kOne}},
        {"?mode=2x2&level=1", {.mode = GameMode::TwoByTwo, .level = kOne}},
        // Empty parts, as a link pasted together may have.
        {"?&&mode=times&", {.mode = GameMode::TimesTable}},
        // Typed with the input method on: full-width digits, letters and commas; capitals.
        {"?dan=%EF%BC%97", {.dans = dansOf({7})}},
        {"?dan=２，５", {.dans = dansOf({2, 5})}},
        {"?mode=%EF%BC%92%EF%BD%98%EF%BC%91", {.mode = GameMode::TwoByOne}},
        {"?level=%EF%BC%91", {.level = kOne}},
        {"?vs=%EF%BD%93%EF%BD%94%EF%BD%92%EF%BD%8F%EF%BD%8E%EF%BD%87",
         {.opponent = Opponent::Strong}},
        {"?MODE=Times&Vs=STRONG", {.opponent = Opponent::Strong, .mode = GameMode::TimesTable}},
        {"?mode=2X2", {.mode = GameMode::TwoByTwo}},
    };
    for (const auto& c : cases) {
        const LessonReading reading = readLesson(c.query);
        // The lesson alone would not do: a refused setting falls back to its default, so the list
        // of ignored settings is checked as well.
        EXPECT_TRUE(sameLesson(reading.lesson, c.lesson))
            << c.query << ": " << describe(reading.lesson);
        EXPECT_EQ(reading.ignored, std::vector<std::string>{}) << c.query;
    }
}

// A setting that cannot be read falls back to its default and adds one line, while the others
// still count. A setting given twice loses both values: dan=2 and dan=3 together leave all nine,
// not the first or the last.
TEST(LessonAddress, IgnoresWhatItCannotReadWithALineEachAndKeepsTheRest) {
    // With 63 digits before it, the character added in the last two cases is the 64th byte of the
    // value. An x there must spoil the whole value and a 3 there must join the set, so a reader
    // that stops early fails one case or the other.
    const std::string twos(63, '2');
    const struct {
        // Owned strings, unlike the table above: some queries are put together with +, and a view
        // of such a temporary would dangle once the table is built.
        std::string query;
        Lesson lesson;
        std::vector<std::string> lines;  // a part of each line, in order
    } cases[] = {
        {"?dan=0",
         {},
         {"mirupot: ?dan=0 is ignored: dan takes digits 1 to 9, optionally separated by commas; "
          "all nine are played"}},
        {"?mode=4x4&dan=7",
         {.dans = dansOf({7})},
         {"mirupot: ?mode=4x4 is ignored: mode takes times, 2x1, 23x1, 2x2 or 3x2; the menu "
          "opens"}},
        {"?mode=2x2&level=3",
         {.mode = GameMode::TwoByTwo},
         {"?level=3 is ignored: level takes 1 or 2; the partial products start hidden"}},
        {"?vs=hard&mode=times",
         {.mode = GameMode::TimesTable},
         {"?vs=hard is ignored: vs takes auto, easy, normal or strong; two pupils play"}},
        {"?vs=friend", {}, {"?vs=friend is ignored"}},
        {"?dan=2&vs=easy&dan=3",
         {.opponent = Opponent::Easy},
         {"?dan= given 2 times is ignored: give it once; all nine are played"}},
        {"?foo=bar&mode=times",
         {.mode = GameMode::TimesTable},
         {"?foo=bar is ignored: a lesson's address takes mode, dan, level and vs"}},
        // Every bad one is said, in the address's order.
        {"?level=0&mode=&vs=strong&dan=x",
         {.opponent = Opponent::Strong},
         {"?level=0 is ignored", "?mode= is ignored", "?dan=x is ignored"}},
        {"?dan", {}, {"?dan is ignored"}},
        {"?=7", {}, {"?=7 is ignored"}},
        {"?dan=%zz", {}, {"?dan=%zz is ignored"}},
        {"?mode=times%00", {}, {"?mode=times%00 is ignored"}},
        // Shown as it stands in the address, control characters and blanks percent-encoded.
        {std::string("?dan=2\x01", 7), {}, {"?dan=2%01 is ignored"}},
        {"?dan=2 3", {}, {"?dan=2%203 is ignored"}},
        {"?dan=２、３", {}, {"?dan=２、３ is ignored"}},
        {"?dan=０", {}, {"?dan=０ is ignored"}},
        // Read whole: what comes after the 63rd byte counts as well.
        {"?dan=" + twos + "x", {}, {"is ignored: dan takes"}},
        {"?dan=" + twos + "3", {.dans = dansOf({2, 3})}, {}},
    };
    for (const auto& c : cases) {
        const LessonReading reading = readLesson(c.query);
        EXPECT_TRUE(sameLesson(reading.lesson, c.lesson))
            << c.query << ": " << describe(reading.lesson);
        // Must hold before the loop below indexes both lists by the same i. It also makes a case
        // without lines demand that nothing was ignored. Being an ASSERT, it ends the whole test,
        // so later cases do not run after a mismatch.
        ASSERT_EQ(reading.ignored.size(), c.lines.size()) << c.query;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // Looks for a part of the line, so a case can quote the full wording once and
            // elsewhere only the words that matter to it.
            EXPECT_NE(reading.ignored[i].find(c.lines[i]), std::string::npos)
                << "\"" << reading.ignored[i] << "\" lacks \"" << c.lines[i] << "\"";
        }
    }
}

// The length of an address must limit neither what is read nor, the other way round, make the
// messages grow with it. One huge value and a flood of small settings are tried separately, since
// the first is held down by cutting and the second by counting.
TEST(LessonAddress, AVeryLongAddressIsReadWholeAndSaidInShort) {
    // A value is shown cut.
    const LessonReading longValue = readLesson("?dan=" + std::string(100000, 'x'));
    // Checked with ASSERT because the next lines index the first entry, which does not exist if
    // nothing was ignored.
    ASSERT_EQ(longValue.ignored.size(), 1u);
    // The bound is in bytes and covers the whole line, wording included, against a value of 100000
    // bytes.
    EXPECT_LT(longValue.ignored[0].size(), 300u);
    EXPECT_NE(longValue.ignored[0].find("xxx…"), std::string::npos);

    // A valid value of any length counts whole.
    EXPECT_EQ(readLesson("?dan=" + std::string(100000, '7') + "1").lesson.dans, dansOf({1, 7}));

    // Ten lines, then one for the rest; a setting after them is read all the same.
    std::string many;
    // The names x0 to x19999 all differ, so none of them counts as a setting given more than once.
    // Each part ends in &, which lets the mode be appended directly.
    for (int i = 0; i < 20000; ++i) many += "x" + std::to_string(i) + "=1&";
    const LessonReading flood = readLesson("?" + many + "mode=3x2");
    EXPECT_EQ(flood.lesson.mode, GameMode::ThreeByTwo);
    // Ten lines for single settings and one closing line make 11. The closing line counts the
    // rest: 20000 - 10 = 19990.
    ASSERT_EQ(flood.ignored.size(), 11u);
    EXPECT_NE(flood.ignored[0].find("?x0=1 is ignored"), std::string::npos);
    EXPECT_EQ(flood.ignored[10], "mirupot: 19990 more settings of the address are ignored");
}

// The written form has a fixed order, mode before dan before vs, and sorted digits, so 5, 2, 4, 3
// becomes 2345. Level 2 writes nothing because a lesson without a level already starts there.
TEST(LessonWriter, WritesOnlyWhatDiffersFromTheDefault) {
    const struct {
        Lesson lesson;
        std::string_view text;
    } cases[] = {
        {{}, ""},
        {{.level = kTwo}, ""},
        {{.mode = GameMode::TimesTable}, "mode=times"},
        {{.dans = dansOf({7}), .opponent = Opponent::Strong, .mode = GameMode::TimesTable},
         "mode=times&dan=7&vs=strong"},
        {{.dans = dansOf({5, 2, 4, 3})}, "dan=2345"},
        {{.mode = GameMode::ThreeByTwo, .level = kOne}, "mode=3x2&level=1"},
        {{.opponent = Opponent::Auto}, "vs=auto"},
    };
    // The text is compared as a whole and carries no question mark of its own; linkOf adds that.
    for (const auto& c : cases) EXPECT_EQ(writeLesson(c.lesson), c.text) << describe(c.lesson);
    // With nothing to write the address stays as it is, without a question mark left hanging at
    // its end.
    EXPECT_EQ(linkOf("https://school.example/mirupot/", {}), "https://school.example/mirupot/");
    EXPECT_EQ(linkOf("https://school.example/mirupot/index.html", {.mode = GameMode::TwoByOne}),
              "https://school.example/mirupot/index.html?mode=2x1");
}

// Every lesson the settings can make: written, it reads back the same, and no setting of what is
// written can go without the game being set up otherwise.
TEST(LessonWriter, EveryLessonReadsBackTheSameFromItsShortestForm) {
    // No mode at all is a lesson too, one that opens just the menu, so it is put in front of the
    // five kinds.
    std::vector<std::optional<GameMode>> modes{std::nullopt};
    modes.insert(modes.end(), kGameModes.begin(), kGameModes.end());
    // The full set is the default and is left out of the text; the others are a single dan, two
    // ends, a run, and all but one, which a writer of ranges or defaults could get wrong.
    const DanSet danSets[] = {DanSet::all(), dansOf({7}), dansOf({1, 9}), dansOf({2, 3, 4, 5}),
                              DanSet::all().without(5)};
    const std::optional<HintLevel> levels[] = {std::nullopt, kOne, kTwo};
    int lessons = 0;
    for (const auto mode : modes) {
        for (const DanSet dans : danSets) {
            for (const auto level : levels) {
                for (const Opponent opponent : kOpponents) {
                    const Lesson lesson{
                        .dans = dans, .opponent = opponent, .mode = mode, .level = level};
                    const std::string text = writeLesson(lesson);
                    const LessonReading reading = readLesson(text);
                    EXPECT_TRUE(reading.ignored.empty()) << text;
                    // The comparison has to be sameLesson and not a match member by member: level
                    // 2 is written as nothing and so reads back as no level.
                    EXPECT_TRUE(sameLesson(reading.lesson, lesson))
                        << describe(lesson) << " written \"" << text << "\" reads back as "
                        << describe(reading.lesson);
                    // Each setting written is needed.
                    std::size_t start = 0;
                    // Walks over the parts between the & signs; start is the first character of a
                    // part and end the & after it. An empty text, as the default lesson gives,
                    // skips the loop.
                    while (start < text.size()) {
                        std::size_t end = text.find('&', start);
                        // The last part has no & after it, so it ends with the text. Then start
                        // becomes one more than the size and the loop stops.
                        if (end == std::string::npos) end = text.size();
                        // Takes out one part but leaves the & signs around it. From
                        // "mode=times&dan=7&vs=strong", with start 11 and end 16, this makes
                        // "mode=times&&vs=strong", which works because readLesson passes over
                        // empty parts.
                        std::string without = text.substr(0, start) + text.substr(end);
                        // With one part gone, the text must read as a different lesson; if it
                        // still reads as the same one, the writer put down a setting that is the
                        // default.
                        EXPECT_FALSE(sameLesson(readLesson(without).lesson, lesson))
                            << "\"" << text << "\" needs no \"" << text.substr(start, end - start)
                            << "\"";
                        start = end + 1;
                    }
                    ++lessons;
                }
            }
        }
    }
    // 6 modes, 5 sets, 3 levels and 5 opponents make 450 lessons. The count notices a list that
    // has become empty or has grown without this test being looked at.
    EXPECT_EQ(lessons, 6 * 5 * 3 * 5);
}

CommandLine parse(std::vector<std::string_view> arguments) {
    return parseCommandLine(arguments);
}

// A value may follow its option as the next argument or after an equals sign, and full-width
// characters are accepted here as in an address. No arguments at all give the default lesson.
TEST(CommandLineLesson, TakesTheSettingsOfALessonAsOptions) {
    const struct {
        std::vector<std::string_view> arguments;
        Lesson lesson;
    } cases[] = {
        {{}, {}},
        {{"--mode", "times", "--dan", "7", "--vs", "strong"},
         {.dans = dansOf({7}), .opponent = Opponent::Strong, .mode = GameMode::TimesTable}},
        {{"--mode=2x2", "--level=1"}, {.mode = GameMode::TwoByTwo, .level = kOne}},
        {{"--level", "2", "--mode", "3x2"}, {.mode = GameMode::ThreeByTwo, .level = kTwo}},
        {{"--vs=auto"}, {.opponent = Opponent::Auto}},
        {{"--mode", "２ｘ１", "--level", "１"}, {.mode = GameMode::TwoByOne, .level = kOne}},
        {{"--mode", "23x1", "--vs", "normal", "--dan=2,3"},
         {.dans = dansOf({2, 3}), .opponent = Opponent::Normal, .mode = GameMode::TwoThreeByOne}},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments);
        // The options are dereferenced on the next line, so a refused command line must stop the
        // test here; the refusal is printed to say why.
        ASSERT_TRUE(line.options.has_value()) << line.refusal;
        EXPECT_TRUE(sameLesson(*line.options, c.lesson)) << describe(*line.options);
    }
}

// Stricter than an address: one bad option refuses the whole command line instead of being
// dropped. Option names must match in case, though address names need not, and a repeated option
// is refused even if both values agree.
TEST(CommandLineLesson, ABadOptionIsRefusedWithTheReason) {
    const struct {
        std::vector<std::string_view> arguments;
        std::string_view reason;
    } cases[] = {
        {{"--mode", "4x4"}, "--mode takes times, 2x1, 23x1, 2x2 or 3x2, not \"4x4\""},
        {{"--mode="}, "--mode takes times, 2x1, 23x1, 2x2 or 3x2, not \"\""},
        {{"--mode"}, "--mode needs times, 2x1, 23x1, 2x2 or 3x2"},
        {{"--level", "3"}, "--level takes 1 or 2, not \"3\""},
        {{"--level"}, "--level needs 1 or 2"},
        {{"--vs", "hard"}, "--vs takes auto, easy, normal or strong, not \"hard\""},
        {{"--vs", "strong", "--vs", "easy"}, "--vs is given more than once"},
        {{"--mode=times", "--mode", "times"}, "--mode is given more than once"},
        {{"--mode", "times", "extra"}, "unknown argument: extra"},
        {{"--modes", "times"}, "unknown argument: --modes"},
        {{"--Mode", "times"}, "unknown argument: --Mode"},
        {{"mode=times"}, "unknown argument: mode=times"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments);
        EXPECT_FALSE(line.options.has_value()) << c.reason;
        // Compared in full, so the two ways of lacking a value stay apart: "--mode=" takes an
        // empty value and is told "not", while a bare "--mode" at the end is told "needs".
        EXPECT_EQ(line.refusal, c.reason);
    }
    const std::string text = usage();
    for (const std::string_view option : {"--mode KIND", "--dan DIGITS", "--level 1|2",
                                          "--vs OPPONENT", "times, 2x1, 23x1, 2x2 or 3x2"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

// A program started afresh on a lesson.
struct Started {
    // The one toolkit is passed for two of the program's parameters, so what goes through either
    // is recorded in the same place.
    explicit Started(const Lesson& lesson) : program(toolkit, toolkit, random, lesson) {
        // Started within the constructor, so the windows the lesson asks for are already open when
        // a test gets hold of the object.
        program.start();
    }

    // What the pupil sees of the partial products in the window: all of their places.
    std::string partialProducts(GameMode mode) const {
        // Joins the captions of the places row by row. The result is empty exactly when each place
        // is blank, which is why the tests compare it with "" to tell hidden from shown.
        std::string shown;
        for (const auto& row : columnAreaOf(mode).partialRows) {
            for (const Control place : row) shown += toolkit.caption(windowOf(mode), place);
        }
        return shown;
    }

    // Members are built in the order they are declared, and the program is handed the toolkit and
    // the random source, so it must come after both. It is also destroyed before them.
    RecordingToolkit toolkit{"/usr/share/mirupot"};
    ScriptedRandom random;
    Program program;
};

TEST(ProgramLesson, TheLessonsWindowOpensOverTheMenuAndBackLeadsToTheMenu) {
    for (const MatchKind& kind : kMatchKinds) {
        SCOPED_TRACE(kind.name);
        Started started({.mode = kind.mode});
        RecordingToolkit& toolkit = started.toolkit;
        // The lesson's window is in front while the menu stays shown behind it; that is what
        // leaves a place to go back to.
        EXPECT_EQ(toolkit.front(), kind.window);
        EXPECT_TRUE(toolkit.shown(WindowId::Form1));
        // As its button opens it: the menu first, then the window with its chime.
        const auto menu = toolkit.find("Form1 show");
        const auto window = toolkit.find(windowName(kind.window) + " show");
        EXPECT_LT(menu, window);
        // One chime and no more may sound from the moment the menu is shown, so opening the window
        // by a lesson must not play it twice.
        EXPECT_EQ(toolkit.soundsSince(menu), std::vector<std::string>{"CLKANS.WAV async"});
        // The match is started before the window is left, so the way back to the menu is tried
        // from a match under way and not just from a fresh window.
        ASSERT_TRUE(toolkit.menu(kind.window, MenuItem::HAJIMARI));
        ASSERT_TRUE(toolkit.menu(kind.window, MenuItem::MENU_END));
        EXPECT_FALSE(toolkit.shown(kind.window));
        EXPECT_EQ(toolkit.front(), WindowId::Form1);
    }
}

// A dan and an opponent do not choose a window; only the mode does. The windows must not even be
// built, which is more than being hidden.
TEST(ProgramLesson, WithoutAWindowOnlyTheMenuOpens) {
    const Started started({.dans = dansOf({7}), .opponent = Opponent::Strong});
    EXPECT_EQ(started.toolkit.front(), WindowId::Form1);
    for (const MatchKind& kind : kMatchKinds) EXPECT_FALSE(started.toolkit.isBuilt(kind.window));
}

// The lesson's level is the window's own: each はじめる starts the match at it, whatever the pupil
// chose in the match before.
TEST(ProgramLesson, ALevelOneLessonStartsEveryMatchWithThePartialProducts) {
    for (const GameMode mode : {GameMode::TwoByTwo, GameMode::ThreeByTwo}) {
        SCOPED_TRACE(kindOf(mode).name);
        Started started({.mode = mode, .level = kOne});
        RecordingToolkit& toolkit = started.toolkit;
        const WindowId window = windowOf(mode);
        // The partial products are looked at only after a match has been started, since the
        // lesson's level takes effect at that point.
        ASSERT_TRUE(toolkit.menu(window, MenuItem::HAJIMARI));
        EXPECT_NE(started.partialProducts(mode), "");
        // The pupil switches to level 2 during the match, and the places must go blank at once.
        // The next start has to undo this, or the lesson's level would last for one match only.
        ASSERT_TRUE(toolkit.menu(window, MenuItem::L2));
        EXPECT_EQ(started.partialProducts(mode), "");
        ASSERT_TRUE(toolkit.menu(window, MenuItem::HAJIMARI));
        EXPECT_NE(started.partialProducts(mode), "");
        // A second start in a row, with no change of level between, must not flip the level or
        // lose it.
        ASSERT_TRUE(toolkit.menu(window, MenuItem::HAJIMARI));
        EXPECT_NE(started.partialProducts(mode), "");
    }
}

TEST(ProgramLesson, WithoutALevelEveryMatchStartsAtLevelTwoAsBefore) {
    // No level and an explicit level 2 must behave alike, so both go through the same steps. They
    // mirror the test above: hidden at the start, shown after choosing level 1, hidden again at
    // the next start.
    for (const std::optional<HintLevel> level : {std::optional<HintLevel>{}, std::optional{kTwo}}) {
        Started started({.mode = GameMode::TwoByTwo, .level = level});
        RecordingToolkit& toolkit = started.toolkit;
        ASSERT_TRUE(toolkit.menu(WindowId::Form4, MenuItem::HAJIMARI));
        EXPECT_EQ(started.partialProducts(GameMode::TwoByTwo), "");
        ASSERT_TRUE(toolkit.menu(WindowId::Form4, MenuItem::L1));
        EXPECT_NE(started.partialProducts(GameMode::TwoByTwo), "");
        ASSERT_TRUE(toolkit.menu(WindowId::Form4, MenuItem::HAJIMARI));
        EXPECT_EQ(started.partialProducts(GameMode::TwoByTwo), "");
    }
}

TEST(LessonChoicesPacking, EveryChoiceComesBackAsPackedAndABadPartKeepsTheOldOne) {
    // The choices to fall back on. Its dan, 4, is in none of the sets packed in the loop, so a set
    // wrongly taken from here would show up in each round.
    const LessonChoices other{.mode = GameMode::TwoByOne,
                              .dans = dansOf({4}),
                              .level = kOne,
                              .opponent = Opponent::Normal};
    for (const GameMode mode : kGameModes) {
        for (const Opponent opponent : kOpponents) {
            for (const HintLevel level : {kOne, kTwo}) {
                const LessonChoices choices{
                    .mode = mode, .dans = dansOf({2, 9}), .level = level, .opponent = opponent};
                EXPECT_EQ(unpacked(packed(choices), other), choices);
                // The packed form must fit in 16 bits, that is, stay at or below 65535.
                EXPECT_LT(packed(choices), 1 << 16);
            }
        }
    }
    // No 段 checked keeps the last; a kind or an opponent that is none keeps the one before.
    const int noDan = packed(other) & ~0x1FF;
    EXPECT_EQ(unpacked(noDan, other).dans, dansOf({4}));
    // The shift binds tighter than the |, so this sets three bits of the kind whatever stood
    // there. The part then reads 7, which is no kind as there are only five, and the old kind must
    // come back.
    EXPECT_EQ(unpacked(packed(other) | 7 << kModeShift, other).mode, GameMode::TwoByOne);
    EXPECT_EQ(unpacked(packed(other) | 7 << kOpponentShift, other).opponent, Opponent::Normal);
}

// The panel's choices make a link; the page opened by it sets up the game the same, and its
// panel opens on the same choices.
TEST(ProgramLesson, PanelToLinkToTheGameSetUpTheSame) {
    // Follows one choice the whole way: panel choices to lesson, to link, back to a lesson, then
    // to a started program. The full set is among the sets because it is left out of the link and
    // has to be restored by its absence.
    const DanSet danSets[] = {DanSet::all(), dansOf({7}), dansOf({1, 2, 3})};
    for (const GameMode mode : kGameModes) {
        for (const DanSet dans : danSets) {
            for (const HintLevel level : {kOne, kTwo}) {
                for (const Opponent opponent : kOpponents) {
                    const LessonChoices choices{
                        .mode = mode, .dans = dans, .level = level, .opponent = opponent};
                    const std::string link =
                        linkOf("https://school.example/mirupot/", lessonOf(choices));
                    SCOPED_TRACE(link);
                    const std::size_t query = link.find('?');
                    // The choices carry a mode, which is written each time, so a link without a
                    // question mark is an error. Without this stop, substr would be given npos and
                    // throw.
                    ASSERT_NE(query, std::string::npos);
                    // The part handed over begins with the question mark itself, which readLesson
                    // accepts.
                    const LessonReading reading = readLesson(link.substr(query));
                    EXPECT_TRUE(reading.ignored.empty());
                    EXPECT_EQ(reading.lesson.opponent, opponent);

                    // What the panel shows of a kind without 段 or レベル is the default there.
                    LessonChoices expected = choices;
                    if (!appliesTo(ChoiceGroup::Dan, mode)) expected.dans = DanSet::all();
                    if (!appliesTo(ChoiceGroup::Level, mode)) expected.level = kTwo;
                    // Compared member by member, so the defaults a link leaves out must have been
                    // filled in again: all nine dans and level 2.
                    EXPECT_EQ(choicesOf(reading.lesson), expected);

                    Started started(reading.lesson);
                    RecordingToolkit& toolkit = started.toolkit;
                    const WindowId window = windowOf(mode);
                    EXPECT_EQ(toolkit.front(), window);
                    if (mode == GameMode::TimesTable) {
                        // All nine items are asked, not just the chosen ones, so a check mark left
                        // on a dan outside the lesson is found too.
                        for (int dan = 1; dan <= 9; ++dan)
                            EXPECT_EQ(toolkit.menuChecked(window, danItem(dan)), dans.contains(dan))
                                << dan;
                    }
                    if (appliesTo(ChoiceGroup::Level, mode)) {
                        // The match has to be started first, since the level shows in the partial
                        // products only then. They must be visible for level 1 and blank for level
                        // 2.
                        ASSERT_TRUE(toolkit.menu(window, MenuItem::HAJIMARI));
                        EXPECT_EQ(started.partialProducts(mode) != "", level == kOne);
                    }
                }
            }
        }
    }
}

TEST(LessonChoicesGroups, InTheGamesOwnWords) {
    const std::vector<ChoiceGroupSpec> groups = choiceGroups();
    // The groups are fixed by position: kinds, dans, levels, opponents. The size is asserted first
    // because the lines below index up to groups[3].
    ASSERT_EQ(groups.size(), 4u);
    std::vector<std::string> kinds;
    for (const Choice& choice : groups[0].choices) kinds.push_back(choice.caption);
    // The parentheses around the vector are needed: the preprocessor would otherwise take the
    // commas between the braces as separators of macro arguments.
    EXPECT_EQ(kinds, (std::vector<std::string>{"かけ算　九九", "２位数×１位数", "２，３位数×１位数",
                                               "２位数×２位数", "３位数×２位数"}));
    EXPECT_EQ(groups[1].legend, "だん");
    // Choices are counted from 0 and dans from 1, so index 6 is the dan of 7.
    EXPECT_EQ(groups[1].choices[6].caption, "７のだん");
    EXPECT_EQ(groups[1].allCaption, "ぜんぶ");
    EXPECT_EQ(groups[2].legend, "レベル");
    EXPECT_EQ(groups[2].choices[0].caption, "レベル１・・ヒントをつける");
    EXPECT_EQ(groups[3].choices[4].caption, "コンピューター（つよい）");
    EXPECT_EQ(groups[3].choices[0].caption, "ともだち と");
}

}  // namespace
}  // namespace mirupot
