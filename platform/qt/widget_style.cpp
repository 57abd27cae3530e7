#include "platform/qt/widget_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <algorithm>

namespace mirupot {

namespace {

// "»", drawn at whatever size the button asks for.
class OverflowArrow : public QIconEngine {
  public:
    explicit OverflowArrow(bool vertical) : vertical_(vertical) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal side = std::min(rect.width(), rect.height()) * 0.5;
        const QPointF centre = QRectF(rect).center();
        QPainterPath path;
        for (const qreal offset : {-side / 4, side / 4}) {
            path.moveTo(-side / 4 + offset, -side / 2);
            path.lineTo(side / 4 + offset, 0);
            path.lineTo(-side / 4 + offset, side / 2);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(centre);
        if (vertical_) painter->rotate(90);
        const QPalette::ColorGroup group =
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        painter->setPen(QPen(QApplication::palette().color(group, QPalette::ButtonText),
                             std::max<qreal>(1, side / 6)));
        painter->drawPath(path);
        painter->restore();
    }

    QIconEngine* clone() const override { return new OverflowArrow(vertical_); }

  private:
    bool vertical_;
};

class WidgetStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new OverflowArrow(false));
        if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new OverflowArrow(true));
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void installWidgetStyle() {
    // The application owns its style.
    QApplication::setStyle(new WidgetStyle);
    // Each window's menu bar belongs to its layout, above the board, even on a desktop that
    // offers a global menu; a bar that may go native asks the session bus about such a menu,
    // and waits for the answer, before the first window can be made.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

}  // namespace mirupot
