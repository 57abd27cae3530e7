#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/print_document.h"
#include "platform/qt/print_module.h"

class QWidget;

namespace mirupot {

// The print button's dialog. The real one is in the print module, which brings Qt's print
// support with it, so the module is loaded at the first print and not before; the pages are
// painted by the program's own painter. Without a module (a broken installation) a message over
// the window says that printing is not available, and the next print looks again.
class DeferredPrintDialog {
  public:
    // Where to look for the module, first to last; by default printModulePlaces() of the
    // program's directory.
    void setPlaces(std::vector<std::filesystem::path> places) { places_ = std::move(places); }

    // Returns once printed, cancelled or told that printing is not available.
    void print(const PrintDocument& document, QWidget* parent);

  private:
    std::optional<std::vector<std::filesystem::path>> places_;
    PrintWithDialog printWithDialog_ = nullptr;
};

// Where the print module of a program in this directory is (modulePlaces).
std::vector<std::filesystem::path> printModulePlaces(const std::filesystem::path& programDirectory);

}  // namespace mirupot
