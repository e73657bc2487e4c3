// The unification announcement and its way out of the world map.
#include "world/ReunifyPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextFormat.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvColorLabel.h"
#include "world/RewardListNode.h"
#include "world/WarReplies.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"
#include "world/WorldUIDelegate.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace Korvane {

// Plays an animation over a hidden content node and then reveals that node. init builds all the
// parts and starts two independent chains: the animation's last frame leads through mcLastFrame
// and a two-second hold to aniEnd, while the optional history request returns in onHttpPostBack
// and fills the player labels. Either may finish first, because the labels already exist while
// hidden.
ReunifyPanel::ReunifyPanel() {
    KvRCManager::cacheResource(this, "war_reunify.pvr.ccz", "war_reunify.plist", nullptr);
}

ReunifyPanel::~ReunifyPanel() {
    // The cartoon's callback holds a plain pointer to this panel, so it is stopped before anything
    // else is taken down.
    if (m_animation) m_animation->stop();
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

// Compares need_max_rank, smaller first. The comparison has to stay strict, as stable_sort
// requires: equal bands must give false both ways.
bool ReunifyPanel::sortByMinRank(const UnifyAwardInfo& a, const UnifyAwardInfo& b) {
    return a.need_max_rank < b.need_max_rank;
}

// Works on its own copy, so the caller's list keeps its order. Bands of equal rank stay in their
// given order. Ranks 50, 1, 10, 200, 100, 500, 20 come out as 1, 10, 20, 50, 100.
std::vector<UnifyAwardInfo> ReunifyPanel::shownBands(std::vector<UnifyAwardInfo> bands) {
    std::stable_sort(bands.begin(), bands.end(), sortByMinRank);
    if (bands.size() > static_cast<std::size_t>(kRows)) bands.resize(kRows);
    return bands;
}

bool ReunifyPanel::init(int time, int country, bool send) {
    m_time = time;
    m_country = country;
    m_send = send;
    if (!KvDialogPanel::init()) return false;
    setTag(kTag);
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_contentNode = eng::Node::create();
    m_contentNode->setContentSize(win);
    addChild(m_contentNode, 1);
    const float middle = win.width / 2;
    eng::Sprite* background = WorldArt::sprite("reunifybg.png");
    background->setPosition(middle, win.height / 2);
    m_contentNode->addChild(background);
    eng::Sprite* banner = WorldArt::sprite("country_" + std::to_string(country) + ".png");
    banner->setPosition(middle, 268);
    m_contentNode->addChild(banner, 1);
    // One height per row, 37 points apart from the top down, shared by the player label on the
    // left and the reward row on the right.
    const float ys[kRows] = {210, 173, 136, 99, 62};
    for (int i = 0; i < kRows; ++i) {
        m_players[i] = WorldArt::label(WorldArt::text("world_125"), 12, eng::Color3B(255, 255, 255));
        // Anchored at the right edge, so that names of any length end 10 points left of the
        // middle.
        m_players[i]->setAnchorPoint(eng::Point(1, 0.5f));
        m_players[i]->setPosition(middle - 10, ys[i]);
        m_contentNode->addChild(m_players[i], 1);
    }
    m_date = KvColorLabel::label();
    if (!m_date) return false;
    m_date->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_date->setPosition(middle, 34);
    m_contentNode->addChild(m_date, 1);
    m_leaveButton = KvButton::buttonWithImages("wars_home_Back_icon.png", "wars_home_Back_icon.png",
                                               "wars_home_Back_icon.png", "com_click.wav");
    if (!m_leaveButton) return false;
    m_leaveButton->m_scaleOnPress = true;
    const eng::Size button = m_leaveButton->getContentSize();
    // Comes to half the button's width plus 6 in from the right edge: a button 40 wide in a window
    // 480 wide gets x 454.
    m_leaveButton->setPosition(win.width - button.width - 6 + button.width / 2, 4 + button.height / 2);
    m_leaveButton->m_delegate = this;
    addChild(m_leaveButton, 10000);
    const std::vector<UnifyAwardInfo> bands = shownBands(WorldConfig::instance()->awardList());
    // shownBands returns at most kRows bands, which keeps ys[i] within the array.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        RewardListNode* row = RewardListNode::create();
        if (!row) continue;
        row->setPosition(middle + 50, ys[i]);
        row->setRes(bands[i].items);
        m_contentNode->addChild(row, 1);
        m_rewards.push_back(row);
    }
    // Hidden until aniEnd, or until the branch below that does without an animation.
    m_contentNode->setVisible(false);
    m_animation = KvCartoon::create("ReunifyAnimation", "ReunifyAnimation", nullptr, kFrameDelay);
    if (m_animation) {
        m_animation->setPosition(win.width / 2, win.height / 2);
        addChild(m_animation, 2);
        m_animation->playEx(
            false, [this] { mcLastFrame(); }, kLastFrame);
    } else {
        eng::logWarning("ReunifyPanel", "no unification animation: the announcement shows at once");
        m_contentNode->setVisible(true);
    }
    // Needs m_date, so it cannot move above the creation of that label.
    setNextDate(time);
    // Posted last, when the labels that the reply writes to are in place.
    if (m_send) KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetHistory, "", nullptr, "");
    return true;
}

// The cartoon is stopped but stays a child during the hold; aniEnd removes it.
void ReunifyPanel::mcLastFrame() {
    if (m_animation) m_animation->stop();
    scheduleOnce(static_cast<eng::SEL_SCHEDULE>(&ReunifyPanel::aniEnd), kHold);
}

void ReunifyPanel::aniEnd(float dt) {
    (void)dt;
    if (m_animation) {
        m_animation->stop();
        m_animation->removeFromParentAndCleanup(true);
        // Cleared so that neither the destructor nor a second call touches the removed cartoon.
        m_animation = nullptr;
    }
    m_contentNode->setVisible(true);
}

void ReunifyPanel::setNextDate(int time) {
    std::time_t when = time;
    std::tm local{};
    localtime_r(&when, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 are shown as 2024 and 1. The time
    // is in the device's own time zone.
    m_dateText = kvFormatInts(WorldArt::text("world_126"), {local.tm_year + 1900, local.tm_mon + 1,
                                                            local.tm_mday, local.tm_hour, local.tm_min});
    // The label is appended to, so without the clear a second call would add its date after the
    // first.
    m_date->clear();
    m_date->appendStringAutoWrap(m_dateText.c_str(), 100, 2.0f, eng::Color3B(0, 255, 0), 12);
}

void ReunifyPanel::onButtonClick(KvButton* button) {
    if (button && button == m_leaveButton && m_worldDelegate) m_worldDelegate->onWorldClose();
}

void ReunifyPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::CountryGetHistory))
        return;
    static constexpr const char* kMember = "country|gethistory";
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), kMember);
    if (!member) return WorldArt::badData("ReunifyPanel", info->cmdId, kMember);
    RspHistroy history;
    history.decode(member);
    // Without an entry there is no unification to name: the labels keep their text.
    if (history.list.empty()) {
        eng::logWarning("ReunifyPanel", "history without entries: players left as they are");
        return;
    }
    // The last entry of the history is the one shown. Names beyond the fifth are left out and rows
    // without a name are blanked: with 3 users, rows 3 and 4 lose their placeholder text.
    const std::vector<std::string>& users = history.list.back().win_users;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRows); ++i)
        m_players[i]->setString(i < users.size() ? users[i] : "");
}

} // namespace Korvane
