// The ranking rows' columns.
#include "union/RankItems.h"

#include "frame/KvColors.h"
#include "model/OfficerInfo.h"
#include "model/UserData.h"

#include "engine/LabelTTF.h"

namespace Korvane {

namespace {

// Builds the rows of the four rankings as plain text labels. A row comes from its create() already
// autoreleased, so it must get a parent before the pool drains. setRes() then picks the texts and
// their x positions, and the shared setColumns() turns them into labels in the colour of the rank.
template <typename T> T* made() {
    auto* item = new T();
    item->init();
    item->autorelease();
    return item;
}

std::string num(int value) {
    return std::to_string(value);
}

} // namespace

void RankItem::setColumns(int rank, const std::vector<std::pair<float, std::string>>& columns) {
    // The vector holds bare pointers to children, so the labels leave the node first and the
    // pointers are dropped straight after. This lets setRes() run again on the same row.
    for (eng::LabelTTF* label : m_labels)
        label->removeFromParentAndCleanup(true);
    m_labels.clear();
    const eng::Color3B color = rankColor(rank);
    for (const auto& column : columns) {
        eng::LabelTTF* label = eng::LabelTTF::create(column.second, "Arial", 14);
        label->setColor(color);
        // With rows 36 apart, the second row's texts land at -36 - 17 = -53 in the list.
        label->setPosition(column.first, -17);
        addChild(label);
        m_labels.push_back(label);
    }
}

VillageRankItem* VillageRankItem::create() {
    return made<VillageRankItem>();
}

void VillageRankItem::setRes(const VillageRankInfo& info) {
    // The level is the key to the officer table here, so this column shows a title and not a
    // number.
    const std::string title = UserData::instance()->getOfficerInfo(info.lv).name;
    setColumns(info.rank, {{53, num(info.rank)}, {142, info.name}, {243, title}, {350, num(info.boom)}});
}

CorpsRankItem* CorpsRankItem::create() {
    return made<CorpsRankItem>();
}

void CorpsRankItem::setRes(const CorpsRankInfo& info) {
    setColumns(info.rank, {{70, num(info.rank)}, {198, info.name}, {334, num(info.war_score)}});
}

UnionRankItem* UnionRankItem::create() {
    return made<UnionRankItem>();
}

void UnionRankItem::setRes(const UnionRankInfo& info) {
    setColumns(info.rank, {{27, num(info.rank)},
                           {100, info.name},
                           {170, num(info.lv)},
                           {240, num(info.vip_lv)},
                           {310, num(info.member_num)},
                           {380, num(info.honor)}});
}

PrestigeRankItem* PrestigeRankItem::create() {
    return made<PrestigeRankItem>();
}

void PrestigeRankItem::setRes(const PrestigeRankInfo& info) {
    setColumns(info.rank, {{82, num(info.rank)}, {212, info.name}, {334, num(info.prestige)}});
}

} // namespace Korvane
