// One row of the event list: a button of the row box, the event's icon on its frame and its name.
// It shows one of the event model's records, retained while the row lives. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class ActivityInfo;
class KvButton;
class KvSprite;

class ActivityItem : public eng::Node {
public:
    static ActivityItem* create();
    ~ActivityItem() override;
    bool init() override;

    void setRes(ActivityInfo* event);
    // Moves the selection frame into this row and shows it.
    void setSel(eng::Node* frame);

    ActivityInfo* getEvent() const { return m_event; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    KvSprite* getIcon() const { return m_icon; }

private:
    ActivityItem() = default;

    ActivityInfo* m_event = nullptr; // retained
    KvButton* m_button = nullptr;    // child
    KvSprite* m_iconFrame = nullptr; // child of the button's node
    KvSprite* m_icon = nullptr;      // child of the icon frame, may be null
    eng::LabelTTF* m_name = nullptr; // child
};

} // namespace Korvane
