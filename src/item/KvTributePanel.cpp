// The tribute panel's ship slots: lanes drawn at random, a lane shared only when no free one turns up.
#include "item/KvTributePanel.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "frame/KvString.h"
#include "frame/net/KvPushMessage.h"
#include "item/KvTributeScene.h"
#include "model/ShipModel.h"
#include "model/ShipModelList.h"
#include "ui/KvButton.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Korvane {

KvTributePanel* KvTributePanel::create() {
    KvTributePanel* panel = new KvTributePanel();
    return eng::finishCreate(panel, panel->init());
}

KvTributePanel* KvTributePanel::inScene(KvTributeScene* scene) {
    if (!scene) return nullptr;
    return dynamic_cast<KvTributePanel*>(scene->getChildByTag(kTag));
}

KvTributePanel* KvTributePanel::current() {
    return inScene(KvTributeScene::current());
}

bool KvTributePanel::init() {
    if (!eng::Layer::init()) return false;
    for (int i = 0; i < kSlots; ++i) {
        KvButton* button = KvButton::buttonWithImages("", "", "", nullptr);
        if (!button) return false;
        button->setVisible(false);
        addChild(button);
        m_buttons.push_back(button);
        m_ships.push_back(nullptr);
    }
    return true;
}

ShipModel* KvTributePanel::shipOf(const KvButton* button) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == button) return m_ships[i];
    return nullptr;
}

void KvTributePanel::newShipEnter(const char* text) {
    std::vector<std::string> parts;
    spliteStr(text ? text : "", parts, ':');
    int number = 0;
    if (parts.size() != 3 || !KvPushMessage::toInt(parts[0], number) ||
        !KvPushMessage::toInt(parts[1], number) || !KvPushMessage::toInt(parts[2], number)) {
        eng::logWarning("KvTributePanel", "[Tribute] announced ship is malformed, dropped");
        return;
    }
    ShipModelList* model = ShipModelList::instance();
    model->newShipEnter(text);
    forgetGoneShips();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        ShipModel* held = m_ships[i];
        if (held && held->placed) continue;
        ShipModel* ship = model->getNoTrafficShip();
        if (!ship) return;
        m_ships[i] = ship;
        getPos(m_buttons[i]);
        float width = eng::Director::instance()->getWinSize().width;
        int span = width >= 1 ? static_cast<int>(width) : 1;
        m_buttons[i]->setPositionX(static_cast<float>(lrand48() % span));
        return;
    }
}

bool KvTributePanel::laneIsFree(int lane, const ShipModel* ship) const {
    for (const ShipModel* other : m_ships)
        if (other && other != ship && other->placed && other->lane == lane) return false;
    return true;
}

void KvTributePanel::forgetGoneShips() {
    const std::vector<ShipModel*>& atSea = ShipModelList::instance()->ships();
    for (ShipModel*& held : m_ships)
        if (held && std::find(atSea.begin(), atSea.end(), held) == atSea.end()) held = nullptr;
}

void KvTributePanel::getPos(KvButton* button) {
    forgetGoneShips();
    ShipModel* ship = shipOf(button);
    if (!ship) return;
    int lane = static_cast<int>(lrand48() % 6);
    for (int tries = 1; tries < 10 && !laneIsFree(lane, ship); ++tries)
        lane = static_cast<int>(lrand48() % 6);
    ship->lane = static_cast<std::uint8_t>(lane);
    ship->placed = 1;
    char picture[64];
    if (ship->kind == ShipModel::Npc)
        std::snprintf(picture, sizeof picture, "npc_ship_%d.png",
                      (ship->type ? ship->type->id : ship->typeId) % 8000);
    else
        std::snprintf(picture, sizeof picture, "tribute_ship_%d_1.png",
                      ship->type ? ship->type->id : ship->typeId);
    button->changImages(picture, picture, picture, true);
    button->setPositionY(static_cast<float>(lane * 35 + 55));
    button->setZOrder(5 - lane);
    button->setVisible(true);
}

} // namespace Korvane
