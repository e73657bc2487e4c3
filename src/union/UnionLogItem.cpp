// A line of the union log.
#include "union/UnionLogItem.h"

#include "frame/KvRCHelper.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

// Lays out one log line as a single label over a separator on the row's bottom edge.
UnionLogItem* UnionLogItem::create(const UnionLog& line, float width) {
    auto* item = new UnionLogItem();
    return eng::finishCreate(item, item->init(line, width));
}

bool UnionLogItem::init(const UnionLog& line, float width) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(width, kHeight));
    eng::Node* separator = UnionUi::sprite("vip_line.png");
    separator->setRotation(90);
    // The sprite is turned by 90 degrees, so its Y scale sets the length across the row: a width
    // of 450 gives scale 2, a width of 225 gives 1.
    separator->setScaleY(width / 450 * 2);
    separator->setPosition(eng::Point(width / 2, 0));
    addChild(separator);
    // Both texts are data, joined as they stand.
    const std::string text = line.log_time + "   " + KvRCHelper::serverText(line.content);
    // Anchored at its left middle, so the text starts 14 units in and is centred on the row's
    // height, at y 19.
    m_label =
        UnionUi::label(this, text, 11, UnionUi::kValue, eng::Point(0, 0.5f), eng::Point(14, kHeight / 2));
    return true;
}

} // namespace Korvane
