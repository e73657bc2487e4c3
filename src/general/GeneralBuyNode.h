// Page 3 of the generals window: cultivation of the chosen general's command, takeo and strategy.
// One cultivation (command 41, coin or, where the VIP level allows, gold) leaves a pending result
// that is accepted (43) or cancelled (42); a batch (44, from an officer rank set in the
// configuration) reports its results in a panel. The server computes everything; the page shows the
// values, the bought parts, the pending result and the prices. Leaves the generals model's listeners
// and the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/WashListDelegate.h"
#include "model/GeneralListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class BatchCheckItem;
class GeneralListModel;
class GeneralModel;
class KvColorLabel;
class KvSprite;
class WashListNode;

class GeneralBuyNode : public eng::Node,
                       public KvButtonDelegate,
                       public WashListDelegate,
                       public GeneralListDelegate,
                       public KvHttpPost1Delegate {
public:
    static constexpr int kAttributes = 3;

    GeneralBuyNode() = default;
    ~GeneralBuyNode() override;
    bool init() override;
    void setRes(GeneralModel* general);
    void onGeneralSel(unsigned char code) override;
    void onWashListSel(WashItem* item) override { (void)item; }
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void renderSelected();

    // Whether the officer rank opens the batch area.
    bool hasBatch() const { return m_batchArea != nullptr; }
    WashListNode* getSingleList() const { return m_single; }
    WashListNode* getBatchList() const { return m_batchList; }
    KvButton* getCultivate() const { return m_cultivate; }
    KvButton* getAccept() const { return m_accept; }
    KvButton* getCancel() const { return m_cancel; }
    KvButton* getBatchButton() const { return m_batchButton; }
    BatchCheckItem* getBatchCheck(int i) const { return m_checks[i]; }
    eng::LabelTTF* getValue(int i) const { return m_values[i]; }
    eng::LabelTTF* getBought(int i) const { return m_bought[i]; }
    eng::LabelTTF* getChange(int i) const { return m_changes[i]; }
    eng::Node* getResultGroup() const { return m_result; }
    KvColorLabel* getLockedHint() const { return m_lockedHint; }
    GeneralModel* getGeneral() const { return m_general; }

private:
    void buildRows();
    void buildBatch();

    GeneralModel* m_general = nullptr; // not owned
    int m_generalId = 0;
    GeneralListModel* m_model = nullptr;
    WashListNode* m_single = nullptr;                                    // child
    KvButton* m_cultivate = nullptr;                                     // child
    KvButton* m_accept = nullptr;                                        // child
    KvButton* m_cancel = nullptr;                                        // child
    eng::LabelTTF* m_values[kAttributes] = {nullptr, nullptr, nullptr};  // children
    eng::LabelTTF* m_bought[kAttributes] = {nullptr, nullptr, nullptr};  // children
    eng::LabelTTF* m_changes[kAttributes] = {nullptr, nullptr, nullptr}; // children of the result group
    KvSprite* m_trends[kAttributes] = {nullptr, nullptr, nullptr};       // children of the result group
    eng::Node* m_result = nullptr;                                       // child
    eng::Node* m_batchArea = nullptr;                                    // child, null below the rank
    BatchCheckItem* m_checks[kAttributes] = {nullptr, nullptr, nullptr}; // children of the batch area
    WashListNode* m_batchList = nullptr;                                 // child of the batch area
    KvButton* m_batchButton = nullptr;                                   // child of the batch area
    KvColorLabel* m_lockedHint = nullptr;                                // child, null when open
};

} // namespace Korvane
