// What the resources list tells its owner when a row is chosen.
#pragma once

namespace Korvane {

class ResourceItem;

class ResourceDelegate {
public:
    virtual ~ResourceDelegate() = default;
    virtual void onResourceSel(ResourceItem* item) = 0;
};

} // namespace Korvane
