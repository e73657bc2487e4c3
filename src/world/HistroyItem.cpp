// A row of the unification history.
#include "world/HistroyItem.h"

#include "frame/KvTextFormat.h"
#include "ui/KvColorLabel.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <vector>

namespace Korvane {

// Turns one history entry into a single wrapped text on a row background. setRes composes the text
// with textOf and hands it to the colour label made by init. The background is optional, the label
// is not.
HistroyItem* HistroyItem::create() {
    auto* item = new HistroyItem();
    return eng::finishCreate(item, item->init());
}

bool HistroyItem::init() {
    if (!eng::Node::init()) return false;
    if (eng::Node* background =
            KvStretchableImage::boxOfFrame("titles_background2.png", eng::Size(412, 39))) {
        background->setAnchorPoint(eng::Point(0, 1));
        addChild(background);
    }
    m_label = KvColorLabel::label();
    if (!m_label) return false;
    m_label->setAnchorPoint(eng::Point(0, 1));
    m_label->setPosition(10, -6);
    addChild(m_label, 1);
    return true;
}

std::string HistroyItem::textOf(const HistroyInfo& info) {
    std::vector<std::string> list;
    list.push_back(info.win_time);
    list.push_back(WorldArt::text(("country_n_" + std::to_string(info.win_country)).c_str()));
    list.insert(list.end(), info.win_users.begin(), info.win_users.end());
    std::string text;
    // Time and country fill two places, so fewer than three entries means no player name, and the
    // text stays empty.
    if (list.size() < 3) return text;
    text = kvFormatText(WorldArt::text("world_80"), {list[0], list[1], list[2]});
    // Each later name is written once the list holds one entry more than it: the piece after a
    // closing '|' lets the last name show.
    const char* keys[4] = {"world_81", "world_82", "world_83", "world_84"};
    // The name list[k + 3] needs k + 5 entries. With names A, B and an empty third the list holds
    // five: "world_81" is written with B, and "world_82", which needs six, is left out. At most
    // five names appear, the first through "world_80".
    for (std::size_t k = 0; k < 4; ++k)
        if (list.size() >= k + 5) text += kvFormatText(WorldArt::text(keys[k]), {list[k + 3]});
    text += WorldArt::text("world_85");
    return text;
}

void HistroyItem::setRes(const HistroyInfo& info) {
    if (info.win_country == 0) {
        eng::logWarning("HistroyItem", "history entry of country 0: empty row");
        // Returns before the label is cleared, so a row that was filled earlier keeps its old
        // text.
        return;
    }
    // The text is appended to the label, so an earlier one has to go first.
    m_label->clear();
    m_text = textOf(info);
    m_label->appendStringAutoWrap(m_text.c_str(), 36, 1.0f, eng::Color3B(255, 255, 255), 10);
}

} // namespace Korvane
