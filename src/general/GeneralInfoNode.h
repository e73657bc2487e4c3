// Page 0 of the generals window: the chosen general's card, profession, soldiers, attributes, skill
// points and experience, its talents, and the buttons that dismiss it (command 30), open heritage and
// open the detail panel (command 322 through the general detail model). Leaves the request channel
// and the detail model when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/TaletListDelegate.h"
#include "model/PostGeneralDataDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralModel;
class GeneralNodelItem;
class TalentListNode;

class GeneralInfoNode : public eng::Node,
                        public TaletListDelegate,
                        public KvButtonDelegate,
                        public KvHttpPost1Delegate,
                        public PostGeneralDataDelegate {
public:
    enum Value { Profession = 0, Soldiers, Property, SkillPoint, Experience, ValueCount };

    GeneralInfoNode() = default;
    ~GeneralInfoNode() override;
    bool init() override;
    void setRes(GeneralModel* general);
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onTalentListSel(TalentItem* item) override;
    void PostGeneralData(bool loaded) override;

    KvButton* getFireButton() const { return m_fire; }
    KvButton* getHeritageButton() const { return m_heritage; }
    KvButton* getDetailButton() const { return m_detail; }
    eng::LabelTTF* getValue(Value v) const { return m_values[v]; }
    eng::LabelTTF* getTalentName() const { return m_talentName; }
    eng::LabelTTF* getTalentIntro() const { return m_talentIntro; }
    TalentListNode* getTalents() const { return m_talents; }
    GeneralNodelItem* getCard() const { return m_card; }
    GeneralModel* getGeneral() const { return m_general; }

private:
    KvButton* m_fire = nullptr;                                                          // child
    KvButton* m_heritage = nullptr;                                                      // child
    KvButton* m_detail = nullptr;                                                        // child
    eng::LabelTTF* m_values[ValueCount] = {nullptr, nullptr, nullptr, nullptr, nullptr}; // children
    eng::LabelTTF* m_talentName = nullptr;                                               // child
    eng::LabelTTF* m_talentIntro = nullptr;                                              // child
    GeneralNodelItem* m_card = nullptr;  // child, replaced by every setRes
    TalentListNode* m_talents = nullptr; // child
    GeneralModel* m_general = nullptr;   // not owned
};

} // namespace Korvane
