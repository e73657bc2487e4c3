// The history's second tab: the past unifications (command 141), five to a page, with the previous
// and next buttons and "page / pages". Built anew, and fetched anew, each time its tab is chosen.
// Main thread only; replies for a destroyed page are dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvButtonDelegate.h"
#include "world/WarReplies.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class HistroyItemListNode;

class HistroyItemPage : public eng::Node, public KvButtonDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kPerPage = 5;

    static HistroyItemPage* create();
    ~HistroyItemPage() override;
    bool init() override;
    void getHistroy();
    void refreshBtn();
    void showPage(int page);
    std::vector<HistroyInfo> getContent(int from, int to) const;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;

    KvButton* getPrevButton() const { return m_prev; }
    KvButton* getNextButton() const { return m_next; }
    eng::LabelTTF* getPageLabel() const { return m_pageLabel; }
    HistroyItemListNode* getList() const { return m_list; }
    int getPage() const { return m_page; }
    int getPageCount() const { return m_pageCount; }

private:
    HistroyItemPage() = default;

    KvButton* m_prev = nullptr; // children
    KvButton* m_next = nullptr;
    int m_page = 1;
    int m_pageCount = 1;
    eng::LabelTTF* m_pageLabel = nullptr;
    std::vector<HistroyInfo> m_all;
    std::vector<HistroyInfo> m_shown;
    HistroyItemListNode* m_list = nullptr;
};

} // namespace Korvane
