// The post holder's tip.
#include "world/CountryPostTip.h"

#include "model/UserData.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <string>

namespace Korvane {

// Builds a small node with a background, four captions and four empty value labels, which setRes
// fills later. A tip can be refilled for another holder, since setRes replaces all four texts and
// keeps no other state.
CountryPostTip* CountryPostTip::create() {
    auto* tip = new CountryPostTip();
    return eng::finishCreate(tip, tip->init());
}

bool CountryPostTip::init() {
    if (!eng::Node::init()) return false;
    eng::Sprite* background = WorldArt::sprite("wars_titles_information_background.png");
    // The background hangs down from the node's origin, so the node's position is the tip's
    // top-left corner and the rows below have negative y: -12, -32, -52 and -72.
    background->setAnchorPoint(eng::Point(0, 1));
    background->setPosition(0, 0);
    addChild(background);
    const char* captions[4] = {"world_87", "world_88", "world_89", "world_90"};
    for (int i = 0; i < 4; ++i) {
        const float y = -12.0f - 20.0f * static_cast<float>(i);
        eng::LabelTTF* caption = WorldArt::label(WorldArt::text(captions[i]), 10, eng::Color3B::WHITE);
        caption->setAnchorPoint(eng::Point(0, 0.5f));
        caption->setPosition(7, y);
        addChild(caption, 1);
        eng::LabelTTF* value = WorldArt::label("", 10, eng::Color3B::WHITE);
        value->setAnchorPoint(eng::Point(0, 0.5f));
        value->setPosition(60, y);
        addChild(value, 1);
        m_values[static_cast<std::size_t>(i)] = value;
    }
    return true;
}

// Needs a successful init, which makes the labels. The officer number is turned into its rank name
// through UserData.
void CountryPostTip::setRes(const RspPostUserInfo& info) {
    m_values[0]->setString(UserData::instance()->getOfficerInfo(info.officer).name);
    m_values[1]->setString(info.union_name);
    m_values[2]->setString(std::to_string(info.war_score));
    m_values[3]->setString(std::to_string(info.medal));
}

} // namespace Korvane
