// The fights of one bracket match: asks the server for the match's two sides and fights, shows the
// side names facing each other over the list, and hands a picked fight to fightPanelDelegate. Lives
// inside the bracket panel while shown. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "union/ContestKind.h"
#include "union/FightListDelegate.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class FightListNode;
class FightPanelDelegate;
class RspMatchResult;

class FightPanel : public KvPanelV2, public FightListDelegate, public KvHttpPost1Delegate {
public:
    explicit FightPanel(const ContestKind& kind = ContestKind::unionContest());
    ~FightPanel() override;

    void onFightSel(FightItem* item) override;
    void onHttpPostBack(PostInfo* info) override;
    using KvPanelV2::init;
    virtual bool init(std::string pos, int old);

    std::string posList;
    int isOld = 0;
    FightListNode* listNode = nullptr; // descendants
    eng::LabelTTF* leftName = nullptr;
    eng::LabelTTF* rightName = nullptr;
    FightPanelDelegate* fightPanelDelegate = nullptr; // not owned

protected:
    // The reply of the fight request read into the contest's record and shown.
    void showFights(PostInfo* info, RspMatchResult& rsp);

private:
    const ContestKind& m_kind;
};

} // namespace Korvane
