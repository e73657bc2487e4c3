// A row of the medal ranking.
#include "world/WarRankItem.h"

#include "frame/KvColors.h"
#include "frame/KvRCHelper.h"
#include "ui/KvButton.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

WarRankItem* WarRankItem::create() {
    auto* item = new WarRankItem();
    return eng::finishCreate(item, item->init());
}

bool WarRankItem::init() {
    if (!eng::Node::init()) return false;
    // No height of its own: the list places rows from the top, and this origin is the row's top edge.
    setContentSize(eng::Size(425, 0));
    m_check =
        KvButton::buttonWithImages("wars_check.png", "wars_check.png", "wars_check.png", "com_click.wav");
    if (!m_check) return false;
    m_check->m_scaleOnPress = true;
    m_check->setPosition(411, -16);
    addChild(m_check, 1);
    return true;
}

void WarRankItem::setRes(const MedalInfo& info, int type) {
    m_info = info;
    const MedalsFromLocal band = WorldConfig::instance()->getMedalsInfoByRank(info.rank);
    // A rank no band covers earns nothing: 0, never the first item of an empty list.
    const int reward = MedalsFromLocal::firstCount(type == 1 ? band.reward() : band.dayReward());
    const std::string texts[4] = {std::to_string(info.rank), KvRCHelper::serverText(info.name),
                                  std::to_string(info.medal), std::to_string(reward)};
    const float xs[4] = {30, 124, 226, 314};
    const eng::Color3B color = rankColor(info.rank);
    // A row refilled as its list scrolls keeps its labels.
    for (int i = 0; i < 4; ++i) {
        if (!m_cells[i]) {
            m_cells[i] = WorldArt::label(texts[i], 11, color);
            m_cells[i]->setPosition(xs[i], -16);
            addChild(m_cells[i], 1);
            continue;
        }
        m_cells[i]->setString(texts[i]);
        m_cells[i]->setColor(color);
    }
}

} // namespace Korvane
