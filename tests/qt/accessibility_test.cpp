#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "match/board_controls.h"
#include "modes/column/column_controls.h"
#include "platform/layout.h"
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

TEST_F(AccessibilityTest, ControlsOfTheGameWindowsHaveJapaneseNames) {
    struct Case {
        WindowId window;
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {WindowId::Form5, "Label1", "うさぎの カード 1"},
        {WindowId::Form5, "Label16", "うさぎの カード 16"},
        {WindowId::Form5, "Label17", "くまの カード 17"},
        {WindowId::Form7, "Label32", "くまの カード 32"},
        {WindowId::Form5, "Command2", "すうじ ０"},
        {WindowId::Form5, "Command5", "すうじ ３"},
        {WindowId::Form4, "Command11", "すうじ ９"},
        {WindowId::Form5, "Label40", "こたえ 千のくらい"},
        {WindowId::Form2, "Label41", "こたえ 百のくらい"},
        {WindowId::Form5, "Label35", "こたえ 十のくらい"},
        {WindowId::Form4, "Label36", "こたえ 一のくらい"},
        {WindowId::Form5, "Label38", "かけられる かず 百のくらい"},
        {WindowId::Form5, "Label34", "かけられる かず 一のくらい"},
        {WindowId::Form5, "Label39", "かける かず"},
        {WindowId::Form4, "Label39", "かける かず 十のくらい"},
        {WindowId::Form4, "Label42", "かける かず 一のくらい"},
        {WindowId::Form4, "Label43", "１だんめの こたえ 百のくらい"},
        {WindowId::Form7, "Label33", "かけられる かず"},
        {WindowId::Form7, "Label34", "かける かず"},
        {WindowId::Form7, "Label35", "こたえ はじめの すうじ"},
        {WindowId::Form7, "Text5", "メッセージ"},
        {WindowId::Form2, "Text6", "もんだい ばんごう"},
        {WindowId::Form5, "Image1", "うさぎの ばん"},
        // Controls whose own text says what they are.
        {WindowId::Form7, "Command14", "ヒント"},
        {WindowId::Form1, "Command6", "かけ算　九九"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(windowName(c.window) + " " + c.control);
        const auto found = reachable(c.window);
        const auto it = found.find(c.control);
        ASSERT_NE(it, found.end());
        EXPECT_EQ(it->second.name, QString(c.name));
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

TEST_F(AccessibilityTest, AMarkedCellIsHeardAsMarkedUntilItsColourGoes) {
    toolkit.show(WindowId::Form5);
    for (const int cell : {3, 4}) toolkit.setCaption(WindowId::Form5, cardCell(cell), " 24");
    toolkit.setBackColor(WindowId::Form5, cardCell(3), kMarkColour);
    toolkit.setBackColor(WindowId::Form5, cardCell(4), colours::LightGreen);
    auto found = reachable(WindowId::Form5);
    EXPECT_EQ(found.at("Label3").description, QString(" 24 まる"));
    EXPECT_EQ(found.at("Label4").description, QString(" 24"));
    // The mark stays with the cell while its number changes, and goes with its colour.
    toolkit.setCaption(WindowId::Form5, cardCell(3), " 30");
    EXPECT_EQ(reachable(WindowId::Form5).at("Label3").description, QString(" 30 まる"));
    toolkit.setBackColor(WindowId::Form5, cardCell(3), colours::LightGreen);
    EXPECT_EQ(reachable(WindowId::Form5).at("Label3").description, QString(" 30"));
}

TEST_F(AccessibilityTest, TheWinTextIsANotificationThatNamesTheWinner) {
    struct Case {
        Control shown;
        const char* heard;
    };
    for (const Case& c :
         {Case{kLeftWinner, "うさぎの　かちです！"}, Case{kRightWinner, "くまの　かちです！"}}) {
        toolkit.show(WindowId::Form5);
        toolkit.setVisible(WindowId::Form5, kLeftWinner, false);
        toolkit.setVisible(WindowId::Form5, kRightWinner, false);
        toolkit.setVisible(WindowId::Form5, kWinText, false);
        toolkit.setVisible(WindowId::Form5, c.shown, true);
        toolkit.setVisible(WindowId::Form5, kWinText, true);
        QAccessibleInterface* win =
            QAccessible::queryAccessibleInterface(toolkit.control(WindowId::Form5, kWinText));
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->role(), QAccessible::Notification);
        EXPECT_EQ(win->text(QAccessible::Name), QString(c.heard));
    }
}

TEST_F(AccessibilityTest, TheMessageLineIsAnnouncedAsANotificationOfItsNewText) {
    toolkit.show(WindowId::Form5);
    toolkit.setText(WindowId::Form5, kMessage, "  十の くらいの かずを おしてね。");
    auto* announcer = toolkit.windowWidget(WindowId::Form5)->findChild<QWidget*>("announcer");
    ASSERT_NE(announcer, nullptr);
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_TRUE(announcer->size().isEmpty());  // heard, never seen
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), QString("十の くらいの かずを おしてね。"));
    // The counter is no live control: it announces nothing.
    toolkit.setText(WindowId::Form5, kProblemCounter, " 2");
    EXPECT_EQ(notice->text(QAccessible::Name), QString("十の くらいの かずを おしてね。"));
    // An emptied message line says nothing.
    toolkit.setText(WindowId::Form5, kMessage, "");
    EXPECT_FALSE(announcer->isVisible());
}

}  // namespace
}  // namespace mirupot
