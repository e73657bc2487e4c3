// The team campaign's stage tip: the stage tip with an enter button that opens the stage's teams
// from the stage page, and only closes the tip when opened from the list or member page. Every
// press closes the tip. The delegate (the panel) is not owned. Main thread only.
#pragma once

#include "model/KvStageTip.h"

namespace Korvane {

class KvButton;
class KvYangSanTipDelegate;

class KvYangSanTip : public KvStageTip {
public:
    // Autoreleased; null when init fails.
    static KvYangSanTip* create();

    bool init() override;
    // The panel's page the tip was opened on: 0 the stage page.
    void setType(int type);
    void onButtonClick(KvButton* button) override;

    KvButton* getEnterButton() const { return m_enter; }
    int getType() const { return m_type; }

    KvYangSanTipDelegate* m_delegate = nullptr; // not owned

private:
    KvYangSanTip() = default;

    KvButton* m_enter = nullptr; // child
    int m_type = 0;
};

} // namespace Korvane
