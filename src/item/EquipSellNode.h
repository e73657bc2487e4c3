// The forging window's offer for an empty slot: the first purchasable sheet row of the slot's group
// with its price and a buy button, and a wear button when the bag holds an unworn piece of the group.
// The window is the delegate of both buttons (tags 10 and 11). Main thread only.
#pragma once

#include "model/EquipInfo.h"

#include "engine/Node.h"

namespace Korvane {

class GeneralModel;
class KvButton;

class EquipSellNode : public eng::Node {
public:
    static constexpr int kBuyTag = 10;
    static constexpr int kUseTag = 11;

    static EquipSellNode* create();
    // The group of a strip index: 1, 3, 4, 2, 15, 5; 0 outside the strip.
    static int groupOfSlot(int index);
    using eng::Node::init;
    bool init(int index, GeneralModel* general, int row);
    void show();

    // The offered row; id 0 when no purchasable row matches the group.
    const EquipInfo& getInfo() const { return m_info; }
    int getGroup() const { return m_group; }
    GeneralModel* getGeneral() const { return m_general; }
    KvButton* getBuyButton() const { return m_buy; }
    KvButton* getUseButton() const { return m_use; }
    eng::Node* getPicture() const { return m_picture; }

private:
    void resetData();

    EquipInfo m_info;
    int m_group = 0;
    GeneralModel* m_general = nullptr; // the generals model's
    int m_row = 0;
    eng::Node* m_frame = nullptr;   // child
    eng::Node* m_plate = nullptr;   // child
    eng::Node* m_price = nullptr;   // child, or null
    eng::Node* m_caption = nullptr; // child
    eng::Node* m_picture = nullptr; // child, or null
    KvButton* m_buy = nullptr;      // child
    KvButton* m_use = nullptr;      // child
};

} // namespace Korvane
