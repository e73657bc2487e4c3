// The unification history panel.
#include "world/HistroyPanel.h"

#include "frame/KvRCManager.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "world/HistroyAwardPage.h"
#include "world/HistroyItemPage.h"
#include "world/WorldArt.h"

namespace Korvane {

// Hosts the two history tabs and keeps at most one page alive for each. init opens the reward
// page; a tap on a tab removes the other page and builds the chosen one. The page pointers double
// as state: null means not shown, so the show and hide methods do nothing when called twice. The
// image resources are cached under this panel from construction to destruction.
HistroyPanel::HistroyPanel() {
    KvRCManager::cacheResource(this, "wars_histroy.pvr.ccz", "wars_histroy.plist", nullptr);
}

HistroyPanel::~HistroyPanel() {
    KvRCManager::releaseResources(this, false);
}

bool HistroyPanel::init() {
    const eng::Size size(470, 288);
    if (!KvPanelV2::init("", size)) return false;
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(452, 243))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(235, 10);
        content->addChild(box);
    }
    // The tab buttons go into m_tabs, which onButtonClick needs to recognise a tap; without them
    // the panel fails to build.
    if (!WorldArt::addTabs(content, size.width, "world_76", "world_77", this, m_tabs)) return false;
    showHistroyAwardPage();
    return true;
}

void HistroyPanel::onButtonClick(KvButton* button) {
    // Results other than 0 and 1 leave the pages alone.
    const int tab = WorldArt::switchTab(m_tabs, button, m_selectedTab);
    if (tab == 0) {
        hideHistroyItemPage();
        showHistroyAwardPage();
    } else if (tab == 1) {
        hideHistroyAwardPage();
        showHistroyItemPage();
    }
    // The base class gets each button as well, tab or not, after the pages have changed.
    KvPanelV2::onButtonClick(button);
}

void HistroyPanel::showHistroyAwardPage() {
    if (m_awardPage) return;
    m_awardPage = HistroyAwardPage::create();
    if (!m_awardPage) return;
    // 235 is half the panel's width of 470, so a page 452 wide starts at x = 9, level with the box
    // behind it.
    m_awardPage->setPosition(235 - m_awardPage->getContentSize().width / 2, 10);
    getContent()->addChild(m_awardPage, 3);
}

void HistroyPanel::hideHistroyAwardPage() {
    if (!m_awardPage) return;
    m_awardPage->removeFromParentAndCleanup(true);
    // The parent held the page; the pointer must be nulled or the next show would return early and
    // leave the tab blank.
    m_awardPage = nullptr;
}

void HistroyPanel::showHistroyItemPage() {
    if (m_itemPage) return;
    m_itemPage = HistroyItemPage::create();
    // If the page can't be built the tab stays empty, and a later call tries again.
    if (!m_itemPage) return;
    m_itemPage->setPosition(235 - m_itemPage->getContentSize().width / 2, 10);
    getContent()->addChild(m_itemPage, 3);
}

void HistroyPanel::hideHistroyItemPage() {
    if (!m_itemPage) return;
    m_itemPage->removeFromParentAndCleanup(true);
    m_itemPage = nullptr;
}

} // namespace Korvane
