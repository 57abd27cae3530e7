#pragma once

#include <thread>

namespace mirupot {

// Reads fontconfig's configuration and font caches on a thread of its own while the program
// connects to the display. The first text needs them, and reading them takes longer than
// anything else before the menu window can be drawn. Make it first in main; wait() before the
// first font is used.
class FontConfigWarmUp {
  public:
    FontConfigWarmUp();
    void wait();

  private:
    std::jthread thread_;
};

}  // namespace mirupot
