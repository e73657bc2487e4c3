// The tip of the invasion's current wave: the stage tip with a fight button. Every press closes the
// tip. The delegate (the panel) is not owned. Main thread only.
#pragma once

#include "battle/KvStageActionTip.h"

namespace Korvane {

class KvInvadeTipDelegate;

class KvInvadeTip : public KvStageActionTip {
public:
    // Autoreleased; null when init fails.
    static KvInvadeTip* create();

    KvButton* getFightButton() const { return actionButton(); }

    KvInvadeTipDelegate* m_delegate = nullptr; // not owned

private:
    KvInvadeTip() : KvStageActionTip("invade_fight", 65538) {}
    void onAction() override;
};

} // namespace Korvane
