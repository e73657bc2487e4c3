// The events window, shown inside the main menu: the running events on one tab (list, detail with
// time span and rewards, the login gift's claim, command 194) and gift-code redemption on a second
// (command 319), shown only when the configuration allows codes. Rows show the event model's own
// records. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "quest/ActivityListDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollYDelegate.h"
#include "ui/KvTextFieldDelegate.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
class LabelTTF;
} // namespace eng

namespace Korvane {

class ActivityInfo;
class ActivityListNode;
class ActivityRwListNode;
class KvClipLayer;
class KvScrollLayer;
class KvSprite;
class KvTextField;

class ActivityPanel : public KvPanelV2,
                      public ActivityListDelegate,
                      public KvScrollYDelegate,
                      public KvHttpPost1Delegate,
                      public KvTextFieldDelegate {
public:
    ActivityPanel();
    ~ActivityPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onExit() override;
    void onButtonClick(KvButton* button) override;

    void onActivityListSel(ActivityItem* item) override;
    void onScrollY(float offset) override;
    void onHttpPostBack(PostInfo* info) override;

    void onFocus(KvTextField* field) override;
    void onBlur(KvTextField* field) override;
    void onBoardChanged(KvTextField* field, float keyboardHeight) override;
    void onTextChanged(KvTextField* field) override;
    void onKeyReturn(KvTextField* field) override;

    // The query of a redemption: the code trimmed at both ends, both values percent-encoded.
    static std::string redeemQuery(const std::string& code, const std::string& userId);
    // The events listed: the model's, without the types that other windows show.
    static std::vector<ActivityInfo*> listedEvents();

    eng::Node* getEventsPage() const { return m_eventsPage; }
    eng::Node* getCodePage() const { return m_codePage; }
    ActivityListNode* getList() const { return m_list; }
    eng::LabelTTF* getEmptyLabel() const { return m_emptyLabel; }
    KvScrollLayer* getDetailScroll() const { return m_detailScroll; }
    eng::LabelTTF* getDescription() const { return m_description; }
    eng::LabelTTF* getStartLabel() const { return m_startLabel; }
    eng::LabelTTF* getEndLabel() const { return m_endLabel; }
    eng::Node* getRewardPicture() const { return m_rewardPicture; }
    KvButton* getClaimButton() const { return m_claimButton; }
    ActivityRwListNode* getRewardRow() const { return m_rewardRow; }
    eng::LabelTTF* getHintLabel() const { return m_hintLabel; }
    KvTextField* getCodeField() const { return m_codeField; }
    KvButton* getRedeemButton() const { return m_redeemButton; }
    const std::vector<KvButton*>& getTabs() const { return m_tabs; }
    int getSelectedTab() const { return m_selectedTab; }

private:
    void buildEventsPage(float width);
    void buildCodePage(float width);
    void buildTabs();
    void selectTab(int tab);
    void onLoginSendBack(eng::Dictionary* reply);
    void onRedeemBack(eng::Dictionary* reply);
    ActivityInfo* selectedEvent() const;

    eng::Node* m_eventsPage = nullptr; // child of the content
    ActivityListNode* m_list = nullptr;
    eng::LabelTTF* m_emptyLabel = nullptr;
    KvClipLayer* m_detailClip = nullptr;
    KvScrollLayer* m_detailScroll = nullptr;
    KvSprite* m_detailArrow = nullptr;
    eng::LabelTTF* m_description = nullptr;
    eng::LabelTTF* m_startLabel = nullptr;
    eng::LabelTTF* m_endLabel = nullptr;
    eng::Node* m_rewardPicture = nullptr;
    KvButton* m_claimButton = nullptr;
    ActivityRwListNode* m_rewardRow = nullptr;
    eng::Node* m_codePage = nullptr; // child of the content
    eng::LabelTTF* m_hintLabel = nullptr;
    KvTextField* m_codeField = nullptr;
    KvButton* m_redeemButton = nullptr;
    std::vector<KvButton*> m_tabs;
    int m_selectedTab = 0;
    float m_keyboardHeight = 0;
};

} // namespace Korvane
