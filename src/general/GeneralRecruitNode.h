// Page 2 of the generals window: the offers the player may recruit, grouped by the prestige they
// need, highest first, with only the next locked tier shown under a lock. Asks for the offers when
// built (command 24) and recruits with command 45; both replies carry the offers' and the roster's
// update blocks. Leaves the request channel and the resource model's listeners when destroyed.
// Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/GeneralRecruitData.h"
#include "general/RecruitListDelegate.h"
#include "model/ResourceListDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class Dictionary;
class LabelTTF;
} // namespace eng

namespace Korvane {

class GeneralListModel;
class KvClipLayer;
class KvScrollLayer;
class RecruitListNode;
class RecruitTagNode;
class ResourceListModel;

class GeneralRecruitNode : public eng::Node,
                           public KvHttpPost1Delegate,
                           public KvScrollYDelegate,
                           public RecruitListDelegate,
                           public ResourceListDelegate {
public:
    GeneralRecruitNode() = default;
    ~GeneralRecruitNode() override;
    bool init() override;
    void initGetCanHaveList();
    void renderList();
    // Applies the "General|upRecruitList" block and renders; false (and the message box) without it.
    bool upRecruitList(eng::Dictionary* reply);
    void onHttpPostBack(PostInfo* info) override;
    void onRecruitListSel(RecruitItem* item, bool card) override;
    void onResourceListSel(unsigned char code) override;
    void onScrollY(float offset) override { (void)offset; }

    const std::vector<GeneralRecruitData>& getOffers() const { return m_offers; }
    // The headings and grids of the last render, top to bottom.
    const std::vector<RecruitTagNode*>& getTags() const { return m_tags; }
    const std::vector<RecruitListNode*>& getLists() const { return m_lists; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    eng::LabelTTF* getCountLabel() const { return m_count; }
    eng::LabelTTF* getPrestigeLabel() const { return m_prestige; }

private:
    void renderCount();

    KvScrollLayer* m_scroll = nullptr;   // child of the clip layer
    KvClipLayer* m_clip = nullptr;       // child
    eng::LabelTTF* m_count = nullptr;    // child
    eng::LabelTTF* m_prestige = nullptr; // child
    std::vector<GeneralRecruitData> m_offers;
    std::vector<RecruitTagNode*> m_tags;
    std::vector<RecruitListNode*> m_lists;
    ResourceListModel* m_resources = nullptr;
    GeneralListModel* m_generals = nullptr;
};

} // namespace Korvane
