#pragma once

#include "platform/print_document.h"
#include "sheet/practice_sheet.h"

namespace mirupot {

// The sheet as it is printed: a page for each side, with its header and its problems, then
// 「こたえ」, both pages' problems again in the same order and places, answered.
PrintDocument sheetDocument(const PracticeSheet& sheet);

}  // namespace mirupot
