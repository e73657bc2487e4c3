// What the feats shop hears when a card of its row is tapped.
#pragma once

namespace Korvane {

class FreatsItem;

class FreatsListDelegate {
public:
    virtual ~FreatsListDelegate() = default;
    virtual void onFreatsListSel(FreatsItem* item) = 0;
};

} // namespace Korvane
