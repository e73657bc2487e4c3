// The event list of the events window, 160 x 234: one row per event in a fresh scroll view on each
// show, the selection frame on the chosen row and a down arrow while the list is scrolled. It
// tells its one listener (not owned) of a newly chosen row. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class ActivityInfo;
class ActivityItem;
class ActivityListDelegate;
class KvClipLayer;
class KvScrollLayer;
class KvSprite;

class ActivityListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static ActivityListNode* create();
    ~ActivityListNode() override;
    bool init() override;

    // The events shown (the model's records, retained here).
    void setRes(const std::vector<ActivityInfo*>& events);
    virtual void show();
    void setSelectedIndex(int index);

    void onScrollY(float offset) override;
    void onButtonClick(KvButton* button) override;

    const std::vector<ActivityItem*>& getItems() const { return m_items; }
    int getSelectedIndex() const { return m_selectedIndex; }
    ActivityItem* getSelectedItem() const { return m_selected; }
    eng::Node* getSelectionFrame() const { return m_selectionFrame; }
    KvSprite* getArrow() const { return m_arrow; }

    ActivityListDelegate* m_listener = nullptr; // not owned

private:
    ActivityListNode() = default;
    void choose(int index);

    std::vector<ActivityInfo*> m_events;   // retained
    std::vector<ActivityItem*> m_items;    // children of the scroll view
    KvClipLayer* m_clip = nullptr;         // child
    KvScrollLayer* m_scroll = nullptr;     // child of the clip layer
    eng::Node* m_selectionFrame = nullptr; // retained
    KvSprite* m_arrow = nullptr;           // child
    ActivityItem* m_selected = nullptr;
    int m_selectedIndex = -1;
};

} // namespace Korvane
