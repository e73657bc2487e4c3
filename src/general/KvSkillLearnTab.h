// The page of the skill learning dialog: three type buttons, a strip of the type's skills within the
// officer rank, the chosen skill's sheet and its learn or upgrade costs from the skill level table;
// learning and levelling go through the skill model (commands 156 and 157). Main thread only.
#pragma once

#include "general/SkillUpInfo.h"
#include "general/TypeButtonColumn.h"
#include "model/SkillModelListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvClipLayer;
class KvSkillLearnItem;
class KvSprite;
struct SkillModel;

class KvSkillLearnTab : public eng::Node,
                        public KvButtonDelegate,
                        public KvScrollLayerDelegate,
                        public SkillModelListDelegate {
public:
    static KvSkillLearnTab* create(SkillModel* skill);
    ~KvSkillLearnTab() override;
    using eng::Node::init;
    bool init(SkillModel* skill);
    void show(int type, SkillModel* skill);
    void changeItem();
    // The cached or newly read row; null when the table has none.
    const SkillUpInfo* getSkillUp(unsigned char skillId, unsigned char level);
    void onButtonClick(KvButton* button) override;
    void onXScroll(KvXScrollLayer* layer, float x) override;
    void onSkillGetDataBack() override;
    void onlearnSkillBack() override;
    void onupSkillLvBack() override;
    void ongetSkillPointBack() override;

    const std::vector<KvSkillLearnItem*>& getItems() const { return m_items; }
    KvSkillLearnItem* getSelected() const { return m_selected; }
    KvButton* getTypeButton(int k) const { return m_types.button(k); }
    KvButton* getLearnButton() const { return m_learn; }
    eng::Node* getArrow() const { return m_arrow; }
    KvXScrollLayer* getStrip() const { return m_strip; }
    eng::LabelTTF* getName() const { return m_name; }
    eng::LabelTTF* getLevel() const { return m_level; }
    eng::LabelTTF* getNeedPrestige() const { return m_needPrestige; }
    eng::LabelTTF* getPointCost() const { return m_pointCost; }
    eng::LabelTTF* getOwnedPoints() const { return m_ownedPoints; }
    eng::LabelTTF* getCoinCost() const { return m_coinCost; }
    eng::LabelTTF* getTopTip() const { return m_topTip; }
    eng::LabelTTF* getCaption(int i) const { return i >= 0 && i < 3 ? m_captions[i] : nullptr; }

private:
    void select(KvSkillLearnItem* item);

    eng::Node* m_column = nullptr;
    TypeButtonColumn m_types;
    KvClipLayer* m_clip = nullptr;
    KvXScrollLayer* m_strip = nullptr;
    std::vector<KvSkillLearnItem*> m_items; // descendants
    KvSkillLearnItem* m_selected = nullptr;
    eng::Node* m_frame = nullptr; // child of the tab or of the selected item
    eng::Node* m_arrow = nullptr;
    eng::Node* m_picture = nullptr;
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_level = nullptr;
    eng::LabelTTF* m_anger = nullptr;
    eng::LabelTTF* m_role = nullptr;
    eng::LabelTTF* m_points = nullptr;
    eng::LabelTTF* m_intro = nullptr;
    eng::LabelTTF* m_captions[3] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_needPrestige = nullptr;
    eng::LabelTTF* m_pointCost = nullptr;
    eng::LabelTTF* m_ownedPoints = nullptr;
    eng::LabelTTF* m_coinCost = nullptr;
    KvButton* m_learn = nullptr;
    eng::LabelTTF* m_topTip = nullptr;
    eng::LabelTTF* m_prestige = nullptr;
    SkillModel* m_skill = nullptr; // not owned, may be null
    // The skill the pending learn or upgrade is for, whichever item is selected when it is answered.
    SkillModel* m_pending = nullptr; // not owned
    std::vector<SkillUpInfo> m_skillUps;
};

} // namespace Korvane
