// The defenders' panel of a city.
#include "world/AttackRandom.h"

#include "frame/KvRCManager.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "ui/KvButton.h"
#include "world/AttackItem.h"
#include "world/AttackListNode.h"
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
const eng::Color3B kCountdown(0, 255, 0);

eng::LabelTTF* leftLabel(eng::Node* parent, const std::string& text, const eng::Color3B& color, float x,
                         float y) {
    return WorldArt::leftLabel(parent, text, 10, color, x, y);
}
} // namespace

AttackRandom* AttackRandom::create(int cityId, bool npc) {
    auto* panel = new AttackRandom();
    return eng::finishCreate(panel, panel->init(cityId, npc));
}

AttackRandom::~AttackRandom() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool AttackRandom::init(int cityId, bool npc) {
    KvRCManager::cacheResource(this, "wars_city.pvr.ccz", "wars_city.plist", nullptr);
    const eng::Size size(470, 286);
    if (!KvPanelV2::init(WorldArt::text("world_51"), size)) return false;
    m_cityId = cityId;
    m_reply.npc = npc;
    eng::Node* content = getContent();
    eng::Sprite* background = WorldArt::sprite("wars_city_background.png");
    background->setPosition(size.width / 2, size.height / 2 - 12);
    content->addChild(background);
    m_flag = WorldArt::sprite("wars_country_1.png");
    m_flag->setPosition(30, 236);
    content->addChild(m_flag, 1);
    m_name = leftLabel(content, "", kValue, 50, 236);
    leftLabel(content, WorldArt::text("world_44"), kCaption, 150, 236);
    m_type = leftLabel(content, "", kValue, 200, 236);
    leftLabel(content, WorldArt::text("world_122"), kHpCaption, 270, 236);
    m_hp = leftLabel(content, "", kValue, 330, 236);
    m_regeneration = leftLabel(content, "", kValue, 30, 214);
    m_refresh = KvButton::buttonWithImages("wars_city_inup.png", "wars_city_indown.png",
                                           "wars_city_indisable.png", "com_click.wav");
    if (!m_refresh) {
        eng::logWarning("AttackRandom", "the refresh button has no pictures");
        return false;
    }
    m_refresh->setPosition(420, 214);
    content->addChild(m_refresh, 2);
    m_countdown = leftLabel(content, "", kCountdown, 330, 214);
    m_countdown->setVisible(false);
    m_list = AttackListNode::create();
    if (!m_list) return false;
    m_list->m_delegate = this;
    m_list->setPosition(14, 20);
    content->addChild(m_list, 1);
    setData(cityId);
    return true;
}

void AttackRandom::setData(int cityId) {
    m_info = WorldConfig::instance()->getCityInfo(cityId);
    m_name->setString(m_info.name);
    m_type->setString(WorldArt::cityTypeText(m_info.type));
    WorldScene* world = WorldScene::current();
    WorldArt::showFrame(m_flag, WorldArt::flagFrame(world ? world->getCityCountry(cityId) : 0));
    m_regeneration->setString(WorldArt::regeneration(m_info));
    if (cityId != 0) WorldArt::reqGetCityHp(this, cityId);
}

void AttackRandom::setRspDoGetWarId(const RspDoGetWarId& reply) {
    m_reply = reply;
    if (m_reply.npc)
        m_list->setNpcData(m_reply.npcs);
    else
        m_list->setNNpcData(m_reply.players);
    m_list->show();
}

void AttackRandom::updateTime(int seconds) {
    m_countdown->setVisible(seconds != 0);
    m_countdown->setString(WorldArt::clock(seconds));
}

void AttackRandom::reqDoWar(int cityId, int defenderId) {
    if (WorldScene* world = WorldScene::current()) world->doWar(cityId, defenderId, m_reply.npc);
    onClose();
}

void AttackRandom::onAttackListSel(AttackItem* item) {
    if (!item) return;
    m_defenderId = item->getDefenderId();
    reqDoWar(m_cityId, m_defenderId);
}

void AttackRandom::onHttpPostBack(PostInfo* info) {
    std::string text;
    if (WorldArt::cityHpText(info, m_info.hp, text)) m_hp->setString(text);
}

} // namespace Korvane
