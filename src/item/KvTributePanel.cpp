// The tribute sea: ships on their lanes, the own ship's voyage, the counters and the replies of the
// ship model.
#include "item/KvTributePanel.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "frame/KvDataHelper.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvPushMessage.h"
#include "item/KvShipInfoEXTip.h"
#include "item/KvTributeOver.h"
#include "item/KvTributePanelDelegate.h"
#include "item/KvTributeReport.h"
#include "item/KvTributeScene.h"
#include "item/KvTributeSelShip.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/ShipModel.h"
#include "model/ShipModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvClipLayer.h"
#include "ui/KvDialog.h"
#include "ui/KvFadeIn.h"
#include "ui/KvFadeTo.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTipPanel.h"
#include "ui/KvUILayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Korvane {

namespace {

// Tags this panel's warnings in the log.
constexpr const char* kLog = "KvTributePanel";
const char* const kSheet = "tribute.pvr.ccz";
const char* const kSheetPlist = "tribute.plist";
const char* const kBackground = "tribute_bg.jpg";
const char* const kDone = "ui_success_caozuo_katong.png";
const eng::Color3B kStripText(243, 234, 160);

eng::Size winSize() {
    return eng::Director::instance()->getWinSize();
}

int nowSec() {
    return static_cast<int>(eng::Clock::unixTime());
}

// Lanes are 35 points apart and start at 55: lane 0 lies at y 55, lane 1 at 90, lane 2 at 125.
float laneY(int lane) {
    return 35.0f * lane + 55;
}

// A voyage's length in seconds; a type without minutes sails for one.
int voyageSeconds(const ShipModel* ship) {
    // A null ship or type counts as zero minutes and is then raised to one. 30 minutes give 1800,
    // and the result is at least 60, which placeOwnShip needs because it divides by it.
    const int minutes = ship && ship->type ? ship->type->time : 0;
    return std::max(1, minutes) * 60;
}

// Red for the own ship and black for an NPC ship; every other kind falls through to blue.
eng::Color3B titleColour(int kind) {
    switch (kind) {
    case ShipModel::Own:
        return eng::Color3B(255, 0, 0);
    case ShipModel::Npc:
        return eng::Color3B(0, 0, 0);
    default:
        return eng::Color3B(0, 0, 255);
    }
}

// The label starts empty, and showCounters and updateSec fill it in. It is anchored at its left
// middle, so a longer text grows to the right and the column stays aligned.
eng::LabelTTF* stripLabel(eng::Node* parent, float x, float y) {
    eng::LabelTTF* label = eng::LabelTTF::create("", "Arial", 9);
    label->setColor(kStripText);
    label->setAnchorPoint(eng::Point(0, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// Both take differences of server numbers, which need 64 bits.
std::string minutesText(long long seconds) {
    // Whole minutes, rounded down: 119 seconds show 1, 59 show 0, and a time already past also
    // shows 0.
    return std::to_string(std::max(0LL, seconds) / 60) + commonText("Minute");
}

std::string timesText(long long left) {
    // Today's count can exceed the daily limit; 3 allowed and 5 used shows 0, not -2.
    return std::to_string(std::max(0LL, left)) + commonText("Times");
}

} // namespace

KvTributePanel* KvTributePanel::create() {
    KvTributePanel* panel = new KvTributePanel();
    return eng::finishCreate(panel, panel->init());
}

// Looks the panel up by its tag. A null scene, a scene without the panel, or another node type
// under that tag gives null.
KvTributePanel* KvTributePanel::inScene(KvTributeScene* scene) {
    if (!scene) return nullptr;
    return dynamic_cast<KvTributePanel*>(scene->getChildByTag(kTag));
}

KvTributePanel* KvTributePanel::current() {
    return inScene(KvTributeScene::current());
}

// The tip's robbery button and the ship selection point back at this panel as their delegate and
// may be held elsewhere too, so those pointers are cleared before the panel gives up its own
// references.
KvTributePanel::~KvTributePanel() {
    leaveModels();
    if (m_tip) {
        if (m_tip->getRobberyButton()) m_tip->getRobberyButton()->m_delegate = nullptr;
        eng::clearRef(m_tip);
    }
    eng::clearRef(m_over);
    if (m_selShip) m_selShip->setSelShipDelegate(nullptr);
    eng::clearRef(m_selShip);
    KvRCManager::releaseResources(this, false);
}

// May run after an init that failed before registering: m_listening is then still false and the
// listener lists are left alone. Clearing the flag first also makes a second call harmless to
// them.
void KvTributePanel::leaveModels() {
    ShipModelList::instance()->destroy(this);
    if (!m_listening) return;
    m_listening = false;
    ResourceListModel::instance()->listeners.removeAll(this);
    PackList::instance()->listeners.removeAll(this);
}

// Returns false as soon as a required label or button is missing. Registration with the models
// comes last, so a failed build has no listener entries to take back.
bool KvTributePanel::init() {
    if (!eng::Layer::init()) return false;
    setTag(kTag);
    const eng::Size win = winSize();
    KvRCManager::cacheResource(this, kSheet, kSheetPlist, nullptr);
    KvRCManager::cacheResource(this, kBackground, nullptr, nullptr);
    if (KvSprite* background = KvSprite::spriteWithFile(kBackground)) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    ShipModelList* model = ShipModelList::instance();
    model->loadShipDB();
    model->loadNpcShipDB();

    float titleWidth = 0, titleHeight = 0;
    if (KvSprite* title = KvSprite::spriteWithFrameName("tribute_title.png")) {
        title->setAnchorPoint(eng::Point(0, 1));
        title->setPosition(0, win.height);
        addChild(title);
        titleWidth = title->getContentSize().width;
        titleHeight = title->getContentSize().height;
    }
    eng::Node* times = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(85, 26));
    times->setPosition(2, win.height - titleHeight - 3);
    addChild(times);
    eng::LabelTTF* first = eng::LabelTTF::create(commonText("tribute_1"), "Arial", 10);
    first->setAnchorPoint(eng::Point(0.5f, 0));
    first->setPosition(42.5f, 13);
    times->addChild(first);
    const std::vector<std::pair<int, int>>& npc = model->npcTimes();
    // A missing NPC window prints as zeros instead of reading past the end: with the single entry
    // (12, 30) the four numbers are 12, 30, 0 and 0.
    auto at = [&npc](std::size_t i, bool hour) {
        return i < npc.size() ? (hour ? npc[i].first : npc[i].second) : 0;
    };
    eng::LabelTTF* second = eng::LabelTTF::create(
        KvString::format(commonText("tribute_2"), at(0, true), at(0, false), at(1, true), at(1, false))
            ->getCString(),
        "Arial", 10);
    second->setAnchorPoint(eng::Point(0.5f, 0));
    second->setPosition(42.5f, 1);
    times->addChild(second);

    const float moneyY = win.height - 12;
    float x = titleWidth + 8;
    // The first pass makes the gold amount, m_moneyLabel, the second the silver one, m_coinLabel.
    // With a 20 point icon the amount stands 22 points right of the icon, and the next icon 70
    // points after that amount. A missing icon only moves its amount to the left.
    for (int i = 0; i < 2; ++i) {
        if (KvSprite* icon =
                KvSprite::spriteWithFrameName(i == 0 ? "common_gold.png" : "common_silvercoin.png")) {
            icon->setAnchorPoint(eng::Point(0, 0.5f));
            icon->setPosition(x, moneyY);
            addChild(icon);
            x += icon->getContentSize().width + 2;
        }
        KvShadowLabel* amount = KvShadowLabel::create("", "Arial", 12);
        if (!amount) return false;
        amount->setAnchorPoint(eng::Point(0, 0.5f));
        amount->setPosition(x, moneyY);
        addChild(amount);
        (i == 0 ? m_moneyLabel : m_coinLabel) = amount;
        x += 70;
    }
    // Has to follow the loop, because it writes both amount labels without checking them.
    onResourceListSel(0);

    m_takeButton =
        KvButton::buttonWithImages("tribute_take0.png", "tribute_take1.png", "tribute_take0.png", nullptr);
    m_reportButton =
        KvButton::buttonWithImages("tribute_msg0.png", "tribute_msg1.png", "tribute_msg0.png", nullptr);
    if (!m_takeButton || !m_reportButton) return false;
    m_takeButton->m_delegate = this;
    m_takeButton->setAnchorPoint(eng::Point(0, 0));
    m_takeButton->setPosition(2, 5);
    addChild(m_takeButton, 7);
    m_reportButton->m_delegate = this;
    m_reportButton->setAnchorPoint(eng::Point(1, 0));
    m_reportButton->setPosition(win.width - 2, 5);
    addChild(m_reportButton, 7);

    // The strip starts with no width and update widens it. Its anchor is the bottom middle, so it
    // opens from the centre to both sides.
    m_strip = KvClipLayer::create();
    if (!m_strip) return false;
    m_stripBg = KvSprite::spriteWithFrameName("tribute_msgbg.png");
    // Without the frame an empty sprite stands in, since the labels, the cool button and the check
    // boxes below all need a parent.
    if (!m_stripBg) m_stripBg = KvSprite::createSpriteInit();
    m_stripBg->setAnchorPoint(eng::Point(0, 0));
    m_stripBg->setPosition(0, 0);
    m_strip->addChild(m_stripBg);
    m_strip->ignoreAnchorPointForPosition(false);
    m_strip->setAnchorPoint(eng::Point(0.5f, 0));
    m_strip->setContentSize(eng::Size(0, m_stripBg->getContentSize().height));
    m_strip->setPosition(win.width / 2, 2);
    addChild(m_strip, 7);
    m_robLeft = stripLabel(m_stripBg, 95, 35);
    m_escortLeft = stripLabel(m_stripBg, 95, 22);
    m_propCount = stripLabel(m_stripBg, 95, 9);
    m_coolMinutes = stripLabel(m_stripBg, 190, 35);
    m_ownMinutes = stripLabel(m_stripBg, 190, 9);
    m_coolButton = KvButton::buttonWithImages("vipbtn_up.png", "vipbtn_down.png", "vipbtn_up.png", nullptr);
    if (!m_coolButton) return false;
    m_coolButton->m_delegate = this;
    m_coolButton->setAnchorPoint(eng::Point(0, 0.5f));
    m_coolButton->setPosition(190, 22);
    m_stripBg->addChild(m_coolButton);
    const float boxYs[2] = {33, 11};
    for (int i = 0; i < 2; ++i) {
        // The check boxes are optional: a missing one is skipped and the panel is still built.
        KvCheckBox* box = KvCheckBox::CheckBoxWithImages("ui_checkbox.png", "com_develop_right.png");
        if (!box) continue;
        box->m_delegate = this;
        box->setPosition(235, boxYs[i]);
        m_stripBg->addChild(box);
        (i == 0 ? m_litBox : m_cannotBox) = box;
    }

    // A fixed pool of buttons carries the passing ships. The user data is the ShipModel on board,
    // null when the button is free, and a free button is parked two widths left of the screen
    // until shipSetInfo gives it a ship.
    for (int i = 0; i < kSeaButtons; ++i) {
        KvButton* button = KvButton::buttonWithImages("tribute_ship_1_1.png", "tribute_ship_1_3.png",
                                                      "tribute_ship_1_1.png", nullptr);
        if (!button) return false;
        button->m_delegate = this;
        button->setAnchorPoint(eng::Point(0.5f, 0));
        button->setPosition(-2 * button->getContentSize().width, 55);
        addChild(button, 5);
        m_buttons.push_back(button);
    }
    // Points into the model, which keeps ownership. The own button gets this ship once, here, and
    // keeps it; whether a voyage is on is read from placed and endTime, not from the user data.
    m_ownShip = &model->ownShip();
    m_ownButton = KvButton::buttonWithImages("tribute_ship_1_1.png", "tribute_ship_1_1.png",
                                             "tribute_ship_1_1.png", nullptr);
    if (!m_ownButton) return false;
    m_ownButton->m_delegate = this;
    // The own button is anchored at its left edge, the pool buttons at their middle, so the same x
    // means a different place for each. startEscortBack has to correct for this.
    m_ownButton->setAnchorPoint(eng::Point(0, 0));
    m_ownButton->setPosition(-2 * m_ownButton->getContentSize().width, 55);
    m_ownButton->setUserData(m_ownShip);
    addChild(m_ownButton, kOwnShipZOrder);

    ResourceListModel::instance()->listeners.push_back(this);
    PackList* pack = PackList::instance();
    pack->listeners.push_back(this);
    // Set only after both lists hold the panel, so leaveModels knows there is something to remove.
    m_listening = true;
    if (!pack->isLoaded()) pack->getItemsInfo();
    // Records the window already open when the panel is built, so updateSec asks for NPC ships
    // only once the window changes.
    m_npcWindow = model->checkNPCShipTime();
    scheduleUpdate();
    return true;
}

// onExit stops the frame updates, so a panel that enters a scene again has to restart them here.
void KvTributePanel::onEnter() {
    eng::Layer::onEnter();
    scheduleUpdate();
}

void KvTributePanel::onExit() {
    unscheduleUpdate();
    // The shared tip layer outlives the panel: it must not keep showing, or pressing, our tip.
    if (m_tip) {
        if (KvTipPanel::sharedPanel() && KvTipPanel::sharedPanel()->getShownTip() == m_tip)
            KvTipPanel::tipHideInScene();
        // Only the button's link is cut and the tip itself is kept; openTip connects it again. The
        // resource and pack listeners also stay registered until leaveModels.
        if (m_tip->getRobberyButton()) m_tip->getRobberyButton()->m_delegate = nullptr;
    }
    ShipModelList::instance()->destroy(this);
    eng::Layer::onExit();
}

// The way to read a pool button's ship, because the stored pointer may outlive the ship. Besides
// answering, it can empty the button and hide the tip. Null is accepted and gives null.
ShipModel* KvTributePanel::shipOf(KvButton* button) {
    if (!button) return nullptr;
    auto* ship = static_cast<ShipModel*>(button->getUserData());
    if (!ship) return nullptr;
    // The own ship is not looked up among the ships at sea; its button's pointer stays valid as
    // long as the model's own ship does.
    if (button == m_ownButton) return ship;
    const std::vector<ShipModel*>& atSea = ShipModelList::instance()->ships();
    // Only the address is compared. The ship must not be dereferenced before it is found in the
    // list, as it may no longer exist.
    if (std::find(atSea.begin(), atSea.end(), ship) != atSea.end()) return ship;
    // The model let the ship go (a reload or a logout cleared the sea): the button forgets it.
    button->setUserData(nullptr);
    if (m_tip && m_tip->getShip() == ship) hideTip();
    return nullptr;
}

// Frees the button, parks it off screen and takes it out of its lane. The button object itself
// stays in the pool.
void KvTributePanel::clearButton(KvButton* button) {
    button->setUserData(nullptr);
    button->setPositionX(-2 * button->getContentSize().width);
    for (std::vector<KvButton*>& lane : m_lanes)
        lane.erase(std::remove(lane.begin(), lane.end(), button), lane.end());
}

void KvTributePanel::hideTip() {
    if (!m_tip) return;
    m_tip->hide();
    if (KvTipPanel::sharedPanel() && KvTipPanel::sharedPanel()->getShownTip() == m_tip)
        KvTipPanel::tipHideInScene();
}

// The sea was loaded anew, so the tip, the buttons and the awaited press must forget the old ships
// before new ones are requested. escortUserBack later fills the emptied buttons.
void KvTributePanel::onLoadOver() {
    hideTip();
    for (KvButton* button : m_buttons)
        clearButton(button);
    m_awaited = nullptr;
    ShipModelList::instance()->escortUser(this);
}

// Centres the name just above the button. The place comes from the button's current size, so
// images must be changed before this is called. A button that still has no title label after
// changeTitle is left as it is.
void KvTributePanel::setShipTitle(KvButton* button, const char* name, const eng::Color3B& colour) {
    button->changeTitle(name, false);
    KvShadowLabel* title = button->getTitleLabel();
    if (!title) return;
    for (int state : {KvButtonStateNormal, KvButtonStatePressed, KvButtonStateDisabled})
        button->setTextColor(colour, state);
    button->setTitleFontSize(8);
    title->setColor(colour);
    title->setAnchorPoint(eng::Point(0.5f, 0));
    title->setPosition(button->getContentSize().width / 2, button->getContentSize().height);
}

// Both filters must let the ship through: a ship of type 1 that cannot be robbed needs m_showLit
// and m_showCannot both on. A hidden ship keeps its button and goes on sailing.
bool KvTributePanel::shipVisible(const ShipModel* ship) const {
    if (!ship) return true;
    if (ship->typeId == 1 && !m_showLit) return false;
    if (ship->type && !ship->type->robbable && !m_showCannot) return false;
    return true;
}

// Puts the model's next waiting ship on the button and starts it at the left edge. With none
// waiting the button is parked, and update does not move it again until escortUserBack or
// newShipEnter gives it a ship.
void KvTributePanel::shipSetInfo(KvButton* button) {
    ShipModel* ship = ShipModelList::instance()->getNoTrafficShip();
    if (!ship) {
        clearButton(button);
        return;
    }
    char normal[64], pressed[64];
    if (ship->kind == ShipModel::Npc) {
        // The picture number is the remainder by 8000: type 8003 uses npc_ship_3.png. NPC ships
        // have no separate pressed picture, so both names are the same.
        std::snprintf(normal, sizeof normal, "npc_ship_%d.png", ship->typeId % 8000);
        std::snprintf(pressed, sizeof pressed, "%s", normal);
    } else {
        std::snprintf(normal, sizeof normal, "tribute_ship_%d_1.png", ship->typeId);
        std::snprintf(pressed, sizeof pressed, "tribute_ship_%d_3.png", ship->typeId);
    }
    button->changImages(normal, pressed, normal, true);
    // The ship must be stored before getPos, which reads it from the button and returns at once
    // without it.
    button->setUserData(ship);
    setShipTitle(button, ship->ownerName.c_str(),
                 ship->kind == ShipModel::Npc ? eng::Color3B(0, 0, 0) : eng::Color3B(0, 0, 255));
    button->setVisible(shipVisible(ship));
    getPos(button);
    KvNodeHelper::nodeSetOpacity(button, 0);
    // The button may still run the fade-out that updateSec started for its previous ship; that is
    // stopped so it cannot work against the fade-in.
    button->stopAllActions();
    button->runAction(KvFadeIn::create(0.5f));
}

// Removes the button from every lane before adding it, so it is in one lane at most. A lane out of
// range only removes it.
void KvTributePanel::laneOf(KvButton* button, int lane) {
    for (std::vector<KvButton*>& list : m_lanes)
        list.erase(std::remove(list.begin(), list.end(), button), list.end());
    if (lane >= 0 && lane < kLanes) m_lanes[lane].push_back(button);
}

// A lane is free when no ship in it is still near the left edge. For a 60 point wide pool button,
// anchored at its middle, x 20 blocks the lane and x 30, fully on screen, does not. Buttons
// without a ship are ignored.
bool KvTributePanel::canCanStart(int lane) const {
    if (lane < 0 || lane >= kLanes) return false;
    for (KvButton* button : m_lanes[lane]) {
        if (!button->getUserData()) continue;
        if (button->getPositionX() < button->getContentSize().width / 2) return false;
    }
    return true;
}

// Draws a random lane up to ten times until one is free. If none is, the last drawn lane is used
// anyway and the ship starts farther back: a 60 point wide button begins at -45 instead of -30.
void KvTributePanel::getPos(KvButton* button) {
    auto* ship = static_cast<ShipModel*>(button ? button->getUserData() : nullptr);
    if (!ship) return;
    const float width = button->getContentSize().width;
    const bool own = button == m_ownButton;
    int lane = 0;
    bool found = false;
    for (int draw = 0; draw < 10 && !found; ++draw) {
        lane = static_cast<int>(lrand48() % kLanes);
        ship->lane = static_cast<std::uint8_t>(lane);
        found = canCanStart(lane);
    }
    button->setPosition(found ? -width / 2 : -0.75f * width, laneY(lane));
    // Lower lanes are drawn in front: lane 0 gets order 5, lane 2 gets 3. The own ship keeps its
    // own order.
    if (!own) button->setZOrder(5 - lane);
    laneOf(button, lane);
    ship->placed = 1;
}

// Run before buttons are filled: a ship already on a button must count as placed, or shipSetInfo
// could be handed it a second time.
void KvTributePanel::markCarried() {
    for (KvButton* button : m_buttons)
        if (ShipModel* ship = shipOf(button)) ship->placed = 1;
}

void KvTributePanel::newShipEnter(const char* text) {
    std::vector<std::string> parts;
    // The text must be exactly three whole numbers split by colons, so 12:3:40 passes and 12:3 is
    // dropped. The numbers are only checked here; the model receives the text unchanged.
    spliteStr(text ? text : "", parts, ':');
    int number = 0;
    if (parts.size() != 3 || !KvPushMessage::toInt(parts[0], number) ||
        !KvPushMessage::toInt(parts[1], number) || !KvPushMessage::toInt(parts[2], number)) {
        eng::logWarning(kLog, "[Tribute] announced ship is malformed, dropped");
        return;
    }
    ShipModelList::instance()->newShipEnter(text);
    markCarried();
    // After markCarried each held ship counts as placed, so the first free button takes the new
    // one. If all are busy the ship stays with the model.
    for (KvButton* button : m_buttons) {
        ShipModel* held = shipOf(button);
        if (held && held->placed) continue;
        shipSetInfo(button);
        if (button->getUserData()) {
            const float span = winSize().width;
            // A random spot across the sea instead of the left edge: a draw of 250 on a 480 point
            // wide screen gives x 120.
            button->setPositionX(span * static_cast<float>(lrand48() % 1000) * 0.001f);
        }
        return;
    }
}

void KvTributePanel::update(float) {
    const int now = nowSec();
    if (m_lastSec == 0) m_lastSec = now;
    if (now > m_lastSec) {
        // After a stall the missed seconds are made up, each with the present time: from 100 to
        // 103 updateSec runs three times with 103, so its tick count keeps pace. If the clock
        // steps back, nothing runs until it passes m_lastSec again.
        for (int second = m_lastSec; second < now; ++second)
            updateSec(now);
        m_lastSec = now;
    }
    // Opens the strip by 3 points a frame and stops for good at full width; a background 300
    // points wide takes 100 frames.
    if (!m_stripOpen && m_strip) {
        const float full = m_stripBg->getContentSize().width;
        const float width = std::min(full, m_strip->getContentSize().width + 3);
        m_strip->setContentSize(eng::Size(width, m_strip->getContentSize().height));
        m_stripOpen = width >= full;
    }
    const float right = winSize().width;
    for (KvButton* button : m_buttons) {
        const float half = button->getContentSize().width / 2;
        ShipModel* ship = shipOf(button);
        // The pool buttons are anchored at their middle, so half a width past the edge means out
        // of sight. The old ship is marked as not placed before the button asks for its next one.
        if (button->getPositionX() > right + half) {
            if (ship) ship->placed = 0;
            shipSetInfo(button);
        } else if (ship) {
            // Speed is in points per frame; the elapsed time is not used.
            button->setPositionX(button->getPositionX() + ship->speed);
        }
    }
}

// The own ship's x follows the clock, not a speed. With a voyage of 1800 seconds, 600 left and a
// 480 point wide screen, done is 1200 and x is 320. The clamp keeps it between the left and right
// edge, and the 64-bit sum cannot overflow.
void KvTributePanel::placeOwnShip(int now) {
    const int total = voyageSeconds(m_ownShip);
    const int done = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(total) + now - m_ownShip->localEndTime, 0, total));
    m_ownButton->setPosition(static_cast<float>(done) * winSize().width / total, laneY(m_ownShip->lane));
}

// Uses the two pictures the other way round from other players' ships: number 3 normally, number 1
// while pressed. The lane is the one already stored in the ship.
void KvTributePanel::showOwnShip(int now) {
    char normal[64], pressed[64];
    std::snprintf(normal, sizeof normal, "tribute_ship_%d_3.png", m_ownShip->typeId);
    std::snprintf(pressed, sizeof pressed, "tribute_ship_%d_1.png", m_ownShip->typeId);
    m_ownButton->changImages(normal, pressed, normal, true);
    setShipTitle(m_ownButton, UserData::instance()->getName().c_str(), titleColour(ShipModel::Own));
    placeOwnShip(now);
}

// The once-a-second work: the open tip, the own voyage, the cooling time, ships whose voyage is
// over and the NPC window.
void KvTributePanel::updateSec(int now) {
    if (m_tip && m_tip->isVisible() && m_tip->getParent()) m_tip->updateSec();
    ShipModelList* model = ShipModelList::instance();
    if (m_ownShip->placed && m_ownShip->endTime > 0) {
        if (now < m_ownShip->localEndTime) {
            placeOwnShip(now);
            m_ownMinutes->setString(minutesText(static_cast<long long>(m_ownShip->localEndTime) - now));
        } else {
            m_ownMinutes->setString(minutesText(0));
            // Arrival in this very second asks for the reward. A voyage found to have ended
            // earlier goes through getRewardInfo instead, from escortUserBack or the take button.
            if (now == m_ownShip->localEndTime) model->getShipReward(this);
        }
    } else {
        m_ownMinutes->setString(minutesText(0));
    }
    const int coolEnd = model->coolingEnd();
    const long long coolLeft = static_cast<long long>(coolEnd) - now;
    if (model->getRobTime() > 0 && coolLeft >= 1)
        m_coolMinutes->setString(minutesText(coolLeft));
    else
        m_coolMinutes->setString(minutesText(0));
    for (KvButton* button : m_buttons) {
        ShipModel* ship = shipOf(button);
        // A ship without an end time never expires here, and one ending in this second stays until
        // the next.
        if (!ship || ship->endTime <= 0 || ship->localEndTime >= now) continue;
        // The tip, the awaited press and the button must all let go of the ship before removeShip,
        // after which the pointer may not be used.
        if (m_tip && m_tip->getShip() == ship) hideTip();
        if (m_awaited == button) m_awaited = nullptr;
        button->setUserData(nullptr);
        model->removeShip(ship);
        KvNodeHelper::nodeSetOpacity(button, 0);
        button->stopAllActions();
        button->runAction(KvFadeTo::create(0.25f, 0));
    }
    // The NPC window is checked on every sixth call. A change to 0 is only remembered; a change to
    // any other value asks the model for NPC ships.
    if (++m_tick > 5) {
        m_tick = 0;
        const int window = model->checkNPCShipTime();
        if (window != m_npcWindow) {
            m_npcWindow = window;
            if (window != 0) model->escortNpc(this);
        }
    }
}

// Sets the daily counters and the item count. Both times start at zero here, and updateSec writes
// the real ones within the next second.
void KvTributePanel::showCounters() {
    ShipModelList* model = ShipModelList::instance();
    m_robLeft->setString(
        timesText(static_cast<long long>(model->robberiesPerDay()) - model->robberiesToday()));
    m_escortLeft->setString(timesText(static_cast<long long>(model->shipsPerDay()) - model->escortsToday()));
    m_coolMinutes->setString(KvDataHelper::secToChinaString(0));
    m_ownMinutes->setString(KvDataHelper::secToChinaString(0));
    m_propCount->setString(std::to_string(PackList::instance()->getItemNum(3, 4005)));
}

// Fills the free buttons after the sea was read, spread at random across the screen so the ships
// do not all enter at the left, then shows or parks the own ship.
void KvTributePanel::escortUserBack() {
    hideTip();
    markCarried();
    const float span = winSize().width;
    for (KvButton* button : m_buttons) {
        // Ships already crossing stay where they are; only empty buttons take the ships read now.
        if (shipOf(button)) continue;
        shipSetInfo(button);
        if (button->getUserData()) button->setPositionX(span * static_cast<float>(lrand48() % 1000) * 0.001f);
    }
    const int now = nowSec();
    if (m_ownShip->placed && m_ownShip->endTime > 0) {
        showOwnShip(now);
    } else {
        m_ownButton->setPositionX(-2 * m_ownButton->getContentSize().width);
    }
    showCounters();
    // The voyage ended while nobody was watching: fetch its result, unless the result window is
    // already open.
    if (m_ownShip->endTime > 0 && m_ownShip->localEndTime < now && !getOver())
        ShipModelList::instance()->getRewardInfo(this);
}

// One tip is built on first use, retained and reused for later ships. The delegate is set on every
// call because onExit clears it. If the tip cannot be created, the next press tries again.
void KvTributePanel::openTip(ShipModel* ship) {
    if (!m_tip) {
        m_tip = KvShipInfoEXTip::create();
        if (!m_tip) return;
        m_tip->retain();
        m_tip->setAnchorPoint(eng::Point(0.5f, 1));
    }
    if (m_tip->getRobberyButton()) m_tip->getRobberyButton()->m_delegate = this;
    m_tip->setDatas(ship);
    const eng::Size win = winSize();
    m_tip->show(eng::Point(win.width / 2, win.height - 80));
}

void KvTributePanel::selectEscortNpcBack() {
    // The press remembered the button, not the ship, so shipOf can find out that the ship left
    // while the reply was on its way; then no tip opens.
    if (ShipModel* ship = shipOf(m_awaited)) openTip(ship);
}

void KvTributePanel::selectEscortUserNpcBack() {
    ShipModel* ship = shipOf(m_awaited);
    if (!ship) return;
    openTip(ship);
    // Writes the title again from the ship as it is after the reply; an awaited own ship stays
    // red.
    setShipTitle(m_awaited, ship->ownerName.c_str(), titleColour(ship->kind));
}

KvTributeOver* KvTributePanel::getOver() {
    // A window the player closed is gone from the scene: forget it.
    if (m_over && !m_over->getParent()) eng::clearRef(m_over);
    return m_over;
}

// Also the test for whether the selection is open: a closed one is disconnected and released here,
// and null is returned.
KvTributeSelShip* KvTributePanel::getSelShip() {
    if (m_selShip && !m_selShip->getParent()) {
        m_selShip->setSelShipDelegate(nullptr);
        eng::clearRef(m_selShip);
    }
    return m_selShip;
}

// The own ship leaves the sea even when a result window is already open, but a second window is
// never built.
void KvTributePanel::getRewardInfoBack() {
    m_ownButton->setPositionX(-2 * m_ownButton->getContentSize().width);
    if (getOver()) return;
    auto* over = new KvTributeOver();
    if (!over->init()) {
        eng::logWarning(kLog, "[Tribute] the escort result could not be built");
        // Not yet autoreleased, so a failed window has to be released by hand.
        over->release();
        return;
    }
    over->autorelease();
    over->getReceiveButton()->m_delegate = this;
    eng::Node* host = KvTributeScene::current();
    if (!host) host = eng::Director::instance()->getRunningScene();
    if (!host) return;
    over->showInParent(host, true);
    m_over = over;
    // The panel's own reference, which keeps the pointer valid after the player closes the window;
    // getOver gives it back.
    m_over->retain();
}

void KvTributePanel::getShipRewardBack() {
    // Ends the voyage for the panel: the take button now opens the ship selection again.
    m_ownShip->placed = 0;
    m_ownButton->setPositionX(-2 * m_ownButton->getContentSize().width);
    m_ownMinutes->setString(minutesText(0));
    if (KvTributeOver* over = getOver()) {
        // The message is shown at the receive button, so it has to come before the window is
        // removed.
        KvFloatMessage::showFloatMessage(KvFloatMessagePicture, kDone, over->getReceiveButton());
        over->removeFromParentAndCleanup(true);
        eng::clearRef(m_over);
    }
}

void KvTributePanel::onEscort(int) {
    ShipModelList::instance()->startEscort(this);
}

// The own ship sets sail. The images are changed first because getPos reads the button's width;
// getPos then picks the lane that placeOwnShip keeps using.
void KvTributePanel::startEscortBack() {
    const int now = nowSec();
    ShipModelList* model = ShipModelList::instance();
    m_ownShip->placed = 1;
    char normal[64], pressed[64];
    std::snprintf(normal, sizeof normal, "tribute_ship_%d_3.png", m_ownShip->typeId);
    std::snprintf(pressed, sizeof pressed, "tribute_ship_%d_1.png", m_ownShip->typeId);
    m_ownButton->changImages(normal, pressed, normal, true);
    setShipTitle(m_ownButton, UserData::instance()->getName().c_str(), titleColour(ShipModel::Own));
    getPos(m_ownButton);
    // getPos places buttons by their middle, but this one is anchored at its left edge, so half a
    // width is added. At 60 points wide, -30 becomes 0, or -45 becomes -15 when no lane was free.
    m_ownButton->setPositionX(m_ownButton->getPositionX() + m_ownButton->getContentSize().width / 2);
    m_ownMinutes->setString(minutesText(static_cast<long long>(m_ownShip->localEndTime) - now));
    m_escortLeft->setString(timesText(static_cast<long long>(model->shipsPerDay()) - model->escortsToday()));
}

void KvTributePanel::getNewRobberyBack() {
    auto* report = new KvTributeReport();
    if (!report->init()) {
        eng::logWarning(kLog, "[Tribute] the robbery list could not be built");
        report->release();
        return;
    }
    report->autorelease();
    // The panel keeps no pointer to the report, so after this call it lives only as long as the
    // scene holds it.
    report->showInScene(true);
}

void KvTributePanel::finishCoolBack() {
    KvFloatMessage::showFloatMessage(KvFloatMessagePicture, kDone, m_coolButton);
    m_coolMinutes->setString(minutesText(0));
}

// The reply is dropped if the player has closed the selection in the meantime.
void KvTributePanel::callShipBack(int step) {
    if (KvTributeSelShip* sel = getSelShip()) sel->callShipBack(step);
}

void KvTributePanel::refreshShipBack() {
    if (KvTributeSelShip* sel = getSelShip()) sel->refreshShipBack();
}

// Every button the panel listens to arrives here and is told apart by address: first the fixed
// buttons and those of open windows, last the pool of ships.
void KvTributePanel::onButtonClick(KvButton* button) {
    if (!button) return;
    ShipModelList* model = ShipModelList::instance();
    const int now = nowSec();
    if (button == m_coolButton) {
        const long long left = static_cast<long long>(model->coolingEnd()) - now;
        if (left < 1) {
            KvDialog::showMessageBox(commonText("tribute_4"), commonText("tip"), nullptr);
            return;
        }
        // The price is worked out from the seconds left at the moment of the press, narrowed to
        // int by clampToInt.
        const std::string text = KvString::format(commonText("tribute_3"),
                                                  Formula::finish_robbery_cool_need_gold(clampToInt(left)))
                                     ->m_text;
        KvDialog* dialog =
            KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
        if (!dialog) return;
        dialog->addTitle(commonText("tip"));
        // onDialogButtonClick recognises the dialog by this tag.
        dialog->setTag(kCoolDialogTag);
        dialog->setDelegate(this);
        dialog->show(KvDialog::kMessageBoxZOrder);
        return;
    }
    if (button == m_reportButton) return model->getNewRobbery(this);
    if (KvTributeOver* over = getOver(); over && button == over->getReceiveButton())
        return model->getShipReward(this);
    if (button == m_takeButton) {
        // During a voyage this button shows the own ship, or its result once the end has passed.
        // Only without a voyage does it open the selection, and just one at a time.
        if (m_ownShip->placed) {
            if (m_ownShip->endTime > 0 && m_ownShip->localEndTime < now) return model->getRewardInfo(this);
            m_awaited = m_ownButton;
            return model->selectEscortUser(this, m_ownShip);
        }
        if (getSelShip()) return;
        auto* sel = new KvTributeSelShip();
        if (!sel->init(m_ownShip)) {
            eng::logWarning(kLog, "[Tribute] the ship selection could not be built");
            sel->release();
            return;
        }
        sel->autorelease();
        sel->setSelShipDelegate(this);
        sel->showInScene(true);
        m_selShip = sel;
        m_selShip->retain();
        return;
    }
    if (button == m_ownButton) {
        m_awaited = m_ownButton;
        return model->selectEscortUser(this, m_ownShip);
    }
    if (m_tip && button == m_tip->getRobberyButton()) {
        ShipModel* ship = m_tip->getShip();
        if (!m_delegate || !ship) return;
        // Kind and id are copied before the tip is hidden, so nothing after that reads the ship.
        const bool npc = ship->kind == ShipModel::Npc;
        const int id = ship->id;
        KvTipPanel::tipHideInScene();
        if (npc)
            m_delegate->onRobberyNpcFight(id);
        else
            m_delegate->onRobberyFight(id);
        return;
    }
    if (std::find(m_buttons.begin(), m_buttons.end(), button) == m_buttons.end()) return;
    ShipModel* ship = shipOf(button);
    // The ship was gone when the player pressed: park the button instead of asking about it.
    if (!ship) {
        button->setPositionX(-2 * button->getContentSize().width);
        return;
    }
    // Only the latest press is remembered, so a reply opens the tip for the button pressed last.
    m_awaited = button;
    if (ship->kind == ShipModel::Npc)
        model->selectEscortNpc(this, ship);
    else
        model->selectEscortUser(this, ship);
}

void KvTributePanel::onDialogButtonClick(KvDialog* dialog, int index) {
    // Index 0 is the Ok button; any other answer leaves the cooling time as it is.
    if (dialog && dialog->getTag() == kCoolDialogTag && index == 0)
        ShipModelList::instance()->finishCool(this);
}

void KvTributePanel::onCheckChange(KvCheckBox* checkBox) {
    if (!checkBox) return;
    // A ticked box hides its ships, hence the negation.
    if (checkBox == m_litBox) showLit(!checkBox->isCheck());
    if (checkBox == m_cannotBox) showCannot(!checkBox->isCheck());
}

void KvTributePanel::showLit(bool shown) {
    if (shown == m_showLit) return;
    m_showLit = shown;
    for (KvButton* button : m_buttons) {
        ShipModel* ship = shipOf(button);
        // Goes through shipVisible so that showing one group does not reveal a ship the other
        // filter still hides.
        if (ship && ship->typeId == 1) button->setVisible(shipVisible(ship));
    }
}

void KvTributePanel::showCannot(bool shown) {
    if (shown == m_showCannot) return;
    m_showCannot = shown;
    for (KvButton* button : m_buttons) {
        ShipModel* ship = shipOf(button);
        if (ship && ship->type && !ship->type->robbable) button->setVisible(shipVisible(ship));
    }
}

// The covering layer is made the first time the panel is disabled and afterwards only shown or
// hidden. Enabling a panel that was never disabled does nothing.
void KvTributePanel::setDisabled(bool disabled) {
    if (!m_blocker) {
        if (!disabled) return;
        m_blocker = KvUILayer::create();
        if (!m_blocker) return;
        m_blocker->setContentSize(winSize());
        addChild(m_blocker, 10000);
    }
    m_blocker->setVisible(disabled);
}

// Also called directly by init, once both labels exist and before the panel is registered as a
// listener; they are not checked here.
void KvTributePanel::onResourceListSel(unsigned char) {
    ResourceListModel* resources = ResourceListModel::instance();
    m_moneyLabel->setString(KvDataHelper::formatNumber(resources->getMoney()));
    m_coinLabel->setString(KvDataHelper::formatNumber(resources->getCoin()));
}

void KvTributePanel::onPackSel(unsigned char) {
    ShipModelList::instance()->refreshPackEnd();
    // Must count the same item as showCounters, since both write this label.
    if (m_propCount) m_propCount->setString(std::to_string(PackList::instance()->getItemNum(3, 4005)));
}

} // namespace Korvane
