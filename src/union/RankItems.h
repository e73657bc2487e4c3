// The rows of the four rankings: "Arial" 14 labels in columns, all in the colour of the row's rank
// (the podium's three colours, then one for the rest). Main thread only.
#pragma once

#include "union/RankInfos.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

// What every row does: its labels at their columns.
class RankItem : public eng::Node {
public:
    static constexpr float kRowStep = 36;
    const std::vector<eng::LabelTTF*>& getLabels() const { return m_labels; }

protected:
    void setColumns(int rank, const std::vector<std::pair<float, std::string>>& columns);

private:
    std::vector<eng::LabelTTF*> m_labels; // children
};

class VillageRankItem : public RankItem {
public:
    static VillageRankItem* create();
    void setRes(const VillageRankInfo& info);
};

class CorpsRankItem : public RankItem {
public:
    static CorpsRankItem* create();
    void setRes(const CorpsRankInfo& info);
};

class UnionRankItem : public RankItem {
public:
    static UnionRankItem* create();
    void setRes(const UnionRankInfo& info);
};

class PrestigeRankItem : public RankItem {
public:
    static PrestigeRankItem* create();
    void setRes(const PrestigeRankInfo& info);
};

// A ranking's list: the page's rows from the top down, rebuilt on each show.
template <typename Item, typename Info> class RankListNode : public eng::Node {
public:
    static RankListNode* create() {
        auto* node = new RankListNode();
        node->init();
        node->setContentSize(eng::Size(411, 172));
        node->autorelease();
        return node;
    }
    void show(const std::vector<Info>& records) {
        removeAllChildrenWithCleanup(true);
        for (std::size_t i = 0; i < records.size(); ++i) {
            Item* row = Item::create();
            row->setPosition(0, -RankItem::kRowStep * static_cast<float>(i));
            row->setRes(records[i]);
            addChild(row);
        }
    }
};

using VillageRankListNode = RankListNode<VillageRankItem, VillageRankInfo>;
using CorpsRankListNode = RankListNode<CorpsRankItem, CorpsRankInfo>;
using UnionRankListNode = RankListNode<UnionRankItem, UnionRankInfo>;
using PrestigeRankListNode = RankListNode<PrestigeRankItem, PrestigeRankInfo>;

} // namespace Korvane
