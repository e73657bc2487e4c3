// The costs panel of the soldier science page: up to six costs of the next level by resource id.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvTrainGoodsItem;
class SoldierAttr;

class KvTrainGoods : public eng::Node {
public:
    static constexpr int kItems = 6;

    static KvTrainGoods* create();
    bool init() override;
    void setRes(SoldierAttr& level);

    const std::vector<KvTrainGoodsItem*>& getItems() const { return m_items; }

private:
    std::vector<KvTrainGoodsItem*> m_items; // children
};

} // namespace Korvane
