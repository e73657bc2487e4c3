// The buy variant of the resources list (166 x 162): one resource a row, each at most once, rows
// 40.378 apart, each with its own count. No window opens it yet. Main thread only.
#pragma once

#include "item/ResourceListNode.h"

namespace Korvane {

class ResourceListBuy : public ResourceListNode {
public:
    static constexpr float kRowStep = 40.378f;

    static ResourceListBuy* create();
    bool init() override;
    // A resource listed twice keeps its first place only.
    void setRes(const std::vector<ResourceModel*>& records) override;

protected:
    ResourceItem* makeRow() override;
    void placeRow(ResourceItem* row, std::size_t i) override;
    float contentHeight(std::size_t rows) const override;

private:
    ResourceListBuy() = default;
};

} // namespace Korvane
