// The support ranking's rows in a clipped scroll layer, rebuilt from the top on each show. Only the
// rows that fit the frame (and one more) are made; scrolling hands them the entries that come into
// view, so a ranking of any length costs the same per frame. Main thread only.
#pragma once

#include "ui/KvScrollYDelegate.h"
#include "union/RankInfo.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class BetRankItem;
class KvClipLayer;
class KvScrollLayer;

class BetRankListNode : public eng::Node, public KvScrollYDelegate {
public:
    static BetRankListNode* create(const eng::Size& size, const char* textTable);

    void onScrollY(float offset) override;
    virtual void show();
    void setRes(const std::vector<RankInfo>& list) { ranks = list; }
    // The entry index the first reused row shows.
    int firstShown() const { return m_first; }

    KvClipLayer* clipLayer = nullptr; // child
    KvScrollLayer* scrollLayer = nullptr;
    std::vector<RankInfo> ranks;
    std::vector<BetRankItem*> rows;

private:
    bool initWith(const eng::Size& size, const char* textTable);
    void bind(int first);

    const char* m_textTable = "";
    int m_first = 0;
};

} // namespace Korvane
