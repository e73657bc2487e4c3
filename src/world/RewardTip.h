// The tip of one reward item: its name as the title, its picture in a frame and its description.
// Shown by its opener; owned by its parent; main thread only.
#pragma once

#include "model/ItemInfo.h"
#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class RewardTip : public KvPanelV2 {
public:
    static RewardTip* create(const ItemInfo& item);
    ~RewardTip() override;
    using KvPanelV2::init;
    virtual bool init(const ItemInfo& item);

    const ItemInfo& getItem() const { return m_item; }
    eng::LabelTTF* getDescription() const { return m_description; }

private:
    RewardTip() = default;

    ItemInfo m_item;
    eng::LabelTTF* m_description = nullptr; // child of the content
};

} // namespace Korvane
