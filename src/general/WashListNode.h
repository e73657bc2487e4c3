// The price rows of the cultivation page, one 25 units under the other; exactly one is chosen and
// shows its tick. Main thread only.
#pragma once

#include "general/washInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class WashItem;
class WashListDelegate;

class WashListNode : public eng::Node, public KvButtonDelegate {
public:
    static WashListNode* create();
    bool init() override;
    void setRes(const std::vector<washInfo>& infos) { m_infos = infos; }
    void show();
    // -1 and nothing more for a negative n; past the end the last row. The chosen index.
    int setChoose(int n);
    void onButtonClick(KvButton* button) override;

    int getChosen() const { return m_chosen; }
    const std::vector<WashItem*>& getItems() const { return m_items; }
    const std::vector<washInfo>& getInfos() const { return m_infos; }

    WashListDelegate* m_delegate = nullptr; // not owned

private:
    void choose(WashItem* item);

    std::vector<washInfo> m_infos;
    std::vector<WashItem*> m_items; // children
    int m_chosen = 0;
    WashItem* m_last = nullptr;
};

} // namespace Korvane
