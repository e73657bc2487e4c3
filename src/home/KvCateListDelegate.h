// Told by the catalogue's grid which kind the player selected. The catalogue panel implements it.
#pragma once

namespace Korvane {

class KvCateItem;

class KvCateListDelegate {
public:
    virtual ~KvCateListDelegate() = default;
    virtual void onCateListSel(KvCateItem* item) { (void)item; }
};

} // namespace Korvane
