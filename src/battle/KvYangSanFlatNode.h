// One row of the team page: the member's name, the leader's mark and, for a leader looking at it,
// the buttons that move the member up or down or remove him.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvSprite;
class KvYangSanFlatNodeDelegate;
class CropModel;

class KvYangSanFlatNode : public eng::Node, public KvButtonDelegate {
public:
    // Autoreleased; null when the row cannot be built.
    static KvYangSanFlatNode* create(int row, const eng::Size& size);
    using eng::Node::init;
    bool init(int row, const eng::Size& size);
    // Shows the slot; the buttons follow the player's own leader flag.
    void setRes(const CropModel* slot, bool playerLeads);
    // Moves the shared selection image into this row.
    void setSel(eng::Node* selection);
    void onButtonClick(KvButton* button) override;

    const CropModel* getRes() const { return m_res; }
    KvButton* getUpButton() const { return m_up; }
    KvButton* getDownButton() const { return m_down; }
    KvButton* getCloseButton() const { return m_close; }
    KvButton* getSelectButton() const { return m_select; }
    KvSprite* getCaptain() const { return m_captain; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    // The portrait cell of the generals folder; null when it is not installed.
    eng::Node* getGeneralCell() const { return m_generalCell; }

    KvYangSanFlatNodeDelegate* m_delegate = nullptr; // not owned

private:
    KvYangSanFlatNode() = default;

    KvButton* m_select = nullptr;       // child
    KvButton* m_up = nullptr;           // child
    KvButton* m_down = nullptr;         // child
    KvButton* m_close = nullptr;        // child
    KvSprite* m_army = nullptr;         // child
    KvSprite* m_captain = nullptr;      // child
    eng::LabelTTF* m_name = nullptr;    // child
    eng::Node* m_generalCell = nullptr; // child, may be null
    const CropModel* m_res = nullptr;   // the model's slot
    int m_row = 0;
};

} // namespace Korvane
