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
#include "world/WorldReplies.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdio>

namespace Korvane {

namespace {
constexpr std::uint8_t kDimOpacity = 200;
constexpr const char* kShiftMember = "props|shiftcountry";

void showBadData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}
} // namespace

SelectCountryPanel::SelectCountryPanel() {
    KvRCManager::cacheResource(this, "wars_join.pvr.ccz", "wars_join.plist", nullptr);
}

SelectCountryPanel::~SelectCountryPanel() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool SelectCountryPanel::init() {
    if (!KvDialogPanel::init()) return false;
    KvRCManager::cacheResource(this, "wars_join_bg.jpg", nullptr, nullptr);
    if (!m_art.build(this, this)) return false;
    const eng::Size& size = getContentSize();
    if (!addCloseButton("wars_join_backup.png", "wars_join_backdown.png", "wars_join_backup.png", this,
                        eng::Point(size.width - 6, size.height - 4)))
        return false;
    // Until the list has come there is nothing to confirm.
    m_art.action->setIsEnable(false);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCountry, "", nullptr, "");
    return true;
}

void SelectCountryPanel::afterShowCall() {
    if (!m_dimCover) {
        const eng::Size win = eng::Director::instance()->getWinSize();
        m_dimCover = eng::LayerColor::create(eng::Color4B(0, 0, 0, kDimOpacity), win.width, win.height);
        m_dimCover->ignoreAnchorPointForPosition(false);
        m_dimCover->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_dimCover->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(m_dimCover, -1);
    }
    KvDialogPanel::afterShowCall();
}

void SelectCountryPanel::onButtonClick(KvButton* button) {
    if (!button) return;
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
    if (m_selectIndex < 0 || m_selectIndex > 2) {
        eng::logInfo("SelectCountryPanel", "no country chosen: nothing sent");
        return;
    }
    char query[32];
    std::snprintf(query, sizeof query, "&id=%d", m_selectIndex + 1);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::PropsShiftCountry, query, nullptr, "");
}

void SelectCountryPanel::resetFlash(int index) {
    m_art.resetFlash(index);
}

void SelectCountryPanel::applyList(eng::Dictionary* member) {
    RspGetCountry rsp;
    rsp.decode(member);
    for (KvButton* button : m_art.countries)
        button->setIsEnable(false);
    for (const CountryInfo& info : rsp.list)
        if (info.country >= 1 && info.country <= 3)
            m_art.countries[static_cast<std::size_t>(info.country - 1)]->setIsEnable(true);
        else
            eng::logWarning("SelectCountryPanel", "the country list names country %d", info.country);
    const int own = UserData::instance()->getCountry();
    if (own >= 1 && own <= 3) m_art.countries[static_cast<std::size_t>(own - 1)]->setIsEnable(false);
    m_selectIndex = -1;
    for (int i = 0; i < 3 && m_selectIndex < 0; ++i)
        if (m_art.countries[static_cast<std::size_t>(i)]->isEnable()) m_selectIndex = i;
    // With nothing to choose the confirm button would send a country the server never offered.
    m_art.action->setIsEnable(m_selectIndex >= 0);
    if (m_selectIndex >= 0) resetFlash(m_selectIndex);
}

void SelectCountryPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const bool list = info->cmdId == commandId(KvCommand::CountryGetCountry);
    if (!list && info->cmdId != commandId(KvCommand::PropsShiftCountry)) return;
    const char* key = list ? RspGetCountry::kMember : kShiftMember;
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
    if (!member) {
        eng::logWarning("SelectCountryPanel", "reply of %d without \"%s\"", info->cmdId, key);
        return showBadData();
    }
    if (list) return applyList(member);
    int ok = 0;
    replyInt(member, "is_ok", ok);
    if (ok != 0) shiftCountryFinish();
}

void SelectCountryPanel::shiftCountryFinish() {
    if (m_entry.getLoading() || !m_entry.start("SelectCountryPanel")) return;
    if (m_closeButton) m_closeButton->setIsEnable(false);
    m_art.action->setIsEnable(false);
}

} // namespace Korvane
