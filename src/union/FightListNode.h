// A match's fights in a clipped scroll layer, rebuilt from the top on each show, with an arrow shown
// once the list is scrolled; a row's view button is reported to the listener. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"
#include "union/WarInfo.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class FightItem;
class FightListDelegate;
class KvClipLayer;
class KvScrollLayer;

class FightListNode : public eng::Node, public KvScrollYDelegate, public KvButtonDelegate {
public:
    static FightListNode* create(const eng::Size& size);

    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;
    virtual void show();
    void setRes(const std::vector<WarInfo>& list) { wars = list; }
    void resetSize();

    KvClipLayer* clipLayer = nullptr; // children
    eng::Node* downArrow = nullptr;
    KvScrollLayer* scrollLayer = nullptr;
    std::vector<WarInfo> wars;
    std::vector<FightItem*> rows;
    FightListDelegate* listener = nullptr; // not owned

private:
    bool initWith(const eng::Size& size);
};

} // namespace Korvane
