// The cities of the world map: positions, building, owners, taps and the attack flow that a tap on a
// city starts (defenders, refresh cool-down, the panels).
#include "world/CityLayer.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/GlobalConfig.h"
#include "model/KvAssetCopy.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvDialog.h"
#include "world/AttackPanel.h"
#include "world/AttackRandom.h"
#include "world/City.h"
#include "world/CityObject.h"
#include "world/CityPanel.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"
#include "world/WorldReplies.h"
#include "world/WorldScene.h"
#include "world/WorldUI.h"

#include "model/ReplyValue.h"

#include "engine/CallFunc.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Korvane {

namespace {

// Every picture of the map stands at half its file coordinates, y counted from the top.
eng::Point onMap(const eng::Point& file, float height) {
    // With a height of 640, file point (200, 100) becomes (100, 590).
    return eng::Point(file.x * 0.5f, height - file.y * 0.5f);
}

// A missing attribute counts as 0, and atoi cuts fractions: "12.7" gives 12.
float attribute(const tinyxml2::XMLElement* e, const char* name) {
    const char* text = e->Attribute(name);
    return static_cast<float>(std::atoi(text ? text : "0"));
}

// Looks in the frame cache first, so a missing picture costs a warning and a null that the callers
// must check.
eng::Sprite* frameSprite(const std::string& name) {
    if (!eng::SpriteFrameCache::instance()->hasSpriteFrame(name)) {
        eng::logWarning("CityLayer", "no picture \"%s\"", name.c_str());
        return nullptr;
    }
    return eng::Sprite::createWithSpriteFrameName(name);
}

} // namespace

CityLayer* CityLayer::create(const eng::Size& size) {
    auto* layer = new CityLayer();
    if (!layer->init(size)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The positions have to be loaded before init, because buildCities reads them and then clears
// them.
CityLayer::CityLayer() {
    KvRCManager::cacheResource(this, "city_btn.png", "city_btn.plist", nullptr);
    KvRCManager::cacheResource(this, "city_label.png", "city_label.plist", nullptr);
    loadWorldXML();
}

CityLayer::~CityLayer() {
    KvHttpPost1::instance()->destroy(this);
    // Panels live in the scene and may outlive the map: they must not report to it any more.
    if (m_cityPanel) m_cityPanel->m_panelDelegate = nullptr;
    if (m_attackPanel) m_attackPanel->m_panelDelegate = nullptr;
    if (m_attackRandom) m_attackRandom->m_panelDelegate = nullptr;
    if (m_refreshButton) m_refreshButton->m_delegate = nullptr;
    unscheduleAllSelectors();
    // The walker is a child: the node lets go of it with the other children.
    if (m_march) {
        m_march->stopAllActions();
        m_march->release();
        m_march = nullptr;
    }
    // Done while the layer's children still exist: a city's destructor may have to take a running
    // capture animation off this layer.
    for (City* city : m_cities)
        city->release();
    // This is the reference from new in buildCities; each city held a second one, already released
    // above. Entries are null where a button failed to initialise.
    for (CityObject* button : m_buttons)
        if (button) button->release();
    KvRCManager::releaseResources(this, false);
}

// Reads the places from a writable copy of the asset. On failure the list stays empty and
// getCityPos answers with a default CityPos for every city.
bool CityLayer::loadWorldXML() {
    m_positions.clear();
    const std::string copy = KvAssetCopy::copyToWritable("assets/world_pos.xml", "world_pos.xml");
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(copy.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        eng::logWarning("CityLayer", "%s cannot be read; the cities have no places", copy.c_str());
        return false;
    }
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "city") != 0) continue;
        CityPos pos;
        pos.id = static_cast<int>(attribute(e, "id"));
        pos.type = static_cast<int>(attribute(e, "type"));
        // pos places the button, apos the tinted area, and lpos the name label together with its
        // flag. All are file coordinates that onMap converts later.
        pos.pos = eng::Point(attribute(e, "xpos"), attribute(e, "ypos"));
        pos.apos = eng::Point(attribute(e, "axpos"), attribute(e, "aypos"));
        pos.lpos = eng::Point(attribute(e, "lxpos"), attribute(e, "lypos"));
        m_positions.push_back(pos);
    }
    return true;
}

bool CityLayer::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    m_cityPanel = nullptr;
    m_attackRandom = nullptr;
    m_attackPanel = nullptr;
    m_refreshButton = nullptr;
    m_clickedCity = 0;
    setContentSize(size);
    // Both sheets must exist before buildCities, which fills them and adds them to the layer.
    m_buttonSheet = eng::SpriteBatchNode::create("city_btn.png", kSheetCapacity);
    m_labelSheet = eng::SpriteBatchNode::create("city_label.png", kSheetCapacity);
    if (!m_buttonSheet || !m_labelSheet) {
        eng::logError("CityLayer", "the city sheets city_btn/city_label are missing");
        return false;
    }
    buildCities(size);
    return true;
}

// An unknown id gives a default CityPos rather than an error. Only useful until buildCities clears
// m_positions.
CityPos CityLayer::getCityPos(int id) const {
    for (const CityPos& pos : m_positions)
        if (pos.id == id) return pos;
    return CityPos();
}

// Builds the map in passes over the same rows: areas, backgrounds and path, buttons, then labels
// with flags. Each pass adds its nodes after those of the pass before, so the order of the passes
// is also the order of the children.
void CityLayer::buildCities(const eng::Size& size) {
    const float h = size.height;
    const std::vector<CityInfoFromLocal>& rows = WorldConfig::instance()->cities();
    m_areaNode = eng::Node::create();
    addChild(m_areaNode);
    for (const CityInfoFromLocal& row : rows) {
        KvRCManager::cacheResource(this, row.pic.c_str(), nullptr, nullptr);
        eng::Sprite* area = frameSprite(row.pic);
        if (area) {
            area->setAnchorPoint(eng::Point(0, 1));
            area->setPosition(onMap(getCityPos(row.id).apos, h));
            m_areaNode->addChild(area);
        }
        // Pushed even when null: m_areas, m_buttons, m_labels and m_flags are parallel to the rows
        // and are read by index when the cities are made.
        m_areas.push_back(area);
    }
    float bg0Width = 0;
    for (const char* name : {"areaBG0.png", "areaBG1.png", "areaPath.png"}) {
        KvRCManager::cacheResource(this, name, nullptr, nullptr);
        eng::Sprite* sprite = frameSprite(name);
        if (!sprite) continue;
        if (std::strcmp(name, "areaPath.png") == 0) {
            sprite->setAnchorPoint(eng::Point(0, 1));
            sprite->setPosition(241.95f, h - 71.375f);
        } else {
            sprite->setAnchorPoint(eng::Point(0, 0));
            // The first background starts at 0 and the second at the first one's width: if areaBG0
            // is 1000 wide, areaBG1 stands at x 1000. Without areaBG0 it starts at 0.
            sprite->setPosition(bg0Width, 0);
            bg0Width = sprite->getContentSize().width;
        }
        addChild(sprite);
    }
    addChild(m_buttonSheet);
    addChild(m_labelSheet);
    for (const CityInfoFromLocal& row : rows) {
        const CityPos pos = getCityPos(row.id);
        // The reference from new stays with m_buttons until the destructor releases it.
        auto* button = new CityObject();
        if (!button->init(pos.type)) {
            button->release();
            // A null keeps the later buttons at their rows' indexes.
            m_buttons.push_back(nullptr);
            continue;
        }
        button->cityId = row.id;
        button->setPosition(onMap(pos.pos, h));
        button->addChild(m_buttonSheet);
        m_buttons.push_back(button);
    }
    for (const CityInfoFromLocal& row : rows) {
        eng::Sprite* label = frameSprite(row.name + ".jpg");
        eng::Point at = onMap(getCityPos(row.id).lpos, h);
        if (label) {
            label->setAnchorPoint(eng::Point(0, 1));
            label->setPosition(at);
            m_labelSheet->addChild(label);
        }
        m_labels.push_back(label);
        // Every flag starts with the picture of country 1; City::setCountry swaps it once the
        // owner is known.
        eng::Sprite* flag = frameSprite("wars_country_1_small.png");
        if (flag) {
            const float w = label ? label->getContentSize().width : 0;
            // Over the middle of the label and 4 above its top edge: a label at x 100 that is 60
            // wide puts the flag at x 130.
            flag->setPosition(at.x + w * 0.5f, at.y + 4);
            addChild(flag);
        }
        m_flags.push_back(flag);
    }
    // From here on places are taken from the buttons, as getCityPoint does.
    m_positions.clear();
    for (std::size_t i = 0; i < rows.size(); ++i)
        m_cities.push_back(new City(rows[i], m_buttons[i], m_labels[i], m_areas[i], m_flags[i], this));
    // 0 means no capital is selected yet, so the update below has no old city to deselect.
    m_capital = 0;
    onUserInfoUpdate();
}

City* CityLayer::getCityByID(int id) const {
    for (City* city : m_cities)
        if (city->getInfo().id == id) return city;
    return nullptr;
}

CityObject* CityLayer::getCityBtn(int id) const {
    for (CityObject* button : m_buttons)
        if (button && button->cityId == id) return button;
    return nullptr;
}

// The point one button height below the sprite's position, which is where the march starts and
// ends its legs: a sprite at (300, 200) with a button 50 high gives (300, 150). Without a button
// it is (0, 0).
eng::Point CityLayer::getCityPoint(int id) const {
    CityObject* button = getCityBtn(id);
    if (!button || !button->getSprite()) return eng::Point();
    const eng::Point at = button->getSprite()->getPosition();
    return eng::Point(at.x, at.y - button->getContentSize().height);
}

// -1 stands both for an unknown city and for one whose owner has not been set.
int CityLayer::getCityCountry(int id) const {
    City* city = getCityByID(id);
    return city ? city->getCountry() : -1;
}

void CityLayer::setCityCountry(int id, int country) {
    if (City* city = getCityByID(id)) city->setCountry(country);
}

void CityLayer::captrue(int id, int country) {
    if (City* city = getCityByID(id)) city->captrue(country);
}

void CityLayer::onUserInfoUpdate() {
    const int capital =
        WorldConfig::instance()->getCapitalID(static_cast<std::uint16_t>(UserData::instance()->getCountry()));
    // No capital for this country: the earlier selection stays.
    if (capital == 0) return;
    // Deselect first, then select. When the capital has not changed, the same city goes through
    // both steps and ends selected, tinted for the player's present country.
    if (m_capital != 0)
        if (City* old = getCityByID(m_capital)) old->setSelected(false);
    if (City* city = getCityByID(capital)) city->setSelected(true);
    m_capital = capital;
}

void CityLayer::click(int id) {
    if (CityObject* button = getCityBtn(id)) button->setState(CityObject::Pressed);
    // Remembered because the dialog's answer and the war reply arrive later and carry no city of
    // their own into the handlers here.
    m_clickedCity = id;
    WorldScene* world = WorldScene::current();
    WorldUI* hud = world ? world->getHud() : nullptr;
    if (getCityCountry(id) == UserData::instance()->getCountry()) {
        // A city of the player's own country opens its box, unless the prop is selected in the
        // HUD; then the dialog asks before it is used.
        if (!hud || !hud->postPropSelected()) return openCityBox(id);
        const std::string text = kvFormatText(
            KvTextManage::instance()->get("world_CN.json", "world_75"),
            {getCityByID(id)->getInfo().name, GlobalConfig::getValueByName("country_post_add_hp")});
        KvDialog* dialog =
            KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
        if (!dialog) return;
        dialog->addTitle(commonText("tip"));
        dialog->setTag(kPostPropDialog);
        dialog->setDelegate(this);
        dialog->setModal(true);
        dialog->show(KvDialog::kMessageBoxZOrder);
        return;
    }
    // Tapping another country's city gives up the selected prop before the attack flow starts.
    if (hud) hud->setPostPropSelected(false);
    openAttackBox(id);
}

// The tag singles out the prop dialog. Index 0 spends the prop on the remembered city; any other
// index leaves the prop selected. Both forget the city.
void CityLayer::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || dialog->getTag() != kPostPropDialog) return;
    if (index == 0) {
        WorldScene* world = WorldScene::current();
        if (WorldUI* hud = world ? world->getHud() : nullptr) {
            hud->reqAddCityHp(m_clickedCity);
            hud->setPostPropSelected(false);
        }
    }
    m_clickedCity = 0;
}

// ---- the city box and the attack flow ----

void CityLayer::openCityBox(int cityId) {
    CityPanel* panel = CityPanel::create(cityId);
    if (!panel) return;
    // As delegate the layer hears of the closing and clears m_cityPanel in onDialogPanelClose.
    panel->m_panelDelegate = this;
    m_cityPanel = panel;
    panel->showInScene(true);
}

void CityLayer::reqDoGetWarId(int cityId, int refresh) {
    // Large enough for any two ints: the longest query has 35 characters plus the terminator.
    char query[48];
    std::snprintf(query, sizeof query, "&id=%d&refresh=%d", cityId, refresh);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryDoGetWarId, query, nullptr, "");
}

// Failed requests and replies to other commands are ignored without a message; only a successful
// reply that lacks its member is reported as bad data.
void CityLayer::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId != commandId(KvCommand::CountryDoGetWarId)) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, RspDoGetWarId::kMember);
    if (!member) return WorldArt::badData("CityLayer", info->cmdId, RspDoGetWarId::kMember);
    onWarId(member);
}

void CityLayer::onWarId(eng::Dictionary* member) {
    RspDoGetWarId rsp;
    rsp.decode(member);
    // No defenders at all leads to the plain attack panel; one NPC or player is enough for the
    // defenders' panel. A panel that is already open is kept and only given the new reply, so a
    // refresh updates it in place.
    if (rsp.npcs.empty() && rsp.players.empty()) {
        if (!m_attackPanel) {
            AttackPanel* panel = AttackPanel::create(m_clickedCity);
            if (!panel) return;
            panel->setTag(AttackPanel::kTag);
            panel->m_panelDelegate = this;
            m_attackPanel = panel;
            panel->showInScene(true);
        }
        m_attackPanel->setRspDoGetWarId(rsp);
        return;
    }
    if (!m_attackRandom) {
        AttackRandom* panel = AttackRandom::create(m_clickedCity, rsp.npc);
        if (!panel) return;
        panel->setTag(AttackRandom::kTag);
        panel->m_panelDelegate = this;
        // Borrowed from the panel, so it must be cleared together with m_attackRandom.
        m_refreshButton = panel->getRefreshButton();
        if (m_refreshButton) m_refreshButton->m_delegate = this;
        m_attackRandom = panel;
        panel->showInScene(true);
    }
    m_attackRandom->setRspDoGetWarId(rsp);
    // Comes after the panel is stored, since delayRefresh updates it through m_attackRandom. A
    // panel opened during a cool-down thus starts with its button disabled.
    delayRefresh();
}

void CityLayer::onButtonClick(KvButton* button) {
    if (!button || button != m_refreshButton) return;
    // Only stores the cool-down; the counting begins in delayRefresh when a reply with defenders
    // arrives.
    WorldScene::timeInterval = kRefreshCoolDown;
    reqDoGetWarId(m_clickedCity, 1);
}

// The remaining seconds live in WorldScene, not in the panel, so closing and reopening does not
// reset them: with 12 left, the new panel shows 12 and a disabled button.
void CityLayer::delayRefresh() {
    if (WorldScene::timeInterval == 0) return;
    if (m_attackRandom) {
        if (m_refreshButton) m_refreshButton->setIsEnable(false);
        m_attackRandom->updateTime(WorldScene::timeInterval);
    }
    // One countdown however often the panel opens: a second schedule would count twice a second.
    if (isScheduled(static_cast<eng::SEL_SCHEDULE>(&CityLayer::onSecondRun))) return;
    schedule(static_cast<eng::SEL_SCHEDULE>(&CityLayer::onSecondRun), 1.0f);
}

// Keeps counting while no panel is open. The step from 1 to 0 stops the schedule and enables the
// button, and the final updateTime(0) hides the countdown.
void CityLayer::onSecondRun(float dt) {
    (void)dt;
    if (WorldScene::timeInterval > 0) --WorldScene::timeInterval;
    if (WorldScene::timeInterval <= 0) {
        WorldScene::timeInterval = 0;
        unschedule(static_cast<eng::SEL_SCHEDULE>(&CityLayer::onSecondRun));
        if (m_attackRandom && m_refreshButton) m_refreshButton->setIsEnable(true);
    }
    if (m_attackRandom) m_attackRandom->updateTime(WorldScene::timeInterval);
}

void CityLayer::onDialogPanelClose(KvDialogPanel* panel) {
    if (!panel) return;
    if (panel == m_attackRandom) {
        // Read from the panel while the pointer is still at hand, so the clicked city matches the
        // panel just closed.
        m_clickedCity = m_attackRandom->getCityId();
        m_attackRandom = nullptr;
        // Otherwise the destructor and onButtonClick would go on using the button of a closed
        // panel.
        m_refreshButton = nullptr;
    } else if (panel == m_attackPanel) {
        m_clickedCity = m_attackPanel->getCityId();
        m_attackPanel = nullptr;
    } else if (panel == m_cityPanel) {
        m_cityPanel = nullptr;
    }
}

} // namespace Korvane

namespace Korvane {

// ---- the march ----

const char* CityLayer::marchAnimation(float angle, bool& mirrored) {
    // Sectors of 45 degrees round the eight directions; the right-hand ones mirror the left-hand
    // pictures, and the sector round 0 degrees is the default.
    struct Sector {
        float from;
        float to;
        const char* name;
        bool mirrored;
    };
    static constexpr Sector kSectors[] = {
        {22.5f, 67.5f, "world_topleft_anim", true},      {67.5f, 112.5f, "world_up_anim", false},
        {112.5f, 157.5f, "world_topleft_anim", false},   {157.5f, 202.5f, "world_left_anim", false},
        {202.5f, 247.5f, "world_lowerleft_anim", false}, {247.5f, 292.5f, "world_down_anim", false},
        {292.5f, 337.5f, "world_lowerleft_anim", true}};
    for (const Sector& sector : kSectors) {
        // The lower bound belongs to the sector and the upper one does not: 67.5 already means up,
        // while 45 gives the mirrored top-left picture.
        if (angle < sector.from || angle >= sector.to) continue;
        mirrored = sector.mirrored;
        return sector.name;
    }
    // Reached from 337.5 up to 360 and from 0 up to 22.5: heading right is the left-hand picture
    // mirrored.
    mirrored = true;
    return "world_left_anim";
}

float CityLayer::marchAngle(const eng::Point& from, const eng::Point& to) {
    // atan2 rather than atan(dy / dx) + 180 for dx <= 0: a leg straight up or down then heads the way
    // it goes instead of the opposite one, and two cities at one point give 0, not a division by 0.
    float angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
    // Brings atan2's -180 to 180 into the range of the sectors: from (0, 0) to (0, -10) gives -90,
    // then 270, which picks the down animation.
    if (angle < 0) angle += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in a float; it is returned as 0 to
    // stay below 360.
    return angle >= 360 ? 0 : angle;
}

// Replaces any march under way. The argument must not be m_path itself, because moveFinish empties
// that before the copy.
void CityLayer::move(const std::vector<int>& path) {
    moveFinish();
    m_path = path;
    moveStart();
}

// Walks one leg, from the first city of the path to the second; moveEnd then shortens the path and
// calls this again. Fewer than two cities left means arrival, and the walker is removed.
void CityLayer::moveStart() {
    if (m_path.size() < 2) return moveFinish();
    const eng::Point from = getCityPoint(m_path[0]);
    const eng::Point to = getCityPoint(m_path[1]);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    bool mirrored = false;
    const char* name = marchAnimation(marchAngle(from, to), mirrored);
    // Each leg gets a new walker, as its direction may need another picture.
    if (m_march) {
        m_march->stopAllActions();
        m_march->removeFromParentAndCleanup(true);
        eng::clearRef(m_march);
    }
    m_march = KvCartoon::create(name, name, nullptr, kMarchFrameTime);
    if (!m_march) {
        eng::logWarning("CityLayer", "no march animation \"%s\": the march ends", name);
        m_path.clear();
        return;
    }
    m_march->retain();
    // Anchored at its lower-left corner on the city's point; a mirrored walker is flipped and moved
    // right by its width, so that it covers the same place.
    m_march->setAnchorPoint(eng::Point(0, 0));
    // Example: 40 wide and starting at x 100, a mirrored walker stands at 140 and, flipped to the
    // left, covers 100 to 140 like an unmirrored one.
    const float shift = mirrored ? m_march->getContentSize().width : 0;
    m_march->setScaleX(mirrored ? -1.0f : 1.0f);
    m_march->setPosition(from.x + shift, from.y);
    addChild(m_march, kMarchZOrder);
    m_march->play(true);
    // Time grows with distance, so the speed is the same on every leg: dx 30 and dy 40 make 50
    // units, divided by kMarchSpeed.
    const float seconds = std::sqrt(dx * dx + dy * dy) / kMarchSpeed;
    // The target carries the same shift as the start, or a mirrored walker would drift by its
    // width. The callback captures this, which is why the destructor stops the walker's actions.
    m_march->runAction(eng::Sequence::create({eng::MoveTo::create(seconds, eng::Point(to.x + shift, to.y)),
                                              eng::CallFunc::create([this] { moveEnd(); })}));
}

// Drops the city just left, so the one reached becomes the next start: {3, 5, 8} becomes {5, 8},
// then {8}, and moveStart finishes.
void CityLayer::moveEnd() {
    if (!m_path.empty()) m_path.erase(m_path.begin());
    moveStart();
}

// Also serves as the reset at the start of move, so it must work with no walker and an empty path.
void CityLayer::moveFinish() {
    if (m_march) {
        m_march->stopAllActions();
        m_march->removeFromParentAndCleanup(true);
        eng::clearRef(m_march);
    }
    m_path.clear();
}

} // namespace Korvane
