// The medal ranking panel.
#include "world/MedalRankPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvPlayerCard.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoList.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvMessageTip.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTip.h"
#include "union/KvFriendDelegate.h"
#include "world/MedalInfoPanel.h"
#include "world/WarRankItem.h"
#include "world/WarRankListNode.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"
#include "world/WorldReplies.h"
#include "world/WorldScene.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace Korvane {

namespace {

// Runs a two-tab ranking list above a block of country and player figures. init builds the layout,
// posts for the country standing and then for the ranking; a tab press changes m_type and asks
// again, and onHttpPostBack puts each reply into the labels or the list. Choosing a row takes
// another path: m_friendInfo keeps the player, FriendInfoList fetches the card with this panel as
// its listener, and onRelation opens m_tip, whose buttons lead to a visit, a fight or a friend
// request. City counts are read from WorldScene during init, not from a reply.
const eng::Color3B kYellow(255, 255, 0);
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kWhite(255, 255, 255);
// Index i is shared by m_cities, m_percents and the caption rows in buildLowerBlock, so the three
// must keep this order.
constexpr int kCityTypes[3] = {4, 3, 2};

// The anchor sits at the left edge's middle, so x is where the text begins and a longer text set
// later grows to the right. rightOf depends on this.
eng::LabelTTF* leftLabel(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                         float x, float y) {
    eng::LabelTTF* label = WorldArt::label(text, size, color);
    label->setAnchorPoint(eng::Point(0, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label, 3);
    return label;
}

// Holds for nodes anchored at their left edge: x 20 and width 50 give 74 with the default gap. The
// width is that of the current text, so neighbours placed by it stay put when the text changes.
float rightOf(eng::Node* node, float gap = 4) {
    return node->getPositionX() + node->getContentSize().width + gap;
}

} // namespace

MedalRankPanel::MedalRankPanel() {
    // Cached under this panel as owner, which the destructor uses to release it, and before init
    // asks for the wars_prestige sprites.
    KvRCManager::cacheResource(this, "wars_prestige.pvr.ccz", "wars_prestige.plist", nullptr);
}

MedalRankPanel::~MedalRankPanel() {
    // The model has one listener slot. It is cleared only while it still points here, so a
    // listener that has taken over since keeps its answers.
    if (FriendInfoList::instance()->listener == this) FriendInfoList::instance()->listener = nullptr;
    eng::clearRef(m_tip);
    eng::clearRef(m_friendInfo);
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool MedalRankPanel::init() {
    const eng::Size size(468, 288);
    if (!KvPanelV2::init("", size)) return false;
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 16, 220))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(234, 31);
        content->addChild(box);
    }
    if (!WorldArt::addTabs(content, size.width, "world_91", "world_92", this, m_tabs)) return false;
    eng::Sprite* header = WorldArt::sprite("wars_prestige_list.png");
    header->setPosition(234, 242);
    content->addChild(header, 2);
    for (float y : {233.0f, 111.0f}) {
        if (eng::Node* line =
                KvStretchableImage::boxOfFrame("common_un_line.png", eng::Size(size.width - 16, 2))) {
            line->setPosition(234, y);
            content->addChild(line, 2);
        }
    }
    if (eng::Node* line = KvStretchableImage::boxOfFrame("common_un_line.png", eng::Size(76, 2))) {
        line->setRotation(90);
        line->setPosition(328, 72);
        content->addChild(line, 2);
    }
    eng::Sprite* divider = WorldArt::sprite("wars_prestige_line.png");
    divider->setPosition(394, 71);
    content->addChild(divider, 2);
    // Must come before showCountry, which writes into the labels made here, and before the country
    // reply, which needs m_standing.
    buildLowerBlock();
    showCountry();
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCountry, "", nullptr, "");
    m_daily = KvButton::buttonWithImages("wars_prestige_daily1.png", "wars_prestige_daily2.png",
                                         "wars_prestige_daily3.png", "com_click.wav");
    if (!m_daily) return false;
    m_daily->setPosition(234, 16);
    m_daily->m_delegate = this;
    content->addChild(m_daily, 3);
    m_list = WarRankListNode::create();
    if (!m_list) return false;
    m_list->m_delegate = this;
    // Subtracting the list's height hangs it from the upper line at y 233; down to the lower line
    // at 111 there are 122 points.
    m_list->setPosition((size.width - m_list->getContentSize().width) / 2,
                        233 - m_list->getContentSize().height);
    content->addChild(m_list, 2);
    m_type = 1;
    // Requested last because the reply goes straight into m_list, and after m_type is set because
    // the query carries it.
    getPage();
    return true;
}

// Lays out three columns, starting at x 14, 170 and 340. Labels that change later are kept in
// members and start at "0" or "0%", so the block reads sensibly before any reply.
void MedalRankPanel::buildLowerBlock() {
    eng::Node* content = getContent();
    const char* num = commonText("Num");
    const std::string numBonus = std::string(num) + " " + WorldArt::text("world_99");
    leftLabel(content, WorldArt::text("world_94"), 10, kYellow, 14, 102);
    const char* rows[3] = {"world_96", "world_97", "world_98"};
    for (int i = 0; i < 3; ++i) {
        const float y = 90 - 12.0f * static_cast<float>(i);
        eng::LabelTTF* caption = leftLabel(content, WorldArt::text(rows[i]), 9, kCaption, 20, y);
        m_cities[i] = leftLabel(content, "0", 9, kWhite, rightOf(caption), y);
        // Placed 20 points past the start of the count, not past its end, so a count of several
        // digits has a fixed space and the column does not depend on the value.
        eng::LabelTTF* unit = leftLabel(content, numBonus, 9, kCaption, rightOf(caption) + 20, y);
        m_percents[i] = leftLabel(content, "0%", 9, kWhite, rightOf(unit), y);
    }
    leftLabel(content, WorldArt::text("world_95"), 10, kYellow, 170, 102);
    eng::LabelTTF* open = leftLabel(content, WorldArt::text("world_100"), 9, kCaption, 176, 90);
    m_openCities = leftLabel(content, "0", 9, kWhite, rightOf(open), 90);
    leftLabel(content, num, 9, kCaption, rightOf(open) + 20, 90);
    // A plain parent node lets showCountry show or hide the tick and its text in one call;
    // positions inside it are relative to (176, 76).
    m_done = eng::Node::create();
    m_done->setPosition(176, 76);
    content->addChild(m_done, 3);
    eng::Sprite* tick = WorldArt::sprite("wars_prestige_tick.png");
    tick->setAnchorPoint(eng::Point(0, 0.5f));
    m_done->addChild(tick);
    leftLabel(m_done, WorldArt::text("world_102"), 9, kGreen, tick->getContentSize().width + 2, 0);
    eng::LabelTTF* total = leftLabel(content, commonText("Total"), 10, kYellow, 170, 62);
    eng::LabelTTF* bonus = leftLabel(content, WorldArt::text("world_99"), 9, kGreen, rightOf(total), 62);
    m_total = leftLabel(content, "0%", 9, kWhite, rightOf(bonus), 62);
    for (int i = 0; i < 2; ++i) {
        // The pairs sit at y 100 and 88, then 76 and 64; m_user[0] is the label at 88 and
        // m_user[1] the one at 64.
        const float y = 100 - 24.0f * static_cast<float>(i);
        eng::LabelTTF* first = leftLabel(content, WorldArt::text("world_104"), 9, kCaption, 340, y);
        leftLabel(content, "0", 9, kWhite, rightOf(first), y);
        eng::LabelTTF* second = leftLabel(content, WorldArt::text("world_103"), 9, kCaption, 340, y - 12);
        m_user[i] = leftLabel(content, "0", 9, kWhite, rightOf(second), y - 12);
    }
    eng::LabelTTF* standing = leftLabel(content, WorldArt::text("world_106"), 9, kGreen, 14, 40);
    m_standing = leftLabel(content, "0", 9, kWhite, rightOf(standing), 40);
    leftLabel(content, WorldArt::text("world_107"), 9, kGreen, rightOf(m_standing) + 16, 40);
    m_reward = leftLabel(content, "", 9, kWhite, 14, 16);
}

void MedalRankPanel::showCountry() {
    WorldScene* world = WorldScene::current();
    int counts[3] = {0, 0, 0};
    if (world && world->selfCountryInfo().country != 0) {
        // A remainder of 0 or below shows "0" and turns the done mark on; a remainder of 3 shows
        // "3" and hides it.
        const int rest = world->restAttackCityNum();
        m_openCities->setString(std::to_string(rest > 0 ? rest : 0));
        m_done->setVisible(rest <= 0);
        for (int i = 0; i < 3; ++i) {
            counts[i] = world->getCityNumByType(kCityTypes[i]);
            // A zero needs no write because the label still reads "0" from buildLowerBlock; this
            // relies on showCountry running once, from init.
            if (counts[i] != 0) m_cities[i]->setString(std::to_string(counts[i]));
        }
    }
    // Stands outside the country check, so the percents and the total are also written when the
    // counts stayed at zero.
    long long total = 0;
    for (int i = 0; i < 3; ++i) {
        const long long bonus = WorldArt::medalBonusHundredths(kCityTypes[i], counts[i]);
        m_percents[i]->setString(WorldArt::percentText(bonus));
        total += bonus;
    }
    m_total->setString(WorldArt::percentText(total));
}

void MedalRankPanel::getPage() {
    char query[64];
    // With m_pageSize at INT_MAX the ranking is asked for as one page: type 1 gives
    // "&page=1&num=2147483647&type=1", 29 characters, well within the buffer.
    std::snprintf(query, sizeof query, "&page=%d&num=%d&type=%d", 1, m_pageSize, m_type);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetMedalRank, query, nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

// The answer arrives in onHttpPostBack, which empties the summary text and m_rewardIds.
void MedalRankPanel::getRewardHandler() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryDoGetMedalReward, "", nullptr, "");
}

void MedalRankPanel::renderReward() {
    long long sum = 0;
    // Two ids whose first counts are 100 and 250 give feats 350 and 2 medals. An id listed twice
    // counts twice in both numbers.
    for (int id : m_rewardIds)
        sum += MedalsFromLocal::firstCount(WorldConfig::instance()->getMedalsInfo(id).reward());
    // The sum is kept in long long and limited only here, so a total one above INT_MAX shows as
    // INT_MAX instead of wrapping round.
    const int feats = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sum)));
    const int medals = static_cast<int>(std::min<std::size_t>(m_rewardIds.size(), INT_MAX));
    m_reward->setString(std::string(commonText("feats")) + " × " + std::to_string(feats) + "   " +
                        kvFormatInts(WorldArt::text("world_11"), {medals}));
}

void MedalRankPanel::hideTip() {
    if (m_tip) m_tip->hide();
}

// Checks the daily button first, then the card's buttons, then the tabs. The daily button and the
// handled card buttons return early; a tab press still goes on to the base class.
void MedalRankPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_daily) {
        auto* panel = new MedalInfoPanel();
        if (!eng::finishCreate(panel, panel->init())) return;
        panel->showInScene(true);
        return;
    }
    if (m_tip) {
        KvPlayerCard* cards = KvPlayerCard::slot().get();
        // Without a card provider the press counts as None and is tried as a tab.
        switch (cards ? cards->buttonOf(m_tip, button) : KvPlayerCard::Button::None) {
        case KvPlayerCard::Button::Visit:
            return onFriendTabVisit(cards->player(m_tip));
        case KvPlayerCard::Button::Fight:
            if (FriendInfo* player = cards->player(m_tip))
                onFriendTabFight(static_cast<unsigned>(player->uid));
            return;
        case KvPlayerCard::Button::AddFriend:
            hideTip();
            if (m_friendInfo) {
                // Takes the listener slot just before the request, so that the result reaches this
                // panel's onRelation.
                FriendInfoList::instance()->listener = this;
                FriendInfoList::instance()->addFriend(m_friendInfo->uid, m_friendInfo->name.c_str());
            }
            return;
        // Black has no action here and goes on to the tab check, as None does.
        case KvPlayerCard::Button::Black:
        case KvPlayerCard::Button::None:
            break;
        }
    }
    if (WorldArt::switchTab(m_tabs, button, m_selectedTab) >= 0) {
        // m_selectedTab is read after switchTab has had it: tab 0 gives type 1, tab 1 type 2. It
        // must be set before getPage, which sends it.
        m_type = m_selectedTab == 0 ? 1 : 2;
        getPage();
    }
    KvPanelV2::onButtonClick(button);
}

void MedalRankPanel::onWarRankListSel(WarRankItem* item) {
    if (!item) return;
    // Holds what the row knows, its name, officer and uid, until the full card arrives.
    FriendInfo* info = FriendInfo::create();
    info->name = KvRCHelper::serverText(item->getInfo().name);
    info->officer = item->getInfo().officer;
    info->uid = item->getInfo().uid;
    // Stored before the request, because initWithFriendInfo does nothing without m_friendInfo; Add
    // Friend also takes its uid and name from it.
    eng::setRef(m_friendInfo, info);
    FriendInfoList::instance()->listener = this;
    FriendInfoList::instance()->getFriendInfo(info->uid);
}

void MedalRankPanel::onRelation(relation kind, bool success) {
    // The friends model reports an arrived card without a success flag.
    if (kind == relation::GetFriendInfo) return initWithFriendInfo();
    if (kind != relation::AddFriend) return;
    if (success) {
        FriendInfoList::instance()->getFriendList();
        KvMessageTip::showWithMessage(KvMessageTipSuccess, "", commonText("AddFriendSuccess"));
    } else {
        KvMessageTip::showWithMessage(KvMessageTipFailure, "", commonText("AddFriendFailed"));
    }
}

// Opens the card for the player in m_friendInfo. The tip is created on first use and then reused,
// so setDatas has to run on every call to replace the previous player's data.
void MedalRankPanel::initWithFriendInfo() {
    KvPlayerCard* cards = KvPlayerCard::slot().get();
    if (!cards || !m_friendInfo) return;
    if (!m_tip) {
        eng::setRef(m_tip, cards->create(false, false, this));
        if (!m_tip) return;
        m_tip->setAnchorPoint(eng::Point(0.5f, 1));
    }
    cards->setDatas(m_tip, m_friendInfo, FriendInfoList::instance()->getCard());
    const eng::Size window = eng::Director::instance()->getWinSize();
    // The tip's anchor is its top centre, so the card hangs 40 points below the window's top edge.
    m_tip->show(eng::Point(window.width / 2, window.height - 40));
}

void MedalRankPanel::onFriendTabFight(unsigned int uid) {
    // The scene takes the HUD and the map off for a visit or a fight; this panel must outlive that
    // to report its own closing, and its card's button, still inside its press, the frame.
    retain();
    autorelease();
    // Runs before hideTip and onClose, which still use this object's members; the extra reference
    // covers those two calls.
    if (m_friendDelegate) m_friendDelegate->onFriendFight(static_cast<int>(uid), 3);
    hideTip();
    onClose();
}

void MedalRankPanel::onFriendTabVisit(FriendInfo* info) {
    // The same hold as in onFriendTabFight, since hideTip and onClose follow the delegate's call
    // here too.
    retain();
    autorelease();
    if (m_friendDelegate) m_friendDelegate->onFriendVisit(info, 3);
    hideTip();
    onClose();
}

void MedalRankPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::CountryGetCountry)) {
        static constexpr const char* kMember = "country|getcountry";
        eng::Dictionary* member = replyObject(reply, kMember);
        if (!member) return WorldArt::badData("MedalRankPanel", info->cmdId, kMember);
        RspGetCountry countries;
        countries.decode(member);
        const int own = UserData::instance()->getCountry();
        // If the player's country is not in the list, the standing keeps its earlier text.
        for (const CountryInfo& country : countries.list)
            if (country.country == own) m_standing->setString(std::to_string(country.num));
    } else if (info->cmdId == commandId(KvCommand::CountryGetMedalRank)) {
        static constexpr const char* kMember = "country|getmedalrank";
        eng::Dictionary* member = replyObject(reply, kMember);
        if (!member) return WorldArt::badData("MedalRankPanel", info->cmdId, kMember);
        RspGetMedalRank rank;
        rank.decode(member);
        m_list->setRes(rank.list, m_type);
        m_list->show();
        std::vector<std::string> user;
        spliteStr(rank.user.c_str(), user, '|');
        // "12|5" fills the labels with 12 and 5; "12" alone gives 12 and 0. A missing or empty
        // part becomes "0", so no value from an earlier tab stays behind.
        for (std::size_t i = 0; i < 2; ++i)
            m_user[i]->setString(i < user.size() && !user[i].empty() ? user[i] : "0");
    } else if (info->cmdId == commandId(KvCommand::CountryDoGetMedalReward)) {
        static constexpr const char* kMember = "country|dogetmedalreward";
        eng::Dictionary* member = replyObject(reply, kMember);
        if (!member) return WorldArt::badData("MedalRankPanel", info->cmdId, kMember);
        WorldArt::claimFeats(member, this);
        m_reward->setString("");
        // Cleared together with the text, so a later renderReward does not count the claimed
        // medals again.
        m_rewardIds.clear();
    }
}

} // namespace Korvane
