// The tip behind the HUD's country flag.
#include "world/WorldTilteTip.h"

#include "frame/KvColors.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "model/UserData.h"
#include "ui/KvColorLabel.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace Korvane {

// Builds a tip of fixed size, 207 by 240, from the player's data as it stands when the tip is
// made. create passes the new object and the result of init to finishCreate; init puts the box,
// the flag, the change-country text and the four icon rows on the panel's content. The waiting
// time is written once and does not count down while the tip is open.
WorldTilteTip* WorldTilteTip::create() {
    auto* tip = new WorldTilteTip();
    return eng::finishCreate(tip, tip->init());
}

std::string WorldTilteTip::getCountryTipContent() {
    UserData* user = UserData::instance();
    // The subtraction is done in long long so that two distant times cannot overflow. A shift time
    // of 1000 at server time 400 leaves 600 seconds; at server time 1000 the rest is 0, which
    // still takes the waiting text, because only a negative rest counts as over. The rest is cut
    // to INT_MAX below since the clock takes an int.
    const long long left = static_cast<long long>(user->getShiftTime()) - user->getServerTime();
    if (left < 0) return WorldArt::text("world_132");
    return kvFormatText(WorldArt::text("world_133"),
                        {WorldArt::clock(static_cast<int>(std::min<long long>(left, INT_MAX)))});
}

bool WorldTilteTip::init() {
    const eng::Size size(207, 240);
    if (!KvPanelV2::init(commonText("tip"), size)) return false;
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 16, 209))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(size.width / 2, 6);
        content->addChild(box);
    }
    eng::Sprite* picture = WorldArt::sprite("wars_city_camp_reproduction.png");
    picture->setPosition(44, 180);
    content->addChild(picture, 1);
    eng::Sprite* flagSprite = WorldArt::sprite(WorldArt::flagFrame(UserData::instance()->getCountry()));
    flagSprite->setPosition(44, 180);
    content->addChild(flagSprite, 2);
    m_label = KvColorLabel::label();
    // Without a label the tip still opens, only without this text, and getContentLabel then
    // returns null.
    if (m_label) {
        m_label->appendStringAutoWrap(getCountryTipContent().c_str(), 20, 1, kColorPale, 8);
        m_label->setAnchorPoint(eng::Point(0, 1));
        m_label->setPosition(80, 200);
        content->addChild(m_label, 1);
    }
    const char* icons[4] = {"wars_home_1.png", "wars_home_0.png", "wars_home_information_icon.png",
                            "win_num.png"};
    const char* texts[4] = {"world_134", "world_135", "world_136", "world_137"};
    for (int i = 0; i < 4; ++i) {
        // Bullet, icon and text of a row share one centre line; the rows lie at 130, 96, 62 and
        // 28.
        const float y = 130 - 34.0f * static_cast<float>(i);
        eng::Sprite* bullet = WorldArt::sprite("wars_icon.png");
        bullet->setPosition(16, y);
        content->addChild(bullet, 1);
        eng::Sprite* icon = WorldArt::sprite(icons[i]);
        icon->setScale(1.2f);
        icon->setPosition(36, y);
        content->addChild(icon, 1);
        eng::LabelTTF* label = eng::LabelTTF::create(WorldArt::text(texts[i]), "Arial", 8, eng::Size(142, 47),
                                                     eng::TextHAlignment::Left);
        label->setColor(kColorPale);
        label->setAnchorPoint(eng::Point(0, 0.5f));
        label->setPosition(54, y);
        content->addChild(label, 1);
    }
    return true;
}

} // namespace Korvane
