// The war log: the player's national-war events in one list (command 137, the whole log in one page),
// and the replay of a logged battle through the world scene, which closes the panel. Opened by the
// HUD with tag 2; owned by its parent; main thread only; replies for a destroyed panel are dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/WarLogListDelegate.h"

namespace Korvane {

class WarLogListNode;

class WarLogPanel : public KvPanelV2, public WarLogListDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kTag = 2;

    ~WarLogPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onHttpPostBack(PostInfo* info) override;
    void onWarLogListSel(WarLogItem* item) override;

    WarLogListNode* getList() const { return m_list; }

private:
    WarLogListNode* m_list = nullptr; // child of the content
};

} // namespace Korvane
