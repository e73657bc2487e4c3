// The country task window.
#include "world/CountryTasksTip.h"

#include "frame/KvDataHelper.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/Formula.h"
#include "model/GlobalConfig.h"
#include "model/ItemHelpers.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"
#include "world/TaskResItemListNode.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <ctime>
#include <string>

namespace Korvane {

namespace {

// Shows the daily task and decides when its reward can be collected. init builds the widgets,
// reads the rewards from the configuration, works out today's time window and then requests the
// task. Two inputs drive the display: m_running, which the window and the one-second timer
// maintain, and m_task, which the server's reply fills. Whenever either changes, renderState
// derives the visible group and the button from both, so their order of arrival does not matter.
// Claiming is a second request, whose reply credits the feats and locks the button.
int configInt(const char* name) {
    return replyToInt(GlobalConfig::getValueByName(name).c_str());
}

// Today's given hour in local time, in server seconds.
long long todayAt(long long now, int hour) {
    // The calendar day is taken from now and only the time of day is replaced: 14:35:20 with hour
    // 12 becomes 12:00:00 of the same day.
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out daylight saving for the new hour. The flag left by localtime_r belongs
    // to now and could be wrong by an hour on a day when the clocks change.
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local));
}

} // namespace

CountryTasksTip::CountryTasksTip() = default;

CountryTasksTip::~CountryTasksTip() {
    // The timer and the HTTP singleton both refer to this object, so both are told to let go
    // before it disappears. Afterwards the pictures cached under it are released.
    unscheduleAllSelectors();
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool CountryTasksTip::init() {
    if (!KvPanelV2::init(WorldArt::text("world_66"), eng::Size(264, 252))) return false;
    eng::Node* content = getContent();
    const float cx = content->getContentSize().width / 2;
    eng::Sprite* target = WorldArt::sprite("wars_record_target.png");
    target->setPosition(cx, 218);
    content->addChild(target);
    eng::Sprite* reward = WorldArt::sprite("wars_record_reward.png");
    reward->setPosition(cx, 116);
    content->addChild(reward);
    m_rewardButton = KvButton::buttonWithImages("wars_reward_up.png", "wars_reward_over.png",
                                                "wars_reward_disable.png", "com_click.wav");
    if (!m_rewardButton) return false;
    m_rewardButton->m_delegate = this;
    m_rewardButton->setPosition(cx, 16);
    content->addChild(m_rewardButton, 2);

    m_startGroup = eng::Node::create();
    m_runningGroup = eng::Node::create();
    const std::pair<eng::Node*, const char*> groups[2] = {{m_startGroup, "world_35"},
                                                          {m_runningGroup, "world_36"}};
    for (const auto& group : groups) {
        group.first->setPosition(cx, 196);
        group.first->setVisible(false);
        content->addChild(group.first, 1);
        eng::LabelTTF* caption = WorldArt::label(WorldArt::text(group.second), 11, eng::Color3B::WHITE);
        // The caption ends at the group's origin and the value starts there, so the two meet at
        // the centre whatever their lengths.
        caption->setAnchorPoint(eng::Point(1, 0.5f));
        group.first->addChild(caption);
        eng::LabelTTF* value = WorldArt::label("", 11, eng::Color3B::WHITE);
        value->setAnchorPoint(eng::Point(0, 0.5f));
        group.first->addChild(value);
        (group.first == m_startGroup ? m_startLabel : m_countdownLabel) = value;
    }

    m_cityNode = eng::Node::create();
    m_cityNode->setPosition(20, 130);
    content->addChild(m_cityNode, 1);
    eng::Sprite* frame = WorldArt::sprite("wars_building_background.png");
    frame->setAnchorPoint(eng::Point(0, 0));
    m_cityNode->addChild(frame);
    eng::LabelTTF* caption = WorldArt::label(WorldArt::text("world_67"), 12, eng::Color3B::WHITE);
    caption->setAnchorPoint(eng::Point(0, 0.5f));
    caption->setPosition(110, 176);
    content->addChild(caption, 1);
    m_taskLabel = WorldArt::label(WorldArt::text("world_37"), 12, eng::Color3B::WHITE);
    m_taskLabel->setAnchorPoint(eng::Point(0, 0.5f));
    m_taskLabel->setPosition(110, 156);
    content->addChild(m_taskLabel, 1);
    m_cityLabel = WorldArt::label("", 12, eng::Color3B(255, 255, 0));
    m_cityLabel->setAnchorPoint(eng::Point(0, 0.5f));
    // Starts where the task text ends. That width changes with the text, so getCountryTaskFinish
    // computes the position again.
    m_cityLabel->setPosition(110 + m_taskLabel->getContentSize().width, 156);
    content->addChild(m_cityLabel, 1);

    m_rewardList = TaskResItemListNode::create();
    m_rewardList->setPosition(28, 100);
    content->addChild(m_rewardList, 1);
    // The rewards come from the configuration, not from the server.
    m_rewards.clear();
    // An amount of zero or less gets no entry. m_rewards also supplies the messages shown after a
    // successful claim.
    const int feats = configInt("country_task_add_feats");
    if (feats > 0) m_rewards.push_back({14, 0, feats, 0});
    const int prestige = configInt("country_task_add_prestige");
    if (prestige > 0) m_rewards.push_back({13, 0, prestige, 0});
    const int officer = UserData::instance()->getOffer();
    // The formula takes an unsigned value; a negative one would wrap to a huge number, so it is
    // raised to 0.
    const int coin = Formula::country_task_add_coin(officer < 0 ? 0u : static_cast<unsigned>(officer));
    if (coin > 0) m_rewards.push_back({1, 5001, coin, 0});
    m_rewardList->setList(m_rewards);
    m_rewardList->show();

    // Must come before renderState, which reads m_running. The button stays disabled at this
    // point, because no task has been loaded.
    initWindow();
    renderState();
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCountryTask, "", nullptr, "");
    return true;
}

// Works out whether the window is open now and starts the countdown only in that case. With hours
// 10 and 20, opening at 19:59:30 gives 30 seconds remaining; at 09:00 or 21:00 the start hour is
// shown instead.
void CountryTasksTip::initWindow() {
    const long long now = UserData::instance()->getServerTime();
    const int startHour = configInt("country_get_task_hour");
    const long long start = todayAt(now, startHour);
    const long long end = todayAt(now, configInt("country_over_task_hour"));
    m_startLabel->setString(GlobalConfig::getValueByName("country_get_task_hour") + ":00:00");
    // Both ends count as running. Exactly at the end the remaining time is 0, and the first tick
    // closes the window.
    m_running = start <= now && now <= end;
    if (!m_running) return;
    m_remaining = static_cast<int>(end - now);
    m_countdownLabel->setString(KvDataHelper::secToString(m_remaining));
    schedule(&CountryTasksTip::updateTime, 1.0f);
}

// Counts ticks rather than reading the server time again. From 2 it goes to 1, then 0, and at 0 it
// stops its own timer. The first check keeps the value from going below zero.
void CountryTasksTip::updateTime(float) {
    if (m_remaining > 0) --m_remaining;
    m_countdownLabel->setString(KvDataHelper::secToString(m_remaining));
    if (m_remaining > 0) return;
    // The window is over: the reward may now be collected, so the window shows its next state.
    unschedule(&CountryTasksTip::updateTime);
    m_running = false;
    renderState();
}

void CountryTasksTip::renderState() {
    m_runningGroup->setVisible(m_running);
    m_startGroup->setVisible(!m_running);
    // The reward needs a closed window, a loaded task that belongs to the player's country, a
    // nonzero is_get, and a use_task different from the task's id. An equal use_task marks the
    // task as claimed, which is also how the claim reply records it.
    const bool collectable = !m_running && m_taskLoaded &&
                             m_task.country == UserData::instance()->getCountry() && m_task.is_get != 0 &&
                             m_task.use_task != m_task.id;
    m_rewardButton->setIsEnable(collectable);
}

// Takes over the server's task and redraws the city. With city id 0 the city label and pictures
// are left alone, but the button is still re-evaluated.
void CountryTasksTip::getCountryTaskFinish(const RspGetCountryTask& task) {
    m_task = task;
    m_taskLoaded = true;
    if (task.id == 0) m_taskLabel->setString(WorldArt::text("world_68"));
    m_cityId = task.city_id;
    if (task.city_id != 0) {
        const CityInfoFromLocal city = WorldConfig::instance()->getCityInfo(task.city_id);
        if (city.id == 0)
            eng::logWarning("CountryTasksTip", "task city %d is not in the city table", task.city_id);
        m_cityLabel->setString(city.name);
        // The task text may just have been replaced by one of another width, so the name is moved
        // to its new end.
        m_cityLabel->setPositionX(m_taskLabel->getPositionX() + m_taskLabel->getContentSize().width);
        // Tag 1 is the type icon and tag 2 the city picture. Removing both first keeps a repeated
        // reply from stacking them.
        m_cityNode->removeChildByTag(1, true);
        m_cityNode->removeChildByTag(2, true);
        // The type number is part of the file name: type 3 gives "城池3_up.png".
        const std::string icon = "城池" + std::to_string(city.type) + "_up.png";
        eng::Sprite* type = WorldArt::sprite(icon);
        type->setPosition(32, 32);
        m_cityNode->addChild(type, 1, 1);
        const std::string file = city.name + ".jpg";
        KvRCManager::cacheResource(this, file.c_str(), nullptr, nullptr);
        // Without a picture the frame and the type icon remain on their own.
        if (KvSprite* picture = KvSprite::spriteWithFile(file.c_str())) {
            picture->setAnchorPoint(eng::Point(0, 1));
            picture->setPosition(60, 62);
            m_cityNode->addChild(picture, 1, 2);
        }
    }
    renderState();
}

void CountryTasksTip::getRewardHandler() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryDoGetCountryTask, "", nullptr, "");
}

void CountryTasksTip::onButtonClick(KvButton* button) {
    if (button && button == m_rewardButton) getRewardHandler();
    KvPanelV2::onButtonClick(button);
}

void CountryTasksTip::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const bool task = info->cmdId == commandId(KvCommand::CountryGetCountryTask);
    if (!task && info->cmdId != commandId(KvCommand::CountryDoGetCountryTask)) return;
    // The claim reply is only checked for its member; nothing is decoded from it, and the amounts
    // come from the configuration.
    const char* key = task ? RspGetCountryTask::kMember : RspGetCountryTask::kRewardMember;
    eng::Dictionary* member = replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
    if (!member) return WorldArt::badData("CountryTasksTip", info->cmdId, key);
    if (task) {
        RspGetCountryTask rsp;
        rsp.decode(member);
        return getCountryTaskFinish(rsp);
    }
    UserData* user = UserData::instance();
    user->setWfeats(addClamped(user->getWfeats(), configInt("country_task_add_feats")));
    // Collected: the same task cannot be claimed twice from this window.
    m_task.use_task = m_task.id;
    // Later calls of renderState agree with this, since use_task now equals the id.
    m_rewardButton->setIsEnable(false);
    const float x = getContentSize().width / 2;
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        const std::string line = getItemName(m_rewards[i]) + " × " + std::to_string(m_rewards[i].num);
        // One message per reward, each 15 higher than the last: 72, 87, 102.
        KvFloatMessage::showFloatMessageEx(eng::Point(x, 72 + 15.0f * static_cast<float>(i)), line.c_str(),
                                           10, eng::Color3B(255, 255, 0));
    }
}

} // namespace Korvane
