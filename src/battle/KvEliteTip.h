// The elite panel's stage tip: the stage tip with a challenge button. Every press closes the tip.
// The delegate (the panel) is not owned. Main thread only.
#pragma once

#include "battle/KvStageActionTip.h"

namespace Korvane {

class KvEliteTipDelegate;

class KvEliteTip : public KvStageActionTip {
public:
    // Autoreleased; null when init fails.
    static KvEliteTip* create();

    KvButton* getChallengeButton() const { return actionButton(); }

    KvEliteTipDelegate* m_delegate = nullptr; // not owned

private:
    KvEliteTip() : KvStageActionTip("Challenge", 2) {}
    void onAction() override;
};

} // namespace Korvane
