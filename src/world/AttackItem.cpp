// One defender of a city.
#include "world/AttackItem.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <string>

namespace Korvane {

namespace {
// Builds one defender's card and fills it from the corps table or from a player's record. init()
// makes the three value labels, which read "None" until setNpcData() or setNNpcData() writes to
// them. Both setters store their id in m_id, and the card does not record which kind it is, so
// whoever reads getDefenderId() has to know that from elsewhere.
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);
} // namespace

AttackItem* AttackItem::create() {
    auto* item = new AttackItem();
    return eng::finishCreate(item, item->init());
}

bool AttackItem::init() {
    if (!eng::Node::init()) return false;
    eng::Sprite* background = WorldArt::sprite("wars_city_information_background.png");
    background->setAnchorPoint(eng::Point(0, 0));
    addChild(background);
    const char* captions[3] = {"world_90", "world_128", "world_129"};
    // Pointers to the member fields let one loop create all three rows; their order must match the
    // captions above.
    eng::LabelTTF** values[3] = {&m_name, &m_prestige, &m_score};
    for (int i = 0; i < 3; ++i) {
        eng::LabelTTF* caption = WorldArt::label(WorldArt::text(captions[i]), 10, kCaption);
        caption->setAnchorPoint(eng::Point(0, 0.5f));
        // Rows are 18 apart, at heights 110, 92 and 74, with each value on the same line as its
        // caption.
        caption->setPosition(6, 110 - i * 18.0f);
        addChild(caption, 1);
        *values[i] = WorldArt::label(commonText("None"), 10, kValue);
        (*values[i])->setAnchorPoint(eng::Point(0, 0.5f));
        (*values[i])->setPosition(56, 110 - i * 18.0f);
        addChild(*values[i], 1);
    }
    m_attack = KvButton::buttonWithImages("wars_city_attackup.png", "wars_city_attackdown.png",
                                          "wars_city_attackdisable.png", "com_click.wav");
    // AttackListNode::show() uses the attack button without a check, so a card without one must
    // fail here.
    if (!m_attack) return false;
    m_attack->setPosition(kWidth / 2, 24);
    addChild(m_attack, 2);
    return true;
}

void AttackItem::setNpcData(int id) {
    m_id = id;
    const CityCorpsFromLocal corps = WorldConfig::instance()->getCityCorpsInfo(id);
    m_name->setString(corps.name);
    m_prestige->setString(std::to_string(corps.prestige));
    m_score->setString(std::to_string(corps.war_score));
}

void AttackItem::setNNpcData(const nnpc_info& player) {
    m_id = player.uid;
    m_name->setString(player.name);
    m_prestige->setString(std::to_string(player.prestige));
    m_score->setString(std::to_string(player.war_score));
}

} // namespace Korvane
