#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace mirupot::testing {

// A PDF read back with Debian's readers (poppler-utils), as a person's PDF viewer would show it.

// pdfinfo's "Field:  value" lines.
QString pdfInfo(const QString& pdf, const QString& field);
// pdffonts' font names that are embedded.
QStringList embeddedFonts(const QString& pdf);
// One page's text (from 1), every run of blanks (the ideographic one too) one space.
QString pageText(const QString& pdf, int page);

// A word as pdftotext places it, in points from the page's top-left corner.
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    QString text;
    double yMid() const { return (yMin + yMax) / 2; }
};
std::vector<PdfWord> pageWords(const QString& pdf, int page);

// A problem of a sheet as read: its number ("①" is 1) and the rows of text at and below it,
// each row's words left to right run together, full-width digits and "＝" made ASCII. Each word
// belongs to the nearest number above it and left of its middle; only words between top and bottom
// count.
struct ReadProblem {
    int number;
    QStringList rows;
};
std::vector<ReadProblem> readProblems(const std::vector<PdfWord>& words, double top = 0,
                                      double bottom = 1e9);

}  // namespace mirupot::testing
