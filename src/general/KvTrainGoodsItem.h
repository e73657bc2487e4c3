// One cost of a science level: the resource's picture, name and amount, hidden when empty or when the
// resource is unknown. Caches the picture under itself. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

class KvTrainGoodsItem : public eng::Node {
public:
    static KvTrainGoodsItem* create();
    ~KvTrainGoodsItem() override;
    bool init() override;
    // Id 0 or an unknown resource hides the item.
    void setGoods(int resourceId, int amount);

    eng::LabelTTF* getName() const { return m_name; }
    eng::LabelTTF* getAmount() const { return m_amount; }

private:
    eng::Node* m_picture = nullptr; // child, may be null
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_amount = nullptr;
};

} // namespace Korvane
