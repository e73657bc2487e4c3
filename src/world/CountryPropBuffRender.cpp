// One row of the active war-prop effects.
#include "world/CountryPropBuffRender.h"

#include "frame/KvTextFormat.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <string>

namespace Korvane {

// Builds one effect row whose top-left corner is the node's origin: a picture frame with the
// description and the remaining count to its right. init makes the fixed parts, and setRes then
// looks up the effect's configuration and fills them, so init has to succeed first.
CountryPropBuffRender* CountryPropBuffRender::create() {
    auto* row = new CountryPropBuffRender();
    return eng::finishCreate(row, row->init());
}

bool CountryPropBuffRender::init() {
    if (!eng::Node::init()) return false;
    m_frame = WorldArt::sprite("com_op_talent.png");
    m_frame->setAnchorPoint(eng::Point(0, 1));
    m_frame->setPosition(0, 0);
    addChild(m_frame);
    const float x = m_frame->getContentSize().width + 4;
    m_description = eng::LabelTTF::create("", "Arial", 10, eng::Size(74, 38), eng::TextHAlignment::Left);
    m_description->setAnchorPoint(eng::Point(0, 1));
    m_description->setPosition(x, -3.2f);
    addChild(m_description);
    m_remain = eng::LabelTTF::create("", "Arial", 10);
    m_remain->setAnchorPoint(eng::Point(0, 1));
    m_remain->setPosition(x, -28);
    addChild(m_remain);
    return true;
}

void CountryPropBuffRender::setRes(const PropEffectData& effect) {
    const CountryPropEffectInfo row =
        WorldConfig::instance()->getPropEffectInfo(static_cast<std::uint16_t>(effect.effect_id));
    // A row can be set again: the old picture goes first, or the two would lie on top of each
    // other.
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture = WorldArt::sprite(row.icon);
    const eng::Size frame = m_frame->getContentSize();
    // The frame hangs from the origin, so its centre has a negative y: a 40 by 40 frame puts the
    // picture at (20, -20).
    m_picture->setPosition(frame.width / 2, -frame.height / 2);
    m_picture->setScale(1.5f);
    addChild(m_picture, 1);
    std::string text = row.description;
    const std::string value = std::to_string(effect.addition);
    // Each "%0" becomes the strength: with 15, "+%0" turns into "+15". The search resumes behind
    // the inserted digits.
    for (std::size_t at = text.find("%0"); at != std::string::npos; at = text.find("%0", at + value.size()))
        text.replace(at, 2, value);
    m_description->setString(text);
    m_remain->setString(kvFormatInts(WorldArt::text("world_71"), {effect.remain_times}));
}

} // namespace Korvane
