// The talent strip of the troops detail: one small item per talent at a pitch of (screen width - 200)
// / 9, eight places a row, one selected at a time and reported to the listener. Caches the talent
// pictures under itself. Main thread only.
#pragma once

#include "general/TalentStripNode.h"

namespace Korvane {

class IconItem;
class IconListDelegate;

class IconListNode : public TalentStripNode {
public:
    static IconListNode* create();

    IconItem* getSelected() const;

    IconListDelegate* m_listener = nullptr; // not owned

private:
    IconListNode() : TalentStripNode(200, 9, 0.95f) {}
    TalentItem* newItem() override;
    void onChosen(TalentItem* item) override;
};

} // namespace Korvane
