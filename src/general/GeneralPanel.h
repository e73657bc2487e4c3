// The generals window: six tabs along the top (info, equipment, recruiting, cultivation, training,
// souls), the roster down the left and the chosen tab's page beside it. Exactly one page exists at a
// time, built anew on every tab switch and fed the general of the current roster row; the row number,
// not the general, survives tab switches and roster updates. Leaves the generals model's listeners
// and its cached art when destroyed. Owned by its parent; main thread only.
#pragma once

#include "general/GeneralItemListDelegate.h"
#include "model/GeneralListDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class GeneralBuyNode;
class GeneralEquipNode;
class GeneralInfoNode;
class GeneralListModel;
class GeneralListNode;
class GeneralModel;
class GeneralRecruitNode;
class GeneralSoulNode;
class GeneralTrainNode;

class GeneralPanel : public KvPanelV2, public GeneralItemListDelegate, public GeneralListDelegate {
public:
    enum Page { Roster = 0, Equipment = 1, Recruit = 2, Buy = 3, Train = 4, Souls = 5 };
    static constexpr int kPages = 6;

    GeneralPanel();
    ~GeneralPanel() override;
    using KvPanelV2::init;
    // Opens on page (an unknown page opens the roster page) with roster row chosen.
    bool init(int page, int row);
    void showPage(int page);
    void onButtonClick(KvButton* button) override;
    void onGeneralListSel(GeneralItem* item) override;
    void onGeneralSel(unsigned char code) override;
    void afterShowCall() override;
    void onClose() override;

    void showGeneralInfo();
    void hideGeneralInfo();
    void showGeneralEquip();
    void hideGeneralEquip();
    void showGeneralRecruit();
    void hideGeneralRecruit();
    void showGeneralBuy();
    void hideGeneralBuy();
    void showGeneralTrain();
    void hideGeneralTrain();
    void showGeneralSoul();
    void hideGeneralSoul();
    // Not called by anything in the game: a candidate joins the roster, or a general without
    // equipment leaves it.
    void appectHandler();
    void rejectHandler();

    int getPage() const { return m_page; }
    int getRow() const { return m_row; }
    const std::vector<KvButton*>& getTabs() const { return m_tabs; }
    GeneralListNode* getRoster() const { return m_roster; }
    eng::Node* getOuterFrame() const { return m_outer; }
    eng::Node* getInnerFrame() const { return m_inner; }
    GeneralModel* getChosen() const { return m_chosen; }
    GeneralInfoNode* getInfoNode() const { return m_info; }
    GeneralEquipNode* getEquipNode() const { return m_equip; }
    GeneralRecruitNode* getRecruitNode() const { return m_recruit; }
    GeneralBuyNode* getBuyNode() const { return m_buy; }
    GeneralTrainNode* getTrainNode() const { return m_train; }
    GeneralSoulNode* getSoulNode() const { return m_soul; }

private:
    template <typename PageNode> PageNode* addPage(PageNode*& slot);
    template <typename PageNode> void removePage(PageNode*& slot);

    std::vector<KvButton*> m_tabs; // descendants, in page order
    int m_page = Roster;
    unsigned char m_row = 0;
    GeneralListNode* m_roster = nullptr;     // descendant
    GeneralInfoNode* m_info = nullptr;       // descendant, null while not shown
    GeneralEquipNode* m_equip = nullptr;     // descendant, null while not shown
    GeneralTrainNode* m_train = nullptr;     // descendant, null while not shown
    GeneralBuyNode* m_buy = nullptr;         // descendant, null while not shown
    GeneralSoulNode* m_soul = nullptr;       // descendant, null while not shown
    GeneralRecruitNode* m_recruit = nullptr; // descendant, null while not shown
    eng::Node* m_outer = nullptr;            // descendant
    eng::Node* m_inner = nullptr;            // descendant
    GeneralModel* m_chosen = nullptr;        // not owned
    GeneralListModel* m_model = nullptr;
};

} // namespace Korvane
