// A row of the war log.
#include "world/WarLogItem.h"

#include "frame/KvDataHelper.h"
#include "frame/KvTextFormat.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace Korvane {

// Turns one war log record into a row. init builds the parts that stay for the row's life; setRes
// fills them and may be called again with another record when the list reuses the row, so it
// rebuilds the text and the picture each time. The record is kept too, because the panel reads its
// report and city when replay is pressed.
WarLogItem* WarLogItem::create() {
    auto* item = new WarLogItem();
    return eng::finishCreate(item, item->init());
}

bool WarLogItem::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 12 - 24;
    // No height of its own: the list places rows from the top, and this origin is the row's top edge.
    setContentSize(eng::Size(width, 0));
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(width, 36))) {
        box->setAnchorPoint(eng::Point(0, 1));
        box->setPosition(0, 0);
        addChild(box);
    }
    // setRes uses the button and the label unchecked, so a row without either must fail here,
    // while a missing box only costs the background.
    m_replay = KvButton::getCommonButtonV2(WorldArt::text("world_61"), 0x10002, "com_click.wav");
    if (!m_replay) return false;
    m_replay->setPosition(width - 64, -18);
    addChild(m_replay, 1);
    m_label = KvColorLabel::label();
    if (!m_label) return false;
    m_label->setAnchorPoint(eng::Point(0, 1));
    m_label->setPosition(50, -4);
    addChild(m_label, 1);
    return true;
}

void WarLogItem::setRes(const WarLogInfo& info) {
    m_info = info;
    const std::string city = WorldConfig::instance()->getCityInfo(info.city).name;
    if (city.empty() && (info.type == 1 || info.type == 2))
        eng::logWarning("WarLogItem", "war log entry for unknown city %d", info.city);
    m_text.clear();
    m_win = true;
    // For types 1 and 2 the winning result equals the type: result 2 wins a type 2 entry and loses
    // a type 1 entry. Type 3 keeps the win set above and type 4 is a loss whatever the result;
    // both print report as text, so neither has a battle to replay.
    switch (info.type) {
    case 1:
        m_text = kvFormatText(WorldArt::text("world_2"), {city, info.name});
        m_win = info.result == 1;
        m_replay->setVisible(true);
        break;
    case 2:
        m_text = kvFormatText(WorldArt::text("world_1"), {info.name, city});
        m_win = info.result == 2;
        m_replay->setVisible(true);
        break;
    case 3:
        m_text = kvFormatText(WorldArt::text("world_33"), {info.name, info.report});
        m_replay->setVisible(false);
        break;
    case 4:
        m_text = kvFormatText(WorldArt::text("world_34"), {info.name, info.report});
        m_win = false;
        m_replay->setVisible(false);
        break;
    default:
        eng::logWarning("WarLogItem", "war log entry of unknown type %d: no text", info.type);
        break;
    }
    // Comes after the switch, which has just shown the button for types 1 and 2; without a stored
    // report there is nothing to replay.
    if (info.report.empty()) m_replay->setVisible(false);
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture = WorldArt::sprite(m_win ? "wars_record_win.png" : "wars_record_lose.png");
    m_picture->setPosition(24, -20);
    addChild(m_picture, 1);
    m_text += std::string("<c=161,156,112>") + KvDataHelper::secToTimeString(info.time) + "</c>";
    m_label->clear();
    m_label->appendStringAutoWrap(m_text.c_str(), 40, 1, eng::Color3B(255, 255, 255), 10);
}

} // namespace Korvane
