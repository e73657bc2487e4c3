// The equipment page as its bag grid sees it: a bag piece was touched.
#pragma once

namespace Korvane {

class GEquipItem;

class GEquipListDelegate {
public:
    virtual ~GEquipListDelegate() = default;
    virtual void onGEquipListSel(GEquipItem* item) = 0;
};

} // namespace Korvane
