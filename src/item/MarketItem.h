// One good of the levy list (141 x 49.7): its picture on the icon frame, name, the market's limit and
// the home city's demand. The box is a disabled button, so rows are never chosen. Main thread only.
#pragma once

#include "item/MarketItemModel.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class MarketItem : public eng::Node {
public:
    static constexpr float kWidth = 141;
    static constexpr float kHeight = 49.7f;

    static MarketItem* create();
    bool init() override;
    void setRes(const MarketItemModel& model);

    const MarketItemModel& getRes() const { return m_model; }
    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getLimitLabel() const { return m_limit; }
    eng::LabelTTF* getDemandLabel() const { return m_demand; }

private:
    MarketItem() = default;

    MarketItemModel m_model;
    KvButton* m_button = nullptr;      // child
    eng::Node* m_picture = nullptr;    // child
    eng::LabelTTF* m_name = nullptr;   // child
    eng::LabelTTF* m_limit = nullptr;  // child
    eng::LabelTTF* m_demand = nullptr; // child
};

} // namespace Korvane
