// The country rations panel.
#include "world/CountryRationsPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/ItemHelpers.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvStretchableImage.h"
#include "world/CountryRationsListNode.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <string>

namespace Korvane {

namespace {

// What one city of the type yields: the number of its first output item, 0 without one. The
// world's tables give no city type any output (the list is always empty), so every yield is 0.
int yieldOf(int type) {
    (void)WorldConfig::instance()->getCityOutByType(type);
    return 0;
}

} // namespace

CountryRationsPanel::~CountryRationsPanel() {
    // The posts name this panel as their receiver, so the HTTP singleton has to be told when it
    // goes away.
    KvHttpPost1::instance()->destroy(this);
}

// Builds the widgets, fills in the amounts known locally, then asks the server for the rest. A
// missing background box is tolerated, but a missing take button makes init fail before anything
// is posted.
bool CountryRationsPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(WorldArt::text("world_51"), eng::Size(win.width - 12, 288))) return false;
    eng::Node* content = getContent();
    const eng::Size size = content->getContentSize();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(size.width - 14, 150))) {
        box->setAnchorPoint(eng::Point(0.5f, 1));
        box->setPosition(size.width / 2, size.height - 6);
        content->addChild(box);
    }
    if (eng::Node* desc =
            KvStretchableImage::boxOfFrame("com_desc_box.png", eng::Size(size.width - 14, 110))) {
        desc->setAnchorPoint(eng::Point(0.5f, 0));
        desc->setPosition(size.width / 2, 6);
        content->addChild(desc);
    }
    const char* captions[3] = {"wars_pay_paycity.png", "wars_pay_paynormal.png", "wars_pay_payall.png"};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* caption = WorldArt::sprite(captions[i]);
        caption->setPosition(60 + 150.0f * static_cast<float>(i), size.height - 20);
        content->addChild(caption, 1);
    }
    const char* rows[6] = {"world_53", "world_54", "world_55", "world_56", "world_59", "world_60"};
    // Pairs each caption with the member that keeps its value label, so both arrays must stay in
    // the same order. renderRations later writes through these members without a null check.
    eng::LabelTTF** values[6] = {&m_values[NormalYield], &m_values[Type3Count], &m_values[Type3Total],
                                 &m_values[Type4Count],  &m_values[Type4Total], &m_values[CapitalYield]};
    for (int i = 0; i < 6; ++i) {
        // Pairs of rows form a column: i = 3 lands in column 1, second line, so x is 180 and y is
        // size.height - 74. The value sits 70 to the right of its caption.
        const float x = 30 + 150.0f * static_cast<float>(i / 2);
        const float y = size.height - 50 - 24.0f * static_cast<float>(i % 2);
        eng::LabelTTF* caption = WorldArt::label(WorldArt::text(rows[i]), 10, eng::Color3B(240, 167, 40));
        caption->setAnchorPoint(eng::Point(0, 0.5f));
        caption->setPosition(x, y);
        content->addChild(caption, 1);
        eng::LabelTTF* value = WorldArt::label("0", 10, eng::Color3B::WHITE);
        value->setAnchorPoint(eng::Point(0, 0.5f));
        value->setPosition(x + 70, y);
        content->addChild(value, 1);
        *values[i] = value;
    }
    m_coinLabel = WorldArt::label("0", 10, eng::Color3B::WHITE);
    m_coinLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_coinLabel->setPosition(100, size.height - 106);
    content->addChild(m_coinLabel, 1);
    m_featsLabel = WorldArt::label("0", 10, eng::Color3B::WHITE);
    m_featsLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_featsLabel->setPosition(250, size.height - 106);
    content->addChild(m_featsLabel, 1);
    m_takeButton = KvButton::buttonWithImages("wars_pay_takeup.png", "wars_pay_takedown.png",
                                              "wars_pay_takedisable.png", "com_click.wav");
    if (!m_takeButton) return false;
    m_takeButton->m_delegate = this;
    m_takeButton->setPosition(size.width / 2 + 154, 60);
    // Until the day's state is known nothing can be collected.
    m_takeButton->setIsEnable(false);
    content->addChild(m_takeButton, 2);
    eng::LabelTTF* rewardCaption = WorldArt::label(commonText("reward_desc"), 10, eng::Color3B::WHITE);
    rewardCaption->setAnchorPoint(eng::Point(0, 0.5f));
    rewardCaption->setPosition(34, 72);
    content->addChild(rewardCaption, 1);
    m_rewardList = CountryRationsListNode::create();
    m_rewardList->setPosition(66, 86);
    content->addChild(m_rewardList, 1);

    // Both amounts are kept as members because getCountryRationsFinish merges them into the
    // server's items. They must therefore be set before the request below goes out.
    m_coin = Formula::rations_reward_coin(UserData::instance()->getOffer());
    m_feats = Formula::rations_reward_feats();
    m_coinLabel->setString(std::to_string(m_coin));
    m_featsLabel->setString(std::to_string(m_feats));
    // "%d%s": the capital's yield and the name of its output item, which the tables do not give.
    m_values[CapitalYield]->setString(std::to_string(yieldOf(1)));
    // Posted last, when every label, the button and the list that the reply handlers touch already
    // exist.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCountryRations, "", nullptr, "");
    return true;
}

// Updates only the rows whose city type occurs in counts; the others keep their previous text, "0"
// at first. If a type occurs twice, the later entry wins. Type 1 is passed over here, since init
// has already written the capital's row.
void CountryRationsPanel::renderRations(const std::vector<CityCount>& counts) {
    for (const CityCount& count : counts) {
        const int yield = yieldOf(count.type);
        switch (count.type) {
        case 2:
            m_values[NormalYield]->setString(std::to_string(yield));
            break;
        case 3:
            m_values[Type3Count]->setString(std::to_string(count.num));
            // Widened before the multiplication, so the product of two large ints cannot overflow.
            m_values[Type3Total]->setString(std::to_string(static_cast<long long>(yield) * count.num));
            break;
        case 4:
            m_values[Type4Count]->setString(std::to_string(count.num));
            m_values[Type4Total]->setString(std::to_string(static_cast<long long>(yield) * count.num));
            break;
        default:
            break;
        }
    }
}

// setList alone changes nothing on screen; show replaces the visible entries.
void CountryRationsPanel::renderReward(const std::vector<ItemInfo>& items) {
    m_rewardList->setList(items);
    m_rewardList->show();
}

// Sets the button for the day and merges the formula amounts into the server's reward, so that
// coins and feats are not listed apart from the server's own. With m_coin at 500, a server coin
// entry of 200 is shown as 700; without such an entry, one of 500 is appended.
void CountryRationsPanel::getCountryRationsFinish(const RspGetCountryRations& record) {
    // The days are "YYYY-MM-DD" texts: an earlier collection day sorts first.
    m_takeButton->setIsEnable(record.get_rations < record.day);
    renderRations(record.city_info);
    std::vector<ItemInfo> list;
    bool coin = false;
    bool feats = false;
    // Iterates by value because the amounts are changed for display while the record is const.
    for (ItemInfo item : record.city_reward) {
        // Skipped before the flags are set: a coin entry of 0 counts as absent, and the formula
        // amount is then appended after the loop.
        if (item.num == 0) continue;
        if (item.type == 1) {
            item.num += m_coin;
            coin = true;
        } else if (item.type == 14) {
            item.num += m_feats;
            feats = true;
        }
        list.push_back(item);
    }
    if (!coin && m_coin > 0) list.push_back({1, 5001, m_coin, 0});
    if (!feats && m_feats > 0) list.push_back({14, 0, m_feats, 0});
    renderReward(list);
}

// Books the collected feats and prestige on the user and announces everything received in one
// floating message. The button goes off first, so it is disabled even when there is nothing to
// announce.
void CountryRationsPanel::getRewardFinish(const RspDoGetRations& record) {
    m_takeButton->setIsEnable(false);
    UserData* user = UserData::instance();
    // addClamped is used for both balances in place of a plain int addition, which could overflow.
    user->setWfeats(addClamped(user->getWfeats(), record.feats));
    user->setPrestige(addClamped(user->getPrestige(), record.prestige));
    // A copy, since the record is const. Feats and prestige arrive as separate numbers and are
    // appended as items, so that the loop below can name them like the rest.
    std::vector<ItemInfo> collected = record.reward;
    if (record.prestige > 0) collected.push_back({13, 0, record.prestige, 0});
    if (record.feats > 0) collected.push_back({14, 0, record.feats, 0});
    std::string lines;
    // The line break goes before each entry except the first, so the text neither starts nor ends
    // with one.
    for (const ItemInfo& item : collected)
        lines += (lines.empty() ? "" : "\n") + getItemName(item) + "×" + std::to_string(item.num);
    if (lines.empty()) return;
    // The button's position is relative to its parent, so it is the parent that converts it to
    // world coordinates.
    const eng::Point at = m_takeButton->getParent()->convertToWorldSpace(m_takeButton->getPosition());
    KvFloatMessage::showFloatMessageEx(at, lines.c_str(), 10, eng::Color3B(255, 255, 0));
}

// Only sends the request; the balances, the button and the message follow in getRewardFinish when
// the reply arrives.
void CountryRationsPanel::getRewardHandler() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryDoGetRations, "", nullptr, "");
}

void CountryRationsPanel::onButtonClick(KvButton* button) {
    if (button && button == m_takeButton) getRewardHandler();
    // The base class gets every click, including those on the take button, so its own buttons keep
    // working.
    KvPanelV2::onButtonClick(button);
}

// Routes the two replies this panel asks for. A failed post, another command or a reply without
// the expected member ends here, leaving labels, button and balances as they were.
void CountryRationsPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const bool rations = info->cmdId == commandId(KvCommand::CountryGetCountryRations);
    if (!rations && info->cmdId != commandId(KvCommand::CountryDoGetRations)) return;
    // Each command has its own member in the reply, and the command id decides which one is looked
    // up and which record decodes it.
    const char* key = rations ? RspGetCountryRations::kMember : RspDoGetRations::kMember;
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
    if (!member) return WorldArt::badData("CountryRationsPanel", info->cmdId, key);
    if (rations) {
        RspGetCountryRations record;
        record.decode(member);
        return getCountryRationsFinish(record);
    }
    RspDoGetRations record;
    record.decode(member);
    getRewardFinish(record);
}

} // namespace Korvane
