// The attack panel of a city without listed defenders.
#include "world/AttackPanel.h"

#include "frame/KvColors.h"
#include "ui/KvButton.h"
#include "world/WorldArt.h"
#include "world/WorldScene.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace Korvane {

// Builds the attack window on the shared base, decides between siege and attack for the city, and
// hands the battle to the current world scene. init() creates the pictures, buttons and labels
// first and ends with setData(), which fills them and, through refresh(), asks for the hit points.
// Both battle buttons lead to the same request; they differ in look only.
AttackPanel* AttackPanel::create(int cityId) {
    auto* panel = new AttackPanel();
    return eng::finishCreate(panel, panel->init(cityId));
}

bool AttackPanel::init(int cityId) {
    const Places places{{60, 230}, {90, 230}, {270, 190}, {340, 190}, {270, 160}, {340, 160}, {270, 130}};
    if (!initPanel(cityId, "world_city.pvr.ccz", "world_city.plist", places)) return false;
    eng::Node* content = getContent();
    m_picture = WorldArt::sprite("wars_city_siege.png");
    m_picture->setPosition(130, 140);
    content->addChild(m_picture, 1);
    m_siege = KvButton::buttonWithImages("wars_city_siegeup.png", "wars_city_attackdown.png",
                                         "wars_city_attackdisable.png", "com_click.wav");
    m_attack = KvButton::buttonWithImages("wars_city_attackup.png", "wars_city_attackdown.png",
                                          "wars_city_attackdisable.png", "com_click.wav");
    m_retreat = KvButton::buttonWithImages("wars_city_retreatup.png", "wars_city_retreatdown.png", nullptr,
                                           "com_click.wav");
    // Checked before the loop below, which uses all three pointers.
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
    // The city's name appears twice: in the base's label and here, above the type and hit points.
    m_name2 = addLabel("", kColorPale, eng::Point(270, 230));
    setData(cityId);
    return true;
}

void AttackPanel::setData(int cityId) {
    const int owner = fillCity(cityId);
    m_name2->setString(m_info.name);
    WorldScene* world = WorldScene::current();
    // Siege is the default and holds for any city that is not a capital in its founder's hands. A
    // capital of country 2 still owned by 2 shows the attack button while that country has 4
    // cities, and the siege button once it has 1.
    bool siege = true;
    // A capital still held by its founder falls only by siege, and only as its country's last city.
    if (m_info.type == 1 && owner == m_info.country)
        siege = world && world->getCountryInfo(m_info.country).city_num == 1;
    // The two buttons share one position, so exactly one of them may be visible.
    m_siege->setVisible(siege);
    m_attack->setVisible(!siege);
    WorldArt::showFrame(m_picture, siege ? "wars_city_siege.png" : "wars_city_attack.png");
    refresh();
}

void AttackPanel::refresh() {
    if (m_cityId != 0) reqGetCityHp(m_cityId);
}

void AttackPanel::reqDoWar(int cityId, int defenderId) {
    m_defenderId = defenderId;
    // The third argument is true when the city belongs to no country (0). Without a world scene no
    // battle is asked for, and the panel just closes.
    if (WorldScene* world = WorldScene::current())
        world->doWar(cityId, defenderId, world->getCityCountry(cityId) == 0);
    onClose();
}

void AttackPanel::onButtonClick(KvButton* button) {
    // The panel lists no defenders, so 0 goes out in place of an id.
    if (button == m_siege || button == m_attack) return reqDoWar(m_cityId, 0);
    if (button == m_retreat) return onClose();
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
