// The talent strip of the troops detail: one small item per talent, eight places a row, one selected
// at a time and reported to the listener. Caches the talent pictures under itself. Main thread only.
#pragma once

#include "model/TalentInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class IconItem;
class IconListDelegate;

class IconListNode : public eng::Node, public KvButtonDelegate {
public:
    static IconListNode* create();
    ~IconListNode() override;
    bool init() override;
    // The talents of those ids, in order.
    void setRes(const std::vector<int>& ids);
    void show();
    // Clamped to the last item; nothing without items.
    void setChoose(unsigned char index);
    virtual void onScrollY(float offset) { (void)offset; }
    void onButtonClick(KvButton* button) override;

    const std::vector<IconItem*>& getItems() const { return m_items; }
    IconItem* getSelected() const { return m_selected; }

    IconListDelegate* m_listener = nullptr; // not owned

private:
    void select(IconItem* item);

    eng::Node* m_selection = nullptr; // retained; in the selected item or nowhere
    IconItem* m_selected = nullptr;
    std::vector<IconItem*> m_items; // children
    std::vector<TalentInfo> m_talents;
};

} // namespace Korvane
