// One cell of a grid table: its lower-left corner in the table, the alignment of its node, and the
// node placed in it (not owned: the table holds it as a child); null when the cell is empty.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>

namespace eng {
class Node;
}

namespace Korvane {

class KvTableCell {
public:
    // Alignment bits: one horizontal, one vertical; the first set of an axis in this order wins.
    static constexpr std::uint8_t kLeft = 2;
    static constexpr std::uint8_t kRight = 4;
    static constexpr std::uint8_t kHCenter = 8;
    static constexpr std::uint8_t kTop = 16;
    static constexpr std::uint8_t kBottom = 32;
    static constexpr std::uint8_t kVCenter = 64;
    static constexpr std::uint8_t kDefaultFlags = kLeft | kTop;

    eng::Point origin;
    std::uint8_t flags = kDefaultFlags;
    eng::Node* node = nullptr;
};

} // namespace Korvane
