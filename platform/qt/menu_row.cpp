/*
 * Draws several menu actions as check boxes and buttons in one row of a drop-down, and opens that
 * row to the keyboard and to screen readers. Each control mirrors its action: a choice triggers
 * the action, and the action's state is then copied back to the control. MenuRowAction puts the
 * row into the menu and gives it the focus when it becomes the current item. The accessible
 * interface at the end hangs on that action but answers from the row's widgets. Its factory must
 * be installed before the first query for a row.
 */
#include "platform/qt/menu_row.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace mirupot {

namespace {

// The control shows what the game says of its action: its mark and whether it can be chosen.
void follow(QAction& action, QAbstractButton& control) {
    control.setEnabled(action.isEnabled());
    // setChecked emits toggled but not clicked, so copying the mark here does not trigger the
    // action again.
    if (control.isCheckable()) control.setChecked(action.isChecked());
}

}  // namespace

MenuRow::MenuRow(std::span<const MenuRowItem> items, QMenu& menu) : QWidget(&menu), menu_(menu) {
    setFont(menu.font());
    auto* layout = new QHBoxLayout(this);
    const int margin = style()->pixelMetric(QStyle::PM_MenuHMargin) + 4;
    layout->setContentsMargins(margin, 1, margin, 1);
    for (const MenuRowItem& item : items) {
        QAction* action = item.action;
        QAbstractButton* control = nullptr;
        if (action->isCheckable()) {
            control = new QCheckBox(action->text(), this);
            // The stretch of 1 gives the check box the spare width, while the buttons keep their
            // own.
            layout->addWidget(control, 1);
            // A click, or Space, has toggled the box already; the game decides the mark.
            connect(control, &QAbstractButton::clicked, this,
                    [this, action] { choose(action, false); });
        } else {
            auto* button = new QToolButton(this);
            button->setText(action->text());
            button->setAutoRaise(false);
            control = button;
            layout->addWidget(control);
            connect(control, &QAbstractButton::clicked, this,
                    [this, action] { choose(action, true); });
        }
        control->setObjectName(action->objectName());
        control->setFocusPolicy(Qt::StrongFocus);
        if (!item.accessibleName.isEmpty()) control->setAccessibleName(item.accessibleName);
        follow(*action, *control);
        // The control is the connection's context, so the connection ends when the control is
        // destroyed.
        connect(action, &QAction::changed, control,
                [action, control] { follow(*action, *control); });
        // The row sees each control's keys before the control does, which lets Enter and the
        // arrows differ from what a check box or button makes of them.
        control->installEventFilter(this);
        // The two lists are filled together and stay parallel: the control at an index belongs to
        // the action at the same index. choose and eventFilter both rely on this.
        controls_.append(control);
        actions_.append(action);
    }
    // The drop-down gives the focus to the row it moves to: its first control takes it.
    setFocusPolicy(Qt::StrongFocus);
    if (!controls_.isEmpty()) setFocusProxy(controls_.first());
}

// Takes only actions of this row, as it looks up the control by the action's index.
void MenuRow::choose(QAction* item, bool closing) {
    item->trigger();
    // A trigger that leaves the action as it was emits no changed signal, yet the click has
    // already flipped the box. Copying the state once more puts the box right: if the action stays
    // checked, a box clicked to unchecked is checked again.
    follow(*item, *static_cast<QAbstractButton*>(controls_.at(actions_.indexOf(item))));
    if (closing) menu_.close();
}

bool MenuRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int at = controls_.indexOf(static_cast<QWidget*>(watched));
    // Keys with a modifier go on to the control unhandled, as does Space through the default case
    // below.
    if (at < 0 || key->modifiers() != Qt::NoModifier) return false;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter closes the drop-down even from a check box, unlike a click on it, which passes
            // false.
            choose(actions_.at(at), true);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // With three controls, Right at index 1 moves to 2; Right at 2 gives 3, which equals
            // the size, and Left at 0 gives -1, so both of those go to the drop-down.
            const int to = at + (key->key() == Qt::Key_Right ? 1 : -1);
            // Past either end the drop-down takes the key, as from any of its items.
            if (to < 0 || to >= controls_.size()) {
                // sendEvent delivers before it returns, so an event on the stack is enough.
                QKeyEvent forwarded(QEvent::KeyPress, key->key(), Qt::NoModifier);
                QCoreApplication::sendEvent(&menu_, &forwarded);
                return true;
            }
            controls_.at(to)->setFocus(Qt::TabFocusReason);
            return true;
        }
        default:
            return false;
    }
}

MenuRowAction::MenuRowAction(std::span<const MenuRowItem> items, QMenu& menu)
    : QWidgetAction(&menu), menu_(menu), row_(new MenuRow(items, menu)) {
    // The action takes ownership of the row here, though the row was created as a child of the
    // menu.
    setDefaultWidget(row_);
    // The drop-down gives the focus only to a row the arrows move to; opened from the keyboard,
    // it makes its first row the current one without. The row takes it once the drop-down
    // shows.
    connect(&menu, &QMenu::hovered, row_, [this](QAction* current) {
        if (current != this) return;
        // The signal can come before the drop-down is visible, so the focus waits for the event
        // loop. By then the menu may have closed, another item may be current or the focus may
        // already be in the row, hence the checks made inside.
        QTimer::singleShot(0, row_, [this] {
            if (!menu_.isVisible() || menu_.activeAction() != this ||
                row_->isAncestorOf(QApplication::focusWidget()))
                return;
            // Shown as the current row is shown, with the focus frame.
            menu_.setAttribute(Qt::WA_KeyboardFocusChange);
            row_->setFocus(Qt::TabFocusReason);
        });
    });
}

namespace {

// The row as a group in its drop-down, holding its check box and buttons.
class MenuRowAccessible : public QAccessibleObject {
  public:
    // The object is the action, not a widget, so place, visibility and window have to be taken
    // from the row and its menu.
    explicit MenuRowAccessible(MenuRowAction* action) : QAccessibleObject(action) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&action()->menu());
    }
    int childCount() const override { return static_cast<int>(controls().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return QAccessible::queryAccessibleInterface(controls().at(index));
    }
    // Compares the underlying objects rather than the interfaces; null or a foreign child gives
    // -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(controls().indexOf(child->object())) : -1;
    }
    // Both the point and the controls' rectangles are in screen coordinates. A point in the gaps
    // between controls gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* control = child(i);
            if (control != nullptr && control->rect().contains(x, y)) return control;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (QWidget* control : action()->row().controls()) {
            if (control->hasFocus()) return QAccessible::queryAccessibleInterface(control);
        }
        return nullptr;
    }
    // The group itself has no name; what is read comes from the controls in it.
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !action()->row().isVisible();
        return state;
    }
    QRect rect() const override {
        const MenuRow& row = action()->row();
        return {row.mapToGlobal(QPoint(0, 0)), row.size()};
    }
    // Null as long as the drop-down has no native window of its own.
    QWindow* window() const override { return action()->menu().windowHandle(); }

  private:
    MenuRowAction* action() const { return static_cast<MenuRowAction*>(object()); }
    QList<QObject*> controls() const {
        QList<QObject*> objects;
        for (QWidget* control : action()->row().controls()) objects.append(control);
        return objects;
    }
};

QAccessibleInterface* menuRowInterface(const QString& key, QObject* object) {
    // The key is compared with the meta-object's class name, which includes the namespace. Null
    // for other classes leaves them to Qt's remaining factories.
    if (key == QLatin1String(MenuRowAction::staticMetaObject.className()))
        return new MenuRowAccessible(static_cast<MenuRowAction*>(object));
    return nullptr;
}

}  // namespace

// The static initialiser runs on the first call only, so calling again installs no second factory.
void installMenuRowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(menuRowInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace mirupot
