// The soldier arms page of the barracks: three type buttons and a strip of the chosen type's kinds,
// lowest prestige need first; a kind not owned can be unlocked once the prestige allows (command 154),
// and a card's picture opens the kind's sheet. Lives inside the barracks dialog; main thread only.
#pragma once

#include "general/TypeButtonColumn.h"
#include "model/SoldierModelListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvArmsNode;
class KvClipLayer;
class KvSoldierTip;
class KvXScrollLayer;

class KvArmsTab : public eng::Node, public KvButtonDelegate, public SoldierModelListDelegate {
public:
    static KvArmsTab* create();
    ~KvArmsTab() override;
    bool init() override;
    void show(int type);
    void onButtonClick(KvButton* button) override;
    void doAddSoldierBack() override;
    // The soldier data arrived: the chosen type is drawn again with the owned kinds.
    void onSoldierpGetDataBack() override;

    int getType() const { return m_type; }
    const std::vector<KvArmsNode*>& getCards() const { return m_cards; }
    KvButton* getTypeButton(int k) const { return m_types.button(k); }
    eng::Node* getSelection() const { return m_types.selection(); }
    KvSoldierTip* getTip() const { return m_tip; }
    eng::LabelTTF* getPrestige() const { return m_prestige; }
    KvXScrollLayer* getStrip() const { return m_strip; }

private:
    TypeButtonColumn m_types;
    KvClipLayer* m_clip = nullptr;
    KvXScrollLayer* m_strip = nullptr;
    std::vector<KvArmsNode*> m_cards; // descendants
    // The kind of the pending unlock: a card rebuilt meanwhile is found again by it.
    int m_pendingKind = 0;
    eng::LabelTTF* m_prestige = nullptr;
    KvSoldierTip* m_tip = nullptr; // retained
    int m_type = 1;
};

} // namespace Korvane
