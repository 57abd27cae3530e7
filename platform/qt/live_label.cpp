/*
 * Makes text heard through a screen reader by showing labels that report themselves as
 * notifications. makeLiveLabel marks a label with a property, and the accessibility factory gives
 * a label so marked its own interface. Both announce and announceSoon work on one hidden label per
 * window, found by its object name, with waiting text in a property on it. announceSoon queues
 * text there and announce takes it out, so whichever announcement comes next speaks the queued
 * text first.
 */
#include "platform/qt/live_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace mirupot {

namespace {

constexpr const char* kLive = "mirupotLive";

class LiveLabelAccessible : public QAccessibleWidget {
  public:
    explicit LiveLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        // The announcer has no visible text and speaks by its accessible name; a label without one
        // is read by its text.
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const auto* label = static_cast<const QLabel*>(widget());
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
};

// Qt keeps the interfaces a factory makes and deletes them with their objects.
QAccessibleInterface* liveLabelFactory(const QString& className, QObject* object) {
    // Null lets Qt try its other factories. Qt keeps the interface it gets, so the mark must be
    // set before the label is first queried.
    if (className != QLatin1String("QLabel") || !object->property(kLive).toBool()) return nullptr;
    return new LiveLabelAccessible(static_cast<QLabel*>(object));
}

}  // namespace

void makeLiveLabel(QLabel& label) {
    static const bool installed = [] {
        QAccessible::installFactory(liveLabelFactory);
        return true;
    }();
    (void)installed;
    label.setProperty(kLive, true);
}

namespace {

const QString kAnnouncer = QStringLiteral("announcer");
// What announceSoon has yet to say, kept on the announcer.
constexpr const char* kSoon = "mirupotSoon";

QLabel* announcerOf(QWidget& window) {
    return window.findChild<QLabel*>(kAnnouncer, Qt::FindDirectChildrenOnly);
}

}  // namespace

void addAnnouncer(QWidget& window) {
    if (announcerOf(window) != nullptr) return;
    auto* announcer = new QLabel(&window);
    announcer->setObjectName(kAnnouncer);
    announcer->setGeometry(0, 0, 0, 0);
    announcer->hide();
    makeLiveLabel(*announcer);
}

void announce(QWidget& window, const QString& text) {
    addAnnouncer(window);
    QLabel* announcer = announcerOf(window);
    const QString soon = announcer->property(kSoon).toString();
    // Emptied before speaking, so the timer still pending from announceSoon cannot say the same
    // text twice.
    announcer->setProperty(kSoon, QString());
    // Showing a visible label does nothing, so it is hidden first to appear anew.
    announcer->hide();
    QString said = text.trimmed();
    if (!soon.isEmpty()) said = said.isEmpty() ? soon : soon + QStringLiteral("　") + said;
    if (said.isEmpty()) return;
    announcer->setAccessibleName(said);
    announcer->show();
}

void announceSoon(QWidget& window, const QString& text) {
    addAnnouncer(window);
    QLabel* announcer = announcerOf(window);
    const QString before = announcer->property(kSoon).toString();
    const QString said = text.trimmed();
    if (said.isEmpty()) return;
    announcer->setProperty(kSoon, before.isEmpty() ? said : before + QStringLiteral("　") + said);
    // Text already waiting has its timer pending: "A" then "B" become one announcement.
    if (!before.isEmpty()) return;
    QTimer::singleShot(0, announcer, [window = QPointer<QWidget>(&window)] {
        if (window != nullptr) announce(*window, QString());
    });
}

}  // namespace mirupot
