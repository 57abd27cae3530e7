#include "platform/qt/font_setup.h"

#include <QApplication>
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

QFont sizedFont(const QStringList& families, double points, double scale) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(fontPixels(points, scale));
    return font;
}

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(toQString(kPGothic), proportionalFallbacks());
    QFont::insertSubstitutions(toQString(kGothic), fixedWidthFallbacks());
    QApplication::setFont(layoutFont({}, 1));
}

QFont layoutFont(const FontSpec& spec, double scale) {
    if (spec.family.empty()) {
        const double points = spec.points > 0 ? spec.points : kDefaultPoints;
        return sizedFont(proportionalFallbacks(), points, scale);
    }
    return sizedFont({toQString(spec.family)}, spec.points, scale);
}

}  // namespace mirupot
