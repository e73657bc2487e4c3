// A rank band of the unification rewards.
#include "world/HistroyAwardItem.h"

#include "ui/KvButton.h"
#include "world/RewardItem.h"
#include "world/RewardTip.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace Korvane {

namespace {
// Draws one row of the reward list: fixed captions, the band's ranks and a line of reward icons.
// init builds the fixed parts and measures the background once; setRes then fills in a band and
// may be called again for another. The row is the delegate of its icons' buttons, so a tap comes
// back here and opens the tip for that icon's item.
const eng::Color3B kText(243, 234, 160);
}

HistroyAwardItem* HistroyAwardItem::create() {
    auto* item = new HistroyAwardItem();
    return eng::finishCreate(item, item->init());
}

bool HistroyAwardItem::init() {
    if (!eng::Node::init()) return false;
    m_background = WorldArt::sprite("titles_background.png");
    m_background->setAnchorPoint(eng::Point(0, 1));
    addChild(m_background);
    // Negative because the origin is the top edge: a background 40 high gives -20. Labels and
    // icons share this centre line.
    m_middle = -m_background->getContentSize().height / 2;
    auto label = [this](const std::string& text, float x) {
        eng::LabelTTF* l = WorldArt::label(text, 12, kText);
        l->setAnchorPoint(eng::Point(0, 0.5f));
        l->setPosition(x, m_middle);
        addChild(l, 1);
        return l;
    };
    label(WorldArt::text("world_78"), 24);
    label(std::string(WorldArt::text("world_79")) + ":", 104);
    m_rank = label("", 64);
    return true;
}

// Here need_max_rank is the best rank and need_min_rank the worst. 1 and 1 give "1", 2 and 10 give
// "2-10"; 51 and 0 skip the range, as 51 is not below 0, and give "51+".
std::string HistroyAwardItem::rankText(const UnifyAwardInfo& band) {
    std::string text = std::to_string(band.need_max_rank);
    if (band.need_max_rank < band.need_min_rank)
        text = std::to_string(band.need_max_rank) + "-" + std::to_string(band.need_min_rank);
    if (band.need_min_rank == 0) text += "+";
    return text;
}

void HistroyAwardItem::setRes(const UnifyAwardInfo& band) {
    m_rank->setString(rankText(band));
    // The old icons are children of this node, so they are detached before their pointers are
    // dropped.
    for (RewardItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    for (std::size_t i = 0; i < band.items.size(); ++i) {
        RewardItem* item = RewardItem::create(band.items[i]);
        if (!item) continue;
        item->getButton()->m_delegate = this;
        // Icons stand at x 174, 224, 274 and so on; one that can't be created leaves its place
        // empty.
        item->setPosition(174 + 50.0f * static_cast<float>(i), m_middle);
        addChild(item, 1);
        m_items.push_back(item);
    }
}

void HistroyAwardItem::onButtonClick(KvButton* button) {
    for (RewardItem* item : m_items)
        if (item->getButton() == button) {
            if (RewardTip* tip = RewardTip::create(item->getItem())) tip->showInScene(true);
            return;
        }
}

} // namespace Korvane
