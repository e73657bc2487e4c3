// The union list for players without a union: browse, search by name, apply, withdraw, or go to
// the founding window. The union model hands it the unions of its reply; the window keeps its own
// copies. Leaves the request channel when destroyed. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/Union.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTextFieldDelegate.h"
#include "union/ApplyUnionDelegate.h"
#include "union/UserApply.h"

#include <memory>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class ApplyUnionListNode;
class KvTextField;

class ApplayUnionPanel : public KvPanelV2,
                         public ApplyUnionDelegate,
                         public KvTextFieldDelegate,
                         public KvHttpPost1Delegate {
public:
    ApplayUnionPanel();
    ~ApplayUnionPanel() override;

    using KvPanelV2::init;
    void onExit() override;
    void onButtonClick(KvButton* button) override;
    void onApplyUnionSel(ApplyUnionItem* item, bool apply) override;
    void onLimitCount(KvTextField* field) override { (void)field; }
    void onBlur(KvTextField* field) override;
    void onHttpPostBack(PostInfo* info) override;
    void onKeyReturn(KvTextField* field) override;
    // Builds the window over copies of the given unions and asks for the player's applications;
    // false when the base fails.
    virtual bool init(std::vector<std::unique_ptr<Union>> unions);

    void getUserApply();
    void onFindClick();
    void onCreateClick();
    void resetApplyList();

    const std::vector<Union>& getUnions() const { return m_unions; }
    const std::vector<UserApply>& getApplies() const { return m_applies; }
    ApplyUnionListNode* getListNode() const { return m_list; }
    KvButton* getCreateButton() const { return m_createButton; }
    KvButton* getFindButton() const { return m_findButton; }
    KvButton* getClearButton() const { return m_clearButton; }
    KvTextField* getField() const { return m_field; }

private:
    // Takes a union list from any handled reply; true when it held at least one union.
    bool takeUnionList(const eng::Dictionary* reply);

    std::vector<Union> m_unions;
    std::vector<UserApply> m_applies;
    ApplyUnionListNode* m_list = nullptr; // descendant
    KvButton* m_createButton = nullptr;   // descendant
    KvButton* m_findButton = nullptr;     // descendant
    KvButton* m_clearButton = nullptr;    // descendant
    KvTextField* m_field = nullptr;       // descendant
};

} // namespace Korvane
