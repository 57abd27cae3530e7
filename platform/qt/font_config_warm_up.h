#pragma once

#include <thread>

namespace mirupot {

// Reads fontconfig's configuration and font caches (some sixty files) on a thread of its own,
// started before the QApplication, so that this happens while Qt loads its platform plugin and
// connects to the display rather than after. The font database waits for it: wait() before the
// first font is asked for.
class FontConfigWarmUp {
  public:
    FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

  private:
    std::jthread thread_;
};

}  // namespace mirupot
