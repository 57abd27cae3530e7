#include "platform/qt/choice_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace mirupot {

ChoiceList::ChoiceList(const QString& emptyText, bool choosable, QWidget* parent)
    : QListWidget(parent), emptyText_(emptyText), choosable_(choosable) {
    setFocusPolicy(Qt::StrongFocus);
    // The line with the keyboard focus shows by its frame; nothing is marked chosen.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLines({});
}

void ChoiceList::setLines(std::span<const std::string> lines) {
    clear();
    lines_ = static_cast<int>(lines.size());
    for (const std::string& line : lines) addItem(toQString(line));
    if (lines.empty()) {
        auto* item = new QListWidgetItem(emptyText_, this);
        item->setFlags(Qt::ItemIsEnabled);
    }
    // Enter takes the first line until the arrows move on.
    row_ = 0;
    if (hasFocus()) setCurrentRow(row_, QItemSelectionModel::NoUpdate);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        choose(currentRow());
        return;
    }
    // Digits are no search here: they go on to the window, which takes none while the panel
    // is open.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        event->ignore();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) choose(index.row());
}

// Qt reports a list's current line to assistive technology as focused, and Qt 6.4 announces a new
// one as the focus even in a list that has none: a list hidden in a closed panel would be read out
// as the window opens.
void ChoiceList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (!currentIndex().isValid()) setCurrentRow(row_, QItemSelectionModel::NoUpdate);
}

void ChoiceList::focusOutEvent(QFocusEvent* event) {
    row_ = std::max(currentRow(), 0);
    setCurrentIndex({});
    QListWidget::focusOutEvent(event);
}

void ChoiceList::choose(int row) {
    if (choosable_ && row >= 0 && row < lines_) emit chosen(row);
}

}  // namespace mirupot
