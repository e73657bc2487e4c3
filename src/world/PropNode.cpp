// The war-prop drawer.
#include "world/PropNode.h"

#include "model/UserData.h"
#include "model/VIPInfo.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "world/PropListNode.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"
#include "engine/Sprite.h"

namespace Korvane {

// Assembles the panel from a title, a box, a refresh button and the grid column, then feeds the
// column with the player's grids padded by empty ones. init creates the column that updateProp
// writes to, so updateProp needs an init that succeeded. A missing box is tolerated; a missing
// button or column makes init fail.
PropNode* PropNode::create() {
    auto* node = new PropNode();
    return eng::finishCreate(node, node->init());
}

bool PropNode::init() {
    if (!KvPanelV2::init("", eng::Size(kWidth, kHeight))) return false;
    if (getCloseButton()) getCloseButton()->setVisible(false);
    // The drawer lies over the map: it must not take the map's touches.
    setIsTouchEnable(false);
    eng::Node* content = getContent();
    eng::Sprite* title = WorldArt::sprite("wars_city_props_title.png");
    title->setAnchorPoint(eng::Point(0.5f, 1));
    title->setPosition(kWidth / 2, kHeight - 4);
    content->addChild(title);
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(42, 196))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(25, 4);
        content->addChild(box);
    }
    m_refresh = KvButton::buttonWithImages("wars_city_rebtn2.png", "wars_city_rebtn3.png",
                                           "wars_city_rebtn4.png", "com_click.wav");
    if (!m_refresh) return false;
    m_refresh->setPosition(25, 22);
    m_refresh->m_delegate = this;
    content->addChild(m_refresh, 2);
    m_list = PropListNode::create();
    if (!m_list) return false;
    // With the column's pitch of 32, row 0 sits at y 166 and row 4 at 38, still above the refresh
    // button's 22.
    m_list->setPosition(10, 166);
    content->addChild(m_list, 1);
    return true;
}

void PropNode::updateProp(const std::vector<PropData>& list) {
    m_props = list;
    const int allowance = UserData::instance()->getVIPInfo(-1).props_grid;
    std::vector<PropData> shown = list;
    // Padding only ever lengthens the copy: 2 owned grids with an allowance of 5 gain 3 entries of
    // id 0, while 6 owned grids stay 6. m_props keeps the unpadded list.
    while (static_cast<int>(shown.size()) < allowance)
        shown.push_back(PropData());
    m_list->show(shown);
}

} // namespace Korvane
