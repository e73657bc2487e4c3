// The travelling trader window: the gold assortment on page 0 and the coin assortment on page 1 of
// a two-page pager, each with its refresh button (shown from a VIP level set in the configuration)
// and a countdown to the server's next renewal, after which the goods are fetched again. It holds
// its picture sheet while it lives and leaves the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollLayerDelegate.h"

namespace eng {
class LabelTTF;
class Dictionary;
} // namespace eng

namespace Korvane {

class KvClipLayer;
class KvSprite;
class KvXScrollLayer;
class TraderListNode;

class TraderPanel : public KvPanelV2,
                    public KvScrollLayerDelegate,
                    public KvDialogDelegate,
                    public KvHttpPost1Delegate {
public:
    static constexpr int kPages = 2;
    static constexpr int kGoldPage = 0;
    static constexpr int kCoinPage = 1;
    static constexpr int kRefreshTag = 1;

    TraderPanel();
    ~TraderPanel() override;

    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onScrollPageChanged(int page) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;

    void initNode();
    void getTrader();
    // 2 renews the gold assortment, 1 the coin assortment.
    void refreshPress(int type);
    void updateTrader(const eng::Dictionary* reply);
    void onSecondRun(float dt);

    TraderListNode* getList(int page) const { return m_lists[page]; }
    KvButton* getRefreshButton(int page) const { return m_refresh[page]; }
    eng::LabelTTF* getCountdown(int page) const { return m_countdown[page]; }
    KvSprite* getDot(int page) const { return m_dots[page]; }
    KvXScrollLayer* getPager() const { return m_pager; }
    int getRemaining() const { return m_remaining; }
    bool isCounting() const;

private:
    void startCountdown();
    void stopCountdown();
    void showCountdown();

    KvClipLayer* m_clip = nullptr;                           // child of the content
    KvXScrollLayer* m_pager = nullptr;                       // child of the clip layer
    KvSprite* m_dots[kPages] = {nullptr, nullptr};           // children of the content, may be null
    eng::Node* m_pages[kPages] = {nullptr, nullptr};         // children of the pager
    TraderListNode* m_lists[kPages] = {nullptr, nullptr};    // children of the pages
    KvButton* m_refresh[kPages] = {nullptr, nullptr};        // children of the pages
    eng::LabelTTF* m_times[kPages] = {nullptr, nullptr};     // children of the pages
    eng::LabelTTF* m_countdown[kPages] = {nullptr, nullptr}; // children of the pages
    int m_remaining = 0;
    // Set while the fetch that the countdown's end sent is out: if it still names a past renewal
    // the countdown ends there instead of asking again every second.
    bool m_refetching = false;
};

} // namespace Korvane
