// One reward icon: the item's picture over an icon button with its count in the corner. Whoever
// shows it may make itself the button's delegate. Its origin is the icon's centre. Main thread only.
#pragma once

#include "model/ItemInfo.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class RewardItem : public eng::Node {
public:
    static RewardItem* create(const ItemInfo& item);
    ~RewardItem() override;
    using eng::Node::init;
    virtual bool init(const ItemInfo& item);

    const ItemInfo& getItem() const { return m_item; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getCountLabel() const { return m_count; }
    eng::Node* getPicture() const { return m_picture; }

private:
    RewardItem() = default;

    ItemInfo m_item;
    KvButton* m_button = nullptr;     // child
    eng::LabelTTF* m_count = nullptr; // child
    eng::Node* m_picture = nullptr;   // child, or none
};

} // namespace Korvane
