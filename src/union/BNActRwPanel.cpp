// The rules window.
#include "union/BNActRwPanel.h"

#include "frame/KvTextManage.h"
#include "ui/KvStretchableImage.h"
#include "union/BNActNode.h"
#include "union/BNRwNode.h"
#include "union/UnionUi.h"

#include "engine/Director.h"

namespace Korvane {

// Lays out a window with two equal columns on either side of a divider. init creates the columns
// and hands them to initWith, which builds the panel and places them; a subclass passes its own
// columns instead. columnSize depends on the screen width alone, so it can be used before the
// panel exists: a width of 480 gives columns of 221 by 272.
eng::Size BNActRwPanel::columnSize() {
    const float w = eng::Director::instance()->getWinSize().width;
    return eng::Size((w - 12 - 18) / 2 - 4, 272);
}

bool BNActRwPanel::init() {
    return initWith(BNActNode::create(columnSize()), BNRwNode::create(columnSize()));
}

bool BNActRwPanel::initWith(BNActNode* act, BNRwNode* rw) {
    const float w = eng::Director::instance()->getWinSize().width;
    const eng::Size size(w - 12, 288);
    if (!KvPanelV2::init(commonText("RuleAwards"), size)) return false;
    eng::Node* body = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 18, 252));
    body->setAnchorPoint(eng::Point(0.5f, 0));
    body->setPosition(size.width / 2, 8);
    m_content->addChild(body);
    eng::Node* divider = UnionUi::sprite("vip_line.png");
    divider->setPosition(size.width / 2, 8 + 126);
    m_content->addChild(divider, 1);
    const eng::Size column = columnSize();
    actNode = act;
    rwNode = rw;
    // Columns are created before this call, so a failed one shows up only here and fails the whole
    // window.
    if (!actNode || !rwNode) return false;
    for (eng::Node* node : {static_cast<eng::Node*>(actNode), static_cast<eng::Node*>(rwNode)}) {
        // Makes the position refer to the anchor set next, the top left corner.
        node->ignoreAnchorPointForPosition(false);
        node->setAnchorPoint(eng::Point(0, 1));
    }
    // Centres each column in its half: at a screen width of 480 the window is 468 wide, so the
    // columns start at 6.5 and 240.5, with the divider at 234.
    actNode->setPosition(size.width / 4 - column.width / 2, 260);
    rwNode->setPosition(size.width / 4 - column.width / 2 + size.width / 2, 260);
    m_content->addChild(actNode, 1);
    m_content->addChild(rwNode, 1);
    return true;
}

} // namespace Korvane
