#include "platform/qt/layout_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/control_factory.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_surface.h"

namespace mirupot {

namespace {

QIcon programIcon() {
    QSvgRenderer renderer(QStringLiteral(":/pictures/") +
                          toQString(pictureFileName(PictureId::ProgramIcon)));
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

LayoutWindow::LayoutWindow(const WindowLayout& layout, InputGate& gate, double scale)
    : id_(layout.id), gate_(gate) {
    setObjectName(QString::fromStdString(windowName(layout.id)));
    setWindowTitle(toQString(layout.caption));
    setWindowIcon(programIcon());
    // A fixed board: nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* bar = new QMenuBar(this);
    addMenus(layout, *bar);
    column->setMenuBar(bar);

    surface_ = new WindowSurface(toQColor(layout.back), scale, this);
    surface_->setObjectName(QStringLiteral("client"));
    surface_->setFixedSize(toPixels(layout.width, scale), toPixels(layout.height, scale));
    column->addWidget(surface_);

    for (const ControlSpec& spec : layout.controls) addControl(spec, layout, scale);
    raiseWindowedControls(layout);
    placeOnScreen(layout, scale);
}

QWidget* LayoutWindow::control(Control control) const {
    const auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : it->second;
}

QTimer* LayoutWindow::timer(Control timer) const {
    const auto it = timers_.find(timer);
    return it == timers_.end() ? nullptr : it->second;
}

QAction* LayoutWindow::menuAction(MenuItem item) const {
    const auto it = menus_.find(item);
    return it == menus_.end() ? nullptr : it->second;
}

void LayoutWindow::setInterval(Control control, int milliseconds) {
    QTimer* clock = timer(control);
    if (clock == nullptr) return;
    // A tick that fell due before the change belongs to the old setting.
    gate_.dropTick({id_, control});
    if (milliseconds <= 0)
        clock->stop();
    else
        clock->start(milliseconds);
}

void LayoutWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // The game decides what the close box means; the window stays until it says so.
    event->ignore();
    gate_.deliver([this] {
        if (events_ != nullptr) events_->closeRequested();
    });
}

void LayoutWindow::addControl(const ControlSpec& spec, const WindowLayout& layout, double scale) {
    const Control control = spec.control;
    if (control.kind == ControlKind::Timer) {
        auto* clock = new QTimer(this);
        clock->setObjectName(QString::fromStdString(controlName(control)));
        connect(clock, &QTimer::timeout, this, [this, control] {
            gate_.deliverTick({id_, control}, [this, control] {
                if (events_ != nullptr) events_->tick(control);
            });
        });
        timers_[control] = clock;
        return;
    }
    QWidget* widget = makeControlWidget(spec, layout, scale, surface_);
    controls_[control] = widget;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, control] {
            gate_.deliver([this, control] {
                if (events_ != nullptr) events_->click(control);
            });
        });
    }
}

void LayoutWindow::addMenus(const WindowLayout& layout, QMenuBar& bar) {
    std::map<MenuItem, QMenu*> dropDowns;
    for (const MenuSpec& spec : layout.menus) {
        const bool holdsItems =
            std::any_of(layout.menus.begin(), layout.menus.end(),
                        [&](const MenuSpec& other) { return other.parent == spec.item; });
        QAction* action = nullptr;
        if (holdsItems) {
            QMenu* menu = bar.addMenu(toQString(spec.caption));
            dropDowns[spec.item] = menu;
            action = menu->menuAction();
        } else {
            QMenu* parent = spec.parent ? dropDowns[*spec.parent] : nullptr;
            action = parent != nullptr ? parent->addAction(toQString(spec.caption))
                                       : bar.addAction(toQString(spec.caption));
            const MenuItem item = spec.item;
            connect(action, &QAction::triggered, this, [this, item] {
                gate_.deliver([this, item] {
                    if (events_ != nullptr) events_->menu(item);
                });
            });
        }
        action->setObjectName(QString::fromStdString(menuItemName(spec.item)));
        menus_[spec.item] = action;
    }
}

// Labels, images and lines are painted on the window itself, so buttons, text boxes and picture
// boxes stand above every one of them, whatever the order of the layout.
void LayoutWindow::raiseWindowedControls(const WindowLayout& layout) {
    for (const ControlSpec& spec : layout.controls) {
        const ControlKind kind = spec.control.kind;
        if (kind != ControlKind::Command && kind != ControlKind::Text &&
            kind != ControlKind::Picture)
            continue;
        if (QWidget* widget = control(spec.control)) widget->raise();
    }
}

void LayoutWindow::placeOnScreen(const WindowLayout& layout, double scale) {
    this->layout()->activate();
    // The layout gives the client area's corner; the menu bar stands above it.
    const QPoint client = toPixelPoint(layout.left, layout.top, scale);
    setGeometry(QRect(client - surface_->pos(), size()));
}

}  // namespace mirupot
