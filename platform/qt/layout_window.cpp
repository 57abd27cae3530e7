#include "platform/qt/layout_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/qt/board_scale.h"
#include "platform/qt/choice_list.h"
#include "platform/qt/control_factory.h"
#include "platform/qt/deferred_print_dialog.h"
#include "platform/qt/early_task.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/menu_row.h"
#include "platform/qt/panel_view.h"
#include "platform/qt/picture_render.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_surface.h"

namespace mirupot {

namespace {

// The digit of a key of the main row or the keypad, pressed alone; held keys repeat nothing.
// The digit a key types, on the main row or the keypad.
char digitOfKey(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return 0;
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    if (event.key() < Qt::Key_0 || event.key() > Qt::Key_9) return 0;
    return static_cast<char>('0' + (event.key() - Qt::Key_0));
}

// The program's icon at the sizes desktops ask for. Its rendering starts with the first window
// and runs on another thread while that window is built; the window needs it before it is shown.
EarlyTask<std::vector<QImage>>& programIconImages() {
    static EarlyTask<std::vector<QImage>> images([] {
        return renderPicture(PictureId::ProgramIcon,
                             {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}});
    });
    return images;
}

QIcon programIcon() {
    QIcon icon;
    for (const QImage& image : programIconImages().get()) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace

LayoutWindow::LayoutWindow(const WindowLayout& layout, InputGate& gate, double scale)
    : layout_(layout), id_(layout.id), scale_(scale), gate_(gate) {
    setObjectName(QString::fromStdString(windowName(layout.id)));
    setWindowTitle(toQString(layout.caption));
    programIconImages();

    bar_ = new QMenuBar(this);
    bar_->setFont(layoutFont({}, scale));
    addMenus(layout, *bar_);

    surface_ = new WindowSurface(toQColor(layout.back), scale, this);
    surface_->setObjectName(QStringLiteral("client"));
    surface_->resize(toPixels(layout.width, scale), toPixels(layout.height, scale));

    for (const ControlSpec& spec : layout.controls) addControl(spec, layout, scale);
    raiseWindowedControls(layout);

    // Below half the size the letters could not be read.
    constexpr double kSmallest = 0.5;
    setMinimumSize(toPixels(layout.width, kSmallest),
                   menuBarHeight() + toPixels(layout.height, kSmallest));
    placeOnScreen(layout, scale);

    // Made once for all five windows.
    static const QIcon icon = programIcon();
    setWindowIcon(icon);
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
    if (milliseconds <= 0 || (events_ != nullptr && !events_->handlesTicks(control)))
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

void LayoutWindow::resizeEvent(QResizeEvent*) {
    layOut();
}

void LayoutWindow::paintEvent(QPaintEvent*) {
    // The margins beside a board narrower or lower than the window.
    QPainter painter(this);
    painter.fillRect(rect().adjusted(0, bar_->height(), 0, 0), toQColor(layout_.back));
}

void LayoutWindow::keyPressEvent(QKeyEvent* event) {
    // Fullscreen for a classroom's large display: the board scales as on any resize.
    const bool plain = event->modifiers() == Qt::NoModifier && !event->isAutoRepeat();
    if (plain && event->key() == Qt::Key_F11) {
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return;
    }
    if (plain && event->key() == Qt::Key_Escape && isFullScreen()) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        return;
    }
    const ControlSpec* keyed = layout_.findKey(digitOfKey(*event));
    if (keyed == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key is a click on its button: through the gate, and only while the pupil could click it.
    auto* button = qobject_cast<QAbstractButton*>(control(keyed->control));
    if (button != nullptr && !button->isHidden() && button->isEnabled()) button->click();
}

int LayoutWindow::menuBarHeight() const {
    return bar_->heightForWidth(std::max(width(), toPixels(layout_.width, scale_)));
}

void LayoutWindow::layOut() {
    const int barHeight = bar_->heightForWidth(width());
    bar_->setGeometry(0, 0, width(), barHeight);
    const QRect area(0, barHeight, width(), std::max(0, height() - barHeight));
    const double scale =
        fittingScale(area.size(), QSize(toPixels(layout_.width, 1), toPixels(layout_.height, 1)));
    const QSize board(toPixels(layout_.width, scale), toPixels(layout_.height, scale));
    const QPoint margin((area.width() - board.width()) / 2, (area.height() - board.height()) / 2);
    surface_->setGeometry(QRect(area.topLeft() + margin, board));
    if (scale != scale_) setBoardScale(scale);
    update();
}

void LayoutWindow::setBoardScale(double scale) {
    scale_ = scale;
    surface_->setScale(scale);
    for (const ControlSpec& spec : layout_.controls) {
        if (QWidget* widget = control(spec.control)) scaleControlWidget(*widget, spec, scale);
    }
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
    // A panel's controls follow it in the layout.
    auto* panel = spec.inside ? qobject_cast<PanelView*>(this->control(*spec.inside)) : nullptr;
    QWidget* widget = makeControlWidget(spec, layout, scale,
                                        panel != nullptr ? static_cast<QWidget*>(panel) : surface_);
    controls_[control] = widget;
    if (panel != nullptr && spec.heading) panel->setAccessibleName(toQString(spec.text));
    if (auto* list = qobject_cast<ChoiceList*>(widget)) {
        connect(list, &ChoiceList::chosen, this, [this, control](int line) {
            gate_.deliver([this, control, line] {
                if (events_ != nullptr) events_->choose(control, line);
            });
        });
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (panel != nullptr && !spec.prints) panel->setCancelButton(button);
        if (spec.prints) {
            connect(button, &QAbstractButton::clicked, this, [this] {
                if (printDocument_ && printDialog_) printDialog_->print(*printDocument_, this);
            });
        }
        connect(button, &QAbstractButton::clicked, this, [this, control] {
            gate_.deliver([this, control] {
                if (events_ != nullptr) events_->click(control);
            });
        });
    }
}

void LayoutWindow::addMenus(const WindowLayout& layout, QMenuBar& bar) {
    const auto holdsItems = [&](MenuItem item) {
        return std::any_of(layout.menus.begin(), layout.menus.end(),
                           [&](const MenuSpec& other) { return other.parent == item; });
    };
    std::map<MenuItem, QMenu*> dropDowns;
    for (const MenuSpec& spec : layout.menus) {
        if (spec.pageOnly) continue;
        QAction* action = nullptr;
        if (holdsItems(spec.item)) {
            QMenu* menu = bar.addMenu(toQString(spec.caption));
            // A drop-down is a window of its own: it does not take the bar's font.
            menu->setFont(bar.font());
            dropDowns[spec.item] = menu;
            action = menu->menuAction();
        } else if (spec.parent) {
            // Put in its drop-down below, with the items of its row.
            action = commandAction(spec, new QAction(toQString(spec.caption), this));
        } else {
            action = commandAction(spec, bar.addAction(toQString(spec.caption)));
        }
        action->setObjectName(QString::fromStdString(menuItemName(spec.item)));
        menus_[spec.item] = action;
    }
    for (const MenuSpec& spec : layout.menus) {
        if (!spec.parent || spec.beside) continue;
        QMenu* menu = dropDowns[*spec.parent];
        std::vector<MenuRowItem> row{{menuAction(spec.item), toQString(spec.accessibleName)}};
        for (const MenuSpec& other : layout.menus) {
            if (other.beside == spec.item)
                row.push_back({menuAction(other.item), toQString(other.accessibleName)});
        }
        // A check item that leaves the drop-down open is a row of its own, as is an item with
        // others beside it; the rest are the drop-down's plain items.
        if (row.size() > 1 || (spec.checkable && !spec.exclusive)) {
            installMenuRowAccessibility();
            menu->addAction(new MenuRowAction(row, *menu));
        } else {
            menu->addAction(row.front().action);
        }
    }
}

QAction* LayoutWindow::commandAction(const MenuSpec& spec, QAction* action) {
    const MenuItem item = spec.item;
    action->setCheckable(spec.checkable);
    connect(action, &QAction::triggered, this, [this, item, action](bool checked) {
        // Qt has just toggled the mark; the game decides it, so it goes back until the game says
        // otherwise.
        if (action->isCheckable()) action->setChecked(!checked);
        gate_.deliver([this, item] {
            if (events_ != nullptr) events_->menu(item);
        });
    });
    return action;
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
    // A panel stands above them all.
    for (const ControlSpec& spec : layout.controls) {
        if (spec.control.kind != ControlKind::Panel) continue;
        if (QWidget* widget = control(spec.control)) widget->raise();
    }
}

void LayoutWindow::placeOnScreen(const WindowLayout& layout, double scale) {
    // The layout gives the client area's corner, scaled like the board, so that a game window
    // keeps standing below the menu window; the menu bar stands above the corner.
    const QPoint client = toPixelPoint(layout.left, layout.top, scale);
    const int barHeight = menuBarHeight();
    setGeometry(
        QRect(client - QPoint(0, barHeight),
              QSize(toPixels(layout.width, scale), barHeight + toPixels(layout.height, scale))));
    layOut();
}

}  // namespace mirupot
