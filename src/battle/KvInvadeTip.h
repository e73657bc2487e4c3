// The tip of the invasion's current wave: the stage tip with a fight button. Every press closes the
// tip. The delegate (the panel) is not owned. Main thread only.
#pragma once

#include "model/KvStageTip.h"

namespace Korvane {

class KvButton;
class KvInvadeTipDelegate;

class KvInvadeTip : public KvStageTip {
public:
    // Autoreleased; null when init fails.
    static KvInvadeTip* create();

    bool init() override;
    void onButtonClick(KvButton* button) override;

    KvButton* getFightButton() const { return m_fight; }

    KvInvadeTipDelegate* m_delegate = nullptr; // not owned

private:
    KvInvadeTip() = default;

    KvButton* m_fight = nullptr; // child
};

} // namespace Korvane
