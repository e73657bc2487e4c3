// The attack panels' shared part.
#include "world/AttackPanelBase.h"

#include "frame/KvColors.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"
#include "world/WorldScene.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <string>

namespace Korvane {

namespace {
// The hit points' caption is a shade redder than the other captions.
const eng::Color3B kHpCaption(236, 167, 40);
} // namespace

// Leaves the post channel so that a late hit-point reply cannot reach a destroyed panel, then
// gives back the sheet cached by initPanel.
AttackPanelBase::~AttackPanelBase() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

// Has to succeed before fillCity or a reply is handled, since those write to the labels made here.
// The sheet is cached first because the pictures below take their frames from it.
bool AttackPanelBase::initPanel(int cityId, const char* sheet, const char* plist, const Places& places) {
    KvRCManager::cacheResource(this, sheet, plist, nullptr);
    const eng::Size size(470, 286);
    if (!KvPanelV2::init(WorldArt::text("world_51"), size)) return false;
    m_cityId = cityId;
    eng::Node* content = getContent();
    eng::Sprite* background = WorldArt::sprite("wars_city_background.png");
    // With a size of 470 by 286 this is (235, 131), 12 below the middle.
    background->setPosition(size.width / 2, size.height / 2 - 12);
    content->addChild(background);
    // Flag 0 only holds the place until fillCity knows the owner.
    m_flag = WorldArt::sprite(WorldArt::flagFrame(0));
    m_flag->setPosition(places.flag);
    content->addChild(m_flag, 1);
    m_name = addLabel("", kColorPale, places.name);
    addLabel(WorldArt::text("world_44"), kColorGold, places.typeCaption);
    m_type = addLabel("", kColorPale, places.type);
    addLabel(WorldArt::text("world_122"), kHpCaption, places.hpCaption);
    m_hp = addLabel("", kColorPale, places.hp);
    m_regeneration = addLabel("", kColorPale, places.regeneration);
    return true;
}

eng::LabelTTF* AttackPanelBase::addLabel(const std::string& text, const eng::Color3B& color,
                                         const eng::Point& at) {
    return WorldArt::leftLabel(getContent(), text, 10, color, at.x, at.y);
}

// Returns the owning country so that the caller can compare it with the city's own; 0 stands for a
// neutral city and also for no world scene. It also sets m_info, whose hp the reply handler needs,
// so call it before asking for the hit points.
int AttackPanelBase::fillCity(int cityId) {
    m_info = WorldConfig::instance()->getCityInfo(cityId);
    m_name->setString(m_info.name);
    m_type->setString(WorldArt::cityTypeText(m_info.type));
    WorldScene* world = WorldScene::current();
    const int owner = world ? world->getCityCountry(cityId) : 0;
    WorldArt::showFrame(m_flag, WorldArt::flagFrame(owner));
    m_regeneration->setString(WorldArt::regeneration(m_info));
    return owner;
}

void AttackPanelBase::reqGetCityHp(int cityId) {
    WorldArt::reqGetCityHp(this, cityId);
}

void AttackPanelBase::onHttpPostBack(PostInfo* info) {
    std::string text;
    // The label changes only when cityHpText reports a text; otherwise it keeps what it showed.
    if (WorldArt::cityHpText(info, m_info.hp, text)) m_hp->setString(text);
}

} // namespace Korvane
