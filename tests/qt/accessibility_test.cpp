#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "platform/qt/qt_window_toolkit.h"

namespace mirupot {
namespace {

struct Heard {
    QString name;
    QString description;
    QString value;
};

Heard heard(QAccessibleInterface& node) {
    return {node.text(QAccessible::Name), node.text(QAccessible::Description),
            node.text(QAccessible::Value)};
}

// Every control a screen reader reaches from the window, by its object name ("Label17").
void walk(QAccessibleInterface& node, std::map<QString, Heard>& found) {
    if (const QObject* object = node.object(); object != nullptr && !object->objectName().isEmpty())
        found[object->objectName()] = heard(node);
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i)) walk(*child, found);
    }
}

class AccessibilityTest : public ::testing::Test {
  protected:
    std::map<QString, Heard> reachable(WindowId window) {
        toolkit.show(window);
        std::map<QString, Heard> found;
        QAccessibleInterface* root =
            QAccessible::queryAccessibleInterface(toolkit.windowWidget(window));
        EXPECT_NE(root, nullptr);
        if (root != nullptr) walk(*root, found);
        return found;
    }

    QtWindowToolkit toolkit;
};

// The names a screen reader gives every control of every window, a table kept apart from the
// layouts (and read by the browser's test as well): a name lost or changed in the layout data
// shows here, a control that gains one must be added to it.
TEST_F(AccessibilityTest, EveryControlIsHeardByTheNameInTheTable) {
    QFile file(QStringLiteral(MIRUPOT_SOURCE_DIR "/tests/screen_reader_names.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_EQ(table.size(), 5);
    const QRegularExpression controlName(
        QStringLiteral("^(Label|Image|Command|Text|Picture|Line|List|Panel)\\d+$"));
    for (const WindowId window :
         {WindowId::Form1, WindowId::Form7, WindowId::Form5, WindowId::Form2, WindowId::Form4}) {
        const QString form = QString::fromStdString(windowName(window));
        SCOPED_TRACE(form.toStdString());
        const QJsonObject names = table.value(form).toObject();
        ASSERT_FALSE(names.isEmpty());
        const auto found = reachable(window);
        for (auto row = names.begin(); row != names.end(); ++row) {
            const auto it = found.find(row.key());
            if (it == found.end()) {
                ADD_FAILURE() << qPrintable(row.key()) << " is not reachable";
                continue;
            }
            EXPECT_EQ(it->second.name, row.value().toString()) << qPrintable(row.key());
        }
        for (const auto& [control, heard] : found) {
            if (!controlName.match(control).hasMatch() || heard.name.isEmpty()) continue;
            EXPECT_TRUE(names.contains(control))
                << qPrintable(control) << " is heard as \"" << qPrintable(heard.name)
                << "\", which the table lacks";
        }
    }
}

TEST_F(AccessibilityTest, NamedControlsTellWhatTheyShowNow) {
    toolkit.show(WindowId::Form5);
    toolkit.setCaption(WindowId::Form5, cardCell(17), " 24");
    toolkit.setCaption(WindowId::Form5, kAnswerTens, "7");
    toolkit.setText(WindowId::Form5, kProblemCounter, " 2");
    toolkit.setText(WindowId::Form5, kMessage, "  十の くらいの かずを おしてね。");
    const auto found = reachable(WindowId::Form5);
    EXPECT_EQ(found.at("Label17").description, QString(" 24"));
    EXPECT_EQ(found.at("Label35").description, QString("7"));
    EXPECT_EQ(found.at("Text6").value, QString(" 2"));
    EXPECT_EQ(found.at("Text5").value, QString("  十の くらいの かずを おしてね。"));
    // An unnamed label is heard by its text.
    EXPECT_EQ(found.at("Label37").name, QString("の　かちです！"));
}

}  // namespace
}  // namespace mirupot
