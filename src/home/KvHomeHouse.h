// One entrance of the town: a house button and its name plate, identified by the feature it opens
// (1 home city ... 6 elite stages). Main thread only.
#pragma once

#include "engine/Node.h"

#include <cstdint>

namespace Korvane {

class KvButton;
class KvSprite;

class KvHomeHouse : public eng::Node {
public:
    // Autoreleased.
    static KvHomeHouse* create(std::uint8_t id);

    using eng::Node::init;
    // A missing picture leaves the house without that part (logged by the sprite).
    bool init(std::uint8_t id);

    KvButton* getButton() const { return m_button; }
    KvSprite* getNameSprite() const { return m_name; }
    std::uint8_t getId() const { return m_id; }

private:
    KvHomeHouse() = default;

    KvButton* m_button = nullptr; // child
    KvSprite* m_name = nullptr;   // child
    std::uint8_t m_id = 0;
};

} // namespace Korvane
