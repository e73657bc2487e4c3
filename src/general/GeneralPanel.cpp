/*
 * Keeps a roster list, a row of tabs and one page node in step. showPage removes the old page,
 * builds the new one and then chooses roster row m_row again; onGeneralListSel records the chosen
 * general and row and passes the general to the page that is present. Updates from the generals
 * model come in through onGeneralSel, which redraws the roster and repeats the choice. The page
 * pointers double as the record of what is shown, so they must be null whenever their page is
 * gone.
 */
#include "general/GeneralPanel.h"

#include "engine/Director.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralBuyNode.h"
#include "general/GeneralEquipNode.h"
#include "general/GeneralInfoNode.h"
#include "general/GeneralItem.h"
#include "general/GeneralListNode.h"
#include "general/GeneralRecruitNode.h"
#include "general/GeneralSoulNode.h"
#include "general/GeneralTrainNode.h"
#include "general/GeneralUi.h"
#include "model/Errand.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// Both tables are indexed by the Page values, so a new or moved tab needs the same change in the
// enum, in kPages and in each table.
const char* const kTabTitles[GeneralPanel::kPages] = {"general_103", "general_104", "general_105",
                                                      "general_106", "general_107", "general_108"};
// The feature that unlocks each tab; 0 for a tab that is always there.
const unsigned kTabFeatures[GeneralPanel::kPages] = {0, 0, 113003, 113019, 113004, 113005};
constexpr int kGuideSub = 12;

} // namespace

GeneralPanel::GeneralPanel() {
    KvRCManager::cacheResource(this, "general_ui.pvr.ccz", "general_ui.plist", nullptr);
}

GeneralPanel::~GeneralPanel() {
    // m_model is still null when init failed in the base class or was never called.
    if (m_model) m_model->destroy(this);
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy(GeneralUi::kTable);
}

// The order matters: the roster and all six tabs must exist before showPage, which uses them, and
// m_row must be set before it too, because showPage ends by choosing that row.
bool GeneralPanel::init(int page, int row) {
    const float w = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init("", eng::Size(w, 288))) return false;
    m_model = GeneralListModel::instance();
    eng::Node* content = getContent();
    m_outer = GeneralUi::box(content, "com_box.png", eng::Size(w - 18, 243), eng::Point(0.5f, 0),
                             eng::Point(w / 2, 10));
    m_inner = GeneralUi::box(content, "com_box.png", eng::Size(w - 81, 236.4f), eng::Point(0, 0),
                             eng::Point(68, 12));
    // The line image is stretched to w - 20 whatever its own width; the lower bound of 1 keeps a
    // zero-width image from causing a division by zero.
    if (eng::Node* line =
            GeneralUi::sprite(content, "com_op_line.png", eng::Point(0.5f, 0.5f), eng::Point(w / 2, 254), 2))
        line->setScaleX((w - 20) / std::max(line->getContentSize().width, 1.0f));

    // Registered before the request, so that this panel is already listening when the generals
    // arrive.
    m_model->listeners.push_back(this);
    if (!m_model->isLoaded()) m_model->getGenerals();

    m_roster = GeneralListNode::create();
    if (!m_roster) return false;
    m_roster->setAnchorPoint(eng::Point(0, 1));
    m_roster->setPosition(eng::Point(14, 238));
    m_roster->m_delegate = this;
    m_roster->setVisiblecanGenrals(false);
    content->addChild(m_roster, 10);
    m_roster->show();

    for (int i = 0; i < kPages; ++i) {
        KvButton* tab =
            KvButton::buttonWithTitleImages(GeneralUi::text(kTabTitles[i]), "com_tab_normal.png",
                                            "com_tab_choose.png", "com_tab_disable.png", "com_click.wav");
        if (!tab) return false;
        tab->setAnchorPoint(eng::Point(0, 0));
        tab->setPosition(eng::Point(12 + 65.3f * i, 254));
        tab->m_delegate = this;
        // m_heldState is set along with the displayed frame here and in showPage, so the tab of
        // the open page keeps its pressed look.
        tab->m_heldState = KvButtonStateNormal;
        tab->showDisplayFrameByState(KvButtonStateNormal);
        content->addChild(tab, 10);
        m_tabs.push_back(tab);
    }
    // m_page must be a valid tab index before showPage runs, since showPage first resets the tab
    // it names. On this first call that is the same tab it then presses.
    m_page = page >= Roster && page <= Souls ? page : Roster;
    // The row is held in one byte, so it is limited first: -1 becomes 0 and 300 becomes 255
    // instead of wrapping to 44.
    m_row = static_cast<unsigned char>(std::max(0, std::min(row, 255)));
    showPage(m_page);

    Errand* errand = Errand::instance();
    // Starts at 2 because the first two tabs have no unlocking feature.
    for (int i = 2; i < kPages; ++i)
        errand->checkGuideButton(kTabFeatures[i], m_tabs[static_cast<std::size_t>(i)]);
    if (errand->isGeneralGuide()) {
        errand->registerGuideData(113003, kGuideSub, m_tabs[2]);
        errand->registerGuideData(113019, kGuideSub, m_tabs[3]);
        errand->registerGuideData(205018, kGuideSub, m_closeButton);
    }
    return true;
}

// Rebuilds the page even when it is already open; onButtonClick avoids that by comparing with
// m_page first. An invalid page number changes nothing.
void GeneralPanel::showPage(int page) {
    if (page < Roster || page > Souls) return;
    KvButton* previous = m_tabs[static_cast<std::size_t>(m_page)];
    previous->m_heldState = KvButtonStateNormal;
    previous->showDisplayFrameByState(KvButtonStateNormal);
    KvButton* tab = m_tabs[static_cast<std::size_t>(page)];
    tab->m_heldState = KvButtonStatePressed;
    tab->showDisplayFrameByState(KvButtonStatePressed);
    m_page = page;

    // Everything a page may hide is made visible again first, so each case below only names what
    // it does without. Going from Recruit to Train, for example, brings back the outer frame but
    // leaves the roster and the inner frame hidden.
    m_roster->setVisible(true);
    if (m_inner) m_inner->setVisible(true);
    if (m_outer) m_outer->setVisible(true);
    m_roster->setVisiblecanGenrals(false);
    m_roster->show();

    // All pages are removed, not just the previous one; removePage ignores an empty slot. This
    // also guarantees that the slots are empty when addPage fills one.
    hideGeneralInfo();
    hideGeneralEquip();
    hideGeneralRecruit();
    hideGeneralBuy();
    hideGeneralTrain();
    hideGeneralSoul();
    switch (page) {
    case Roster:
        showGeneralInfo();
        break;
    case Equipment:
        showGeneralEquip();
        break;
    case Recruit:
        m_roster->setVisible(false);
        if (m_inner) m_inner->setVisible(false);
        if (m_outer) m_outer->setVisible(false);
        showGeneralRecruit();
        break;
    case Buy:
        showGeneralBuy();
        break;
    case Train:
        m_roster->setVisible(false);
        if (m_inner) m_inner->setVisible(false);
        showGeneralTrain();
        break;
    case Souls:
        showGeneralSoul();
        break;
    }
    // Must follow the switch: the choice reaches a page through onGeneralListSel, which needs the
    // new page already in its slot.
    m_roster->setChoose(m_row);
}

// Autorelease right after construction means a failed init needs no cleanup here. On success the
// content node's reference keeps the page alive. The slot is written only after init succeeded, so
// a failure leaves it null. It must be empty on entry, because an older pointer would be
// overwritten while its node stayed in the tree.
template <typename PageNode> PageNode* GeneralPanel::addPage(PageNode*& slot) {
    auto* node = new PageNode();
    node->autorelease();
    if (!node->init()) return nullptr;
    slot = node;
    getContent()->addChild(node, 5);
    return node;
}

// The slot is cleared at once because removal may destroy the node, and the other methods test the
// slot before using it.
template <typename PageNode> void GeneralPanel::removePage(PageNode*& slot) {
    if (!slot) return;
    slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

void GeneralPanel::showGeneralInfo() {
    if (!m_info) addPage(m_info);
}
void GeneralPanel::hideGeneralInfo() {
    removePage(m_info);
}
void GeneralPanel::showGeneralEquip() {
    addPage(m_equip);
}
void GeneralPanel::hideGeneralEquip() {
    removePage(m_equip);
}
void GeneralPanel::showGeneralRecruit() {
    addPage(m_recruit);
}
void GeneralPanel::hideGeneralRecruit() {
    removePage(m_recruit);
}
void GeneralPanel::showGeneralBuy() {
    addPage(m_buy);
}
void GeneralPanel::hideGeneralBuy() {
    removePage(m_buy);
}
void GeneralPanel::showGeneralTrain() {
    addPage(m_train);
}
void GeneralPanel::hideGeneralTrain() {
    removePage(m_train);
}
void GeneralPanel::showGeneralSoul() {
    addPage(m_soul);
}
void GeneralPanel::hideGeneralSoul() {
    removePage(m_soul);
}

void GeneralPanel::onButtonClick(KvButton* button) {
    Errand* errand = Errand::instance();
    for (int i = 0; i < kPages; ++i) {
        // Pressing the open tab only ends the search. Tab presses, like all others, still go on to
        // the base class below.
        if (m_tabs[static_cast<std::size_t>(i)] != button) continue;
        if (i != m_page) {
            showPage(i);
            if (i == Buy && errand->isGeneralGuide()) errand->guideStepFinish();
        }
        break;
    }
    if (button && button == m_closeButton && errand->isGeneralGuide()) errand->guideStepFinish();
    KvPanelV2::onButtonClick(button);
}

void GeneralPanel::onGeneralListSel(GeneralItem* item) {
    if (!item) return;
    m_chosen = item->m_general;
    m_row = static_cast<unsigned char>(std::max(0, std::min(item->m_row, 255)));
    // At most one page exists, so the first filled slot is the right one. The recruit and train
    // pages are not told; for them only m_chosen and m_row change, and the row is applied again on
    // the next tab switch.
    if (m_info)
        m_info->setRes(m_chosen);
    else if (m_equip)
        m_equip->setRes(m_chosen, true);
    else if (m_buy)
        m_buy->setRes(m_chosen);
    else if (m_soul)
        m_soul->setRes(m_chosen, true);
}

void GeneralPanel::onGeneralSel(unsigned char code) {
    if (code != 136) return;
    m_roster->show();
    if (m_roster->getItems().empty()) {
        // Nobody is left to show: the page lets go of the general it had.
        m_chosen = nullptr;
        if (m_info) m_info->setRes(nullptr);
        if (m_buy) m_buy->setRes(nullptr);
        if (m_equip) m_equip->setRes(nullptr, true);
        if (m_soul) m_soul->setRes(nullptr, true);
        return;
    }
    // The redraw may have put another general in this row, so choosing it again refreshes m_chosen
    // and the page.
    m_roster->setChoose(m_row);
}

void GeneralPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    Errand::instance()->guideStepFinish();
}

void GeneralPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

void GeneralPanel::appectHandler() {
    const std::vector<GeneralModel*> roster = m_model->getGeneralList();
    const VillageLvInfo village = UserData::instance()->getVillageLvInfo(UserData::instance()->getLv(), -1);
    // The roster must be below the village's limit: with a limit of 5, a fifth general is accepted
    // and a sixth is not.
    if (!m_chosen || static_cast<int>(roster.size()) >= village.max_g_num) return;
    m_model->addGeneralModel(m_chosen);
    m_roster->show();
    m_roster->setChoose(0);
}

void GeneralPanel::rejectHandler() {
    // At least one general has to remain, so a roster of one is left alone.
    if (!m_chosen || m_model->getGeneralList().size() < 2) return;
    const GeneralModel& g = *m_chosen;
    // One filled equipment slot of the six is enough to refuse.
    if (g.arm || g.armor || g.helmet || g.treasure || g.shield || g.mounts) return;
    m_model->delGeneralModel(g.g_id);
    m_roster->show();
    m_roster->setChoose(0);
}

} // namespace Korvane
