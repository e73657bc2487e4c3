// One reward entry of the national war's daily windows: the small frame, the item's picture at half
// size and "name×number". Owned by its list node; main thread only.
#pragma once

#include "model/ItemInfo.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

class CountryRationsItem : public eng::Node {
public:
    static CountryRationsItem* create();
    ~CountryRationsItem() override;

    bool init() override;
    void setRes(const ItemInfo& item);

    const ItemInfo& getItem() const { return m_item; }
    eng::LabelTTF* getLabel() const { return m_label; }
    KvSprite* getPicture() const { return m_picture; }

protected:
    CountryRationsItem() = default;

private:
    ItemInfo m_item;
    KvSprite* m_picture = nullptr;    // child, or null
    eng::LabelTTF* m_label = nullptr; // child
};

} // namespace Korvane
