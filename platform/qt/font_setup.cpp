#include "platform/qt/font_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "platform/qt/twips.h"

namespace mirupot {

namespace {

// The size of a Windows user-interface font; its face is the proportional Gothic below.
constexpr double kDefaultPoints = 9;

// What stands in for the Windows fonts of the layouts, best first.
const QStringList& proportionalFamilies() {
    static const QStringList families{"IPAPGothic", "Noto Sans CJK JP", "VL PGothic",
                                      "TakaoPGothic", "DejaVu Sans"};
    return families;
}

const QStringList& fixedWidthFamilies() {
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
// weight, which costs more than building a whole window. Without one, Qt may take each
// character from wherever it finds it.
QFont familyFont(const QStringList& families, const QString& japanese) {
    QFont font;
    if (!japanese.isEmpty()) {
        font.setFamily(japanese);
        font.setStyleStrategy(QFont::NoFontMerging);
    } else {
        font.setFamilies(families);
    }
    return font;
}

}  // namespace

void installFonts() {
    QApplication::setFont(layoutFont({}, 1));
}

QFont layoutFont(const FontSpec& spec, double scale) {
    static const QString proportional = japaneseFamily(proportionalFamilies());
    static const QString fixedWidth = japaneseFamily(fixedWidthFamilies());
    QFont font = spec.family == kGothic ? familyFont(fixedWidthFamilies(), fixedWidth)
                                        : familyFont(proportionalFamilies(), proportional);
    const bool userInterfaceFont = spec.family.empty() && spec.points <= 0;
    font.setPixelSize(fontPixels(userInterfaceFont ? kDefaultPoints : spec.points, scale));
    return font;
}

}  // namespace mirupot
