// The national war's dormant windows against the game stand-in, each opened as a test would: the
// country task (command 133) outside and inside its time window, its countdown ending in the next
// state, its reward (116); the rations (132) with their counts, reward list and once-a-day take
// (119); the corps tip (130); short items, "[]" and replies without their members.
#include "WorldNetFixture.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "model/ItemHelpers.h"
#include "world/CorpsInfoTip.h"
#include "world/CorpsRenderModel.h"
#include "world/CorpsReplies.h"
#include "world/CountryRationsItem.h"
#include "world/CountryRationsListNode.h"
#include "world/CountryRationsPanel.h"
#include "world/CountryTasksTip.h"
#include "world/TaskResItemListNode.h"
#include "world/WorldArt.h"

#include "engine/AutoreleasePool.h"
#include "engine/LabelTTF.h"

#include <gtest/gtest.h>

namespace KvWorldTest {
namespace {

using Korvane::ItemInfo;
using Korvane::UserData;

// 2023-11-15 in UTC at the hour.
constexpr int at(int hour, int minute = 0, int second = 0) {
    // The base is midnight, so at(21, 59, 58) is 1700006400 + 75600 + 3540 + 58 = 1700085598.
    return 1700006400 + hour * 3600 + minute * 60 + second;
}

// The windows are created directly and shown in the test scene, without the game's own way of
// opening them. Each helper sets the reply first, then opens the window and lets the answer
// arrive, so a test starts with a filled window. The static builders write the replies and the
// expected item texts.
class CountryDailyTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        UserData::instance()->reloadSheets();
        for (const char* name : {"wars_reward_up.png", "wars_reward_over.png", "wars_reward_disable.png",
                                 "wars_pay_takeup.png", "wars_pay_takedown.png", "wars_pay_takedisable.png"})
            addFrame(name, 40, 20);
        addFrame("wars_home_gas_background.png", 110, 10);
    }
    // Takes over the reference made by new. After a failed init it is released and null is
    // returned; otherwise it goes to the autorelease pool and the parent keeps the window alive
    // while it is shown.
    template <typename Panel> Panel* open(Panel* panel) {
        if (!panel->init()) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        return panel;
    }
    Korvane::CountryTasksTip* openTask(const std::string& reply) {
        answer("country/getCountryTask", reply);
        Korvane::CountryTasksTip* tip = open(new Korvane::CountryTasksTip());
        settle();
        return tip;
    }
    // A task counts as collected when use_task equals its id: task(4, 1, 1, 4) is collected,
    // task(4, 1, 1, 3) is not. The default city, 3, is the one shown as "Liang Capital".
    static std::string task(int id, int country, int isGet, int useTask, int city = 3) {
        return ok("\"country|getcountrytask\":{\"task\":{\"id\":\"" + std::to_string(id) +
                  "\",\"city_id\":\"" + std::to_string(city) + "\",\"country\":\"" + std::to_string(country) +
                  "\",\"is_get\":\"" + std::to_string(isGet) + "\"},\"use_task\":\"" +
                  std::to_string(useTask) + "\"}");
    }
    Korvane::CountryRationsPanel* openRations(const std::string& reply) {
        answer("country/getCountryRations", reply);
        Korvane::CountryRationsPanel* panel = open(new Korvane::CountryRationsPanel());
        settle();
        return panel;
    }
    // Cities are type:count pairs and rewards type:id:number triples, both separated by bars. The
    // last argument is the day of the last take, which is compared with the reply's day,
    // 2023-11-15.
    static std::string rations(const std::string& cities, const std::string& rewards,
                               const std::string& taken) {
        return ok("\"country|getcountryrations\":{\"day\":\"2023-11-15\",\"country\":\"1\",\"city_info\":\"" +
                  cities + "\",\"city_reward\":\"" + rewards + "\",\"get_rations\":\"" + taken + "\"}");
    }
    // Keeps the order of the list, so a comparison checks the order of the rewards as well as
    // their texts.
    static std::vector<std::string> labels(Korvane::CountryRationsListNode* list) {
        std::vector<std::string> out;
        for (Korvane::CountryRationsItem* item : list->getItems())
            out.push_back(item->getLabel()->getString());
        return out;
    }
    // Takes the name from the item lookup, so no test has to spell it out; line(3, 3001, 2) is
    // that prop's name followed by "×2".
    static std::string line(int type, int id, int num) {
        return Korvane::getItemName({type, id, num, 0}) + "×" + std::to_string(num);
    }
};

TEST_F(CountryDailyTest, TheTaskOutsideItsWindowShowsItsStartAndClaimsADoneTask) {
    // Ten o'clock is before the task's window, which starts at 12:00:00 as the start label says.
    UserData::instance()->setServerTimeAtLogin(at(10));
    UserData::instance()->setCountry(1);
    UserData::instance()->setWfeats(100);
    // Task 4 belongs to the player's country 1, is done and has not been collected, so it can be
    // claimed outside the window.
    Korvane::CountryTasksTip* tip = openTask(task(4, 1, 1, 0));
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isRunning());
    EXPECT_TRUE(tip->getStartGroup()->isVisible());
    EXPECT_FALSE(tip->getRunningGroup()->isVisible());
    EXPECT_EQ(tip->getStartLabel()->getString(), "12:00:00");
    EXPECT_EQ(tip->getCityLabel()->getString(), "Liang Capital");
    // Feats and prestige from the configuration; the coin formula gives nothing.
    ASSERT_EQ(tip->getRewards().size(), 2u);
    // Type 14 is feats and type 13 prestige. An amount of zero gets no entry, which is why there
    // is no third one for the coin.
    EXPECT_EQ(tip->getRewards()[0].type, 14);
    EXPECT_EQ(tip->getRewards()[1].type, 13);
    EXPECT_EQ(tip->getRewardList()->getItems().size(), 2u);
    ASSERT_TRUE(tip->getRewardButton()->isEnable());

    answer("country/doGetCountryTask", ok("\"country|dogetcountrytask\":{\"is_ok\":\"1\"}"));
    tip->onButtonClick(tip->getRewardButton());
    settle();
    // The reply carries no amounts, so the 10 feats added to the 100 are the window's own reward
    // figure.
    EXPECT_EQ(UserData::instance()->getWfeats(), 110);
    // Disabled after the claim, so the same task cannot be claimed twice from this window.
    EXPECT_FALSE(tip->getRewardButton()->isEnable());
}

TEST_F(CountryDailyTest, TheRewardWaitsForADoneTaskOfTheOwnCountryNotYetCollected) {
    // At 23:00 the time window is over, so a disabled button in these cases is due to the task
    // itself.
    UserData::instance()->setServerTimeAtLogin(at(23));
    UserData::instance()->setCountry(1);
    struct Case {
        const char* what;
        std::string reply;
        bool enabled;
    };
    // The first three cases each break one condition of the fourth. In the last one the task is an
    // empty array where an object is expected, which must read as no task.
    const std::vector<Case> cases = {
        {"not done", task(4, 1, 0, 0), false},
        {"another country's", task(4, 2, 1, 0), false},
        {"collected", task(4, 1, 1, 4), false},
        {"done", task(4, 1, 1, 3), true},
        {"a list", ok("\"country|getcountrytask\":{\"task\":[],\"use_task\":\"2\"}"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Korvane::CountryTasksTip* tip = openTask(c.reply);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getRewardButton()->isEnable(), c.enabled);
        // Closed in each round, so the windows do not pile up in the scene.
        tip->onClose();
    }
    // Here the task is the string "[]", which also means no task: the window shows its text for
    // that and no bad-data box is expected.
    Korvane::CountryTasksTip* tip = openTask(ok("\"country|getcountrytask\":{\"task\":\"[]\"}"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTaskLabel()->getString(), Korvane::WorldArt::text("world_68"));
    EXPECT_FALSE(tip->getRewardButton()->isEnable());
    tip->onClose();

    // A reply without the member is different: it is an error and opens the box.
    tip = openTask(ok("\"country|other\":{}"));
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_FALSE(tip->getRewardButton()->isEnable());
}

// The countdown would otherwise stop at zero with the window still shown as running and the reward
// unreachable until it is opened again.
TEST_F(CountryDailyTest, TheCountdownEndingMovesTheWindowToItsNextState) {
    // Two seconds before the time window ends at 22:00:00. The task is already done, so the
    // running state alone holds the reward back.
    UserData::instance()->setServerTimeAtLogin(at(21, 59, 58));
    UserData::instance()->setCountry(1);
    Korvane::CountryTasksTip* tip = openTask(task(4, 1, 1, 0));
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isRunning());
    EXPECT_TRUE(tip->getRunningGroup()->isVisible());
    EXPECT_FALSE(tip->getStartGroup()->isVisible());
    EXPECT_FALSE(tip->getRewardButton()->isEnable());
    EXPECT_EQ(tip->getCountdownLabel()->getString(), "00:00:02");
    // The extra 0.05 seconds puts the checks just after a tick and not on it; the second advance
    // reaches 2.05 seconds, past the last one.
    eng::TestKit::advance(1.05f);
    EXPECT_EQ(tip->getCountdownLabel()->getString(), "00:00:01");
    eng::TestKit::advance(1.0f);
    EXPECT_EQ(tip->getRemaining(), 0);
    // The change of state needs no new reply: the start group returns and the task received at
    // opening now enables the reward.
    EXPECT_FALSE(tip->isRunning());
    EXPECT_TRUE(tip->getStartGroup()->isVisible());
    EXPECT_FALSE(tip->getRunningGroup()->isVisible());
    EXPECT_TRUE(tip->getRewardButton()->isEnable());
    // Three more seconds must not take the countdown below zero.
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(tip->getCountdownLabel()->getString(), "00:00:00");
}

TEST_F(CountryDailyTest, TheRationsShowTheCountsTheRewardAndTakeOnceADay) {
    UserData::instance()->setWfeats(40);
    // Read beforehand because this test does not set prestige, so the later check is on the
    // difference.
    const int prestige = UserData::instance()->getPrestige();
    Korvane::CountryRationsPanel* panel =
        openRations(rations("2:1|3:2|4:1", "3:3001:2|1:5001:100|14:0:0", "2023-11-14"));
    ASSERT_NE(panel, nullptr);
    using Row = Korvane::CountryRationsPanel::Row;
    // These amounts are worked out by the window and do not come from the reward string. The
    // second window below shows the same 30000 and 600 with both strings "0".
    EXPECT_EQ(panel->getCoin(), 30000);
    EXPECT_EQ(panel->getFeats(), 600);
    EXPECT_EQ(panel->getCoinLabel()->getString(), "30000");
    EXPECT_EQ(panel->getValue(Row::Type3Count)->getString(), "2");
    EXPECT_EQ(panel->getValue(Row::Type4Count)->getString(), "1");
    EXPECT_EQ(panel->getValue(Row::Type3Total)->getString(), "0");
    EXPECT_TRUE(panel->getTakeButton()->isEnable());
    // The prop as sent, the coin with the formula's amount added, the empty feats entry dropped and
    // the feats amount appended.
    EXPECT_EQ(labels(panel->getRewardList()),
              (std::vector<std::string>{line(3, 3001, 2), line(1, 5001, 30100), line(14, 0, 600)}));
    // The list has two columns: item 1 stands 130 to the right of item 0, and item 2 starts a new
    // row 36 lower.
    EXPECT_EQ(panel->getRewardList()->getItems()[1]->getPosition(), eng::Point(130, 0));
    EXPECT_EQ(panel->getRewardList()->getItems()[2]->getPosition(), eng::Point(0, -36));

    // Rewards come back as type, id and number arrays. The short [7] must be passed over without
    // spoiling the rest.
    answer("country/doGetRations", ok("\"country|dogetrations\":{\"reward\":[[3,3001,2],[1,5001,30100],[7]],"
                                      "\"prestige\":\"5\",\"feats\":\"600\"}"));
    panel->onButtonClick(panel->getTakeButton());
    settle();
    EXPECT_FALSE(panel->getTakeButton()->isEnable());
    // The reply's feats are added to the player's: 40 + 600.
    EXPECT_EQ(UserData::instance()->getWfeats(), 640);
    EXPECT_EQ(UserData::instance()->getPrestige(), prestige + 5);
    panel->onClose();

    // The last take is on the reply's own day, so the button starts disabled. A reward string of
    // "0" yields no entry, which leaves the two computed ones.
    panel = openRations(rations("0", "0", "2023-11-15"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getTakeButton()->isEnable());
    EXPECT_EQ(labels(panel->getRewardList()),
              (std::vector<std::string>{line(1, 5001, 30000), line(14, 0, 600)}));
}

TEST_F(CountryDailyTest, BrokenRationsRepliesChangeNothingOrShowBadData) {
    // Without the member there is nothing to show or take: the box opens, the button stays
    // disabled and the reward list is empty.
    Korvane::CountryRationsPanel* panel = openRations(ok("\"country|other\":{}"));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_FALSE(panel->getTakeButton()->isEnable());
    EXPECT_TRUE(panel->getRewardList()->getItems().empty());
    panel->onClose();

    // Broken pieces are mixed with good ones. The count for type 3 still comes out as 1, from
    // "3:1". In the rewards "3:3001" has no number and "x" no parts, so both are dropped, and the
    // coin entry becomes 7 + 30000.
    panel = openRations(rations("2|3:x:1|:4|3:1", "3:3001|x|1:5001:7", "2023-11-14"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getValue(Korvane::CountryRationsPanel::Type3Count)->getString(), "1");
    EXPECT_EQ(labels(panel->getRewardList()),
              (std::vector<std::string>{line(1, 5001, 30007), line(14, 0, 600)}));
    const int feats = UserData::instance()->getWfeats();
    // This reply has no prestige or feats, so the player's feats must not move, yet the take is
    // still treated as done and the button goes off.
    answer("country/doGetRations", ok("\"country|dogetrations\":{\"reward\":\"[]\"}"));
    panel->onButtonClick(panel->getTakeButton());
    settle();
    EXPECT_EQ(UserData::instance()->getWfeats(), feats);
    EXPECT_FALSE(panel->getTakeButton()->isEnable());
}

TEST_F(CountryDailyTest, TheCorpsTipAsksForItsCorpsAndFillsItsRows) {
    Korvane::CorpsInfoTip* tip = open(new Korvane::CorpsInfoTip());
    ASSERT_NE(tip, nullptr);
    // A player's corps: the name comes from playerName, and the request carries id 5 and corps id
    // 7.
    Korvane::CorpsRenderModel player;
    player.id = 5;
    player.corpsId = 7;
    player.playerName = "Guan";
    player.prestige = 0;
    answer("country/getCorpsInfo",
           ok("\"country|getcorpsinfo\":{\"id\":\"7\",\"name\":\"Guan\",\"country\":\"2\","
              "\"union_name\":\"\",\"officer\":\"2\",\"prestige\":\"0\",\"medal\":\"1\","
              "\"war_num\":\"5\",\"war_score\":\"88\"}"));
    tip->setRes(&player);
    // Checked before settle() on purpose: the name is taken from the model at once, while the rows
    // below wait for the reply.
    EXPECT_EQ(tip->getNameLabel()->getString(), "Guan");
    settle();
    bool asked = false;
    // Searches target and body together for both ids next to each other; if several requests match
    // the route, the last one decides.
    for (const devserver::GameRequest& r : game.requests())
        if (r.route == "country/getCorpsInfo")
            asked = (r.target + r.body).find("id=5&c_id=7") != std::string::npos;
    EXPECT_TRUE(asked);
    using Row = Korvane::CorpsInfoTip::Row;
    EXPECT_EQ(tip->getValue(Row::Medal)->getString(), "Gold Medal");
    EXPECT_EQ(tip->getValue(Row::Officer)->getString(), "亭长");
    // An empty union name is replaced by the common "None" text, so the row is not left blank.
    EXPECT_EQ(tip->getValue(Row::Union)->getString(), Korvane::commonText("None"));
    EXPECT_EQ(tip->getValue(Row::Score)->getString(), "88");
    EXPECT_EQ(tip->getWarLabel()->getString(), "5/20");
    // The fill grows with the wars fought: 5 of 20 is a quarter of the bar's width less 10.
    EXPECT_FLOAT_EQ(tip->getWarFill()->getContentSize().width,
                    0.25f * (tip->getWarBar()->getContentSize().width - 10));

    // A city's own corps: the other id, its own name and level; a broken reply shows bad data.
    Korvane::CorpsRenderModel own;
    own.id = 6;
    own.altId = 3;
    own.name = "Garrison";
    own.level = 12;
    game.clearRequests();
    answer("country/getCorpsInfo", ok("\"country|other\":{}"));
    tip->setRes(&own);
    EXPECT_EQ(tip->getNameLabel()->getString(), "Garrison");
    // The level comes from the model, so it is there before the reply and must still be there
    // after the broken one.
    EXPECT_EQ(tip->getLevelLabel()->getString(), "12");
    settle();
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_EQ(tip->getLevelLabel()->getString(), "12");
}

TEST(CorpsRepliesTest, TheCityCorpsKeepOnlyEffectsWithUsesLeft) {
    Korvane::RspGetCityCorps rsp;
    rsp.decode(Korvane::KvJsonParser::readJsonObject(
        "{\"country\":\"2\",\"num\":\"3\",\"page\":\"1\",\"info\":[{\"uid\":\"9\",\"name\":\"Ma\","
        "\"prestige\":\"40\","
        "\"effect\":[{\"effect_id\":\"1\",\"addition\":\"5\",\"remain_times\":\"2\"},{\"effect_id\":\"2\","
        "\"addition\":\"5\",\"remain_times\":\"0\"}]},\"x\"]}"));
    // The second element of info is the string "x", not an object, so it is skipped and one corps
    // remains.
    ASSERT_EQ(rsp.list.size(), 1u);
    EXPECT_EQ(rsp.list[0].uid, 9);
    // Effect 2 has no uses left and is dropped; effect 1, with two, stays.
    ASSERT_EQ(rsp.list[0].effects.size(), 1u);
    EXPECT_EQ(rsp.list[0].effects[0].effect_id, 1);
    EXPECT_EQ(rsp.num, 3);
    // The same object is decoded again. With country 0 the list ends empty although info has an
    // entry, and the corps from the first reply is gone too.
    rsp.decode(Korvane::KvJsonParser::readJsonObject("{\"country\":\"0\",\"info\":[{\"uid\":\"9\"}]}"));
    EXPECT_TRUE(rsp.list.empty());
    // This test has no fixture around it, so it drains the autorelease pool itself after parsing.
    eng::AutoreleasePool::instance().drain();
}

} // namespace
} // namespace KvWorldTest
