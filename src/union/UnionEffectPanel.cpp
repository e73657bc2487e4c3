// The union effects window.
#include "union/UnionEffectPanel.h"

#include "model/UnionModel.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionLevEffectListNode.h"
#include "union/UnionUi.h"

#include "engine/Director.h"

#include <algorithm>

namespace Korvane {

// Builds a window 12 units narrower than the screen and fills it with a list of level rows. The
// rows are gathered from the model, stripped of repeated effect pairs and only then handed to the
// list node, so the list never sees the repeats. Without a list init() fails.
bool UnionEffectPanel::init() {
    const float c = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(UnionUi::text("union_34"), eng::Size(c, 288))) return false;
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(c - 18, 252));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(c / 2, 10));
    getContent()->addChild(box);
    createEffectList();
    return m_list != nullptr;
}

void UnionEffectPanel::resetPN(std::vector<UnionLvInfo>& levels) {
    // Runs from the last level down to index 1; the first level has nothing below it, and an empty
    // list ends the loop at once.
    for (std::size_t i = levels.size(); i-- > 1;) {
        auto& buffs = levels[i].add_buff;
        buffs.erase(std::remove_if(buffs.begin(), buffs.end(),
                                   [&](const std::pair<int, int>& pair) {
                                       // Id and value must both match. With (1,5) on the first
                                       // level, (1,5) and (2,3) on the second, and (1,8) and (2,3)
                                       // on the third, the second keeps (2,3) and the third keeps
                                       // (1,8).
                                       for (std::size_t lower = 0; lower < i; ++lower) {
                                           const auto& held = levels[lower].add_buff;
                                           if (std::find(held.begin(), held.end(), pair) != held.end())
                                               return true;
                                       }
                                       return false;
                                   }),
                    buffs.end());
    }
}

void UnionEffectPanel::createEffectList() {
    const UnionModel* model = UnionModel::instance();
    std::vector<UnionLvInfo> levels;
    for (int lv = 1; lv <= UnionModel::UNION_MAX; ++lv) {
        UnionLvInfo row = model->getUnionLvInfo(lv);
        // A row that comes back with lv 0 gets its number here, so the list still has an entry for
        // each level from 1 to UNION_MAX.
        if (row.lv == 0) row.lv = lv;
        levels.push_back(row);
    }
    resetPN(levels);
    m_list = UnionLevEffectListNode::create(levels);
    if (!m_list) return;
    m_list->setPosition(eng::Point(14, 14));
    getContent()->addChild(m_list);
}

} // namespace Korvane
