// The bag item's description (238.67 x 146): picture, text, coin value, and Use and Sell buttons
// enabled by the bag's action table, whose presses go to the listener (not owned). Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvButtonDelegate;
struct PackGrid;

class PackDescNode : public eng::Node {
public:
    // Null without a slot holding an item.
    static PackDescNode* create(const PackGrid* slot, KvButtonDelegate* listener);
    using eng::Node::init;
    bool init(const PackGrid* slot, KvButtonDelegate* listener);

    KvButton* getUseButton() const { return m_use; }
    KvButton* getSellButton() const { return m_sell; }
    eng::LabelTTF* getTextLabel() const { return m_text; }
    eng::LabelTTF* getValueLabel() const { return m_value; }

private:
    PackDescNode() = default;

    KvButton* m_use = nullptr;        // child
    KvButton* m_sell = nullptr;       // child
    eng::LabelTTF* m_text = nullptr;  // child
    eng::LabelTTF* m_value = nullptr; // child
};

} // namespace Korvane
