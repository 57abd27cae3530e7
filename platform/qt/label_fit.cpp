/*
 * Chooses a label's font stretch and vertical alignment from its size, starting each time from the
 * layout font kept as a property, so that a narrowed label widens again for a shorter text.
 */
#include "platform/qt/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace mirupot {

namespace {

constexpr const char* kLayoutFont = "mirupotLayoutFont";
constexpr int kNarrowestStretch = 50;

}  // namespace

void setLabelFont(QLabel& label, const QFont& font) {
    label.setProperty(kLayoutFont, font);
    const Qt::Alignment horizontal = label.alignment() & Qt::AlignHorizontal_Mask;
    const bool tallerThanLabel = QFontMetrics(font).height() > label.height();
    label.setAlignment(horizontal | (tallerThanLabel ? Qt::AlignVCenter : Qt::AlignTop));
    fitLabelText(label);
}

void fitLabelText(QLabel& label) {
    const QVariant stored = label.property(kLayoutFont);
    if (!stored.isValid()) return;
    QFont font = stored.value<QFont>();
    // Nothing to measure; the next text is fitted when it comes.
    if (label.text().isEmpty()) {
        if (label.font() != font) label.setFont(font);
        return;
    }
    const int room = label.contentsRect().width();
    const int needed = QFontMetrics(font).horizontalAdvance(label.text());
    // For 80 pixels of room and 100 needed the stretch is 80; for 30 and 100 it stops at 50 and
    // the text stays too wide.
    if (room > 0 && needed > room)
        font.setStretch(std::max(kNarrowestStretch, 100 * room / needed));
    if (label.font() != font) label.setFont(font);
}

}  // namespace mirupot
