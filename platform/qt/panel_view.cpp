/*
 * Gives a frame the manners of a dialog inside its window. On show it rises above its siblings and
 * takes the focus, on hide it hands the focus back, and in between Esc clicks the registered
 * button.
 */
#include "platform/qt/panel_view.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>

namespace mirupot {

namespace {

QAccessibleInterface* panelAccessible(const QString& className, QObject* object) {
    // The name includes the namespace, as the meta-object reports it; renaming either without
    // changing this string loses the dialog role.
    if (className != QLatin1String("mirupot::PanelView") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

}  // namespace

PanelView::PanelView(QWidget* parent) : QFrame(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(panelAccessible);
        return true;
    }();
    (void)installed;
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    // Clicks on the panel's background do not fall through to the board beneath.
    setAttribute(Qt::WA_NoMousePropagation);
}

void PanelView::keyPressEvent(QKeyEvent* event) {
    // Without a button, or with a modifier held, the key takes the base class's path.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        cancel_ != nullptr) {
        cancel_->click();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PanelView::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    raise();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Strong and wheel focus contain the TabFocus bit, click focus does not. If no child
        // qualifies, the focus stays where it was.
        if ((child->focusPolicy() & Qt::TabFocus) != 0 && !child->isHidden()) {
            child->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Focus outside the panel is left alone.
void PanelView::hideEvent(QHideEvent* event) {
    // The digit keys go to the window again.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        window()->setFocus(Qt::OtherFocusReason);
    QFrame::hideEvent(event);
}

}  // namespace mirupot
