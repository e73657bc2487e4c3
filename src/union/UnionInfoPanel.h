// The union information window: page 1 the facts and the announcement, page 2 the announcement and
// the signet. Holds the union model's listener slot while open (and takes it back when it opens the
// announcement editor) to refresh the announcement; lets go of it only if it still holds it.
// Main thread only.
#pragma once

#include "model/UnionDelegate.h"
#include "ui/KvPanelV2.h"

namespace Korvane {

class UnionInfoNode;
class UnionPostNode;
class UnionVipLvUpNode;

class UnionInfoPanel : public KvPanelV2, public UnionDelegate {
public:
    ~UnionInfoPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onUnionSel(unsigned char code) override;

    // Page 1 (facts and announcement) or 2 (announcement and signet).
    void showPage(int page);
    int getPageShown() const { return m_page; }

    KvButton* getLeftArrow() const { return m_left; }
    KvButton* getRightArrow() const { return m_right; }
    UnionInfoNode* getInfoNode() const { return m_info; }
    UnionPostNode* getPostNode() const { return m_post; }
    UnionVipLvUpNode* getVipNode() const { return m_vip; }

private:
    KvButton* m_left = nullptr;
    KvButton* m_right = nullptr;
    UnionInfoNode* m_info = nullptr;
    UnionPostNode* m_post = nullptr;
    UnionVipLvUpNode* m_vip = nullptr;
    eng::Point m_leftPos;
    eng::Point m_rightPos;
    int m_page = 1;
};

} // namespace Korvane
