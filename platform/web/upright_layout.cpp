#include "platform/web/upright_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace mirupot {

namespace {

constexpr int kMargin = 240;  // beside the board
constexpr int kRowGap = 120;  // above and below it, and between its rows
// How much larger the bottom row may grow to the board's width.
constexpr double kMostGrowth = 1.5;
// The row above the cards, smaller: the animals need not be as large as the cards.
constexpr double kBetweenScale = 0.75;

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int centreX() const { return (left + right) / 2; }
    int centreY() const { return (top + bottom) / 2; }
    void add(const Rect& other) {
        if (other.empty) return;
        if (empty) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    bool touches(const Rect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom &&
               other.top <= bottom;
    }
};

Rect rectOf(const ControlSpec& spec) {
    if (spec.control.kind == ControlKind::Line) {
        return {std::min(spec.x1(), spec.x2()), std::min(spec.y1(), spec.y2()),
                std::max(spec.x1(), spec.x2()), std::max(spec.y1(), spec.y2()), false};
    }
    return {spec.left, spec.top, spec.left + spec.width, spec.top + spec.height, false};
}

bool isKey(const ControlSpec& spec) {
    return spec.control.kind == ControlKind::Command && !spec.inside;
}

// On the board itself: not a key, not the panel or on it, not a timer, not below the board.
bool onBoard(const ControlSpec& spec, const WindowLayout& layout) {
    const ControlKind kind = spec.control.kind;
    return !spec.inside && kind != ControlKind::Timer && kind != ControlKind::Panel &&
           !isKey(spec) && spec.top < layout.height;
}

// On the board of the upright arrangement: not moved into the keypad either.
bool onUprightBoard(const ControlSpec& spec, const WindowLayout& layout,
                    const UprightLayout& upright) {
    return onBoard(spec, layout) && !inKeypad(upright, spec.control);
}

// The cards: cells that touch one another, left to right.
std::vector<Rect> cardsOf(const WindowLayout& layout) {
    std::vector<Rect> cards;
    for (const ControlSpec& spec : layout.controls) {
        if (!spec.markable) continue;
        Rect cell = rectOf(spec);
        // A cell may join two cards found so far: they are one.
        for (auto it = cards.begin(); it != cards.end();) {
            if (it->touches(cell)) {
                cell.add(*it);
                it = cards.erase(it);
            } else {
                ++it;
            }
        }
        cards.push_back(cell);
    }
    std::sort(cards.begin(), cards.end(),
              [](const Rect& a, const Rect& b) { return a.left < b.left; });
    return cards;
}

// A caption's width in full-width characters: a byte below 0x80 is a half-width one, each other
// character begins with one byte that is not a continuation byte.
double charactersOf(std::string_view text) {
    double characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            characters += 0.5;
        else if ((byte & 0xC0) != 0x80)
            characters += 1;
    }
    return std::max(characters, 1.0);
}

// The parts of a board with two cards.
enum class Part : std::uint8_t { Between, LeftCard, RightCard, Under, UnderRight };
constexpr std::size_t kParts = 5;

struct Offset {
    int dx = 0, dy = 0;
};

class CardBoard {
  public:
    CardBoard(const WindowLayout& layout, const Rect& left, const Rect& right)
        : layout_(layout), left_(left), right_(right) {}

    Part partOf(const ControlSpec& spec) const {
        // A text read after another stands beside it, in its part.
        if (spec.readAfter[0] != Control{}) {
            if (const ControlSpec* leader = layout_.find(spec.readAfter[0]))
                return partOfPlace(rectOf(*leader));
        }
        return partOfPlace(rectOf(spec));
    }

    static bool follows(const ControlSpec& spec) { return spec.readAfter[0] != Control{}; }

  private:
    Part partOfPlace(const Rect& place) const {
        const int x = place.centreX();
        const int y = place.centreY();
        const int cardsBottom = std::max(left_.bottom, right_.bottom);
        if (y < cardsBottom) {
            if (x < left_.right) return Part::LeftCard;
            return x < right_.left ? Part::Between : Part::RightCard;
        }
        return x < right_.left ? Part::Under : Part::UnderRight;
    }

    const WindowLayout& layout_;
    Rect left_, right_;
};

std::size_t indexOf(Part part) {
    return static_cast<std::size_t>(part);
}

// The buttons' keypad: each keeps the rank of its top among the tops; across, the columns are as
// wide as the nearest two lefts are apart, and each key starts at the column its left is nearest
// and spans as many as its width is nearest.
void placeKeys(const WindowLayout& layout, UprightLayout& upright) {
    std::vector<int> tops;
    std::vector<int> lefts;
    for (const ControlSpec& spec : layout.controls) {
        if (!isKey(spec)) continue;
        tops.push_back(spec.top);
        lefts.push_back(spec.left);
    }
    if (lefts.empty()) return;
    for (std::vector<int>* ranks : {&tops, &lefts}) {
        std::sort(ranks->begin(), ranks->end());
        ranks->erase(std::unique(ranks->begin(), ranks->end()), ranks->end());
    }
    int unit = 0;
    for (std::size_t i = 1; i < lefts.size(); ++i) {
        const int apart = lefts[i] - lefts[i - 1];
        if (unit == 0 || apart < unit) unit = apart;
    }
    const auto cells = [unit](int twips) {
        return unit == 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(twips) / unit));
    };
    for (const ControlSpec& spec : layout.controls) {
        if (!isKey(spec)) continue;
        const int row =
            static_cast<int>(std::lower_bound(tops.begin(), tops.end(), spec.top) - tops.begin());
        const int column = cells(spec.left - lefts.front());
        const int span = std::max(1, cells(spec.width));
        upright.keys.push_back({spec.control, row, column, span, charactersOf(spec.text)});
        upright.columns = std::max(upright.columns, column + span);
    }
    upright.rows = static_cast<int>(tops.size());
}

// A text just right of a key, level with it, where that key is the last of its row in the
// keypad: it takes the rest of that row.
void placeKeyTexts(const WindowLayout& layout, UprightLayout& upright) {
    const auto lastInRow = [&upright](const UprightLayout::Key& key) {
        return std::none_of(upright.keys.begin(), upright.keys.end(),
                            [&key](const UprightLayout::Key& other) {
                                return other.row == key.row && other.column > key.column;
                            });
    };
    for (const ControlSpec& spec : layout.controls) {
        if (spec.control.kind != ControlKind::Label || spec.text.empty() || !onBoard(spec, layout))
            continue;
        const Rect text = rectOf(spec);
        for (const UprightLayout::Key& key : upright.keys) {
            const Rect beside = rectOf(*layout.find(key.control));
            const int gap = text.left - beside.right;
            if (gap < 0 || gap > kMargin || text.centreY() < beside.top ||
                text.centreY() > beside.bottom || key.column + key.span >= upright.columns ||
                !lastInRow(key))
                continue;
            upright.keyTexts.push_back({spec.control, key.row, key.column + key.span,
                                        upright.columns - key.column - key.span,
                                        charactersOf(spec.text)});
            break;
        }
    }
}

void place(UprightLayout& upright, const ControlSpec& spec, Offset offset) {
    const Rect place = rectOf(spec);
    if (spec.control.kind == ControlKind::Line) {
        upright.lines.push_back({spec.control, offset.dx, offset.dy});
        return;
    }
    upright.places.push_back(
        {spec.control, place.left + offset.dx, place.top + offset.dy, spec.width, spec.height});
}

// A part of the board moved as a whole to a row of its own, at a scale of its own.
struct Row {
    Rect part;
    double scale = 1;
    int left = 0, top = 0;  // where the part's corner goes

    int height() const { return static_cast<int>(part.height() * scale); }
    // Centred across the board's width, its top there.
    void place(int boardWidth, int rowTop) {
        left = (boardWidth - static_cast<int>(part.width() * scale)) / 2;
        top = rowTop;
    }
    UprightLayout::Place placeOf(const ControlSpec& spec) const {
        const Rect place = rectOf(spec);
        const auto scaled = [this](int twips) { return static_cast<int>(twips * scale); };
        return {spec.control,
                left + scaled(place.left - part.left),
                top + scaled(place.top - part.top),
                scaled(spec.width),
                scaled(spec.height),
                scale};
    }
};

// Two cards side by side, the rest in rows around them.
void placeAroundCards(const WindowLayout& layout, const Rect& leftCard, const Rect& rightCard,
                      UprightLayout& upright) {
    const CardBoard board(layout, leftCard, rightCard);
    std::array<Rect, kParts> parts{};
    for (const ControlSpec& spec : layout.controls) {
        if (!onUprightBoard(spec, layout, upright) || CardBoard::follows(spec)) continue;
        parts[indexOf(board.partOf(spec))].add(rectOf(spec));
    }
    const Rect& left = parts[indexOf(Part::LeftCard)];
    const Rect& right = parts[indexOf(Part::RightCard)];
    const Rect& under = parts[indexOf(Part::Under)];
    Row between{parts[indexOf(Part::Between)], kBetweenScale};
    Row underRight{parts[indexOf(Part::UnderRight)]};

    // The right card as far from the left one as the left one is from the edge; the parts
    // under and beside the left card keep their left.
    const int gap = leftCard.left;
    std::array<Offset, kParts> offsets{};
    offsets[indexOf(Part::RightCard)].dx = left.right + gap - right.left;
    Rect kept = left;
    kept.add(under);
    const int width =
        std::max({right.right + offsets[indexOf(Part::RightCard)].dx + gap, kept.right + kMargin,
                  between.part.width() + 2 * kMargin, underRight.part.width() + 2 * kMargin});

    between.place(width, kRowGap);
    Rect cards = left;
    cards.add(right);
    const int cardsTop = between.part.empty ? kRowGap : kRowGap + between.height() + kRowGap;
    const int dy = cardsTop - cards.top;
    offsets[indexOf(Part::LeftCard)].dy = dy;
    offsets[indexOf(Part::RightCard)].dy = dy;
    // What stood under the cards stays below them, however close it came: the right card now
    // stands above some of it.
    const int underDy =
        under.empty ? dy : std::max(dy, cards.bottom + dy + kRowGap / 2 - under.top);
    offsets[indexOf(Part::Under)].dy = underDy;
    int bottom = std::max(cards.bottom + dy, under.empty ? 0 : under.bottom + underDy);
    // The bottom row (the message line) as wide as the board lets it be, its text with it.
    if (!underRight.part.empty) {
        underRight.scale = std::clamp(
            static_cast<double>(width - 2 * kMargin) / underRight.part.width(), 1.0, kMostGrowth);
        underRight.place(width, bottom + kRowGap);
        bottom = underRight.top + underRight.height();
    }
    upright.width = width;
    upright.height = bottom + kRowGap;
    upright.figuresDy = underDy;

    for (const ControlSpec& spec : layout.controls) {
        if (!onUprightBoard(spec, layout, upright)) continue;
        const Part part = board.partOf(spec);
        const Row* row = part == Part::Between      ? &between
                         : part == Part::UnderRight ? &underRight
                                                    : nullptr;
        if (row != nullptr) {
            if (spec.control.kind == ControlKind::Line) {
                // A rule is drawn at the board's own size, where its row begins.
                place(upright, spec, {row->left - row->part.left, row->top - row->part.top});
            } else {
                upright.places.push_back(row->placeOf(spec));
            }
            continue;
        }
        place(upright, spec, offsets[indexOf(part)]);
        if (!CardBoard::follows(spec)) continue;
        // Beside its leader, narrowed to the board's edge with its text.
        UprightLayout::Place& text = upright.places.back();
        const int room = width - kRowGap - text.left;
        if (room < text.width && room > 0) {
            text.fontScale = static_cast<double>(room) / text.width;
            text.width = room;
        }
    }
}

// A board without cards: what it shows, with a margin.
void placeCut(const WindowLayout& layout, UprightLayout& upright) {
    Rect shown;
    for (const ControlSpec& spec : layout.controls) {
        if (onUprightBoard(spec, layout, upright)) shown.add(rectOf(spec));
    }
    if (shown.empty) shown = {0, 0, layout.width, layout.height, false};
    const Offset offset{kMargin - shown.left, kMargin - shown.top};
    upright.width = shown.width() + 2 * kMargin;
    upright.height = shown.height() + 2 * kMargin;
    upright.figuresDx = offset.dx;
    upright.figuresDy = offset.dy;
    for (const ControlSpec& spec : layout.controls) {
        if (onUprightBoard(spec, layout, upright)) place(upright, spec, offset);
    }
}

// The panel's controls in bands, top to bottom: a control whose top is above the bottom of the
// band so far stands in it. In its band each takes an equal share of the columns, left to right;
// there are as many columns as the fullest band has controls.
UprightLayout::Panel panelGrid(const WindowLayout& layout, const ControlSpec& panel) {
    std::vector<const ControlSpec*> parts;
    for (const ControlSpec& spec : layout.controls) {
        if (spec.inside == panel.control && spec.control.kind != ControlKind::Timer)
            parts.push_back(&spec);
    }
    std::sort(parts.begin(), parts.end(), [](const ControlSpec* a, const ControlSpec* b) {
        return rectOf(*a).top < rectOf(*b).top;
    });
    std::vector<std::vector<const ControlSpec*>> bands;
    int bandBottom = 0;
    for (const ControlSpec* part : parts) {
        const Rect place = rectOf(*part);
        if (bands.empty() || place.top >= bandBottom) {
            bands.emplace_back();
            bandBottom = place.bottom;
        }
        bandBottom = std::max(bandBottom, place.bottom);
        bands.back().push_back(part);
    }
    UprightLayout::Panel grid;
    grid.control = panel.control;
    grid.width = panel.width;
    for (const std::vector<const ControlSpec*>& band : bands)
        grid.columns = std::max(grid.columns, static_cast<int>(band.size()));
    for (std::vector<const ControlSpec*>& band : bands) {
        std::sort(band.begin(), band.end(), [](const ControlSpec* a, const ControlSpec* b) {
            return rectOf(*a).left < rectOf(*b).left;
        });
        const int row = static_cast<int>(grid.grows.size());
        const int count = static_cast<int>(band.size());
        for (int i = 0; i < count; ++i) {
            const int first = i * grid.columns / count;
            const int end = (i + 1) * grid.columns / count;
            grid.cells.push_back({band[i]->control, row, first, end - first});
        }
        grid.grows.push_back(std::any_of(band.begin(), band.end(), [](const ControlSpec* part) {
            return part->control.kind == ControlKind::List;
        }));
    }
    return grid;
}

}  // namespace

bool inKeypad(const UprightLayout& upright, Control control) {
    return std::any_of(
        upright.keyTexts.begin(), upright.keyTexts.end(),
        [control](const UprightLayout::KeyText& text) { return text.control == control; });
}

UprightLayout uprightLayout(const WindowLayout& layout) {
    UprightLayout upright;
    placeKeys(layout, upright);
    placeKeyTexts(layout, upright);
    const std::vector<Rect> cards = cardsOf(layout);
    if (cards.size() == 2)
        placeAroundCards(layout, cards[0], cards[1], upright);
    else
        placeCut(layout, upright);
    for (const ControlSpec& spec : layout.controls) {
        if (spec.inside || spec.control.kind == ControlKind::Timer) continue;
        if (spec.control.kind == ControlKind::Panel) {
            upright.panels.push_back(panelGrid(layout, spec));
        } else if (spec.top >= layout.height) {
            upright.beyond.push_back(
                {spec.control, spec.left, spec.top - layout.height, spec.width, spec.height});
        }
    }
    return upright;
}

}  // namespace mirupot
