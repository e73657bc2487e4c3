// One depot resource of the resources list (96 x 35): its picture on the icon frame, name and the
// amount held. It keeps the resource's id and a copy of what it shows, not the model's record.
// Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
struct ResourceModel;

class ResourceItem : public eng::Node {
public:
    static constexpr float kWidth = 96;
    static constexpr float kHeight = 35;

    static ResourceItem* create();
    bool init() override;
    virtual void setRes(ResourceModel* record);

    int getResourceId() const { return m_resourceId; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getNumLabel() const { return m_num; }

protected:
    ResourceItem() = default;

    int m_resourceId = 0;
    KvButton* m_button = nullptr;    // child
    eng::Node* m_picture = nullptr;  // child
    eng::LabelTTF* m_name = nullptr; // child
    eng::LabelTTF* m_num = nullptr;  // child
};

} // namespace Korvane
