// What the next level of a building costs, in the building info window: a title, the upgrade time
// and the first two needed resources; "upgrade_max" alone at the top level. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

struct KvBuildAttriRes;

class KvBuildUpdate : public eng::Node {
public:
    static constexpr int kSlots = 2;

    static KvBuildUpdate* create();
    ~KvBuildUpdate() override;
    bool init() override;
    // Null: the building is at its top level.
    void setAttriRes(const KvBuildAttriRes* record);

    eng::LabelTTF* getTitle() const { return m_title; }
    eng::LabelTTF* getTimeLine() const { return m_time; }
    eng::Node* getSlot(int i) const { return i >= 0 && i < kSlots ? m_slots[i] : nullptr; }

private:
    KvBuildUpdate() = default;

    eng::LabelTTF* m_title = nullptr;                // child
    eng::LabelTTF* m_time = nullptr;                 // child
    eng::Node* m_slots[kSlots] = {nullptr, nullptr}; // children, or null while empty
};

} // namespace Korvane
