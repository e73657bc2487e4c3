// The forging window's strip of a general's six equipment slots (weapon, helmet, accessory, armour,
// shield, mount), rebuilt with new cells on every show, with one selection frame that moves into the
// chosen cell. Pieces are the equipment model's. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <array>

namespace Korvane {

class Equip;
class EquipItem;
class EquipItemListDelegate;

class EquipListNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr int kSlots = 6;

    static EquipListNode* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void show();

    void setRes(const std::array<Equip*, kSlots>& pieces) { m_pieces = pieces; }
    // Keeps the index, clamped to the last cell, then resetChoose.
    void setChoose(int index);
    // Chooses the cell at the kept index when it is not the chosen one, telling the delegate.
    void resetChoose();

    const std::array<EquipItem*, kSlots>& getItems() const { return m_items; }
    EquipItem* getCurrent() const { return m_current; }
    int getIndex() const { return m_index; }
    eng::Node* getSelFrame() const { return m_selFrame; }

    EquipItemListDelegate* m_delegate = nullptr; // not owned

private:
    void choose(EquipItem* item);

    std::array<Equip*, kSlots> m_pieces = {};
    std::array<EquipItem*, kSlots> m_items = {}; // children
    eng::Node* m_selFrame = nullptr;             // a child or a cell's child
    EquipItem* m_current = nullptr;
    int m_index = 0;
};

} // namespace Korvane
