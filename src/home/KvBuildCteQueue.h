// The build queue box at the left edge of the home city: one line per queue entry of the home city
// model with the building, its level step and a countdown, and a button to finish it at once; a tab
// tucks the box away. Made by the home menu; the map layer refreshes it from the queue replies and
// ticks it every second. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvUILayer.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvBuildCteQueueDelegate;
class KvButton;
class KvColorLabel;
class KvStrokeLabel;
struct KvCreateQueue;

class KvBuildCteQueue : public KvUILayer, public KvButtonDelegate {
public:
    static constexpr float kWidth = 130;
    static constexpr float kLineHeight = 20;
    // The lines a 320-point window holds under the box's header and caption: (320 - 55) / 20.
    static constexpr int kMaxLines = 13;

    // One line of the box.
    class ScrollItem : public eng::Node {
    public:
        static ScrollItem* create(KvButtonDelegate* delegate);
        bool init() override;
        void loadData(KvCreateQueue* entry);
        void updateTime();

        KvColorLabel* getLabel() const { return m_label; }
        KvButton* getButton() const { return m_button; }
        KvCreateQueue* getEntry() const { return m_entry; }

    private:
        ScrollItem() = default;
        KvColorLabel* m_label = nullptr;  // child
        KvButton* m_button = nullptr;     // child
        KvCreateQueue* m_entry = nullptr; // not owned: an entry of the home city model
        KvButtonDelegate* m_delegate = nullptr;
    };

    // A new autoreleased box (a factory, not a singleton), hidden, at the left edge.
    static KvBuildCteQueue* instance();
    bool init() override;
    void showQueue();
    void updateTime();
    void setSize(const eng::Size& size);
    void onButtonClick(KvButton* button) override;

    const std::vector<ScrollItem*>& getItems() const { return m_items; }
    eng::LabelTTF* getUsageLabel() const { return m_usage; }
    KvStrokeLabel* getFreeLabel() const { return m_free; }
    KvButton* getCloseTab() const { return m_closeTab; }
    KvButton* getOpenTab() const { return m_openTab; }
    KvButton* getVipButton() const { return m_vipButton; }

    KvBuildCteQueueDelegate* m_delegate = nullptr; // not owned

private:
    KvBuildCteQueue() = default;

    std::vector<ScrollItem*> m_items; // children
    eng::Node* m_box = nullptr;       // children
    eng::Node* m_head = nullptr;
    eng::Node* m_inner = nullptr;
    eng::Node* m_title = nullptr;
    KvButton* m_closeTab = nullptr;
    KvButton* m_openTab = nullptr;
    eng::LabelTTF* m_usage = nullptr;
    eng::Node* m_plate = nullptr;
    KvStrokeLabel* m_free = nullptr;
    eng::LabelTTF* m_caption = nullptr;
    KvButton* m_vipButton = nullptr;
};

} // namespace Korvane
