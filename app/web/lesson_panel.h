#pragma once

#include <string>

#include "app/lesson_choices.h"
#include "platform/web/page_panel.h"

namespace mirupot {

// The せんせい panel of the browser's menu window: the teacher chooses a lesson and sees the link
// that opens this page set up for it, as text and as a QR code. Its markup is made here the first
// time it opens; it opens on the page's own lesson.
class LessonPanel : public PagePanel {
  public:
    // pageAddress: this page's address without its query.
    LessonPanel(const Lesson& start, std::string pageAddress);

    void opened() override;
    void changed(int choices) override;

  private:
    void show(bool open);

    LessonChoices choices_;
    std::string pageAddress_;
    bool onPage_ = false;
};

// The panel's markup: a dialog, its choices (each input's data-bits what it adds to the packed
// choices), the QR code's place, the link and its buttons.
std::string lessonPanelHtml();

}  // namespace mirupot
