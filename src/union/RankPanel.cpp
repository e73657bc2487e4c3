// The rankings window: its content node, its back button and its art and texts.
#include "union/RankPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"

namespace Korvane {

RankPanel::RankPanel() {
    KvRCManager::cacheResource(this, "rank.png", "rank.plist", nullptr);
}

RankPanel::~RankPanel() {
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy("rank_CN.json");
}

bool RankPanel::init() {
    if (!KvDialogPanel::init()) return false;
    const eng::Size& size = getContentSize();
    m_content = eng::Node::create();
    m_content->setContentSize(size);
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_content->setPosition(size.width / 2, size.height / 2);
    addChild(m_content);

    m_closeButton =
        KvButton::buttonWithImages("com_back.png", "com_back.png", "com_back.png", "com_click.wav");
    if (!m_closeButton) return false;
    const eng::Size& button = m_closeButton->getContentSize();
    m_closeButton->m_scaleOnPress = true;
    m_closeButton->m_delegate = this;
    m_closeButton->ignoreAnchorPointForPosition(false);
    m_closeButton->setAnchorPoint(eng::Point(0, 0));
    m_closeButton->setPosition(size.width - button.width - 6, size.height - button.height - 4);
    addChild(m_closeButton, kPanelZOrder);
    return true;
}

} // namespace Korvane
