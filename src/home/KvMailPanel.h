// The mailbox window: three tabs (player, union and system mail) with unread badges, the view of
// the current tab, and the write button that opens the composer addressed to the sender of the
// mail on screen. Opened in place by the main menu once the first page has come; its close sends
// the heartbeat, which refreshes the counts. Main thread only.
#pragma once

#include "home/ReadMailDelegate.h"
#include "model/CallbackMailDelegate.h"
#include "ui/KvPanelV2.h"

#include <cstdint>
#include <vector>

namespace eng {
class Node;
}

namespace Korvane {

class KvButton;
class KvMailTab;

class KvMailPanel : public KvPanelV2, public CallbackMailDelegate, public ReadMailDelegate {
public:
    static constexpr int kTabs = 3;
    static constexpr int kBadgeTag = 10;
    static constexpr int kBadgeLabelTag = 8;

    // Autoreleased and initialised; null when init fails.
    static KvMailPanel* create();
    KvMailPanel() = default;
    ~KvMailPanel() override;

    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onCallbackfunction(mailoperate operation, bool ok) override;
    void onCallBackWithReadMail(mailoperate type) override;

    void initWithMailCount();
    void goTab();
    void removefromparent(eng::Node* view);

    // Tab index to mail type: 0 player, 1 union, 2 system.
    static mailoperate typeOfTab(int tab);

    KvMailTab* getView(mailoperate type) const;
    KvButton* getWriteButton() const { return m_writeButton; }
    KvButton* getTabButton(int i) const;
    eng::Node* getBadge(int tab) const;
    std::int32_t getCurrentTab() const { return m_currentTab; }
    std::int32_t getSystemCount() const { return m_systemCount; }
    std::int32_t getUserCount() const { return m_userCount; }

private:
    KvMailTab* makeView(mailoperate type);
    void showBadge(int tab, int count);

    KvMailTab* m_playerView = nullptr; // child of the content node, or null
    KvMailTab* m_systemView = nullptr;
    KvMailTab* m_unionView = nullptr;
    KvButton* m_writeButton = nullptr;
    std::vector<KvButton*> m_tabs;
    std::int32_t m_currentTab = 0;
    std::int32_t m_systemCount = 0;
    std::int32_t m_userCount = 0;
};

} // namespace Korvane
