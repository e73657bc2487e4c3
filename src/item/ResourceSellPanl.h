// The sale panel of one depot resource: a slider from 0 to the amount held picks the count, the
// coin total follows at the unit sell price, and OK (enabled from a count of 1) sells it through
// command 50. It keeps a copy of the resource's id, name, amount and price, not the record, and
// leaves the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"

#include <string>

namespace eng {
class ControlSlider;
class LabelTTF;
} // namespace eng

namespace Korvane {

struct ResourceModel;

class ResourceSellPanl : public KvPanelV2, public KvHttpPost1Delegate {
public:
    ~ResourceSellPanl() override;
    using KvPanelV2::init;
    // False without a record or without the slider's pictures.
    bool init(ResourceModel* record);
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void valueChanged(float value);

    int getCount() const { return m_count; }
    int getTotal() const { return m_count * m_price; }
    KvButton* getOkButton() const { return m_ok; }
    KvButton* getCancelButton() const { return m_cancel; }
    eng::ControlSlider* getSlider() const { return m_slider; }
    eng::LabelTTF* getHeldLabel() const { return m_held; }
    eng::LabelTTF* getCountLabel() const { return m_countLabel; }
    eng::LabelTTF* getTotalLabel() const { return m_total; }

private:
    int m_resourceId = 0;
    int m_num = 0;
    int m_price = 0;
    std::string m_name;
    int m_count = 0;
    KvButton* m_ok = nullptr;               // child of the content
    KvButton* m_cancel = nullptr;           // child of the content
    eng::ControlSlider* m_slider = nullptr; // child of the content
    eng::LabelTTF* m_held = nullptr;        // child of the content
    eng::LabelTTF* m_countLabel = nullptr;  // child of the content
    eng::LabelTTF* m_total = nullptr;       // child of the content
};

} // namespace Korvane
