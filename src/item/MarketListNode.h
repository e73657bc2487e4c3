// The levy list: the goods in three columns, rebuilt on each show. It caches the goods' pictures
// under itself until destroyed. Main thread only.
#pragma once

#include "item/MarketItemModel.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class MarketItem;
class MarketListDelegate;

class MarketListNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kRowStep = 58.069f;
    static constexpr float kItemWidth = 137.214f;

    static MarketListNode* create();
    ~MarketListNode() override;
    bool init() override;

    void setRes(const std::vector<MarketItemModel>& models) { m_models = models; }
    const std::vector<MarketItemModel>& getRes() const { return m_models; }
    virtual void show();
    void onButtonClick(KvButton* button) override;

    const std::vector<MarketItem*>& getItems() const { return m_items; }

    MarketListDelegate* m_delegate = nullptr; // not owned

private:
    MarketListNode() = default;

    std::vector<MarketItemModel> m_models;
    std::vector<MarketItem*> m_items; // children
    MarketItem* m_selected = nullptr;
};

} // namespace Korvane
