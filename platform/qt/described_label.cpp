#include "platform/qt/described_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace mirupot {

namespace {

constexpr const char* kDescribed = "mirupotDescribed";
constexpr const char* kDescription = "mirupotDescription";

// One line of text, its characters spread evenly over the label: enough for a screen reader to
// find the text on the screen, which is all that it asks of the places.
class DescribedLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DescribedLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Description ? shown() : QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QRect characterRect(int offset) const override {
        const QRect area = rect();
        const int count = characterCount();
        if (count == 0 || offset < 0 || offset >= count) return {};
        const int left = area.left() + area.width() * offset / count;
        const int right = area.left() + area.width() * (offset + 1) / count;
        return {left, area.top(), right - left, area.height()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QRect area = rect();
        if (!area.contains(point) || area.width() == 0) return -1;
        return (point.x() - area.left()) * characterCount() / area.width();
    }

    // Read only: no caret, no selection.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

  private:
    QString shown() const { return widget()->property(kDescription).toString(); }
};

// Qt keeps the interfaces a factory makes and deletes them with their objects.
QAccessibleInterface* describedLabelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || !object->property(kDescribed).toBool())
        return nullptr;
    return new DescribedLabelAccessible(static_cast<QLabel*>(object));
}

}  // namespace

void makeDescribedLabel(QLabel& label) {
    static const bool installed = [] {
        QAccessible::installFactory(describedLabelFactory);
        return true;
    }();
    (void)installed;
    label.setProperty(kDescribed, true);
}

void describeLabel(QLabel& label, const QString& description) {
    if (!label.property(kDescribed).toBool()) {
        label.setAccessibleDescription(description);
        return;
    }
    // Unannounced: a label never has the focus, and a screen reader asks for its description when
    // the pupil reaches it. Announced, the 32 cells and the problem's places a new match fills
    // would come as one burst, and Orca 43, flooded, drops the message line's announcement that
    // follows them.
    label.setProperty(kDescription, description);
}

}  // namespace mirupot
