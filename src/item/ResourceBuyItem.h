// A row of the buy list: a resource with a count that starts at 1, lowered by the left arrow down
// to 0 and raised by the right one without limit. Main thread only.
#pragma once

#include "item/ResourceItem.h"
#include "ui/KvButtonDelegate.h"

namespace Korvane {

class ResourceBuyItem : public ResourceItem, public KvButtonDelegate {
public:
    static ResourceBuyItem* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;

    int getCount() const { return m_count; }
    KvButton* getLessButton() const { return m_less; }
    KvButton* getMoreButton() const { return m_more; }
    eng::LabelTTF* getCountLabel() const { return m_countLabel; }

private:
    ResourceBuyItem() = default;
    void showCount();

    int m_count = 1;
    KvButton* m_less = nullptr;            // child
    KvButton* m_more = nullptr;            // child
    eng::LabelTTF* m_countLabel = nullptr; // child
};

} // namespace Korvane
