// A row of talent icons, eight to a row at a pitch of (screen width - 157) / 8 (a ninth lands on the
// first place), with one selection frame on the chosen talent. Used by the info page and the recruit
// tip. Caches the icons under its own owner key. Main thread only.
#pragma once

#include "general/TalentStripNode.h"

namespace Korvane {

class TaletListDelegate;

class TalentListNode : public TalentStripNode {
public:
    static TalentListNode* create();

    TalentItem* getCurrent() const { return chosen(); }

    TaletListDelegate* m_delegate = nullptr; // not owned

private:
    TalentListNode() : TalentStripNode(157, kPerRow, 1) {}
    TalentItem* newItem() override;
    void onChosen(TalentItem* item) override;
};

} // namespace Korvane
