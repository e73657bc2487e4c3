// One reward of an event's detail: the item frame, the item's picture at scale 1.5 and a label of
// its name and count below. Keeps the item's four numbers. Main thread only.
#pragma once

#include "model/ItemInfo.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class ActivityRwItem : public eng::Node {
public:
    static ActivityRwItem* create();
    bool init() override;
    void setRes(const ItemInfo& item);

    const ItemInfo& getItem() const { return m_item; }
    eng::LabelTTF* getLabel() const { return m_label; }
    eng::Node* getPicture() const { return m_picture; }

private:
    ActivityRwItem() = default;

    ItemInfo m_item;
    eng::Node* m_frame = nullptr;     // child
    eng::Node* m_picture = nullptr;   // child of the frame, may be null
    eng::LabelTTF* m_label = nullptr; // child
};

} // namespace Korvane
