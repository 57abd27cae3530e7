#pragma once

#include <QListWidget>
#include <span>
#include <string>

namespace mirupot {

// A List control: lines of text, one below the other, read by the arrow keys. A choosable list
// reports a line clicked, tapped or taken with Enter or Space; its own text (shown while it has
// no lines) is never chosen. Only while it has the keyboard focus has it a current line, the one
// Enter takes, which a screen reader hears as the focus.
class ChoiceList : public QListWidget {
    Q_OBJECT

  public:
    ChoiceList(const QString& emptyText, bool choosable, QWidget* parent);

    void setLines(std::span<const std::string> lines);

  signals:
    void chosen(int line);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void choose(int row);

    QString emptyText_;
    bool choosable_;
    int lines_ = 0;
    int row_ = 0;  // the current line while the focus is elsewhere
};

}  // namespace mirupot
