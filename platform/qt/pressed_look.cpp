/*
 * Everything a press needs lives on the button itself: a single-shot child timer, found again by
 * name, and the palette to restore, in a dynamic property. Repeated calls for one button therefore
 * share them.
 */
#include "platform/qt/pressed_look.h"

#include <QAbstractButton>
#include <QPalette>
#include <QTimer>

namespace mirupot {

namespace {

const QString kRelease = QStringLiteral("release");
constexpr const char* kOwnPalette = "mirupotOwnPalette";

const QColor kPressedBack(0x8F, 0xB5, 0xEE);

}  // namespace

void showPressedFor(QAbstractButton& button, int milliseconds) {
    auto* release = button.findChild<QTimer*>(kRelease, Qt::FindDirectChildrenOnly);
    if (release == nullptr) {
        release = new QTimer(&button);
        release->setObjectName(kRelease);
        release->setSingleShot(true);
        QObject::connect(release, &QTimer::timeout, &button, [&button] {
            button.setDown(false);
            button.setPalette(button.property(kOwnPalette).value<QPalette>());
        });
    }
    // While the timer runs, button.palette() is already the pressed one; saving it then would
    // leave the button blue after release.
    if (!release->isActive()) {
        button.setProperty(kOwnPalette, button.palette());
        QPalette pressed = button.palette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pressed.setColor(group, QPalette::Button, kPressedBack);
            pressed.setColor(group, QPalette::ButtonText, Qt::black);
        }
        button.setPalette(pressed);
        button.setDown(true);
    }
    // Starting a running timer restarts it: 200 ms asked for at 0 and again at 150 ends at 350.
    release->start(milliseconds);
}

}  // namespace mirupot
