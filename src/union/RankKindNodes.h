// The four tabs of the rankings window, one per server ranking: cities (261), corps (258), unions
// (260) and prestige (259). Each fetches its page of five and shows it with the player's own place;
// the union tab shows a player without a union as such. Owned by the window; main thread only.
#pragma once

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "union/RankItems.h"
#include "union/RankNode.h"

namespace Korvane {

template <typename Rsp, typename List> class RankKindNode : public RankNode, public KvHttpPost1Delegate {
public:
    ~RankKindNode() override;
    bool init(const eng::Size& size) override;
    void getPage() override;
    void onHttpPostBack(PostInfo* info) override;

    List* getList() const { return m_list; }

protected:
    RankKindNode(KvCommand command, const char* title, const char* caption)
        : m_command(command), m_title(title), m_caption(caption) {}
    // The own place as shown; the union tab overrides it.
    virtual void showOwnPlace(int self, int pageCount);

private:
    KvCommand m_command;
    const char* m_title;
    const char* m_caption;
    List* m_list = nullptr; // child
};

class VillageRankNode : public RankKindNode<RspGetVRank, VillageRankListNode> {
public:
    VillageRankNode() : RankKindNode(KvCommand::RankGetVRank, "top_city_title.png", "top_mycity.png") {}
};

class CorpsRankNode : public RankKindNode<RspGetCRank, CorpsRankListNode> {
public:
    CorpsRankNode() : RankKindNode(KvCommand::RankGetCRank, "top_barrack_title.png", "top_mybarrack.png") {}
};

class UnionRankNode : public RankKindNode<RspGetURank, UnionRankListNode> {
public:
    UnionRankNode() : RankKindNode(KvCommand::RankGetURank, "top_union_title.png", "top_myunion.png") {}

protected:
    void showOwnPlace(int self, int pageCount) override;
};

class PrestigeRankNode : public RankKindNode<RspGetPRank, PrestigeRankListNode> {
public:
    PrestigeRankNode()
        : RankKindNode(KvCommand::RankGetPRank, "top_prestige_title.png", "top_myprestige.png") {}
};

} // namespace Korvane
