// One row of the invasion reward panel: the bracket's picture (current or next), its wave range and
// the reward entries in two columns, dimmed unless they are of the player's own VIP level.
// Main thread only.
#pragma once

#include "model/StageAward.h"

#include "engine/Node.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;
class KvStageAwardItem;

class KvInvadeAwardItem : public eng::Node {
public:
    // Autoreleased; null when init fails.
    static KvInvadeAwardItem* create(int next, std::uint16_t start, std::uint16_t end);

    using eng::Node::init;
    bool init(int next, std::uint16_t start, std::uint16_t end);
    void setList(const std::vector<StageAward>& list, int vipLevel);

    eng::LabelTTF* getRangeLabel() const { return m_range; }
    KvSprite* getBracket() const { return m_bracket; }
    const std::vector<KvStageAwardItem*>& getItems() const { return m_items; }

private:
    KvInvadeAwardItem() = default;

    KvSprite* m_bracket = nullptr;          // child
    eng::LabelTTF* m_range = nullptr;       // child
    std::vector<KvStageAwardItem*> m_items; // children, made as needed and kept
};

} // namespace Korvane
