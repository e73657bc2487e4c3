// The team campaign's stage tip: the stage tip with an enter button that opens the stage's teams
// from the stage page, and only closes the tip when opened from the list or member page. Every
// press closes the tip. The delegate (the panel) is not owned. Main thread only.
#pragma once

#include "battle/KvStageActionTip.h"

namespace Korvane {

class KvYangSanTipDelegate;

class KvYangSanTip : public KvStageActionTip {
public:
    // Autoreleased; null when init fails.
    static KvYangSanTip* create();

    // The panel's page the tip was opened on: 0 the stage page.
    void setType(int type);

    KvButton* getEnterButton() const { return actionButton(); }
    int getType() const { return m_type; }

    KvYangSanTipDelegate* m_delegate = nullptr; // not owned

private:
    KvYangSanTip() : KvStageActionTip("Enter_Yangsan", 65538) {}
    void onAction() override;

    int m_type = 0;
};

} // namespace Korvane
