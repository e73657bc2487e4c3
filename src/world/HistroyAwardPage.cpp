// The history's reward tab.
#include "world/HistroyAwardPage.h"

#include "world/HistroyAwardListNode.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/FinishCreate.h"
#include "engine/Sprite.h"

namespace Korvane {

// Puts a title, a line and the list of reward bands on one page. The bands come from the local
// configuration, so everything is in place when init returns and no request is sent. Without the
// list the page fails to build.
HistroyAwardPage* HistroyAwardPage::create() {
    auto* page = new HistroyAwardPage();
    return eng::finishCreate(page, page->init());
}

bool HistroyAwardPage::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(452, 243));
    eng::Sprite* title = WorldArt::sprite("titles_AD.png");
    title->setPosition(235, 231);
    addChild(title);
    eng::Sprite* line = WorldArt::sprite("conmon_line.png");
    line->setPosition(235, 218);
    addChild(line);
    m_list = HistroyAwardListNode::create();
    if (!m_list) return false;
    // Centres the list on the page's half width, 226, with its upper edge at 212: a list of 444 x
    // 200 would go to (4, 12).
    m_list->setPosition(226 - m_list->getContentSize().width / 2, 212 - m_list->getContentSize().height);
    addChild(m_list, 1);
    m_list->setRes(WorldConfig::instance()->awardList());
    // Must follow setRes, as it builds the rows from the stored bands.
    m_list->show();
    return true;
}

} // namespace Korvane
