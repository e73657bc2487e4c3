// The member window of the union home: six members a page with their menu (friend request, rank,
// expel), leaving, handing the union over and the applications review. Shown inside the home;
// leaves the request channel and the friends model's listener slot when destroyed. The rank
// chooser and the hand-over prompt it opens are panels of the running scene, held by reference
// while open. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CallbackFriendDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvPanelV2.h"
#include "union/UnionMember.h"
#include "union/UnionMemberListDelegate.h"

#include <vector>

namespace Korvane {

class SetOfficerPanel;
class UnionMemberListNode;
class UnionMemberOpNode;
class UnsetOwnerPanel;

class UnionMemberPanel : public KvPanelV2,
                         public UnionMemberListDelegate,
                         public KvDialogDelegate,
                         public KvHttpPost1Delegate,
                         public KvDialogPanelDelegate,
                         public CallbackFriendDelegate {
public:
    static constexpr int kPageSize = 6;
    // Seconds an owner may stay away before the absence button shows (eight days less one second).
    static constexpr int kOwnerAbsence = 691199;

    ~UnionMemberPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onUnionMemberListSel(UnionMemberItem* item, const eng::Point& at) override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;
    void onRelation(relation kind, bool success) override;

    void getMembers(int page);
    void setMembers(const std::vector<UnionMember>& members, int page, int pages);

    int getPage() const { return m_page; }
    int getPages() const { return m_pages; }
    UnionMemberListNode* getListNode() const { return m_list; }
    UnionMemberOpNode* getMenu() const { return m_menu; }
    KvButton* getPrevButton() const { return m_prev; }
    KvButton* getNextButton() const { return m_next; }
    KvButton* getQuitButton() const { return m_quit; }
    KvButton* getOwnerButton() const { return m_owner; }
    KvButton* getApplyButton() const { return m_apply; }
    KvButton* getAbsenceButton() const { return m_absence; }
    KvButton* getBackdrop() const { return m_backdrop; }
    SetOfficerPanel* getRankChooser() const { return m_chooser; }
    UnsetOwnerPanel* getOwnerPrompt() const { return m_prompt; }

private:
    void layoutBottom();
    void closeChooser();
    void closePrompt();
    void confirm(const std::string& text, int tag);

    int m_page = 1;
    int m_pages = 1;
    float m_width = 0;
    UnionMemberListNode* m_list = nullptr;
    UnionMemberOpNode* m_menu = nullptr;
    KvButton* m_backdrop = nullptr;
    KvButton* m_prev = nullptr;
    KvButton* m_next = nullptr;
    KvButton* m_quit = nullptr;
    KvButton* m_owner = nullptr;
    KvButton* m_apply = nullptr;
    KvButton* m_absence = nullptr;
    SetOfficerPanel* m_chooser = nullptr; // retained while held
    UnsetOwnerPanel* m_prompt = nullptr;  // retained while held
    bool m_firing = false;
    int m_fireUid = 0;
};

} // namespace Korvane
