// The applications review for officers and the owner: seven applications a page, each accepted or
// rejected; the server decides. Leaves the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "union/ApplyUserListDelegate.h"
#include "union/RspGetUnionApply.h"

namespace Korvane {

class ApplyUserListNode;

class CheckApplyPanel : public KvPanelV2, public ApplyUserListDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kPageSize = 7;

    ~CheckApplyPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onApplyUserListSel(ApplyUserItem* item, bool accept) override;
    void onHttpPostBack(PostInfo* info) override;

    void getUnionApply(int page);
    void setRecs(const RspGetUnionApply& page);

    int getPage() const { return m_page; }
    int getPages() const { return m_pages; }
    ApplyUserListNode* getListNode() const { return m_list; }
    KvButton* getPrevButton() const { return m_prev; }
    KvButton* getNextButton() const { return m_next; }

private:
    void resetBtn();

    ApplyUserListNode* m_list = nullptr; // descendant
    KvButton* m_prev = nullptr;          // descendant
    KvButton* m_next = nullptr;          // descendant
    int m_page = 1;
    int m_pages = 0;
};

} // namespace Korvane
