// A match's fights in a clipped scroll layer, rebuilt from the top on each show, with an arrow shown
// once the list is scrolled; a row's view button is reported to the listener. Only the fights in
// view exist as rows, so a match of any length costs a frame no more than a clipful. Main thread
// only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "union/FightItem.h"
#include "union/ScrollRowList.h"
#include "union/WarInfo.h"

#include <vector>

namespace Korvane {

class FightListDelegate;

class FightListNode : public ScrollRowList<FightItem>, public KvButtonDelegate {
public:
    static FightListNode* create(const eng::Size& size);

    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;
    virtual void show();
    void setRes(const std::vector<WarInfo>& list) { wars = list; }
    // The clip layer takes the node's size, after the panel has resized the node.
    void resetSize();

    KvClipLayer* const& clipLayer = clipField();       // child
    eng::Node* downArrow = nullptr;                    // child
    KvScrollLayer* const& scrollLayer = scrollField(); // child of the clip layer
    std::vector<WarInfo> wars;
    const std::vector<FightItem*>& rows = getRows(); // the rows in view, top first
    FightListDelegate* listener = nullptr;           // not owned

private:
    bool initWith(const eng::Size& size);
};

} // namespace Korvane
