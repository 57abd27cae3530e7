/*
 * Checks what assistive technology is told about the windows, by querying the accessibility tree
 * of real Qt widgets. The toolkit changes a control, then the test reads the control's name,
 * description, value or text back through QAccessible. Most of the comparisons use a snapshot
 * taken by reachable(), which walks the tree from the window down and files what it hears under
 * object names. Such a snapshot does not follow later changes, so it is taken anew after each one.
 * The notification tests query single widgets instead, as they also need the role.
 */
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
#include "platform/layout.h"
#include "platform/qt/qt_window_toolkit.h"

namespace mirupot {
namespace {

// Holds copies of the strings, so a snapshot keeps its old values when the control changes
// afterwards.
struct Heard {
    QString name;
    QString description;
    QString value;
    QString text;  // what Orca's flat review reads
};

// A node without a text interface gets a null text, which compares equal to an empty QString.
Heard heard(QAccessibleInterface& node) {
    QAccessibleTextInterface* text = node.textInterface();
    return {node.text(QAccessible::Name), node.text(QAccessible::Description),
            node.text(QAccessible::Value),
            text != nullptr ? text->text(0, text->characterCount()) : QString()};
}

// Every control a screen reader reaches from the window, by its object name ("Label17").
void walk(QAccessibleInterface& node, std::map<QString, Heard>& found) {
    // A node may have no QObject behind it, or one without a name. Such a node is not recorded,
    // but its children are still visited, so named controls below it are found.
    if (const QObject* object = node.object(); object != nullptr && !object->objectName().isEmpty())
        found[object->objectName()] = heard(node);
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i)) walk(*child, found);
    }
}

class AccessibilityTest : public ::testing::Test {
  protected:
    // The window is shown before its widget is queried, and each call builds a new map. Call it
    // again after changing a control.
    std::map<QString, Heard> reachable(WindowId window) {
        toolkit.show(window);
        std::map<QString, Heard> found;
        QAccessibleInterface* root =
            QAccessible::queryAccessibleInterface(toolkit.windowWidget(window));
        // Google Test's fatal assertions work only in functions returning void, hence EXPECT_NE
        // with a separate null check. Without a root the map comes back empty.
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
    // JSON that cannot be parsed yields an empty object, so it fails here with size 0 instead of
    // passing with nothing to compare.
    ASSERT_EQ(static_cast<std::size_t>(table.size()), windowLayouts().size());
    // Picks out the numbered controls for the check against the table: "Label17" matches, while a
    // helper widget such as "announcer" does not and needs no row.
    const QRegularExpression controlName(
        QStringLiteral("^(Label|Image|Command|Text|Picture|Line|List|Panel)\\d+$"));
    for (const WindowLayout& layout : windowLayouts()) {
        const WindowId window = layout.id;
        const QString form = QString::fromStdString(windowName(window));
        SCOPED_TRACE(form.toStdString());
        const QJsonObject names = table.value(form).toObject();
        ASSERT_FALSE(names.isEmpty());
        const auto found = reachable(window);
        // The table is compared both ways. This loop takes each row and looks for its control; the
        // next takes each named control heard and looks for its row.
        for (auto row = names.begin(); row != names.end(); ++row) {
            const auto it = found.find(row.key());
            if (it == found.end()) {
                ADD_FAILURE() << qPrintable(row.key()) << " is not reachable";
                // Goes on to the next row, so one run reports all the unreachable controls of the
                // window.
                continue;
            }
            EXPECT_EQ(it->second.name, row.value().toString()) << qPrintable(row.key());
        }
        for (const auto& [control, heard] : found) {
            // A numbered control heard without a name needs no row.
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
    // A caption arrives as the description and a text box's content as the value, both with their
    // leading spaces kept.
    EXPECT_EQ(found.at("Label17").description, QString(" 24"));
    EXPECT_EQ(found.at("Label35").description, QString("7"));
    EXPECT_EQ(found.at("Label35").text, QString("7"));
    EXPECT_EQ(found.at("Text6").value, QString(" 2"));
    EXPECT_EQ(found.at("Text5").value, QString("  十の くらいの かずを おしてね。"));
    // An unnamed label is heard by its text.
    EXPECT_EQ(found.at("Label37").name, QString("の　かちです！"));
}

TEST_F(AccessibilityTest, AMarkedCellIsHeardAsMarkedUntilItsColourGoes) {
    toolkit.show(WindowId::Form5);
    for (const int cell : {3, 4}) toolkit.setCaption(WindowId::Form5, cardCell(cell), " 24");
    // Only cell 3 gets the mark colour. Cell 4 has the same number in another colour, which shows
    // that the added word comes from the colour and not from the caption.
    toolkit.setBackColor(WindowId::Form5, cardCell(3), kMarkColour);
    toolkit.setBackColor(WindowId::Form5, cardCell(4), colours::LightGreen);
    auto found = reachable(WindowId::Form5);
    EXPECT_EQ(found.at("Label3").description, QString(" 24 まる"));
    EXPECT_EQ(found.at("Label4").description, QString(" 24"));
    // Orca never speaks a label's description: it reads the label's text.
    EXPECT_EQ(found.at("Label3").text, QString(" 24 まる"));
    EXPECT_EQ(found.at("Label4").text, QString(" 24"));
    // The mark stays with the cell while its number changes, and goes with its colour.
    toolkit.setCaption(WindowId::Form5, cardCell(3), " 30");
    // A new snapshot is needed here, as the one in found still says " 24 まる".
    EXPECT_EQ(reachable(WindowId::Form5).at("Label3").description, QString(" 30 まる"));
    toolkit.setBackColor(WindowId::Form5, cardCell(3), colours::LightGreen);
    EXPECT_EQ(reachable(WindowId::Form5).at("Label3").description, QString(" 30"));
    EXPECT_EQ(reachable(WindowId::Form5).at("Label3").text, QString(" 30"));
}

TEST_F(AccessibilityTest, TheWinTextIsANotificationThatNamesTheWinner) {
    struct Case {
        Control shown;
        const char* heard;
    };
    for (const Case& c :
         {Case{kLeftWinner, "うさぎの　かちです！"}, Case{kRightWinner, "くまの　かちです！"}}) {
        toolkit.show(WindowId::Form5);
        // Both winners and the win text are hidden first, so the second round does not inherit the
        // first round's winner.
        toolkit.setVisible(WindowId::Form5, kLeftWinner, false);
        toolkit.setVisible(WindowId::Form5, kRightWinner, false);
        toolkit.setVisible(WindowId::Form5, kWinText, false);
        toolkit.setVisible(WindowId::Form5, c.shown, true);
        // The win text is shown last, when the winner is already visible, since its name is made
        // up of the winner and its own words.
        toolkit.setVisible(WindowId::Form5, kWinText, true);
        QAccessibleInterface* win =
            QAccessible::queryAccessibleInterface(toolkit.control(WindowId::Form5, kWinText));
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->role(), QAccessible::Notification);
        EXPECT_EQ(win->text(QAccessible::Name), QString(c.heard));
    }
}

// The bear's turn played by the computer: its thinking is said as it shows, and so is each digit
// it presses, with the prompt that follows; the pupil's digit buttons are heard as unavailable.
TEST_F(AccessibilityTest, TheComputersTurnIsHeard) {
    toolkit.show(WindowId::Form5);
    // The interface is fetched while the control is still hidden, and the same pointer is read
    // after it is shown.
    QAccessibleInterface* thinking =
        QAccessible::queryAccessibleInterface(toolkit.control(WindowId::Form5, kThinking));
    ASSERT_NE(thinking, nullptr);
    EXPECT_FALSE(toolkit.control(WindowId::Form5, kThinking)->isVisible());
    toolkit.setVisible(WindowId::Form5, kThinking, true);
    EXPECT_EQ(thinking->role(), QAccessible::Notification);
    EXPECT_EQ(thinking->text(QAccessible::Name), QString("くまが かんがえています…"));

    toolkit.setEnabled(WindowId::Form5, digitButton(7), false);
    QAccessibleInterface* seven =
        QAccessible::queryAccessibleInterface(toolkit.control(WindowId::Form5, digitButton(7)));
    EXPECT_TRUE(seven->state().disabled);
    EXPECT_EQ(seven->text(QAccessible::Name), QString("すうじ ７"));
    // The button is disabled by now, yet its press is still announced.
    toolkit.showPress(WindowId::Form5, digitButton(7));
    toolkit.setText(WindowId::Form5, kMessage, "  十の くらいの かずを おしてね。");
    auto* announcer = toolkit.windowWidget(WindowId::Form5)->findChild<QWidget*>("announcer");
    ASSERT_NE(announcer, nullptr);
    // The press and the prompt set after it are joined into one announcement: the button's name, a
    // full-width space, then the message without its leading spaces.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
              QString("すうじ ７　十の くらいの かずを おしてね。"));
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
    // The announcer drops the two leading spaces that the message line itself keeps.
    EXPECT_EQ(notice->text(QAccessible::Name), QString("十の くらいの かずを おしてね。"));
    // The counter is no live control: it announces nothing.
    toolkit.setText(WindowId::Form5, kProblemCounter, " 2");
    EXPECT_EQ(notice->text(QAccessible::Name), QString("十の くらいの かずを おしてね。"));
    // An emptied message line says nothing.
    toolkit.setText(WindowId::Form5, kMessage, "");
    // Emptying the message hides the announcer, whereas the counter's change above left its last
    // text standing.
    EXPECT_FALSE(announcer->isVisible());
}

}  // namespace
}  // namespace mirupot
