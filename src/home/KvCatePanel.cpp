// The building catalogue: tabs, the grid, the selected kind's details and the tutorial's hooks.
#include "home/KvCatePanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "home/KvCateItem.h"
#include "home/KvCateList.h"
#include "home/KvCatePanelDelegate.h"
#include "home/KvHomePanelParts.h"
#include "model/Errand.h"
#include "model/KvBuildAttriRes.h"
#include "model/KvBuildRes.h"
#include "model/KvHomeInfo.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

constexpr const char* kTag = "KvCatePanel";

// The build_list id named by the next tutorial step, or 0.
int guideKind() {
    // The first button with a nonzero buildId wins, and later ones in the same step are not looked
    // at.
    const stepData next = Errand::instance()->getGuideNextStepData();
    for (const btnData& b : next.btns)
        if (b.buildId != 0) return b.buildId;
    return 0;
}

// Translates the tutorial's kind into the id under which its grid cell is registered with Errand,
// so kind 4007 registers as 205066. For a kind not listed here the 0 tells onCateListSel to
// register nothing.
int guideTarget(int buildListId) {
    switch (buildListId) {
    case 4007:
        return 205066;
    case 8001:
        return 205014;
    case 88101:
        return 101002;
    case 1001:
        return 205012;
    case 3004:
        return 205065;
    default:
        return 0;
    }
}

std::string needLevelText(int level) {
    return std::string(commonText("create_need_lv")) + HomePanel::fillNumber(commonText("num_level"), level);
}

} // namespace

KvCatePanel* KvCatePanel::create(int tab, KvCatePanelDelegate* delegate) {
    auto* panel = new KvCatePanel();
    panel->m_delegate = delegate;
    return eng::finishCreate(panel, panel->init(tab));
}

KvCatePanel::~KvCatePanel() {
    KvRCManager::releaseResources(this, false);
}

// Builds the boxes, tabs and grid, then lets getGuideItem move to the requested tab or kind. The
// tutorial buttons are registered at the end, when the widgets they point to exist.
bool KvCatePanel::init(int tab) {
    const float W = eng::Director::instance()->getWinSize().width;
    if (!KvPanelV2::init("", eng::Size(W - 12, 288))) return false;
    // Box 0 is the wide details side and box 1 the grid side. With W = 480 the first spans x 5 to
    // 285 and the second 290 to 464, both hanging down from y = 250.
    for (int i = 0; i < 2; ++i) {
        eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", i == 0 ? eng::Size(W - 200, 245)
                                                                              : eng::Size(174, 245));
        box->ignoreAnchorPointForPosition(false);
        box->setAnchorPoint(eng::Point(0, 1));
        box->setPosition(i == 0 ? 5 : W - 190, 250);
        m_content->addChild(box);
    }
    const char* titles[kTabs] = {"Livelihood", "Resource", "Processing", "Beautify"};
    for (int i = 0; i < kTabs; ++i) {
        m_tabs[i] = HomePanel::tab(titles[i], i, this, m_content);
        if (!m_tabs[i]) return false;
    }
    // Matches m_tab, which starts at 0, and the list, which opens on tab 0. showTab swaps the held
    // look just when the tab changes, so the first one has to be set here.
    HomePanel::holdTab(m_tabs[0], true);
    // onCateListSel is called during this create, while m_list is still null, so that handler must
    // not use m_list. m_guide is still 0 too, so this automatic selection does not move the
    // tutorial.
    m_list = KvCateList::create(this);
    if (!m_list) return false;
    m_list->setPosition(W - 190, 7.5f);
    m_content->addChild(m_list, 1);

    Errand* errand = Errand::instance();
    // During the tutorial the kind named by the next step replaces the caller's tab; if the step
    // names none, the caller's value stays. m_guide on the list lets the preselected cell be
    // pressed again.
    if (errand->isCateGuide()) {
        if (const int kind = guideKind()) tab = kind;
        m_list->m_guide = true;
    }
    getGuideItem(tab);
    errand->checkGuideButton(101008, m_tabs[2]);
    errand->checkGuideButton(101010, m_tabs[3]);
    // The button is made by the first selection, so it is missing if no kind has been selected by
    // now.
    if (m_createButton) errand->registerGuideData(205003, 21, m_createButton);
    eng::logInfo(kTag, "home city: catalogue opened on tab %d", m_tab);
    return true;
}

// Ignores a number outside the tabs. The list is rebuilt even for the current tab, and m_preselect
// is passed each time, so coming back to that kind's tab selects it again.
void KvCatePanel::showTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    if (tab != m_tab) {
        HomePanel::holdTab(m_tabs[m_tab], false);
        HomePanel::holdTab(m_tabs[tab], true);
        m_tab = tab;
    }
    m_list->showBuild(tab, m_preselect);
}

// Takes either a kind's id or a tab number. The id is tried as a catalogue kind first; if none
// matches, 1 to 3 open that tab, and anything else is logged and leaves the first tab showing.
void KvCatePanel::getGuideItem(int id) {
    if (id == 0) return; // the list stands on tab 0 already
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    int templateId = 0;
    KvBuildRes* kind = nullptr;
    if (buildingTemplateId(id, templateId))
        for (KvBuildRes* listed : home->getCatalogue())
            if (listed->id == templateId) kind = listed;
    if (!kind) {
        // A plain tab number from the home city's Goto.
        if (id > 0 && id < kTabs) {
            showTab(id);
            return;
        }
        eng::logWarning(kTag, "home city: no catalogue kind %d, the catalogue opens on its first tab", id);
        return;
    }
    m_preselect = kind;
    // Has to be set before the list is rebuilt below, because the rebuild selects the kind at once
    // and onCateListSel then expects state 1.
    if (Errand::instance()->isCateGuide()) m_guide = 1;
    const int tab = home->getBuildCateType(kind);
    // The kind belongs to none of the four tabs, so the current one is rebuilt; if it does not
    // list the kind, its first cell is selected instead.
    if (tab < 0 || tab >= kTabs) {
        m_list->showBuild(m_tab, m_preselect);
        return;
    }
    if (tab == m_tab)
        m_list->showBuild(tab, m_preselect);
    else
        showTab(tab);
}

void KvCatePanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    // The tutorial step that opened the catalogue counts as done when the panel has been shown,
    // not when it was built.
    if (Errand::instance()->isCateGuide()) Errand::instance()->guideStepFinish();
}

// Handles the create button and the tabs; anything else goes to the base panel. A press on the
// current tab does nothing, which keeps the player's selection.
void KvCatePanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_createButton) {
        if (!m_shown) return;
        // A player at level 9 choosing a kind with need_lv 10 gets the dialog, and the catalogue
        // stays open with its selection.
        if (UserData::instance()->getLv() < m_shown->need_lv) {
            KvDialog* dialog =
                KvDialog::dialogWithText(needLevelText(m_shown->need_lv).c_str(), commonText("Ok"), nullptr);
            if (dialog) dialog->show(kLevelDialogZ);
            return;
        }
        eng::logInfo(kTag, "home city: kind %d chosen to build", m_shown->id);
        // Holds the panel through the delegate call and its own removal, either of which could
        // otherwise drop the last reference while this method is still running.
        retain();
        if (m_delegate) m_delegate->onCatePanelCreat(m_shown);
        removeFromParentAndCleanup(true);
        release();
        return;
    }
    for (int i = 0; i < kTabs; ++i) {
        if (button != m_tabs[i]) continue;
        if (i != m_tab) showTab(i);
        return;
    }
    KvPanelV2::onButtonClick(button);
}

// Runs on each selection, whether by a tap or by the list being rebuilt, and refreshes the whole
// details side from the item's kind.
void KvCatePanel::onCateListSel(KvCateItem* item) {
    if (!item || !item->getRes()) return;
    Errand* errand = Errand::instance();
    if (errand->isCateGuide()) {
        // The tutorial needs two calls: the preselection moves 1 to 2 and registers the cell as
        // the next thing to press, and the press itself finishes the step and returns the state to
        // 0. State 0 passes through untouched.
        if (m_guide == 1) {
            m_guide = 2;
            if (const int target = guideTarget(guideKind()))
                errand->registerGuideData(target, 21, item->getButton());
        } else if (m_guide == 2) {
            errand->guideStepFinish();
            m_guide = 0;
        }
    }
    KvBuildRes* kind = item->getRes();
    m_shown = kind;
    const float W = eng::Director::instance()->getWinSize().width;
    // The button and the description are made together on the first selection; later selections
    // just change the description's text.
    if (!m_createButton) {
        m_createButton = KvButton::getCommonButtonV2(commonText("Create"), 5, "com_click.wav");
        if (m_createButton) {
            m_createButton->setAnchorPoint(eng::Point(0.5f, 0));
            m_createButton->setPosition((W - 190) / 2, 30);
            m_createButton->m_delegate = this;
            // Stays disabled until the details below are filled in; the last line of this method
            // enables it.
            m_createButton->setIsEnable(false);
            m_content->addChild(m_createButton, 2);
        }
        m_description = eng::LabelTTF::create(kind->intro, "Arial", 14, eng::Size(W - 300, 60),
                                              eng::TextHAlignment::Left);
        m_description->setColor(HomePanel::kTitleColor);
        m_description->setAnchorPoint(eng::Point(0, 1));
        m_description->setPosition(100, 240);
        m_content->addChild(m_description, 1);
    } else {
        m_description->setString(kind->intro);
    }
    // The old drawing goes first and m_drawing is overwritten at once, so it does not keep
    // pointing to the removed sprite, even when no picture is found.
    if (m_drawing) m_drawing->removeFromParentAndCleanup(true);
    m_drawing = HomePanel::picture(this, kind->pic3);
    if (m_drawing) {
        m_drawing->setAnchorPoint(eng::Point(0, 0));
        m_drawing->setPosition(10, 160);
        m_content->addChild(m_drawing, 1);
    }
    showRequirements(kind);
    if (m_createButton) m_createButton->setIsEnable(true);
}

// Replaces the requirements block with the figures of the kind's level-1 record. The build time
// and resources come from that record, the required level from the kind itself.
void KvCatePanel::showRequirements(KvBuildRes* kind) {
    if (m_requirements) m_requirements->removeFromParentAndCleanup(true);
    // Cleared before the early return below, so a kind without a record leaves null here and not
    // the removed node.
    m_requirements = nullptr;
    const KvBuildAttriRes* record =
        KvHomeInfo::getHomeInfo()->getBuildAttriRes(static_cast<int>(kind->id), 1);
    if (!record) {
        eng::logWarning(kTag, "home city: kind %d has no level-1 record, no requirements shown", kind->id);
        return;
    }
    m_requirements = eng::Node::create();
    m_requirements->setContentSize(eng::Size(300, 30));
    m_requirements->setPosition(10, 100);
    m_content->addChild(m_requirements, 1);
    // The y values are relative to the block, which sits at y = 100 in the content: 30 puts the
    // heading at 130, -20 the time at 80 and -35 the level at 65.
    auto line = [this](const std::string& text, float y) {
        eng::LabelTTF* l = HomePanel::label(text, 11, HomePanel::kTextColor, eng::Point(0, 0));
        l->setPosition(0, y);
        m_requirements->addChild(l);
    };
    line(commonText("create_need_res"), 30);
    line(HomePanel::pair(commonText("create_need_time"), HomePanel::clockText(record->need_time)), -20);
    line(needLevelText(kind->need_lv), -35);
    ResourceListModel* depot = ResourceListModel::instance();
    // Counts the entries shown, not the records read, so a resource the depot does not know leaves
    // no gap. The first three entries stand at x = 30, 110 and 190.
    int i = 0;
    for (const Build_Need_Res& need : record->need_res) {
        const ResourceModel* resource = depot->getResourceModel(need.id);
        if (!resource) continue;
        eng::Node* entry = HomePanel::resourceEntry(this, *resource, need.amount, eng::Color3B(255, 255, 0));
        entry->setPosition(30 + 80 * i, 0);
        m_requirements->addChild(entry, 0, 100 + i);
        ++i;
    }
}

} // namespace Korvane
