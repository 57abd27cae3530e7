#pragma once

#include "platform/qt/early_task.h"

namespace mirupot {

// Reads fontconfig's configuration and font caches (some sixty files) on a thread of its own,
// started before the QApplication, so that this may happen while Qt loads its platform plugin
// and connects to the display rather than after. wait() before the first font is asked for.
class FontConfigWarmUp {
  public:
    FontConfigWarmUp();

    void wait() { task_.get(); }

  private:
    EarlyTask<bool> task_;
};

}  // namespace mirupot
