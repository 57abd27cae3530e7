#pragma once

#include <Qt>

#include "platform/layout.h"

namespace mirupot {

// A layout's alignment across a control or a printed text as Qt's.
inline Qt::Alignment horizontal(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return Qt::AlignLeft;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace mirupot
