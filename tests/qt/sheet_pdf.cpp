/*
 * Reads fields, fonts and text back out of a PDF by running pdfinfo, pdffonts and pdftotext and
 * parsing what they print. pageWords() gives a page's words with their boxes, and readProblems()
 * rebuilds numbered problems from those positions alone, with the circled numbers as anchors. A
 * tool that fails yields empty output, which ends in empty results, so callers get no separate
 * error.
 */
#include "sheet_pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

namespace mirupot::testing {

namespace {

// Gives an empty string when the program cannot start, takes over 30 seconds or exits with a code
// other than 0.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Words on one line of a drawing lie within this of each other's middle.
constexpr double kSameLine = 3;

int circledNumber(const QString& text) {
    if (text.size() != 1) return 0;
    const char16_t c = text.front().unicode();
    // The characters ① to ⑳ follow one another in Unicode, so ③ gives 2 + 1 = 3; 0 means no
    // circled number.
    return c >= u'①' && c <= u'⑳' ? c - u'①' + 1 : 0;
}

QString ascii(QString text) {
    for (QChar& c : text) {
        if (c.unicode() >= u'０' && c.unicode() <= u'９') c = QChar(u'0' + (c.unicode() - u'０'));
        if (c == u'＝') c = u'=';
    }
    return text;
}

}  // namespace

QString pdfInfo(const QString& pdf, const QString& field) {
    // The field name is escaped to match literally, and must start a line.
    const QRegularExpression line("^" + QRegularExpression::escape(field) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(run("pdfinfo", {pdf})).captured(1).trimmed();
}

QStringList embeddedFonts(const QString& pdf) {
    QStringList fonts;
    const QStringList lines = run("pdffonts", {pdf}).split('\n');
    // name, type..., emb sub uni object ID: the third field from the end of "yes yes yes 7 0".
    for (const QString& line : lines.mid(2)) {
        // Counted from the end because a font type may itself contain spaces. In "F CID TrueType
        // Identity-H yes yes yes 7 0" there are 9 fields, and index 4 is the emb column.
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() >= 6 && fields[fields.size() - 5] == "yes") fonts << fields.front();
    }
    return fonts;
}

QString pageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    QString text = run("pdftotext", {"-f", number, "-l", number, "-layout", pdf, "-"});
    // The ideographic space U+3000 is named apart because \s covers only ASCII blanks here.
    return text.replace(QRegularExpression("[\\s\\x{3000}]+"), " ").trimmed();
}

std::vector<PdfWord> pageWords(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString html = run("pdftotext", {"-f", number, "-l", number, "-bbox", pdf, "-"});
    static const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

std::vector<ReadProblem> readProblems(const std::vector<PdfWord>& all, double top, double bottom) {
    std::vector<PdfWord> numbers;
    std::vector<PdfWord> others;
    for (const PdfWord& w : all) {
        // The band includes top but not bottom, so a word on the border of two adjoining bands is
        // read once.
        if (w.yMid() < top || w.yMid() >= bottom) continue;
        (circledNumber(w.text) != 0 ? numbers : others).push_back(w);
    }
    std::map<int, std::vector<PdfWord>> owned;
    for (const PdfWord& w : others) {
        const PdfWord* owner = nullptr;
        for (const PdfWord& n : numbers) {
            // A number can own a word only if it starts left of the word's middle and is not below
            // its line. Among those the lowest line wins, then the rightmost number: with ① at x
            // 50 and ② at x 300 on one line, a word centred at 320 beneath them goes to ②. Words
            // without an owner are dropped.
            if (n.xMin > (w.xMin + w.xMax) / 2 || n.yMid() > w.yMid() + kSameLine) continue;
            const bool lower = owner == nullptr || n.yMid() > owner->yMid() + kSameLine;
            const bool sameLine =
                owner != nullptr && std::abs(n.yMid() - owner->yMid()) <= kSameLine;
            if (lower || (sameLine && n.xMin > owner->xMin)) owner = &n;
        }
        if (owner != nullptr) owned[circledNumber(owner->text)].push_back(w);
    }
    std::vector<ReadProblem> problems;
    // A number without words still makes a problem, with no rows.
    for (const PdfWord& n : numbers) problems.push_back({circledNumber(n.text), {}});
    std::sort(problems.begin(), problems.end(),
              [](const ReadProblem& a, const ReadProblem& b) { return a.number < b.number; });
    for (ReadProblem& problem : problems) {
        std::vector<PdfWord>& words = owned[problem.number];
        std::sort(words.begin(), words.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.yMid() < b.yMid(); });
        // Lines top to bottom, each read left to right.
        for (auto first = words.begin(); first != words.end();) {
            // The line is measured from its topmost word, not from neighbour to neighbour: middles
            // at 100, 102 and 104 give one line of two words and a second starting at 104. The end
            // must be found before the sort below, which may put another word at first.
            const auto end = std::find_if(first, words.end(), [&](const PdfWord& w) {
                return w.yMid() > first->yMid() + kSameLine;
            });
            std::sort(first, end,
                      [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
            QString row;
            for (auto w = first; w != end; ++w) row += ascii(w->text);
            problem.rows << row;
            first = end;
        }
    }
    return problems;
}

}  // namespace mirupot::testing
