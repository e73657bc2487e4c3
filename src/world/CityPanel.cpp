// An own city's box.
#include "world/CityPanel.h"

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "model/UserData.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <cstdio>
#include <string>

namespace Korvane {

namespace {
// Builds the box of one city and fills it in two steps: name and type come at once from the local
// configuration, the hit points later from the server's reply. init creates every label before it
// calls setData, which writes into them without a check. The local row stays in m_info because the
// reply handler needs its hit points to compose the text.
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);
} // namespace

CityPanel* CityPanel::create(int cityId) {
    auto* panel = new CityPanel();
    return eng::finishCreate(panel, panel->init(cityId));
}

CityPanel::~CityPanel() {
    // Takes this panel off the request singleton, so that a late reply does not reach a destroyed
    // delegate.
    KvHttpPost1::instance()->destroy(this);
}

bool CityPanel::init(int cityId) {
    const eng::Size size(158, 144);
    if (!KvPanelV2::init(WorldArt::text("world_51"), size)) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 16, 110));
    // The frame is optional: without it the panel is still built, only lacking its backdrop.
    if (box) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(size.width / 2, 8);
        content->addChild(box);
    }
    eng::Sprite* nameBox = WorldArt::sprite("wars_city_name_box.png");
    nameBox->setPosition(size.width / 2, 100);
    content->addChild(nameBox);
    m_name = WorldArt::label("", 10, kValue);
    m_name->setPosition(size.width / 2, 100);
    content->addChild(m_name, 1);
    // The flag is the player's own country rather than one looked up by city id, and setData
    // leaves it as it is.
    m_flag = WorldArt::sprite(WorldArt::flagFrame(UserData::instance()->getCountry()));
    m_flag->setPosition(26, 100);
    content->addChild(m_flag, 1);
    WorldArt::leftLabel(content, WorldArt::text("world_44"), 10, kCaption, 16, 70, 0);
    m_type = WorldArt::leftLabel(content, "", 10, kValue, 80, 70, 0);
    WorldArt::leftLabel(content, WorldArt::text("world_122"), 10, kCaption, 16, 44, 0);
    m_hp = WorldArt::leftLabel(content, "", 10, kValue, 80, 44, 0);
    setData(cityId);
    return true;
}

void CityPanel::setData(int cityId) {
    m_info = WorldConfig::instance()->getCityInfo(cityId);
    m_name->setString(m_info.name);
    m_type->setString(WorldArt::cityTypeText(m_info.type));
    // City id 0 still refreshes name and type but sends no request, so the hit points label keeps
    // its last text.
    if (cityId != 0) reqGetCityHp(cityId);
}

void CityPanel::reqGetCityHp(int cityId) {
    WorldArt::reqGetCityHp(this, cityId);
}

void CityPanel::onHttpPostBack(PostInfo* info) {
    std::string text;
    // The label changes only when the helper accepts the reply; otherwise the text before it
    // stays.
    if (WorldArt::cityHpText(info, m_info.hp, text)) m_hp->setString(text);
}

} // namespace Korvane
