// An own city's box.
#include "world/CityPanel.h"

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "model/UserData.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <cstdio>
#include <string>

namespace Korvane {

namespace {
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);
} // namespace

CityPanel* CityPanel::create(int cityId) {
    auto* panel = new CityPanel();
    if (!panel->init(cityId)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

CityPanel::~CityPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool CityPanel::init(int cityId) {
    const eng::Size size(158, 144);
    if (!KvPanelV2::init(WorldArt::text("world_51"), size)) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 16, 110));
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
    char flag[40];
    std::snprintf(flag, sizeof flag, "wars_country_%d.png", UserData::instance()->getCountry() + 1);
    m_flag = WorldArt::sprite(flag);
    m_flag->setPosition(26, 100);
    content->addChild(m_flag, 1);
    eng::LabelTTF* typeCaption = WorldArt::label(WorldArt::text("world_44"), 10, kCaption);
    typeCaption->setAnchorPoint(eng::Point(0, 0.5f));
    typeCaption->setPosition(16, 70);
    content->addChild(typeCaption);
    m_type = WorldArt::label("", 10, kValue);
    m_type->setAnchorPoint(eng::Point(0, 0.5f));
    m_type->setPosition(80, 70);
    content->addChild(m_type);
    eng::LabelTTF* hpCaption = WorldArt::label(WorldArt::text("world_122"), 10, kCaption);
    hpCaption->setAnchorPoint(eng::Point(0, 0.5f));
    hpCaption->setPosition(16, 44);
    content->addChild(hpCaption);
    m_hp = WorldArt::label("", 10, kValue);
    m_hp->setAnchorPoint(eng::Point(0, 0.5f));
    m_hp->setPosition(80, 44);
    content->addChild(m_hp);
    setData(cityId);
    return true;
}

void CityPanel::setData(int cityId) {
    m_info = WorldConfig::instance()->getCityInfo(cityId);
    m_name->setString(m_info.name);
    char key[24];
    std::snprintf(key, sizeof key, "city_type_%d", m_info.type);
    m_type->setString(WorldArt::text(key));
    if (cityId != 0) reqGetCityHp(cityId);
}

void CityPanel::reqGetCityHp(int cityId) {
    char query[24];
    std::snprintf(query, sizeof query, "&id=%d", cityId);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCityHp, query, nullptr, "");
}

void CityPanel::onHttpPostBack(PostInfo* info) {
    std::string text;
    if (WorldArt::cityHpText(info, m_info.hp, text)) m_hp->setString(text);
}

} // namespace Korvane
