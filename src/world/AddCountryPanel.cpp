// The country-joining window: its screen, the server's assignment, the roulette and the way into the
// world map.
#include "world/AddCountryPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdint>

namespace Korvane {

namespace {
// Turns a press of the join button into a request, and the country in the reply into a roulette
// that ends on it. init() collects the countries the roulette may light in m_randomList; random()
// lights one entry per step and schedules resest(), which calls it again with the step and country
// kept in members. stopOn() stores the country for the player and schedules addWorld(). A reply
// that arrives while m_rolling or m_stopped is set is ignored, so one window runs at most one
// roulette.
constexpr const char* kMember = "country|addcountry";
constexpr int kDelayStep = 12;
// The delays fall up to this step, then rise.
constexpr int kTurnStep = 19;
constexpr float kWorldDelay = 2.0f;
} // namespace

AddCountryPanel::AddCountryPanel() {
    KvRCManager::cacheResource(this, "wars_join.pvr.ccz", "wars_join.plist", nullptr);
}

// The delayed steps capture this, so they are stopped, and the post channel is left, before the
// object goes.
AddCountryPanel::~AddCountryPanel() {
    KvHttpPost1::instance()->destroy(this);
    unscheduleAllSelectors();
    stopAllActions();
    KvRCManager::releaseResources(this, false);
}

bool AddCountryPanel::init(std::vector<CountryInfo> countries) {
    if (!initScreen(this)) return false;
    m_countries = std::move(countries);
    for (KvButton* button : m_art.countries) {
        // The country buttons are only lamps for the roulette: with no delegate and disabled, they
        // cannot be used to choose.
        button->m_delegate = nullptr;
        button->setIsEnable(false);
    }
    m_randomList.clear();
    for (const CountryInfo& info : m_countries) {
        // The range check also protects the index country - 1 below. A country passed twice would
        // enter the roulette twice and light up twice per round.
        if (info.city_num <= 0 || info.country < 1 || info.country > 3) continue;
        KvButton* button = m_art.countries[static_cast<std::size_t>(info.country - 1)];
        // The button stays disabled but is drawn in its normal look, which sets countries with
        // cities apart from the rest.
        button->m_heldState = KvButtonStateNormal;
        button->showDisplayFrameByState(KvButtonStateNormal);
        m_randomList.push_back(info.country);
    }
    return true;
}

void AddCountryPanel::onButtonClick(KvButton* button) {
    if (button && button == m_art.action) baseClickHandler();
    KvDialogPanel::onButtonClick(button);
}

void AddCountryPanel::onClose() {
    KvDialogPanel::onClose();
}

void AddCountryPanel::baseClickHandler() {
    if (m_closeButton) m_closeButton->setIsEnable(false);
    // Blocks a second request while one is out. The reply branches that assign no country enable
    // the button again.
    m_art.action->setIsEnable(false);
    initAddCountry();
}

void AddCountryPanel::initAddCountry() {
    // The back button works again while the answer is awaited; it is locked once a valid country
    // has arrived.
    if (m_closeButton) m_closeButton->setIsEnable(true);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryAddCountry, "", nullptr, "");
}

void AddCountryPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::CountryAddCountry))
        return;
    if (m_rolling || m_stopped) return;
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), kMember);
    if (!member) {
        eng::logWarning("AddCountryPanel", "reply of 112 without \"%s\"", kMember);
        if (m_closeButton) m_closeButton->setIsEnable(true);
        m_art.action->setIsEnable(true);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
        return;
    }
    int country = 0;
    replyInt(member, "country", country);
    if (country < 1 || country > 3) {
        // 0 is the server's refusal; anything else names no country this window can show.
        if (country != 0) eng::logWarning("AddCountryPanel", "reply of 112 assigns country %d", country);
        if (m_closeButton) m_closeButton->setIsEnable(true);
        m_art.action->setIsEnable(true);
        return;
    }
    if (m_closeButton) m_closeButton->setIsEnable(false);
    addCountryFinish(country);
}

void AddCountryPanel::addCountryFinish(int country) {
    startRandom(country);
}

void AddCountryPanel::startRandom(int country) {
    m_step = 0;
    m_country = country;
    m_rolling = true;
    // Without cities for the assigned country the highlight would never stop on it.
    if (std::find(m_randomList.begin(), m_randomList.end(), country) == m_randomList.end()) {
        eng::logInfo("AddCountryPanel", "country %d holds no city here: the roulette stops at once", country);
        // resetFlash takes an index from 0, while countries count from 1, hence the - 1 in its
        // calls.
        resetFlash(country - 1);
        stopOn(country);
        return;
    }
    random(0, country);
}

void AddCountryPanel::random(int step, int country) {
    m_step = step;
    m_country = country;
    const int n = static_cast<int>(m_randomList.size());
    // Guards the modulo below against an empty list. startRandom already turns that case away, but
    // this method is public and can be called directly.
    if (n == 0) {
        resetFlash(country - 1);
        stopOn(country);
        return;
    }
    // The list is walked in circles. With {1, 3} and country 3, step 41 gives 41 % 2 = 1, which is
    // entry 3, and the roulette stops there; country 1 has to wait for step 42.
    const int entry = m_randomList[static_cast<std::size_t>(step % n)];
    resetFlash(entry - 1);
    // Past a full round after the slowest step the assigned country has shown; the cap keeps a
    // roulette from running on whatever the list holds.
    if ((step > kMinSteps && entry == country) || step > kMinSteps + n) {
        if (entry != country) resetFlash(country - 1);
        stopOn(country);
        return;
    }
    // The delay changes before it is used. From 300 ms, step 0 waits 288, step 19 is the quickest
    // at 60, step 20 waits 72 and step 40 waits 312.
    m_delay += step <= kTurnStep ? -kDelayStep : kDelayStep;
    // resest() reads the step from here, so it must hold the next one before the action fires.
    m_step = step + 1;
    runAction(eng::Sequence::create({eng::DelayTime::create(static_cast<float>(m_delay) / 1000.0f),
                                     eng::CallFunc::create([this] { resest(); })}));
}

void AddCountryPanel::resest() {
    random(m_step, m_country);
}

void AddCountryPanel::stopOn(int country) {
    m_rolling = false;
    m_stopped = true;
    UserData* user = UserData::instance();
    user->setCountry(country);
    // The union model is changed only for a player who is in a union; an id of 0 means he has
    // none.
    if (user->getUnionId() != 0) UnionModel::instance()->country = country;
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kWorldDelay), eng::CallFunc::create([this] { addWorld(); })}));
}

void AddCountryPanel::addWorld() {
    m_entry.start("AddCountryPanel");
}

} // namespace Korvane
