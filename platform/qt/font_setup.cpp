#include "platform/qt/font_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

namespace mirupot {

namespace {

// The size of a Windows user-interface font; its face is the proportional Gothic below.
constexpr double kDefaultPoints = 9;

const QStringList& proportionalFallbacks() {
    static const QStringList families{"IPAPGothic", "Noto Sans CJK JP", "VL PGothic",
                                      "TakaoPGothic", "DejaVu Sans"};
    return families;
}

const QStringList& fixedWidthFallbacks() {
    static const QStringList families{"IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic",
                                      "TakaoGothic", "DejaVu Sans Mono"};
    return families;
}

// The first installed family of the list that writes Japanese, or none.
QString japaneseFamily(const QStringList& families) {
    for (const QString& family : families) {
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) return family;
    }
    return {};
}

// A Japanese Gothic has a glyph for every character the game shows, so its fonts are kept from
// merging in others: otherwise Qt sorts all installed fonts for fallbacks once per size and
// weight, which costs more than building a whole window.
QFont sizedFont(const QStringList& families, double points, double scale) {
    static const QString proportional = japaneseFamily(proportionalFallbacks());
    static const QString fixedWidth = japaneseFamily(fixedWidthFallbacks());
    const QString& japanese = &families == &fixedWidthFallbacks() ? fixedWidth : proportional;
    QFont font;
    if (japanese.isEmpty()) {
        font.setFamilies(families);
    } else {
        font.setFamily(japanese);
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    font.setPixelSize(fontPixels(points, scale));
    return font;
}

const QStringList& fallbacksOf(const std::string_view family) {
    return family == kGothic ? fixedWidthFallbacks() : proportionalFallbacks();
}

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(toQString(kPGothic), proportionalFallbacks());
    QFont::insertSubstitutions(toQString(kGothic), fixedWidthFallbacks());
    QApplication::setFont(layoutFont({}, 1));
}

QFont layoutFont(const FontSpec& spec, double scale) {
    if (spec.family.empty() || spec.family == kPGothic || spec.family == kGothic) {
        const double points = spec.points > 0 ? spec.points : kDefaultPoints;
        return sizedFont(fallbacksOf(spec.family), points, scale);
    }
    QFont font;
    font.setFamilies({toQString(spec.family)});
    font.setPixelSize(fontPixels(spec.points, scale));
    return font;
}

}  // namespace mirupot
