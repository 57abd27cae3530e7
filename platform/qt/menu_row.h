#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <QWidgetAction>
#include <span>

class QAction;
class QMenu;

namespace mirupot {

struct MenuRowItem {
    QAction* action;
    QString accessibleName;  // empty: the action's text
};

// One row of a drop-down that holds more than a plain item: a check item that leaves the
// drop-down open when it is clicked, and the items shown beside it. Each item is its action
// (its mark, its command) drawn as a control: a check box for a check item, a button for the
// others. A click or Space on a check box checks or unchecks it and leaves the drop-down open;
// Enter, or a button, chooses and closes it. The left and right arrows move along the row, the
// up and down arrows to the other rows, as in the rest of the drop-down.
class MenuRow : public QWidget {
    Q_OBJECT

  public:
    MenuRow(std::span<const MenuRowItem> items, QMenu& menu);

    // The check boxes and buttons, in their order.
    const QList<QWidget*>& controls() const { return controls_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void choose(QAction* item, bool closing);

    QMenu& menu_;
    QList<QWidget*> controls_;
    QList<QAction*> actions_;
};

// The action that stands for a MenuRow in its drop-down. A screen reader reaches the row's
// controls through it, which Qt's own items of a drop-down do not offer.
class MenuRowAction : public QWidgetAction {
    Q_OBJECT

  public:
    MenuRowAction(std::span<const MenuRowItem> items, QMenu& menu);

    QMenu& menu() const { return menu_; }
    MenuRow& row() const { return *row_; }

  private:
    QMenu& menu_;
    MenuRow* row_;
};

// Once, before a screen reader may read the first row.
void installMenuRowAccessibility();

}  // namespace mirupot
