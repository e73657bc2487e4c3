// The officer rank window against the game-server stand-in: a middle rank with its quest links in
// their three states, claiming a done quest (218), an open one opening the officer quest dialog,
// the wage (226) once a day, promotion (103), the top rank's texts, broken and refused replies, the
// supply gift reply and the sign-in info record.
#include "RewardFixture.h"

#include "DemoWorld.h"

#include "model/Errand.h"
#include "model/GuideConfig.h"
#include "model/OfficerTaskListModel.h"
#include "model/UserData.h"
#include "quest/OfficerNode.h"
#include "quest/OfficerPanel.h"
#include "quest/OfficerTaskItem.h"
#include "quest/OfficerTaskPanel.h"
#include "quest/RspGetSignInInfo.h"

#include "frame/net/KvCommand.h"

#include "engine/AutoreleasePool.h"

#include <ctime>

using namespace Korvane;

namespace {

class OfficerPanelTest : public KvRewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        UserData* user = UserData::instance();
        user->reloadSheets();
        user->setOffer(2);
        user->setBoom(2500);
        user->setWage(true);
        user->setPrestige(100);
        // Another test's sign-in record would otherwise carry over within one run.
        user->setSignInDate({});
        OfficerTaskListModel::instance()->clearData();
    }
    void TearDown() override {
        for (OfficerPanel* panel : windows<OfficerPanel>())
            panel->removeFromParentAndCleanup(true);
        OfficerTaskListModel::instance()->clearData();
        Errand::instance()->clearData();
        RewardFixture::TearDown();
    }
    // The quest block of command 3: officer quests 1003 (done, complete) and 1004 (open).
    static std::string officerQuests() {
        return R"({"state":1,"Errand|upCurErrandInfo":{"info":[)"
               R"({"id":31,"e_id":1003,"e_type":2,"status":1,"completion_status":[[1,2]]},)"
               R"({"id":32,"e_id":1004,"e_type":2,"status":0,"completion_status":[[0,0]]}],"del":[]}})";
    }
    OfficerPanel* open(const std::string& questReply) {
        answer("errand/getCurErrand", questReply);
        auto* panel = new OfficerPanel();
        panel->autorelease();
        if (!panel->init()) return nullptr;
        panel->showInScene(false);
        settle();
        return panel;
    }
    template <typename T> static std::vector<T*> windows() {
        std::vector<T*> found;
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<T*>(child)) found.push_back(p);
        return found;
    }
    static OfficerTaskItem* item(OfficerNode* node, int eId) {
        for (OfficerTaskItem* i : node->getItems())
            if (i->getRow().e_id == eId) return i;
        return nullptr;
    }
    static std::string guide(const char* key) { return KvTextManage::instance()->get("guide_CN.json", key); }
};

} // namespace

TEST_F(OfficerPanelTest, AMiddleRankShowsItsGrantsAndQuestLinksInTheirStates) {
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(routes(), (std::vector<std::string>{"errand/getCurErrand"}));
    OfficerNode* node = panel->getNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getVillageText(), "城池可升至2级");
    // Rank 2 opens chapters 1 and 2; the next rank opens more, so the last one is named.
    EXPECT_EQ(node->getOpenText(), "第2卷·讨伐董卓\n");
    EXPECT_EQ(node->getWageText(), "每日1000铜钱，升官后2000铜钱");
    EXPECT_EQ(node->getBoomText(), "2500/2000");
    EXPECT_TRUE(node->getUpButton()->isVisible());
    EXPECT_FALSE(node->getUpButton()->isEnable()) << "officer quests are open";
    EXPECT_TRUE(node->getWageButton()->isEnable());
    EXPECT_FALSE(node->getSupplyButton()->isVisible());

    // Every quest row of the rank, in database order: main quest 3 shares the rank but is no
    // officer quest of the player's.
    const std::vector<OfficerTaskItem*>& items = node->getItems();
    ASSERT_EQ(items.size(), 4u);
    struct Expect {
        const char* text;
        bool done;
        bool enabled;
        eng::Point at;
    };
    const Expect expected[] = {{"招兵买马（已领取）", false, false, eng::Point(-85, 0)},
                               {"巡视乡里（可领取）", true, true, eng::Point(10, 0)},
                               {"操练乡勇（未完成）", false, true, eng::Point(-85, -26)},
                               {"修缮民居（已领取）", false, false, eng::Point(10, -26)}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->getText(), expected[i].text);
        EXPECT_EQ(items[i]->isDone(), expected[i].done);
        EXPECT_EQ(items[i]->getLink()->isEnable(), expected[i].enabled);
        EXPECT_EQ(items[i]->getPosition(), expected[i].at);
    }
}

TEST_F(OfficerPanelTest, ADoneLinkClaimsAndTheRebuiltWindowAllowsPromotion) {
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    answer("errand/endCurErrand", R"({"state":1,"errand|endcurerrand":{"is_ok":1},)"
                                  R"("Errand|upCurErrandInfo":{"info":[],"del":[31,32]}})");
    OfficerNode* node = panel->getNode();
    node->onButtonClick(item(node, 1003)->getLink());
    settle();
    EXPECT_EQ(routes().back(), "errand/endCurErrand");
    EXPECT_NE(lastBody().find("&id=31&opt=0&e_id=1003"), std::string::npos) << lastBody();
    EXPECT_EQ(UserData::instance()->getPrestige(), 115);
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(), panel->getFloatText());
    EXPECT_EQ(panel->getFloatText().find("5\xE4\xB8\xAA"), std::string::npos);
    EXPECT_EQ(panel->getFloatText().find(','), panel->getFloatText().rfind(','))
        << "two rewards, type 12 left out";
    // The quest update emptied the model: the rebuilt window allows promotion.
    ASSERT_NE(panel->getNode(), node);
    EXPECT_TRUE(panel->getNode()->getUpButton()->isEnable());
}

TEST_F(OfficerPanelTest, AnOpenLinkOpensTheOfficerQuestDialogAndClosesTheWindow) {
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    panel->retain();
    panel->getNode()->onButtonClick(item(panel->getNode(), 1004)->getLink());
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(panel->getSelected().e_id, 1004);
    panel->release();
    std::vector<OfficerTaskPanel*> dialogs = windows<OfficerTaskPanel>();
    ASSERT_EQ(dialogs.size(), 1u);
    OfficerTaskPanel* dialog = dialogs[0];
    EXPECT_EQ(dialog->getTitleText(), "官职任务：操练乡勇");
    EXPECT_TRUE(dialog->getGoButton()->isVisible());
    EXPECT_FALSE(dialog->getClaimButton()->isVisible());
    EXPECT_EQ(dialog->getTargetText().find(guide("guide_210")), std::string::npos);

    // The done quest's dialog claims for the officer record; types 12 and 14 are not announced.
    auto* done = OfficerTaskPanel::create(GuideConfig::instance()->getMainErrandInfo(1003));
    ASSERT_NE(done, nullptr);
    done->showInScene(false);
    EXPECT_FALSE(done->getGoButton()->isVisible());
    EXPECT_TRUE(done->getClaimButton()->isVisible());
    EXPECT_NE(done->getTargetText().find(guide("guide_210")), std::string::npos);
    answer("errand/endCurErrand", R"({"state":1,"errand|endcurerrand":{"is_ok":1}})");
    done->onButtonClick(done->getClaimButton());
    settle();
    EXPECT_NE(lastBody().find("&id=31&opt=0&e_id=1003"), std::string::npos);
    EXPECT_EQ(done->getClaimText(), done->getRewardText());
    EXPECT_EQ(UserData::instance()->getPrestige(), 115);

    // A quest the model does not have shows nothing and claims nothing.
    auto* gone = OfficerTaskPanel::create(GuideConfig::instance()->getMainErrandInfo(1005));
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->getModel(), nullptr);
    const std::size_t sent = routes().size();
    gone->getHandler();
    settle();
    EXPECT_EQ(routes().size(), sent);
}

TEST_F(OfficerPanelTest, TheWageIsClaimedOnceADay) {
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    answer("main/getWage", R"({"state":1,"main|getwage":{"wage_item":[[1,5001,1000]]}})");
    panel->onButtonClick(panel->getNode()->getWageButton());
    settle();
    EXPECT_EQ(routes().back(), "main/getWage");
    EXPECT_FALSE(UserData::instance()->getWage());
    const std::time_t now = UserData::instance()->getServerTime();
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(UserData::instance()->getSignInDate(), (std::vector<int>{local.tm_mday}));
    EXPECT_EQ(panel->getFloatText(), "1000铜钱");
    EXPECT_FALSE(panel->getNode()->getWageButton()->isEnable()) << "a second press is impossible";
}

TEST_F(OfficerPanelTest, PromotionRaisesTheRankAndSpendsProsperity) {
    OfficerPanel* panel = open(R"({"state":1,"Errand|upCurErrandInfo":{"info":[],"del":[]}})");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->getNode()->getUpButton()->isEnable());
    answer("main/upOfficerLv", R"({"state":1,"main|upofficerlv":{}})");
    panel->onButtonClick(panel->getNode()->getUpButton());
    settle();
    EXPECT_EQ(routes().back(), "main/upOfficerLv");
    EXPECT_EQ(UserData::instance()->getOffer(), 3);
    EXPECT_EQ(UserData::instance()->getBoom(), 500);
    EXPECT_EQ(panel->getNode()->getWageText(), "每日2000铜钱，升官后4000铜钱");

    // A reply without its member: the bad-data box, and nothing changes.
    answer("main/upOfficerLv", R"({"state":1})");
    panel->onButtonClick(panel->getNode()->getUpButton());
    settle();
    EXPECT_EQ(lastDialogText(), common("CURLE_BADDATA"));
    EXPECT_EQ(UserData::instance()->getOffer(), 3);
}

TEST_F(OfficerPanelTest, TheTopRankHidesPromotion) {
    UserData::instance()->setOffer(5);
    OfficerPanel* panel = open(R"({"state":1})");
    ASSERT_NE(panel, nullptr);
    OfficerNode* node = panel->getNode();
    EXPECT_TRUE(node->isTopRank());
    EXPECT_FALSE(node->getUpButton()->isVisible());
    EXPECT_EQ(node->getOpenText(), guide("guide_226"));
    EXPECT_EQ(node->getWageText(), "每日8000铜钱，已是最高官职");
    EXPECT_EQ(node->getBoomText(), guide("guide_60"));
    EXPECT_EQ(node->getItems().size(), 2u) << "main quest 5 and officer quest 1002";
}

TEST_F(OfficerPanelTest, RefusedBrokenAndLateRepliesChangeNothing) {
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    // Refused: nothing floats, the window is rebuilt all the same.
    OfficerNode* before = panel->getNode();
    // Held, so that the new node cannot take the freed one's address.
    before->retain();
    answer("errand/endCurErrand", R"({"state":1,"errand|endcurerrand":{}})");
    before->onButtonClick(item(before, 1003)->getLink());
    settle();
    EXPECT_EQ(panel->getFloatText(), "");
    EXPECT_EQ(UserData::instance()->getPrestige(), 100);
    EXPECT_NE(panel->getNode(), before);
    EXPECT_EQ(before->getParent(), nullptr);
    before->release();
    // A wage reply that is not JSON: the bad-data box.
    server.reply("main/getWage", devserver::GameReply::json(R"({"state":1,"main|getwage":)"));
    panel->onButtonClick(panel->getNode()->getWageButton());
    settle();
    EXPECT_TRUE(UserData::instance()->getWage());
    // The window closes while a request is out; its reply finds nobody.
    server.reply("main/getWage",
                 devserver::GameReply::json(R"({"state":1,"main|getwage":{"wage_item":[]}})"));
    panel->onButtonClick(panel->getNode()->getWageButton());
    panel->onClose();
    settle();
    EXPECT_TRUE(windows<OfficerPanel>().empty());
}

// The supply gift and sign-in info replies the window handles without sending them.
TEST_F(OfficerPanelTest, SupplyGiftKeepsTheSignInIdAndSignInInfoIsRead) {
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    UserData::instance()->setSignInId(3);
    deliver(panel, commandId(KvCommand::SignInGetGiftBag),
            R"({"state":1,"signin|getgiftbag":{"is_ok":1,"reward":[[1,5001,100]]}})");
    EXPECT_EQ(panel->getFloatText(), "100铜钱");
    EXPECT_EQ(UserData::instance()->getSignInId(), 3) << "an empty gift row no longer zeroes it";

    deliver(panel, commandId(KvCommand::SignInGetSignInInfo),
            R"({"state":1,"signin|getsignininfo":{"sign_in_date":[1,2,5],"monthly_supply_number":4,)"
            R"("used_supply_number":1,"sign_in_id":7}})");
    EXPECT_EQ(UserData::instance()->getSignInDate(), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(UserData::instance()->getSignInId(), 7);
    EXPECT_EQ(UserData::instance()->getMonthlySupplyNumber(), 4);
    EXPECT_EQ(UserData::instance()->getUsedSupplyNumber(), 1);

    RspGetSignInInfo rsp;
    rsp.sign_in_date = {9};
    EXPECT_FALSE(rsp.decode(KvJsonParser::readJsonObject(R"({"state":1})")));
    EXPECT_TRUE(rsp.sign_in_date.empty());
    EXPECT_TRUE(rsp.decode(KvJsonParser::readJsonObject(R"({"signin|getsignininfo":{"sign_in_date":"x"}})")));
    EXPECT_TRUE(rsp.sign_in_date.empty());
    EXPECT_EQ(rsp.sign_in_id, 0);
}

// The demo world's officer answers: two officer quests (one open, one of rank 3 complete until its
// claim), promotion up to the top rank and the main quest's claim refused while it is open.
TEST(DemoOfficerTest, OfficerQuestsClaimsAndPromotion) {
    devserver::DemoWorld world;
    auto ask = [&world](const std::string& route, const std::string& body) {
        std::optional<devserver::GameReply> reply = world.answer({"POST", route, "", body});
        EXPECT_TRUE(reply.has_value()) << route;
        return reply ? *reply : devserver::GameReply();
    };
    ask("user/doPassportLogin", "act=demo&pwd=demo");
    ask("user/doLogin", "sess_id=S-1&account=demo");
    const std::string quests = ask("errand/getCurErrand", "sess_id=S-1").body;
    EXPECT_NE(quests.find(R"("id":21,"e_id":1001,"e_type":2,"status":0)"), std::string::npos) << quests;
    EXPECT_NE(quests.find(R"("id":22,"e_id":1006,"e_type":2,"status":1)"), std::string::npos) << quests;
    const std::string claimed = ask("errand/endCurErrand", "sess_id=S-1&id=22&opt=0&e_id=1006").body;
    EXPECT_NE(claimed.find(R"("is_ok":1)"), std::string::npos);
    EXPECT_NE(claimed.find(R"("del":[22])"), std::string::npos);
    EXPECT_NE(ask("errand/endCurErrand", "sess_id=S-1&id=22").body.find(R"("is_ok":0)"), std::string::npos)
        << "claimed once";
    EXPECT_EQ(ask("errand/getCurErrand", "sess_id=S-1").body.find("1006"), std::string::npos);
    EXPECT_NE(ask("errand/endCurErrand", "sess_id=S-1&id=11").body.find(R"("is_ok":0)"), std::string::npos)
        << "the open main quest is refused";
    // The demo role logs in with rank 3.
    for (int rank = 4; rank <= 5; ++rank)
        EXPECT_NE(ask("main/upOfficerLv", "sess_id=S-1").body.find("\"officer\":" + std::to_string(rank)),
                  std::string::npos);
    EXPECT_EQ(ask("main/upOfficerLv", "sess_id=S-1").body.find("main|upofficerlv"), std::string::npos)
        << "no rank above the top";
}

// During the officer guide the window gives the tutorial its close button and its quest list.
TEST_F(OfficerPanelTest, TheOfficerGuidePointsAtTheCloseButtonAndTheQuestList) {
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(
        R"({"Errand|upCurErrandInfo":{"info":[{"id":60,"e_id":50,"e_type":1,"status":0,)"
        R"("completion_status":[[0,0]]}],"del":[]}})"));
    ASSERT_TRUE(Errand::instance()->isOfficerGuide());
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    Errand::GuideBtnData* close = Errand::instance()->getGuideBtnData(OfficerPanel::kCloseGuideId, 15);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->node, panel->getCloseButton());
    Errand::GuideBtnData* list = Errand::instance()->getGuideBtnData(OfficerPanel::kTasksGuideId, 15);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->node, panel->getNode()->getTaskHolder());
    // Rebuilt, the new list is the one pointed at.
    panel->onOfficerTaskSel(OfficerTaskListModel::kChangeCode);
    EXPECT_EQ(Errand::instance()->getGuideBtnData(OfficerPanel::kTasksGuideId, 15)->node,
              panel->getNode()->getTaskHolder());
}

// The officer quest dialog's claim: a reply without its member shows the bad-data box and
// announces nothing.
TEST_F(OfficerPanelTest, AnOfficerClaimWithoutItsMemberShowsTheBadDataBox) {
    OfficerPanel* panel = open(officerQuests());
    ASSERT_NE(panel, nullptr);
    auto* done = OfficerTaskPanel::create(GuideConfig::instance()->getMainErrandInfo(1003));
    ASSERT_NE(done, nullptr);
    done->showInScene(false);
    answer("errand/endCurErrand", R"({"state":1})");
    done->onButtonClick(done->getClaimButton());
    settle();
    EXPECT_EQ(lastDialogText(), common("CURLE_BADDATA"));
    EXPECT_EQ(done->getClaimText(), "");
    EXPECT_EQ(UserData::instance()->getPrestige(), 100);
}

// The node's routines that no screen calls: the supply button takes the wage button's place while
// supply gifts are left this month; today's date in the window's digits with its lunar date.
TEST_F(OfficerPanelTest, TheSupplyToggleAndTheDatePartThatNoScreenCalls) {
    OfficerNode* node = OfficerNode::create(480);
    ASSERT_NE(node, nullptr);
    UserData* user = UserData::instance();
    struct Case {
        int monthly;
        int used;
        bool supply;
    };
    for (const Case& c : {Case{4, 1, true}, Case{4, 4, false}, Case{0, 0, false}, Case{2, 5, false}}) {
        user->setMonthlySupplyNumber(c.monthly);
        user->setUsedSupplyNumber(c.used);
        node->renderSupply();
        EXPECT_EQ(node->getSupplyButton()->isVisible(), c.supply) << c.monthly << "/" << c.used;
        EXPECT_EQ(node->getSupplyButton()->isEnable(), c.supply) << c.monthly << "/" << c.used;
        EXPECT_EQ(node->getWageButton()->isVisible(), !c.supply) << c.monthly << "/" << c.used;
    }

    // Noon of 17 February 2026, the first day of the lunar year.
    std::tm noon{};
    noon.tm_year = 126;
    noon.tm_mon = 1;
    noon.tm_mday = 17;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    user->setServerTimeAtLogin(static_cast<int>(std::mktime(&noon)));
    eng::Node* part = node->datePart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getParent(), node);
    EXPECT_EQ(node->getLunarText(), guide("guide_62") + "正" + guide("guide_63") + "初一");
    // "2", the month word, "1" and "7", the day word and the lunar line.
    EXPECT_EQ(part->getChildren().size(), 6u);
    eng::AutoreleasePool::instance().drain();
}
