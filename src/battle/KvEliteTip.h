// The elite panel's stage tip: the stage tip with a challenge button. Every press closes the tip.
// The delegate (the panel) is not owned. Main thread only.
#pragma once

#include "model/KvStageTip.h"

namespace Korvane {

class KvButton;
class KvEliteTipDelegate;

class KvEliteTip : public KvStageTip {
public:
    // Autoreleased; null when init fails.
    static KvEliteTip* create();

    bool init() override;
    void onButtonClick(KvButton* button) override;

    KvButton* getChallengeButton() const { return m_challenge; }

    KvEliteTipDelegate* m_delegate = nullptr; // not owned

private:
    KvEliteTip() = default;

    KvButton* m_challenge = nullptr; // child
};

} // namespace Korvane
