// The unification history panel.
#include "world/HistroyPanel.h"

#include "frame/KvRCManager.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "world/HistroyAwardPage.h"
#include "world/HistroyItemPage.h"
#include "world/WorldArt.h"

namespace Korvane {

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
    if (eng::Node* line = KvStretchableImage::boxOfFrame("com_op_line.png", eng::Size(size.width - 20, 2))) {
        line->setPosition(size.width / 2, 254);
        content->addChild(line, 2);
    }
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(452, 243))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(235, 10);
        content->addChild(box);
    }
    for (int i = 0; i < 2; ++i) {
        m_tabs[i] = KvButton::buttonWithTitleImages(WorldArt::text(i == 0 ? "world_76" : "world_77"),
                                                    "com_tab_normal.png", "com_tab_choose.png",
                                                    "com_tab_disable.png", "com_click.wav");
        if (!m_tabs[i]) return false;
        m_tabs[i]->setAnchorPoint(eng::Point(0, 0));
        m_tabs[i]->setPosition(12 + 65.3f * static_cast<float>(i), 254);
        m_tabs[i]->m_delegate = this;
        content->addChild(m_tabs[i], 1);
    }
    m_tabs[0]->m_heldState = KvButtonStatePressed;
    m_tabs[0]->showDisplayFrameByState(KvButtonStatePressed);
    showHistroyAwardPage();
    return true;
}

void HistroyPanel::onButtonClick(KvButton* button) {
    for (int i = 0; i < 2; ++i)
        if (button && button == m_tabs[i] && i != m_selectedTab) {
            m_tabs[m_selectedTab]->m_heldState = KvButtonStateNormal;
            m_tabs[m_selectedTab]->showDisplayFrameByState(KvButtonStateNormal);
            m_tabs[i]->m_heldState = KvButtonStatePressed;
            m_tabs[i]->showDisplayFrameByState(KvButtonStatePressed);
            m_selectedTab = i;
            if (i == 0) {
                hideHistroyItemPage();
                showHistroyAwardPage();
            } else {
                hideHistroyAwardPage();
                showHistroyItemPage();
            }
            break;
        }
    KvPanelV2::onButtonClick(button);
}

void HistroyPanel::showHistroyAwardPage() {
    if (m_awardPage) return;
    m_awardPage = HistroyAwardPage::create();
    if (!m_awardPage) return;
    m_awardPage->setPosition(235 - m_awardPage->getContentSize().width / 2, 10);
    getContent()->addChild(m_awardPage, 3);
}

void HistroyPanel::hideHistroyAwardPage() {
    if (!m_awardPage) return;
    m_awardPage->removeFromParentAndCleanup(true);
    m_awardPage = nullptr;
}

void HistroyPanel::showHistroyItemPage() {
    if (m_itemPage) return;
    m_itemPage = HistroyItemPage::create();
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
