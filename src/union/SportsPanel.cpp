// The arena panel: layout, the arena state, counters, cooldown, day reward and the log slide.
#include "union/SportsPanel.h"

#include "frame/KvColors.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/GlobalConfig.h"
#include "model/ItemHelpers.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "model/VIPInfo.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvClipLayer.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "union/SportsItem.h"
#include "union/SportsListNode.h"
#include "union/SportsLogNode.h"
#include "union/SportsPanelDelegate.h"
#include "union/SportsRewardList.h"
#include "union/SportsText.h"

#include "engine/CallFunc.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/EaseSineIn.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Korvane {

namespace {

// Builds the arena screen, fills it from two server replies and keeps its counters and cooldown
// current. init lays out the nodes, shows what UserData already knows, posts the state request and
// starts a one-second tick. onHttpPostBack stores the decoded reply in the members, from which the
// update methods redraw ladder, log, podium and counts; updateCount sets the attack buttons of the
// rows present at that moment, so it has to follow updateList. A claim reply changes UserData and
// disables the claim button.
std::string itemLine(const ItemInfo& item) {
    return getItemName(item) + "×" + std::to_string(item.num);
}

void showBadData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}

// A picture file (".jpg") or a frame of the arena's sheet.
KvSprite* picture(const char* name) {
    const std::string text = name;
    // The name must be longer than the extension itself to count as a file.
    const bool file = text.size() > 4 && text.compare(text.size() - 4, 4, ".jpg") == 0;
    KvSprite* sprite = file ? KvSprite::spriteWithFile(name) : KvSprite::spriteWithFrameName(name);
    // An empty sprite stands in for a missing picture, so init can position and add the result
    // without a null check.
    return sprite ? sprite : KvSprite::createSpriteInit();
}

} // namespace

// The sheet is cached here because init already takes frames from it; the destructor releases it
// under the same owner.
SportsPanel::SportsPanel() {
    KvRCManager::cacheResource(this, "sports.png", "sports.plist", nullptr);
}

// The poster and the scheduler were both handed this panel, so it is taken off both before it
// goes. Cartoon entries are null when one could not be created or init stopped early.
SportsPanel::~SportsPanel() {
    for (KvCartoon* cartoon : m_podiumCartoons)
        if (cartoon) cartoon->stop();
    KvHttpPost1::instance()->destroy(this);
    unschedule(static_cast<eng::SEL_SCHEDULE>(&SportsPanel::tick));
    KvRCManager::releaseResources(this, false);
}

// Adds a gold caption and, 2 points after its measured width, an empty pale label for the value.
// With the caption at x 86 and 50 wide, the value starts at 138. The returned label belongs to
// m_content.
eng::LabelTTF* SportsPanel::addCaptionValue(const char* key, const eng::Point& at) {
    eng::LabelTTF* caption = eng::LabelTTF::create(SportsText::get(key), "Arial", 11);
    caption->setColor(kColorGold);
    caption->setAnchorPoint(eng::Point(0, 0.5f));
    caption->setPosition(at);
    m_content->addChild(caption, 2);
    eng::LabelTTF* value = eng::LabelTTF::create("", "Arial", 11);
    value->setColor(kColorPale);
    value->setAnchorPoint(eng::Point(0, 0.5f));
    value->setPosition(at.x + caption->getContentSize().width + 2, at.y);
    m_content->addChild(value, 2);
    return value;
}

bool SportsPanel::init() {
    if (!KvDialogPanel::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_content = eng::Node::create();
    m_content->setContentSize(win);
    // Centred and as large as the window, the content has its lower left corner at the panel's
    // origin, so the positions below count from there.
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_content->setPosition(win.width / 2, win.height / 2);
    addChild(m_content);
    const float w = win.width;

    KvSprite* ground = picture("arena_ground_0.jpg");
    ground->setPosition(w / 2, win.height / 2);
    m_content->addChild(ground, 0);
    KvSprite* front = picture("arena_ground_1.png");
    front->setAnchorPoint(eng::Point(0, 0));
    front->setPosition(0, 0);
    m_content->addChild(front, 1);

    m_backButton = addCloseButton("com_back.png", "com_back.png", "com_back.png", m_content,
                                  eng::Point(w - 6, win.height - 4));
    // A missing button ends init here, before any request is posted or the tick is scheduled.
    if (!m_backButton) return false;
    m_backButton->m_scaleOnPress = true;

    m_logButton =
        KvButton::buttonWithImages("arena_log.png", "arena_log.png", "arena_log.png", "com_click.wav");
    if (!m_logButton) return false;
    m_logButton->setAnchorPoint(eng::Point(0, 0.5f));
    m_logButton->setPosition(0, win.height / 2);
    m_logButton->m_delegate = this;
    // At 11 the button lies above the log's clip layer at 10, so the open log does not cover it.
    m_content->addChild(m_logButton, 11);

    m_winsLabel = addCaptionValue("sports_16", eng::Point(86, 310));
    m_freeLabel = addCaptionValue("sports_17", eng::Point(170, 310));
    m_buyLabel = addCaptionValue("sports_18", eng::Point(86, 295));
    m_rewardLabel = addCaptionValue("sports_19", eng::Point(2, 29));

    KvSprite* rankGround = picture("arena_rank_ground.png");
    rankGround->setPosition(w - 166, 306);
    m_content->addChild(rankGround, 2);
    KvSprite* rankBadge = picture("arena_rank.png");
    rankBadge->setPosition(w - 156, 304);
    m_content->addChild(rankBadge, 2);
    m_rankLabel = eng::LabelBMFont::create("", "jjc.fnt");
    m_rankLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_rankLabel->setPosition(w - 140, 304);
    m_content->addChild(m_rankLabel, 2);

    m_cooldownLabel = eng::LabelTTF::create("", "Arial", 10);
    m_cooldownLabel->setPosition(w - 148, 282);
    m_content->addChild(m_cooldownLabel, 2);

    std::string notes = SportsText::get("sports_20");
    notes += SportsText::get("sports_21");
    eng::LabelTTF* noteLabel = eng::LabelTTF::create(notes, "Arial", 11);
    noteLabel->setColor(kColorGold);
    noteLabel->setAnchorPoint(eng::Point(0, 0.5f));
    noteLabel->setPosition(2, 11);
    m_content->addChild(noteLabel, 2);

    m_claimButton = KvButton::getCommonButtonV2(commonText("Receive_2"), 0x10002, "com_click.wav");
    if (!m_claimButton) return false;
    m_claimButton->setPosition(210, 20);
    m_claimButton->m_delegate = this;
    m_content->addChild(m_claimButton, 2);

    m_listNode = SportsListNode::create();
    m_listNode->setPosition(w - 204, 264);
    m_content->addChild(m_listNode, 10);

    // Index 0 is rank 1, index 1 rank 2 and index 2 rank 3, which updateTop relies on.
    const eng::Point names[3] = {{146, 123}, {61, 90}, {226, 81}};
    const eng::Point cartoons[3] = {{146, 118}, {61, 75}, {226, 66}};
    for (int i = 0; i < 3; ++i) {
        m_podium[i] = KvShadowLabel::create("", "Arial", 11);
        m_podium[i]->setColor(kColorPale);
        m_podium[i]->setPosition(names[i]);
        m_content->addChild(m_podium[i], 3);
        const std::string atlas = "arena_effects_" + std::to_string(i);
        m_podiumCartoons[i] = KvCartoon::create(atlas.c_str(), atlas.c_str(), nullptr, 0.125f);
        // A podium place without its cartoon still keeps its name label.
        if (m_podiumCartoons[i]) {
            m_podiumCartoons[i]->setPosition(cartoons[i]);
            m_content->addChild(m_podiumCartoons[i], 2);
            m_podiumCartoons[i]->play(true);
        }
    }

    m_logClip = KvClipLayer::create();
    m_logClip->setContentSize(win);
    // The clip layer stays hidden while the log is closed; logHandler shows it and logMoveFinish
    // hides it again.
    m_logClip->setVisible(false);
    m_content->addChild(m_logClip, 10);
    m_logNode = SportsLogNode::create();
    // Parked one full width, 239, left of the edge, with its origin at y 320 because the rows are
    // placed downwards from it.
    m_logNode->setPosition(-SportsLogNode::kWidth, SportsLogNode::kHeight);
    m_logClip->addChild(m_logNode);

    // The two counts must be read before updateCanCount, which calculates with them, and the list
    // node must exist by then, since updateCount walks its rows.
    m_freePerDay = replyToInt(GlobalConfig::getValueByName("sport_can_war_num").c_str());
    m_used = UserData::instance()->getUseSports();
    m_claimButton->setIsEnable(UserData::instance()->getSportsDay() != 0);
    updateCanCount();
    getSportsInfo();
    schedule(static_cast<eng::SEL_SCHEDULE>(&SportsPanel::tick), 1.0f);
    // The first tick comes a second later, so the cooldown is drawn once at once.
    renderFightCD();
    return true;
}

void SportsPanel::afterShowCall() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    eng::LayerColor* black = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height);
    black->ignoreAnchorPointForPosition(false);
    black->setAnchorPoint(eng::Point(0.5f, 0.5f));
    black->setPosition(m_content->getContentSize().width / 2, m_content->getContentSize().height / 2);
    // At -1 the black layer lies behind the ground picture at 0 and shows wherever that leaves the
    // window uncovered.
    m_content->addChild(black, -1);
    KvDialogPanel::afterShowCall();
}

void SportsPanel::getSportsInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SportsGetSportsInfo, "", nullptr,
                                       SportsText::get("sports_23"));
}

void SportsPanel::getRewardClickHandler() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SportsDoGetDayRank, "", nullptr, nullptr);
}

// end is a moment in server time, in seconds, not a duration; 0 or less means no cooldown. The
// label changes at once and does not wait for the next tick.
void SportsPanel::setFightCD(int end) {
    m_fightCD = end;
    renderFightCD();
}

// Rereads the purchasable fights from the VIP data and redraws the counts; the free fights and the
// used ones stay as init read them.
void SportsPanel::updateCanCount() {
    m_purchasable = UserData::instance()->getVIPInfo(-1).buy_sports;
    render();
}

void SportsPanel::render() {
    updateCount();
}

void SportsPanel::onButtonClick(KvButton* button) {
    // Without this check a null button would match any member button that is still null.
    if (!button) return;
    if (button == m_logButton) return logHandler();
    if (button == m_claimButton) return getRewardClickHandler();
    if (button == m_backButton) {
        if (m_delegate) m_delegate->onSportsClose();
        return;
    }
}

void SportsPanel::onHttpPostBack(PostInfo* info) {
    // Failed requests are ignored here, and the panel keeps what it shows.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::SportsGetSportsInfo)) {
        eng::Dictionary* member = replyObject(reply, RspGetSportsInfo::kMember);
        if (!member) {
            eng::logWarning("SportsPanel", "arena reply without \"%s\"", RspGetSportsInfo::kMember);
            return showBadData();
        }
        RspGetSportsInfo rsp;
        rsp.decode(member);
        // A reply with rank 0 is dropped before anything is stored, so the earlier lists and
        // counts stay.
        if (rsp.ranking == 0) return;
        m_list = rsp.list;
        m_log = rsp.log;
        m_top = rsp.top;
        m_ranking = rsp.ranking;
        m_winNum = rsp.win_num;
        // The rows are rebuilt before render, whose updateCount then enables or disables the new
        // attack buttons.
        updateList();
        updateLog();
        updateTop();
        render();
        return;
    }
    if (info->cmdId != commandId(KvCommand::SportsDoGetDayRank)) return;
    eng::Dictionary* member = replyObject(reply, RspDoGetDayRank::kMember);
    if (!member) {
        eng::logWarning("SportsPanel", "claim reply without \"%s\"", RspDoGetDayRank::kMember);
        return showBadData();
    }
    RspDoGetDayRank rsp;
    rsp.decode(member);
    m_claimButton->setIsEnable(false);
    UserData* user = UserData::instance();
    // init enables the claim button only for a non-zero value, so with 0 stored a panel opened
    // later starts with it disabled as well.
    user->setSportsDay(0);
    // The sum is taken in 64 bits: 2147483000 plus 1000 would overflow an int before clampToInt
    // could limit it.
    user->setPrestige(clampToInt(static_cast<long long>(user->getPrestige()) + rsp.get_prestige));
    std::vector<ItemInfo> items = rsp.rewards;
    // The prestige joins the list as an item of type 13, so it gets its own line in the message
    // like the other rewards.
    ItemInfo prestige;
    prestige.type = 13;
    prestige.num = rsp.get_prestige;
    items.push_back(prestige);
    std::string text;
    for (const ItemInfo& item : items) {
        if (!text.empty()) text += "\n";
        text += itemLine(item);
    }
    KvFloatMessage::showFloatMessageEx(m_claimButton->getPosition(), text.c_str(), 10,
                                       eng::Color3B(255, 255, 0));
}

// Picks the part of the ladder to show and, for a player ranked 7 or better, puts in a row made
// from his own UserData. It works on a copy, so m_list stays as received.
void SportsPanel::updateList() {
    const int n = static_cast<int>(m_list.size());
    const int r = m_ranking;
    std::vector<SportsListInfo> rows;
    // Up to seven entries are shown whole. From a longer list a player ranked 7 or better sees the
    // first seven, any other the last seven: with 10 entries and rank 12, the fourth to the tenth.
    if (n <= kShownRows)
        rows = m_list;
    else if (r <= kShownRows)
        rows.assign(m_list.begin(), m_list.begin() + kShownRows);
    else
        rows.assign(m_list.end() - kShownRows, m_list.end());
    if (r <= kShownRows) {
        // Relies on the entries being in ascending rank. With rank 3 and rows 1, 2, 4, 5 the
        // search stops at 4, and the player's row goes in before it.
        auto below =
            std::find_if(rows.begin(), rows.end(), [r](const SportsListInfo& e) { return e.ranking > r; });
        if (below != rows.end()) {
            SportsListInfo self;
            UserData* user = UserData::instance();
            self.ranking = r;
            self.uid = user->getUid();
            self.name = user->getName();
            self.officer = user->getOffer();
            rows.insert(below, self);
        }
    }
    m_listNode->show(rows);
}

void SportsPanel::updateLog() {
    m_logNode->show(m_log);
}

void SportsPanel::updateTop() {
    // The range check guards the array index: rank 2 writes m_podium[1], while rank 0 or 4 is
    // skipped. A place missing from the reply keeps its former text.
    for (const SportsListInfo& entry : m_top)
        if (entry.ranking >= 1 && entry.ranking <= 3)
            m_podium[entry.ranking - 1]->setString(entry.name.c_str());
}

void SportsPanel::updateCount() {
    m_rankLabel->setString(std::to_string(m_ranking));
    m_winsLabel->setString(std::to_string(m_winNum));
    // The fights used come from the server: the counts are taken in 64 bits.
    const long long free = std::max(0LL, static_cast<long long>(m_freePerDay) - m_used);
    // m_freeLeft has 16 bits, so the count is capped at 32767 before the cast, which could
    // otherwise turn a large value negative.
    m_freeLeft = static_cast<std::int16_t>(std::min<long long>(free, INT16_MAX));
    m_freeLabel->setString(std::to_string(m_freeLeft));
    // left counts free and purchasable fights together. With 10 free, 5 purchasable and 12 used,
    // no free fight remains, left is 3 and the label reads "3/5"; with 4 used, left is 11 and the
    // minimum keeps it at "5/5".
    const long long left = static_cast<long long>(m_purchasable) + m_freePerDay - m_used;
    const long long buyable = std::max(0LL, std::min<long long>(m_purchasable, left));
    m_buyLabel->setString(std::to_string(buyable) + "/" + std::to_string(m_purchasable));
    for (SportsItem* row : m_listNode->getRows())
        row->setIsChallenge(left >= 1);
    // The day reward depends on the rank, so it is looked up again on each redraw.
    m_dayRewards = SportsRewardList::instance()->checkDayRewards(m_ranking);
    std::string text;
    for (const ItemInfo& item : m_dayRewards) {
        if (!text.empty()) text += "  ";
        text += itemLine(item);
    }
    m_rewardLabel->setString(text);
}

void SportsPanel::tick(float) {
    renderFightCD();
}

void SportsPanel::renderFightCD() {
    // Widened to 64 bits so that the subtraction cannot overflow an int.
    const long long remaining = static_cast<long long>(m_fightCD) - UserData::instance()->getServerTime();
    if (m_fightCD > 0 && remaining > 0) {
        m_cooldownLabel->setColor(eng::Color3B(255, 0, 0));
        // 3725 seconds left give "01:02:05". At exactly 0 the other branch already shows the ready
        // text in green.
        const std::string clock =
            KvString::format("%02d:%02d:%02d", static_cast<int>(remaining / 3600),
                             static_cast<int>(remaining % 3600 / 60), static_cast<int>(remaining % 60))
                ->getCString();
        m_cooldownLabel->setString(SportsText::filled(SportsText::get("sports_14"), clock));
    } else {
        m_cooldownLabel->setColor(eng::Color3B(0, 255, 0));
        m_cooldownLabel->setString(SportsText::get("sports_15"));
    }
}

void SportsPanel::logHandler() {
    m_logShown = !m_logShown;
    const float logWidth = SportsLogNode::kWidth;
    // Stopping the actions also drops the pending logMoveFinish of an unfinished slide, so a press
    // midway simply turns both nodes round from where they are.
    m_logNode->stopAllActions();
    m_logButton->stopAllActions();
    if (m_logShown) {
        // The clip layer has to be visible before the slide starts, or the movement would not be
        // seen.
        m_logClip->setVisible(true);
        m_logNode->runAction(
            eng::EaseSineIn::create(eng::MoveTo::create(0.3f, eng::Point(0, m_logNode->getPositionY()))));
        // Button and log cover the same 239 points in the same 0.3 seconds with the same easing,
        // so the button stays on the log's right edge.
        m_logButton->runAction(
            eng::Sequence::create({eng::EaseSineIn::create(eng::MoveTo::create(
                                       0.3f, eng::Point(logWidth, m_logButton->getPositionY()))),
                                   eng::CallFunc::create([this] { logMoveFinish(); })}));
    } else {
        m_logNode->runAction(eng::EaseSineIn::create(
            eng::MoveTo::create(0.3f, eng::Point(-logWidth, m_logNode->getPositionY()))));
        // Here the clip layer is hidden only after the slide, through the callback, so the log is
        // seen leaving.
        m_logButton->runAction(eng::Sequence::create(
            {eng::EaseSineIn::create(eng::MoveTo::create(0.3f, eng::Point(0, m_logButton->getPositionY()))),
             eng::CallFunc::create([this] { logMoveFinish(); })}));
    }
}

// Runs after slides in both directions; m_logShown, already flipped by logHandler, tells them
// apart, and an opened log stays visible.
void SportsPanel::logMoveFinish() {
    if (!m_logShown) m_logClip->setVisible(false);
}

} // namespace Korvane
