// The heritage window: the giving general (left) passes its level and bought attributes to the
// receiving one (right), paid in coin or, from the VIP level "gold_heritage_vip_lv", in gold after a
// confirmation. Command 29 carries it out and the window closes. Leaves the request channel when
// destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/GeneralHeritageInfoDelegate.h"
#include "ui/KvCheckBoxDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class BatchCheckItem;
class GeneralHeritageInfoNode;
class UserData;

class GeneralHeritagePanel : public KvPanelV2,
                             public GeneralHeritageInfoDelegate,
                             public KvCheckBoxDelegate,
                             public KvHttpPost1Delegate,
                             public KvDialogDelegate {
public:
    static constexpr int kGoldConfirmTag = 1;

    GeneralHeritagePanel() = default;
    ~GeneralHeritagePanel() override;
    using KvPanelV2::init;
    // 0 opens without a giver.
    bool init(int generalId);
    void renderGold();
    void resetHeritage();
    void heritageHandler();
    void doHeritage();
    void onButtonClick(KvButton* button) override;
    void onCheckChange(KvCheckBox* checkBox) override;
    void onGeneralHeritageInfoSel() override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;
    void heritageUpdate() {}

    // The price the label shows, 0 when it shows none.
    int getPrice() const { return m_price; }
    bool isGoldTicked() const;
    GeneralHeritageInfoNode* getGiver() const { return m_giver; }
    GeneralHeritageInfoNode* getReceiver() const { return m_receiver; }
    KvButton* getHeritageButton() const { return m_heritage; }
    KvButton* getBackButton() const { return m_back; }
    eng::Node* getGoldRow() const { return m_goldRow; }
    BatchCheckItem* getGoldCheck() const { return m_goldCheck; }
    eng::LabelTTF* getPriceLabel() const { return m_priceLabel; }
    int getConsumpType() const { return m_type; }

private:
    bool goldAllowed() const;

    GeneralHeritageInfoNode* m_giver = nullptr;    // descendant
    GeneralHeritageInfoNode* m_receiver = nullptr; // descendant
    KvButton* m_heritage = nullptr;                // descendant
    KvButton* m_back = nullptr;                    // descendant
    eng::Node* m_goldRow = nullptr;                // descendant
    BatchCheckItem* m_goldCheck = nullptr;         // descendant
    eng::LabelTTF* m_priceLabel = nullptr;         // descendant
    UserData* m_user = nullptr;
    int m_type = 1;
    int m_generalId = 0;
    int m_price = 0;
};

} // namespace Korvane
