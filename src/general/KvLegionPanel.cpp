/*
 * Builds the tab bar and the first page, then routes tab clicks to pages made on demand. init ends
 * by sending the wanted tab through onButtonClick, so opening on a tab and clicking it share one
 * path: swap the tab images, hide the pages, let goTab make or show the chosen one. m_tab, the tab
 * images and the visible page must change together. The tutorial in Errand is given the buttons
 * during init and is moved on by clicks on some of them.
 */
#include "general/KvLegionPanel.h"

#include "engine/Director.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvArmsTab.h"
#include "general/KvLegionTab.h"
#include "general/KvSoulTab.h"
#include "general/KvTrainTab.h"
#include "model/Errand.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include <algorithm>

namespace Korvane {

namespace {

constexpr int kGuideDialog = 27;
// Indexed by Tab, so the order must follow the enum; the buttons in m_tabs and the pages in
// m_pages use the same index.
const char* const kTabTitles[KvLegionPanel::kTabs] = {"legion_2", "legion_3", "legion_4", "legion_5"};

void showTabImages(KvButton* tab, bool chosen) {
    const int state = chosen ? KvButtonStatePressed : KvButtonStateNormal;
    tab->m_heldState = state;
    tab->showDisplayFrameByState(state);
}

} // namespace

KvLegionPanel::~KvLegionPanel() {
    KvRCManager::releaseResources(this, false);
}

bool KvLegionPanel::init(int tab) {
    const float w = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init("", eng::Size(w, 288))) return false;
    KvRCManager::cacheResource(this, "legion.png", "legion.plist", nullptr);
    eng::Node* content = getContent();
    GeneralUi::box(content, "com_box.png", eng::Size(w - 4, 245), eng::Point(0, 1), eng::Point(2, 245));
    // Stretched to w - 20: in a 480 wide window w is 468 and the line becomes 448. The lower bound
    // of 1 keeps an image without width from causing a division by zero.
    if (eng::Node* line = GeneralUi::sprite(content, "com_op_line.png", eng::Point(0.5f, 0.5f),
                                            eng::Point(content->getContentSize().width / 2, 245), 3))
        line->setScaleX((w - 20) / std::max(line->getContentSize().width, 1.0f));

    for (int i = 0; i < kTabs; ++i) {
        KvButton* button = KvButton::buttonWithTitleImages(
            KvTextManage::instance()->getLinked("txt_war", kTabTitles[i]), "com_tab_normal.png",
            "com_tab_choose.png", "com_tab_disable.png", "com_click.wav");
        if (!button) return false;
        button->setAnchorPoint(eng::Point(0, 0));
        button->setPosition(eng::Point(5 + 70.0f * i, 245));
        button->m_delegate = this;
        // The first tab is drawn as chosen to agree with m_tab, which starts at Legions; a later
        // click turns off the images of the tab m_tab names.
        showTabImages(button, i == 0);
        content->addChild(button, 2);
        m_tabs.push_back(button);
    }
    m_tab = Legions;

    Errand* errand = Errand::instance();
    errand->checkGuideButton(105001, m_tabs[Souls]);
    errand->checkGuideButton(112003, m_tabs[Science]);
    if (errand->isLegionGuide()) {
        errand->registerGuideData(205058, kGuideDialog, m_tabs[Science]);
        errand->registerGuideData(205057, kGuideDialog, m_tabs[Arms]);
        errand->registerGuideData(205018, kGuideDialog, m_closeButton);
    }

    // The legions page is made here and not by goTab, because makePage has no case for it and
    // m_legionTab needs its exact type.
    m_legionTab = KvLegionTab::create();
    if (!m_legionTab) return false;
    m_legionTab->setPosition(eng::Point(0, 0));
    content->addChild(m_legionTab, 1);
    m_pages[Legions] = m_legionTab;

    // For Legions the tab equals m_tab, so nothing is switched and the page just made stays
    // visible. For Arms the legions page is hidden and the arms page made, which during the legion
    // tutorial also finishes a step.
    onButtonClick(m_tabs[static_cast<std::size_t>(tab >= Legions && tab < kTabs ? tab : Legions)]);
    return true;
}

eng::Node* KvLegionPanel::getPageNode(int tab) const {
    return tab >= 0 && tab < kTabs ? m_pages[tab] : nullptr;
}

eng::Node* KvLegionPanel::makePage(int tab) {
    switch (tab) {
    case Arms:
        return KvArmsTab::create();
    case Science:
        return KvTrainTab::create();
    case Souls:
        return KvSoulTab::create(this);
    default:
        return nullptr;
    }
}

// Hides nothing itself: onButtonClick has hidden the other pages before. When a page can't be made
// its entry stays null, so the next switch to that tab tries again.
void KvLegionPanel::goTab() {
    if (!m_pages[m_tab]) {
        m_pages[m_tab] = makePage(m_tab);
        if (m_pages[m_tab]) {
            m_pages[m_tab]->setPosition(eng::Point(0, 0));
            getContent()->addChild(m_pages[m_tab], 1);
        }
    }
    if (m_pages[m_tab]) m_pages[m_tab]->setVisible(true);
}

void KvLegionPanel::onButtonClick(KvButton* button) {
    Errand* errand = Errand::instance();
    auto found = std::find(m_tabs.begin(), m_tabs.end(), button);
    if (found != m_tabs.end()) {
        const int tab = static_cast<int>(found - m_tabs.begin());
        if (tab != m_tab) {
            showTabImages(m_tabs[static_cast<std::size_t>(m_tab)], false);
            m_tab = tab;
            showTabImages(button, true);
            for (eng::Node* page : m_pages)
                if (page) page->setVisible(false);
            goTab();
            // Only a real switch to Arms or Science counts as a tutorial step; clicking the tab
            // already open, or going to Legions or Souls, does not.
            if (errand->isLegionGuide() && (tab == Arms || tab == Science)) errand->guideStepFinish();
        }
    } else if (button == m_closeButton && errand->isLegionGuide()) {
        errand->guideStepFinish();
    }
    KvPanelV2::onButtonClick(button);
}

// The legions page is told through its flag that the dialog is now on screen, after the base class
// has done its own part.
void KvLegionPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    if (m_legionTab) m_legionTab->m_dialogShown = true;
}

void KvLegionPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
