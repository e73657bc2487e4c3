// Tab 0 of the forging window: raises a piece's enhancement level by one for coin (command 16), up to
// the cap of the player's officer rank and the sheet's top level. It redraws from the piece the window
// hands it and from coin changes (136). Keeps the piece by id. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/PackListDelegate.h"
#include "model/ResourceListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class Equip;
class KvButton;

class EnhancedNode : public eng::Node,
                     public KvButtonDelegate,
                     public ResourceListDelegate,
                     public KvHttpPost1Delegate,
                     public PackListDelegate {
public:
    static constexpr int kGuideId = 111009;

    static EnhancedNode* create();
    ~EnhancedNode() override;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onResourceListSel(unsigned char code) override;
    void onPackSel(unsigned char code) override;
    void onHttpPostBack(PostInfo* info) override;

    void setRes(Equip* piece);
    void onEquipAttrChange();
    void onConfirm();

    Equip* getPiece() const;
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getName() const { return m_name; }
    eng::LabelTTF* getCurrent() const { return m_current; }
    eng::LabelTTF* getNext() const { return m_next; }
    eng::LabelTTF* getCost() const { return m_cost; }
    eng::LabelTTF* getHint() const { return m_hint; }
    eng::Node* getPicture() const { return m_picture; }

private:
    int m_pieceId = 0;
    eng::Node* m_picture = nullptr;     // child, or null
    eng::LabelTTF* m_name = nullptr;    // child
    eng::LabelTTF* m_current = nullptr; // child
    eng::LabelTTF* m_next = nullptr;    // child
    eng::LabelTTF* m_cost = nullptr;    // child
    eng::LabelTTF* m_hint = nullptr;    // child
    KvButton* m_button = nullptr;       // child
};

} // namespace Korvane
