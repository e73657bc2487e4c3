// What the bag list tells its owner when a row is chosen: the row and where it stands.
#pragma once

#include "engine/Geometry.h"

namespace Korvane {

class PackItem;

class PackItemListDelegate {
public:
    virtual ~PackItemListDelegate() = default;
    virtual void onPackItemListSel(PackItem* item, const eng::Point& point) = 0;
};

} // namespace Korvane
