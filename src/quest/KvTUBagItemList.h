// The tier strip of the top-up window: the tiers side by side in a clipped horizontal scroll layer
// without paging, the glow on the chosen one. It tells its one listener (not owned) of a choice.
// Main thread only.
#pragma once

#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvSprite;
class KvTUBagItem;
class KvTUBagItemListDelegate;
class KvXScrollLayer;

class KvTUBagItemList : public eng::Node, public KvScrollLayerDelegate {
public:
    static KvTUBagItemList* create(const eng::Size& size);
    using eng::Node::init;
    bool init(const eng::Size& size);

    void setList(const std::vector<KvTUBagItem*>& items);
    void setSel(KvTUBagItem* item);
    void onScrollPageChanged(int page) override;

    int getCurrentPage() const { return m_current; }
    KvSprite* getGlow() const { return m_glow; }
    KvXScrollLayer* getScroll() const { return m_scroll; }

    KvTUBagItemListDelegate* m_listener = nullptr; // not owned

private:
    KvTUBagItemList() = default;

    KvClipLayer* m_clip = nullptr;
    KvXScrollLayer* m_scroll = nullptr;
    KvSprite* m_glow = nullptr;
    int m_current = 0;
};

} // namespace Korvane
