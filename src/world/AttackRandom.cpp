// The defenders' panel of a city.
#include "world/AttackRandom.h"

#include "ui/KvButton.h"
#include "world/AttackItem.h"
#include "world/AttackListNode.h"
#include "world/WorldArt.h"
#include "world/WorldScene.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace Korvane {

namespace {
// Builds the panel listing a city's defenders and turns a choice in that list into a war. init
// puts the refresh button, the countdown and the list on the shared base panel, then fills the
// city's labels. setRspDoGetWarId later replaces the stored reply and feeds the list. A chosen
// item returns through onAttackListSel to reqDoWar, which needs the npc flag from that reply.
const eng::Color3B kCountdown(0, 255, 0);
} // namespace

AttackRandom* AttackRandom::create(int cityId, bool npc) {
    auto* panel = new AttackRandom();
    return eng::finishCreate(panel, panel->init(cityId, npc));
}

bool AttackRandom::init(int cityId, bool npc) {
    // Positional, in the order Places declares its fields: flag, name, type caption, type, hp
    // caption, hp, regeneration.
    const Places places{{30, 236}, {50, 236}, {150, 236}, {200, 236}, {270, 236}, {330, 236}, {30, 214}};
    if (!initPanel(cityId, "wars_city.pvr.ccz", "wars_city.plist", places)) return false;
    // The caller's flag stands until setRspDoGetWarId replaces the whole reply.
    m_reply.npc = npc;
    eng::Node* content = getContent();
    m_refresh = KvButton::buttonWithImages("wars_city_inup.png", "wars_city_indown.png",
                                           "wars_city_indisable.png", "com_click.wav");
    if (!m_refresh) {
        eng::logWarning("AttackRandom", "the refresh button has no pictures");
        return false;
    }
    m_refresh->setPosition(420, 214);
    content->addChild(m_refresh, 2);
    m_countdown = addLabel("", kCountdown, eng::Point(330, 214));
    m_countdown->setVisible(false);
    m_list = AttackListNode::create();
    if (!m_list) return false;
    m_list->m_delegate = this;
    m_list->setPosition(14, 20);
    content->addChild(m_list, 1);
    setData(cityId);
    return true;
}

// City 0 still refills the labels but asks for no hit points.
void AttackRandom::setData(int cityId) {
    fillCity(cityId);
    if (cityId != 0) reqGetCityHp(cityId);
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

// The flag is read and the war started before onClose, the last use of the panel here. Without a
// current world scene the panel just closes.
void AttackRandom::reqDoWar(int cityId, int defenderId) {
    if (WorldScene* world = WorldScene::current()) world->doWar(cityId, defenderId, m_reply.npc);
    onClose();
}

void AttackRandom::onAttackListSel(AttackItem* item) {
    if (!item) return;
    m_defenderId = item->getDefenderId();
    reqDoWar(m_cityId, m_defenderId);
}

} // namespace Korvane
