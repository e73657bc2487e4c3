// The corps tip.
#include "world/CorpsInfoTip.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvStretchableImage.h"
#include "world/CorpsRenderModel.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Korvane {

namespace {
// Fills a small window about one corps in two passes. init lays out captions, value labels and the
// war bar; setRes then shows the name and level the map entry already holds and sends the request
// for the rest. The reply handler replaces the level, fills the value rows and sizes the bar. init
// has to succeed before setRes, because the labels are used there without a check.
const eng::Color3B kCaptionColor(240, 167, 40);
constexpr float kBarInset = 10;
} // namespace

CorpsInfoTip::CorpsInfoTip() {
    // The medal sheet is registered under this object, the same key the destructor releases it by.
    KvRCManager::cacheResource(this, "world_medal.pvr.ccz", "world_medal.plist", nullptr);
}

CorpsInfoTip::~CorpsInfoTip() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool CorpsInfoTip::init() {
    if (!KvPanelV2::init(WorldArt::text("world_70"), eng::Size(232, 203))) return false;
    eng::Node* content = getContent();
    const eng::Size size = content->getContentSize();
    const float cx = size.width / 2;
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 14, 172))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(cx, 6);
        content->addChild(box);
    }
    eng::Sprite* board = WorldArt::sprite("wars_campsite_name.png");
    board->setAnchorPoint(eng::Point(0.5f, 1));
    board->setPosition(cx, 180);
    content->addChild(board, 1);
    m_nameLabel = WorldArt::label("", 11, eng::Color3B::WHITE);
    m_nameLabel->setPosition(cx - 14, 168);
    content->addChild(m_nameLabel, 2);
    m_levelLabel = WorldArt::label("0", 11, eng::Color3B(255, 255, 0));
    m_levelLabel->setPosition(cx + 50, 168);
    content->addChild(m_levelLabel, 2);
    // The captions follow the order of Row, with one more at the end for the war bar, which has no
    // entry in m_values.
    const std::string captions[kRows + 1] = {WorldArt::text("world_90"), commonText("ship_offer"),
                                             commonText("ship_uinonname"), commonText("world_score"),
                                             WorldArt::text("world_120")};
    // Runs once past the value rows, so the war bar's line gets its caption and box from the same
    // code.
    for (int i = 0; i <= kRows; ++i) {
        // The lines stand 26 apart: 138, 112, 86 and 60 for the values, 34 for the war bar.
        const float y = 138 - 26.0f * static_cast<float>(i);
        eng::LabelTTF* caption = WorldArt::label(captions[i], 10, kCaptionColor);
        caption->setAnchorPoint(eng::Point(0, 0.5f));
        caption->setPosition(16, y);
        content->addChild(caption, 1);
        if (eng::Node* box = KvStretchableImage::boxOfFrame("com_desc_box.png", eng::Size(136, 22))) {
            box->setAnchorPoint(eng::Point(0, 0.5f));
            box->setPosition(76, y);
            content->addChild(box, 1);
        }
        // m_values has only kRows slots; the last line takes the bar instead of a value label.
        if (i == kRows) break;
        eng::LabelTTF* value = WorldArt::label("", 10, eng::Color3B::WHITE);
        value->setAnchorPoint(eng::Point(0, 0.5f));
        value->setPosition(82, y);
        content->addChild(value, 2);
        m_values[i] = value;
    }
    const float barY = 138 - 26.0f * kRows;
    m_warBar = WorldArt::sprite("wars_home_gas_background.png");
    m_warBar->setAnchorPoint(eng::Point(0, 0.5f));
    m_warBar->setPosition(80, barY);
    content->addChild(m_warBar, 2);
    m_warFill = KvStretchableImage::boxOfFrame("wars_home_fatigue.png", eng::Size(0, 8));
    // A plain node stands in for a missing picture, so the reply handler can resize the fill
    // without a null check.
    if (!m_warFill) m_warFill = eng::Node::create();
    // Anchored at its left edge, the fill grows to the right when its width changes.
    m_warFill->setAnchorPoint(eng::Point(0, 0.5f));
    m_warFill->setPosition(85, barY);
    content->addChild(m_warFill, 3);
    m_warLabel = WorldArt::label("0/0", 8, eng::Color3B::WHITE);
    // The bar is anchored by its left edge at 80, so half its width is added to centre the text on
    // it.
    m_warLabel->setPosition(80 + m_warBar->getContentSize().width / 2, barY);
    content->addChild(m_warLabel, 4);
    return true;
}

void CorpsInfoTip::setRes(const CorpsRenderModel* entry) {
    if (!entry) return;
    m_id = entry->id;
    // An entry without a corps id is asked for by its alternative id, and the same test below
    // picks which name and level are shown.
    m_corpsId = entry->corpsId != 0 ? entry->corpsId : entry->altId;
    if (entry->corpsId != 0) {
        m_nameLabel->setString(entry->playerName);
        // A negative prestige counts as 0; cast directly, -1 would become the largest unsigned
        // value and ask for the level of a huge prestige.
        const unsigned prestige = entry->prestige < 0 ? 0u : static_cast<unsigned>(entry->prestige);
        m_levelLabel->setString(std::to_string(UserData::instance()->getPrestigeLevel(prestige)));
    } else {
        m_nameLabel->setString(entry->name);
        m_levelLabel->setString(std::to_string(entry->level));
    }
    initGetCorpsInfo();
}

void CorpsInfoTip::initGetCorpsInfo() {
    char query[64];
    // Two ints of at most 11 characters each and 10 fixed ones fit the buffer with room to spare.
    std::snprintf(query, sizeof query, "&id=%d&c_id=%d", m_id, m_corpsId);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCorpsInfo, query, nullptr, "");
}

void CorpsInfoTip::onHttpPostBack(PostInfo* info) {
    // A failed reply or one to another command changes nothing, so the name and level from setRes
    // stay on show.
    if (!info || info->status != PostInfo::Success ||
        info->cmdId != commandId(KvCommand::CountryGetCorpsInfo))
        return;
    eng::Dictionary* member =
        replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), WorldCorpsInfo::kMember);
    if (!member) return WorldArt::badData("CorpsInfoTip", info->cmdId, WorldCorpsInfo::kMember);
    // Decoded into a fresh record, so members missing from this reply show as 0 or empty and not
    // as values of an earlier corps.
    WorldCorpsInfo corps;
    corps.decode(member);
    UserData* user = UserData::instance();
    const unsigned prestige = corps.prestige < 0 ? 0u : static_cast<unsigned>(corps.prestige);
    m_levelLabel->setString(std::to_string(user->getPrestigeLevel(prestige)));
    // No officer rank leaves the row blank, while a missing union or medal is written out as
    // "None".
    m_values[Officer]->setString(corps.officer == 0 ? std::string()
                                                    : user->getOfficerInfo(corps.officer).name);
    m_values[Union]->setString(corps.union_name.empty() ? commonText("None") : corps.union_name);
    m_values[Score]->setString(std::to_string(corps.war_score));
    m_values[Medal]->setString(corps.medal == 0 ? commonText("None")
                                                : WorldConfig::instance()->getMedalsInfo(corps.medal).name);
    // Text that is empty or not a number gives 0 here, and a fraction is cut off.
    const int max = static_cast<int>(std::atof(GlobalConfig::getValueByName("country_max_war_num").c_str()));
    // The fill starts at 85, 5 to the right of the bar's edge at 80; taking off 10 leaves the same
    // 5 at the other end.
    const float full = m_warBar->getContentSize().width - kBarInset;
    // Without an allowance every war counts as past it.
    const float ratio = max > 0 ? static_cast<float>(corps.war_num) / static_cast<float>(max) : 1.0f;
    // With a bar 110 wide, full is 100: 3 wars of 10 give 30, 12 of 10 stop at 100, and a negative
    // count gives 0.
    const float width = ratio >= 1 ? full : (ratio > 0 ? ratio * full : 0);
    m_warFill->setContentSize(eng::Size(width, m_warFill->getContentSize().height));
    char text[32];
    // The text is not capped like the fill, so 12 wars of 10 read "12/10".
    std::snprintf(text, sizeof text, "%d/%d", corps.war_num, max);
    m_warLabel->setString(text);
}

} // namespace Korvane
