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

    return addCloseButton("com_back.png", "com_back.png", "com_back.png", this,
                          eng::Point(size.width - 6, size.height - 4)) != nullptr;
}

} // namespace Korvane
