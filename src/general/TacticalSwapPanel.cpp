/*
 * Frames the swap list and shows the number of props held above it. After building its content the
 * panel joins the listeners of the tactics model and fills itself through the same callback that
 * later updates use. A swap in one of the rows thus comes back here and rebuilds the list that row
 * belongs to.
 */
#include "general/TacticalSwapPanel.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/TacticalSwapListNode.h"
#include "model/TacticalListModel.h"
#include "ui/KvStretchableImage.h"

#include <string>

namespace Korvane {

TacticalSwapPanel::TacticalSwapPanel() {
    KvRCManager::cacheResource(this, "tacticalSwap.pvr.ccz", "tacticalSwap.plist", nullptr);
}

TacticalSwapPanel::~TacticalSwapPanel() {
    // The flag is set only after joining the listeners, so a panel whose init failed early doesn't
    // try to leave them.
    if (m_listening) TacticalListModel::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool TacticalSwapPanel::init() {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(KvTextManage::instance()->get("tactical_CN.json", "tactical_30"),
                         eng::Size(width, 288)))
        return false;
    eng::Node* content = getContent();
    const eng::Size boxSize(width - 18, 236);
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", boxSize);
    if (!box) box = eng::Node::create();
    box->setContentSize(boxSize);
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(width / 2, 7));
    content->addChild(box);
    eng::LabelTTF* caption =
        GeneralUi::label(content, KvTextManage::instance()->get("tactical_CN.json", "tactical_31"), 10,
                         GeneralUi::kCaption, eng::Point(0, 0.5f), eng::Point(12, 252), 1);
    // The count follows the caption at a gap of 4: a caption 40 wide puts it at 56. Without a
    // caption it starts at 16.
    const float after = caption ? 12 + caption->getContentSize().width + 4 : 16;
    m_prop =
        GeneralUi::label(content, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f), eng::Point(after, 252), 1);
    m_list = TacticalSwapListNode::create();
    if (!m_list) return false;
    m_list->setPosition(eng::Point(21, 14));
    content->addChild(m_list, 1);
    TacticalListModel::instance()->listeners.push_back(this);
    m_listening = true;
    // Fills the count and the list at once, without waiting for an update; both must exist by now.
    onTacticalkSel(112);
    return true;
}

void TacticalSwapPanel::onTacticalkSel(unsigned char code) {
    // Other codes are ignored, so they don't cost a rebuild of the list.
    if (code != 112) return;
    if (m_prop) m_prop->setString(std::to_string(TacticalListModel::instance()->getProp()));
    if (m_list) m_list->show();
}

} // namespace Korvane
