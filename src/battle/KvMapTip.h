// The campaign map's stage tip: the stage tip with a fight button and a sweep button, the sweep
// open only on cleared stages and for players past the configured VIP level or officer rank. The
// delegate (the map) is not owned. Main thread only.
#pragma once

#include "battle/KvStageActionTip.h"

namespace Korvane {

class KvButton;
class KvMapTipDelegate;

class KvMapTip : public KvStageActionTip {
public:
    // Autoreleased; null when init fails.
    static KvMapTip* create();

    bool init() override;
    using KvStageTip::setDatas;
    void setDatas(StageModel* stage) override;

    KvButton* getFightButton() const { return m_fight; }
    KvButton* getHangupButton() const { return m_hangup; }

    KvMapTipDelegate* m_delegate = nullptr; // not owned

private:
    KvMapTip() = default;
    void onFootButton(KvButton* button) override;

    KvButton* m_fight = nullptr;  // child
    KvButton* m_hangup = nullptr; // child
};

} // namespace Korvane
