// One offer of the equipment shop: the row's picture, name, base attribute and price with a buy
// button that reports to the list. Main thread only.
#pragma once

#include "model/EquipInfo.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class SellItem : public eng::Node {
public:
    static SellItem* create();
    bool init() override;
    void setRes(const EquipInfo& row);

    const EquipInfo& getInfo() const { return m_info; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getName() const { return m_name; }
    eng::LabelTTF* getBase() const { return m_base; }
    eng::LabelTTF* getPrice() const { return m_price; }

private:
    EquipInfo m_info;
    eng::Node* m_frame = nullptr;     // child
    eng::Node* m_picture = nullptr;   // child, or null
    eng::LabelTTF* m_name = nullptr;  // child, or null
    eng::LabelTTF* m_base = nullptr;  // child, or null
    eng::LabelTTF* m_price = nullptr; // child, or null
    KvButton* m_button = nullptr;     // child
};

} // namespace Korvane
