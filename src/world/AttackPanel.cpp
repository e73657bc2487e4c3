// The attack panel of a city without listed defenders.
#include "world/AttackPanel.h"

#include "frame/KvRCManager.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "ui/KvButton.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"
#include "world/WorldScene.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <string>

namespace Korvane {

namespace {
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kHpCaption(236, 167, 40);
const eng::Color3B kValue(243, 234, 160);

eng::LabelTTF* leftLabel(eng::Node* parent, const std::string& text, const eng::Color3B& color, float x,
                         float y) {
    return WorldArt::leftLabel(parent, text, 10, color, x, y);
}
} // namespace

AttackPanel* AttackPanel::create(int cityId) {
    auto* panel = new AttackPanel();
    return eng::finishCreate(panel, panel->init(cityId));
}

AttackPanel::~AttackPanel() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool AttackPanel::init(int cityId) {
    KvRCManager::cacheResource(this, "world_city.pvr.ccz", "world_city.plist", nullptr);
    const eng::Size size(470, 286);
    if (!KvPanelV2::init(WorldArt::text("world_51"), size)) return false;
    m_cityId = cityId;
    eng::Node* content = getContent();
    eng::Sprite* background = WorldArt::sprite("wars_city_background.png");
    background->setPosition(size.width / 2, size.height / 2 - 12);
    content->addChild(background);
    m_picture = WorldArt::sprite("wars_city_siege.png");
    m_picture->setPosition(130, 140);
    content->addChild(m_picture, 1);
    m_flag = WorldArt::sprite("wars_country_1.png");
    m_flag->setPosition(60, 230);
    content->addChild(m_flag, 1);
    m_siege = KvButton::buttonWithImages("wars_city_siegeup.png", "wars_city_attackdown.png",
                                         "wars_city_attackdisable.png", "com_click.wav");
    m_attack = KvButton::buttonWithImages("wars_city_attackup.png", "wars_city_attackdown.png",
                                          "wars_city_attackdisable.png", "com_click.wav");
    m_retreat = KvButton::buttonWithImages("wars_city_retreatup.png", "wars_city_retreatdown.png", nullptr,
                                           "com_click.wav");
    if (!m_siege || !m_attack || !m_retreat) {
        eng::logWarning("AttackPanel", "the attack panel's buttons have no pictures");
        return false;
    }
    m_siege->setPosition(320, 50);
    m_attack->setPosition(320, 50);
    m_retreat->setPosition(410, 50);
    for (KvButton* button : {m_siege, m_attack, m_retreat}) {
        button->m_delegate = this;
        content->addChild(button, 2);
    }
    m_name = leftLabel(content, "", kValue, 90, 230);
    m_name2 = leftLabel(content, "", kValue, 270, 230);
    leftLabel(content, WorldArt::text("world_44"), kCaption, 270, 190);
    m_type = leftLabel(content, "", kValue, 340, 190);
    leftLabel(content, WorldArt::text("world_122"), kHpCaption, 270, 160);
    m_hp = leftLabel(content, "", kValue, 340, 160);
    m_regeneration = leftLabel(content, "", kValue, 270, 130);
    setData(cityId);
    return true;
}

void AttackPanel::setData(int cityId) {
    m_info = WorldConfig::instance()->getCityInfo(cityId);
    m_name->setString(m_info.name);
    m_name2->setString(m_info.name);
    m_type->setString(WorldArt::cityTypeText(m_info.type));
    WorldScene* world = WorldScene::current();
    const int owner = world ? world->getCityCountry(cityId) : 0;
    bool siege = true;
    // A capital still held by its founder falls only by siege, and only as its country's last city.
    if (m_info.type == 1 && owner == m_info.country)
        siege = world && world->getCountryInfo(m_info.country).city_num == 1;
    m_siege->setVisible(siege);
    m_attack->setVisible(!siege);
    WorldArt::showFrame(m_picture, siege ? "wars_city_siege.png" : "wars_city_attack.png");
    WorldArt::showFrame(m_flag, WorldArt::flagFrame(owner));
    m_regeneration->setString(WorldArt::regeneration(m_info));
    refresh();
}

void AttackPanel::refresh() {
    if (m_cityId != 0) reqGetCityHp(m_cityId);
}

void AttackPanel::reqGetCityHp(int cityId) {
    WorldArt::reqGetCityHp(this, cityId);
}

void AttackPanel::reqDoWar(int cityId, int defenderId) {
    m_defenderId = defenderId;
    if (WorldScene* world = WorldScene::current())
        world->doWar(cityId, defenderId, world->getCityCountry(cityId) == 0);
    onClose();
}

void AttackPanel::onButtonClick(KvButton* button) {
    if (button == m_siege || button == m_attack) return reqDoWar(m_cityId, 0);
    if (button == m_retreat) return onClose();
    KvPanelV2::onButtonClick(button);
}

void AttackPanel::onHttpPostBack(PostInfo* info) {
    std::string text;
    if (WorldArt::cityHpText(info, m_info.hp, text)) m_hp->setString(text);
}

} // namespace Korvane
