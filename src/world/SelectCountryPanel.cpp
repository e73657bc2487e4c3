// The change-country window: the countries the server offers, the change and the way into the world
// map.
#include "world/SelectCountryPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "world/WorldArt.h"
#include "world/WorldReplies.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdio>

namespace Korvane {

namespace {
// Lets the player pick one of three countries and posts the choice. init asks for the list;
// applyList enables the offered buttons and preselects one; a tap moves m_selectIndex; the confirm
// button sends it, and a reply with a non-zero is_ok starts m_entry. Both replies arrive in
// onHttpPostBack, told apart by command id. Button indices run from 0 to 2, country numbers from 1
// to 3.
constexpr const char* kShiftMember = "props|shiftcountry";
} // namespace

SelectCountryPanel::SelectCountryPanel() {
    KvRCManager::cacheResource(this, "wars_join.pvr.ccz", "wars_join.plist", nullptr);
}

SelectCountryPanel::~SelectCountryPanel() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool SelectCountryPanel::init() {
    if (!initScreen(this)) return false;
    // Until the list has come there is nothing to confirm.
    m_art.action->setIsEnable(false);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCountry, "", nullptr, "");
    return true;
}

void SelectCountryPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    // A tap on a country ends in this loop; other buttons, the confirm button included, go on to
    // the base class's handler.
    for (int i = 0; i < 3; ++i)
        if (button == m_art.countries[static_cast<std::size_t>(i)]) {
            m_selectIndex = i;
            resetFlash(i);
            return;
        }
    if (button == m_art.action) baseClickHandler();
    KvDialogPanel::onButtonClick(button);
}

void SelectCountryPanel::baseClickHandler() {
    initShiftCountry();
}

void SelectCountryPanel::initShiftCountry() {
    // The index is -1 while nothing can be chosen, which would otherwise be sent as country 0.
    if (m_selectIndex < 0 || m_selectIndex > 2) {
        eng::logInfo("SelectCountryPanel", "no country chosen: nothing sent");
        return;
    }
    char query[32];
    // Shifts the index to the country number: index 0 sends id 1, index 2 sends id 3.
    std::snprintf(query, sizeof query, "&id=%d", m_selectIndex + 1);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::PropsShiftCountry, query, nullptr, "");
}

void SelectCountryPanel::applyList(eng::Dictionary* member) {
    RspGetCountry rsp;
    rsp.decode(member);
    // Everything is turned off first, so that a country missing from this list does not stay
    // enabled from an earlier state.
    for (KvButton* button : m_art.countries)
        button->setIsEnable(false);
    for (const CountryInfo& info : rsp.list)
        if (info.country >= 1 && info.country <= 3)
            m_art.countries[static_cast<std::size_t>(info.country - 1)]->setIsEnable(true);
        else
            eng::logWarning("SelectCountryPanel", "the country list names country %d", info.country);
    const int own = UserData::instance()->getCountry();
    // Comes after the loop so that it wins over the list: the player's own country stays off even
    // when the server names it.
    if (own >= 1 && own <= 3) m_art.countries[static_cast<std::size_t>(own - 1)]->setIsEnable(false);
    m_selectIndex = -1;
    // Takes the lowest enabled button: with own country 1 and all three offered, index 0 is off
    // and index 1 is chosen.
    for (int i = 0; i < 3 && m_selectIndex < 0; ++i)
        if (m_art.countries[static_cast<std::size_t>(i)]->isEnable()) m_selectIndex = i;
    // With nothing to choose the confirm button would send a country the server never offered.
    m_art.action->setIsEnable(m_selectIndex >= 0);
    if (m_selectIndex >= 0) resetFlash(m_selectIndex);
}

void SelectCountryPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const bool list = info->cmdId == commandId(KvCommand::CountryGetCountry);
    // Replies to other commands are ignored; past this line, a reply that is not the list is the
    // answer to the change.
    if (!list && info->cmdId != commandId(KvCommand::PropsShiftCountry)) return;
    const char* key = list ? RspGetCountry::kMember : kShiftMember;
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
    if (!member) return WorldArt::badData("SelectCountryPanel", info->cmdId, key);
    if (list) return applyList(member);
    int ok = 0;
    replyInt(member, "is_ok", ok);
    // A zero leaves the window as it is, with the confirm button still enabled for another try.
    if (ok != 0) shiftCountryFinish();
}

void SelectCountryPanel::shiftCountryFinish() {
    // The buttons are turned off only once the entry has started; while it is loading, or when the
    // start fails, they keep their state.
    if (m_entry.getLoading() || !m_entry.start("SelectCountryPanel")) return;
    if (m_closeButton) m_closeButton->setIsEnable(false);
    m_art.action->setIsEnable(false);
}

} // namespace Korvane
