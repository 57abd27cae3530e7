/*
 * Builds the Qt widget for one control of a window layout and fits it to a scale.
 * makeControlWidget picks a maker by the control's kind; the maker sets colours, focus and
 * behaviour, and the shared steps after it add names, label text and the hidden state. Place, font
 * and border width come last, from scaleControlWidget, which can be called again with another
 * scale. The widgets are children of the parent passed in, which owns them.
 */
#include "platform/qt/control_factory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/choice_list.h"
#include "platform/qt/described_label.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/label_fit.h"
#include "platform/qt/label_text.h"
#include "platform/qt/line_view.h"
#include "platform/qt/live_label.h"
#include "platform/qt/panel_view.h"
#include "platform/qt/picture_view.h"
#include "platform/qt/qt_alignment.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

namespace mirupot {

namespace {

QColor backOf(const ControlSpec& spec, const WindowLayout& layout) {
    // The fallback is the window's colour even for a control inside a panel, so one that should
    // match a panel of another colour needs its own back.
    return toQColor(spec.back.value_or(layout.back));
}

QColor foreOf(const ControlSpec& spec) {
    return toQColor(spec.fore.value_or(colours::WindowText));
}

// Leaves the text unset: makeControlWidget passes it through setLabelText once the accessible name
// is on the label.
QWidget* makeLabel(const ControlSpec& spec, const WindowLayout& layout, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Left to itself, a QLabel guesses the format and would take text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    // The text stands at the top of the label, as on the original.
    label->setAlignment(horizontal(spec.alignment) | Qt::AlignTop);
    // With no indent set, a framed QLabel moves its text in by half the width of an "x"; zero
    // keeps bordered and plain labels aligned alike.
    label->setIndent(0);
    label->setMargin(0);
    if (spec.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, foreOf(spec));
    palette.setColor(QPalette::Window, backOf(spec, layout));
    label->setPalette(palette);
    label->setAutoFillBackground(!spec.transparent);
    // Live comes first: a label that is live and also has an accessible name is made live and not
    // described.
    if (spec.live != Live::Off) {
        makeLiveLabel(*label);
    } else if (!spec.accessibleName.empty()) {
        makeDescribedLabel(*label);
    }
    return label;
}

QWidget* makeButton(const ControlSpec& spec, QWidget* parent) {
    auto* button = new QPushButton(toQString(spec.text), parent);
    if (spec.inside) {
        // A panel's button is reached with Tab and pressed with Enter or Space.
        button->setFocusPolicy(Qt::StrongFocus);
        // A focused QPushButton answers Enter when it is an auto-default button; otherwise Space
        // alone presses it.
        button->setAutoDefault(true);
        return button;
    }
    // The digits are typed, through the window, and their buttons take no focus. The others are
    // reached with Tab and pressed with Space; a click leaves none, so that Space or Enter
    // afterwards presses nothing.
    button->setFocusPolicy(spec.key != 0 ? Qt::NoFocus : Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

QWidget* makePanel(const ControlSpec& spec, const WindowLayout& layout, QWidget* parent) {
    auto* panel = new PanelView(parent);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, backOf(spec, layout));
    palette.setColor(QPalette::WindowText, foreOf(spec));
    panel->setPalette(palette);
    // A bordered panel keeps the frame style PanelView gave it; its width is set in
    // scaleControlWidget.
    if (!spec.border) panel->setFrameStyle(QFrame::NoFrame);
    // Shown by the game only.
    panel->hide();
    return panel;
}

QWidget* makeList(const ControlSpec& spec, const WindowLayout& layout, QWidget* parent) {
    auto* list = new ChoiceList(toQString(spec.text), spec.choosable, parent);
    QPalette palette = list->palette();
    // Item views and line edits paint their background with Base and their letters with Text,
    // where labels and panels use Window and WindowText.
    palette.setColor(QPalette::Base, backOf(spec, layout));
    palette.setColor(QPalette::Text, foreOf(spec));
    list->setPalette(palette);
    list->setFrameShape(spec.border ? QFrame::Box : QFrame::NoFrame);
    return list;
}

QWidget* makeTextBox(const ControlSpec& spec, const WindowLayout& layout, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // The game never reads a text box: no caret, no selection.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFrame(spec.border);
    box->setAlignment(horizontal(spec.alignment) | Qt::AlignVCenter);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, backOf(spec, layout));
    palette.setColor(QPalette::Text, foreOf(spec));
    box->setPalette(palette);
    box->setText(toQString(spec.text));
    // setText leaves the cursor at the end, which would scroll a text wider than the box to its
    // tail; position 0 shows its beginning.
    box->setCursorPosition(0);
    return box;
}

QWidget* makePicture(const ControlSpec& spec, const WindowLayout& layout, double scale,
                     QWidget* parent) {
    // Both kinds share PictureView; an Image passes no back colour, a Picture its own or the
    // window's.
    const bool pictureBox = spec.control.kind == ControlKind::Picture;
    return new PictureView(spec.picture,
                           pictureBox ? std::optional(backOf(spec, layout)) : std::nullopt, scale,
                           parent);
}

}  // namespace

// Returns nullptr for a Timer, which has nothing to show, so callers must check before using the
// result.
QWidget* makeControlWidget(const ControlSpec& spec, const WindowLayout& layout, double scale,
                           QWidget* clientArea) {
    QWidget* widget = nullptr;
    switch (spec.control.kind) {
        case ControlKind::Label:
            widget = makeLabel(spec, layout, clientArea);
            break;
        case ControlKind::Command:
            widget = makeButton(spec, clientArea);
            break;
        case ControlKind::Text:
            widget = makeTextBox(spec, layout, clientArea);
            break;
        case ControlKind::Image:
        case ControlKind::Picture:
            widget = makePicture(spec, layout, scale, clientArea);
            break;
        case ControlKind::Line:
            // The end points go in as twips: left 100, top 200, width 300, height 0 runs from
            // (100, 200) to (400, 200).
            widget = new LineView({spec.x1(), spec.y1()}, {spec.x2(), spec.y2()}, foreOf(spec),
                                  clientArea);
            break;
        case ControlKind::Panel:
            widget = makePanel(spec, layout, clientArea);
            break;
        case ControlKind::List:
            widget = makeList(spec, layout, clientArea);
            break;
        case ControlKind::Timer:
            return nullptr;
    }
    widget->setObjectName(QString::fromStdString(controlName(spec.control)));
    // Must come before setLabelText, which is handed just the label and its text and treats a
    // named label's text as its description.
    widget->setAccessibleName(toQString(spec.accessibleName));
    if (auto* label = qobject_cast<QLabel*>(widget)) setLabelText(*label, toQString(spec.text));
    // An explicit hide() lasts when the parent is shown later; without it the child would appear
    // together with its parent.
    if (spec.hidden) widget->hide();
    scaleControlWidget(*widget, spec, scale);
    return widget;
}

// Works from the twips and points in the spec, not from the widget's present size, so repeated
// resizing adds up no rounding errors.
void scaleControlWidget(QWidget& widget, const ControlSpec& spec, double scale) {
    // A line is placed by its end points; a level one has height 0, and the geometry below would
    // leave it an empty rectangle.
    if (auto* line = qobject_cast<LineView*>(&widget)) {
        line->setScale(scale);
        return;
    }
    widget.setGeometry(toPixelRect(spec.left, spec.top, spec.width, spec.height, scale));
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        setLabelFont(*label, layoutFont(spec.font, scale));
    } else {
        widget.setFont(layoutFont(spec.font, scale));
    }
    if (auto* picture = qobject_cast<PictureView*>(&widget)) picture->setScale(scale);
    // A text box is no QFrame, so it is passed over here; its border is the one setFrame switched
    // on.
    if (auto* frame = qobject_cast<QFrame*>(&widget); frame != nullptr && spec.border)
        frame->setLineWidth(lineWidth(scale));
}

}  // namespace mirupot
