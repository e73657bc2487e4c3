// The player contest panel against the stand-in: the join view without an owner flag, the entry
// rule naming the officer rank, sign-up, the bracket (last week's in the join window) as the player
// bracket, the rules window in the running scene, the reward check's "bet" and "result" with one or
// two claims and their summary texts, the stage bar on the player's own key ("one_end" placed), and
// notices on bit 512 only.
#include "PlayerContestFixture.h"

#include "frame/KvJsonParser.h"
#include "model/GlobalConfig.h"
#include "model/ItemHelpers.h"
#include "ui/KvDialog.h"
#include "union/BNActRwPanel.h"
#include "union/BSActNode.h"
#include "union/BSActRwPanel.h"
#include "union/BSMatchPanel.h"
#include "union/BestUserPanel.h"
#include "union/BestUserProtocolDef.h"
#include "union/ContestReply.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"

using namespace Korvane;

namespace {

// Each test queues server replies by route, opens the panel on one of them, drives it by button
// handler or status notice, lets the replies settle, and then reads the panel's public state and
// the list of requested routes. Reading routes() also empties it, so each check sees just the
// requests made since the previous read, and a bare routes() call discards the opening traffic.
// The stage key must be set before the panel opens, because the opening requests depend on it.
class PlayerContestPanelTest : public KvUnionTest::PlayerContestFixture {
protected:
    // Queues the view reply first, because opening the panel requests it. The panel is
    // autoreleased, so a test releases nothing and ends with removeFromParent() when it wants to
    // open another.
    BestUserPanel* open(const std::string& viewReply) {
        answer("best_user/getBestUser", viewReply);
        auto* panel = new BestUserPanel();
        EXPECT_TRUE(panel->init());
        panel->autorelease();
        panel->showInScene(true);
        eng::TestKit::advance(0.6f);
        settle();
        return panel;
    }
    // The sign-up button needs both values: status 0 with is_can 1 shows it, while is_can 0 or
    // status -1 hides it.
    static std::string joinView(int status, int can) {
        return ok("\"Best_User|joinShow\":{\"status\":" + std::to_string(status) +
                  ",\"is_can\":" + std::to_string(can) + "}");
    }
    static std::string haveReward(int bet, int result) {
        return ok("\"best_user|gethavereward\":{\"bet\":" + std::to_string(bet) +
                  ",\"result\":" + std::to_string(result) + "}");
    }
};

TEST_F(PlayerContestPanelTest, APlayerWhoMaySignUpSeesTheButtonWithoutAnyOwnerFlag) {
    playerStage("join");
    answer("best_user/getHaveReward", haveReward(0, 0));
    BestUserPanel* panel = open(joinView(0, 1));
    // The order matters: the view is requested first and the reward check follows it, which is why
    // both answers are queued before opening.
    EXPECT_EQ(routes(), (std::vector<std::string>{"best_user/getBestUser", "best_user/getHaveReward"}));
    EXPECT_EQ(panel->viewStatus(), BestUserProtocolDef::JOIN_SHOW);
    EXPECT_TRUE(panel->joinButton->isVisible());
    EXPECT_TRUE(panel->joinButton->isEnable());
    EXPECT_EQ(panel->isOwner, 0);
    // The window, its rule and its stages are the player contest's.
    const std::string all = allText(panel);
    EXPECT_NE(all.find(userText("bestUser_61")), std::string::npos);
    // Rank 3 is the configured minimum checked two lines below, so the expected rule text names
    // the rank through the same table the player sees.
    const std::string officer = UserData::instance()->getOfficerInfo(3).name;
    ASSERT_FALSE(officer.empty());
    EXPECT_EQ(GlobalConfig::getValueByName("join_best_user_need_officer"), "3");
    EXPECT_EQ(panel->requirementLabel->getString(),
              ContestReply::fill(userText("bestUser_52"), {officer, "500"}));
    // A leftover percent sign would mean a placeholder in the rule text was not filled.
    EXPECT_EQ(panel->requirementLabel->getString().find("%"), std::string::npos);
    EXPECT_EQ(panel->stageLabels[0]->getString(), userText("bestUser_63"));
    EXPECT_EQ(panel->stageLabels[8]->getString(), userText("bestUser_71"));

    answer("best_user/doJoin", ok("\"best_user|dojoin\":{\"is_ok\":1}"));
    panel->onButtonClick(panel->joinButton);
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/doJoin"});
    // The status moves from 0 to 1 on the reply alone; no second view request is made, as the
    // single route above shows.
    EXPECT_EQ(panel->joinStatus, 1);
    EXPECT_FALSE(panel->joinButton->isEnable());
    EXPECT_NE(allText(panel->joinButton).find(commonText("HaveSigned")), std::string::npos);
    panel->removeFromParent();

    // "is_owner" means nothing here; "is_can" 0 hides the button, status -1 too.
    answer("best_user/getHaveReward", haveReward(0, 0));
    BestUserPanel* cannot = open(ok(R"("Best_User|joinShow":{"status":0,"is_can":0,"is_owner":1})"));
    EXPECT_FALSE(cannot->joinButton->isVisible());
    EXPECT_EQ(cannot->isOwner, 0);
    cannot->removeFromParent();
    answer("best_user/getHaveReward", haveReward(0, 0));
    BestUserPanel* out = open(joinView(-1, 1));
    EXPECT_FALSE(out->joinButton->isVisible());
    // A sign-up reply without its member says so.
    answer("best_user/doJoin", ok("\"best_union|dojoin\":{\"is_ok\":1}"));
    // The handler is called directly because the button is hidden here. The reply carries the
    // union contest's member name, so it must count as bad data.
    out->onButtonClick(out->joinButton);
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
    // A failed sign-up leaves the status as the view reply set it.
    EXPECT_EQ(out->joinStatus, -1);
}

TEST_F(PlayerContestPanelTest, TheBracketIsThePlayerBracketAndTheRulesOpenInTheScene) {
    playerStage("join");
    answer("best_user/getHaveReward", haveReward(0, 0));
    BestUserPanel* panel = open(joinView(1, 0));
    routes();
    // Player 0 is ranked 1 and the rest 32; the last argument marks the reply as last week's
    // bracket, which isOld reads back below.
    answer("best_user/matchShow", playerBracket([](int i) { return i == 0 ? 1 : 32; }, 0, 1));
    panel->onButtonClick(panel->matchButton);
    settle();
    EXPECT_NE(lastBody("best_user/matchShow").find("&old=1"), std::string::npos);
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/matchShow"});
    BSMatchPanel* bracket = panel->getMatchPanel();
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->isOld, 1);
    ASSERT_EQ(bracket->matchList.size(), 32u);
    EXPECT_EQ(bracket->matchList[3].id, 903);
    // Player 0 has position (0 / 2 + 1) * 10 + 0 = 10, hence "item10".
    EXPECT_EQ(bracket->aNode->item("item10")->nameLabel->getString(), "P0");
    // Outside the join window the bracket is this week's.
    playerStage("eight");
    answer("best_user/matchShow", playerBracket([](int) { return 16; }, 905));
    // Opens on page 2 directly. The bracket is fetched again from the panel afterwards instead of
    // reusing the earlier pointer, which may belong to a replaced one.
    panel->openMatch(2, true);
    settle();
    EXPECT_NE(lastBody("best_user/matchShow").find("&old=0"), std::string::npos);
    ASSERT_NE(panel->getMatchPanel(), nullptr);
    EXPECT_EQ(panel->getMatchPanel()->supportUnionId, 905);
    EXPECT_EQ(panel->page(), 2);

    panel->onButtonClick(panel->rulesButton);
    // The rules window hangs on the running scene, not on the panel, so the two searches start
    // from different roots; the union contest's window must not appear under the panel.
    EXPECT_EQ(findUnder<BNActRwPanel>(panel), nullptr);
    auto* rules = findUnder<BSActRwPanel>(eng::Director::instance()->getRunningScene());
    ASSERT_NE(rules, nullptr);
    EXPECT_NE(dynamic_cast<BSActNode*>(rules->actNode), nullptr);
    EXPECT_NE(allText(rules).find(userText("bestUser_100")), std::string::npos);
    EXPECT_NE(allText(rules).find(userText("bestUser_101_5")), std::string::npos);
}

TEST_F(PlayerContestPanelTest, ARewardCheckSendsOnlyTheClaimsItReportsAndSumsThemUp) {
    playerStage("join");
    UserData::instance()->setPrestige(100);
    // Only the result flag is set, so claiming must request getResultReward and leave getBetReward
    // alone.
    answer("best_user/getHaveReward", haveReward(0, 1));
    BestUserPanel* panel = open(joinView(0, 0));
    EXPECT_TRUE(panel->rewardButton->isVisible());
    routes();
    answer("best_user/getResultReward",
           ok(R"("best_user|getresultreward":{"rank":8,"get_prestige":30,"reward":[[3,4003,2]]})"));
    panel->onButtonClick(panel->rewardButton);
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/getResultReward"});
    // 100 held before plus get_prestige 30 from the reply.
    EXPECT_EQ(UserData::instance()->getPrestige(), 130);
    ItemInfo prop;
    prop.type = 3;
    prop.id = 4003;
    prop.num = 2;
    // The prestige comes first, then each item as name×count; the reply's triple [3,4003,2] is
    // type, id and count.
    const std::string items = std::string("30") + commonText("Prestige") + "," + getItemName(prop) + "×2";
    EXPECT_EQ(panel->rewardText(),
              ContestReply::fill(userText("bestUser_41"), {userText("bestUser_44"), items}));
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_FALSE(panel->rewardButton->isVisible());
    closeDialogs();
    panel->removeFromParent();

    // Both kinds: the supported player's name, then the placing; a prestige-only result keeps its line.
    answer("best_user/getHaveReward", haveReward(1, 1));
    // With both flags set, one claim sends two requests and the summary has to wait for both
    // replies.
    panel = open(joinView(0, 0));
    routes();
    // The reply holds both a name and a union name, to prove that the player contest reads the
    // former.
    answer("best_user/getBetReward",
           ok(R"("best_user|getbetreward":{"name":"P0","union_name":"Wrong","reward":[[1,5001,300]]})"));
    answer("best_user/getResultReward", ok(R"("best_user|getresultreward":{"rank":1,"get_prestige":70})"));
    panel->rewardHandler();
    // Checked before settle(), while both replies are still outstanding.
    EXPECT_EQ(panel->expectedReplies, 2);
    settle();
    EXPECT_EQ(routes(), (std::vector<std::string>{"best_user/getBetReward", "best_user/getResultReward"}));
    const std::string text = panel->rewardText();
    EXPECT_EQ(text.find("Wrong"), std::string::npos);
    // The support reward takes the first line and the placing follows. Without a line break find()
    // gives npos and the whole text is taken.
    const std::string firstLine = text.substr(0, text.find('\n'));
    EXPECT_NE(firstLine.find("P0"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("70") + commonText("Prestige")), std::string::npos) << text;
    EXPECT_NE(text.find(userText("bestUser_47")), std::string::npos);
    closeDialogs();

    // The union contest's flags are not the player contest's.
    answer("best_user/getHaveReward",
           ok(R"("best_user|gethavereward":{"best_union_bet":1,"best_union_result":1})"));
    panel->removeFromParent();
    panel = open(joinView(0, 0));
    EXPECT_FALSE(panel->rewardButton->isVisible());
}

TEST_F(PlayerContestPanelTest, TheStageBarFollowsThePlayersOwnKey) {
    playerStage("none");
    // The view reply is empty and the stage is "none", so the bar starts with nothing marked.
    BestUserPanel* panel = open(ok(""));
    struct Case {
        const char* key;
        int label; // -1: none
    };
    // A round and its "_end" key share a label, as "one" and "one_end" both give 7, but the
    // knockout splits into 1 and 2.
    const Case cases[] = {{"join", 0},      {"knockout", 1}, {"knockout_end", 2}, {"sixteen", 3},
                          {"eight_end", 4}, {"four", 5},     {"two_end", 6},      {"one", 7},
                          {"one_end", 7},   {"reward", 8},   {"none", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        playerStage(c.key);
        panel->updateStatusBar();
        // Exactly one label may be green. For "one_end" that is index 7 and the other eight keep
        // the plain colour; for -1 no index matches, so all nine must be plain.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(panel->stageLabels[static_cast<std::size_t>(i)]->getColor(),
                      i == c.label ? eng::Color3B(0, 255, 12) : eng::Color3B(243, 234, 160));
        EXPECT_EQ(panel->stageMarker->isVisible(), c.label >= 0);
    }
    // The union contest's key moves nothing here.
    playerStage("none");
    panel->updateStatusBar();
    // Sets the union contest's key while the player's stays "none"; the marker would appear if the
    // bar read the wrong one.
    stage("reward");
    panel->updateStatusBar();
    EXPECT_FALSE(panel->stageMarker->isVisible());
}

TEST_F(PlayerContestPanelTest, NoticesOnBit512SwitchToTheBracketAndTheViewReplyDerivesTheStage) {
    playerStage("knockout");
    // The reply brings a status record along with its view. Value 2 for "knockout" turns the key
    // set above into "knockout_end", while the view itself stays the knockout one.
    BestUserPanel* panel = open(ok(
        R"("Best_User|knockoutShow":{"status":1},"best_user|getbestuserstatus":{"type":0,"status":{"knockout":2}})"));
    EXPECT_EQ(panel->viewStatus(), BestUserProtocolDef::KNOCKOUT_SHOW);
    // The view reply went through the player contest's derivation.
    EXPECT_EQ(UserData::instance()->bestUserStatus(), "knockout_end");
    EXPECT_FALSE(panel->matchButton->isVisible());
    routes();
    // A union notice does not reach the player panel.
    UserData::instance()->updateBestUnion(
        KvJsonParser::readJsonObject(R"({"Best_Union|getBestUnionStatus":{"type":1,"status":{"one":2}}})"));
    settle();
    EXPECT_EQ(panel->viewStatus(), BestUserProtocolDef::KNOCKOUT_SHOW);
    // Queued before the notice, because the change of stage makes the panel run a reward check by
    // itself.
    answer("best_user/getHaveReward", haveReward(1, 0));
    UserData::instance()->updateBestUser(
        KvJsonParser::readJsonObject(R"({"Best_User|getBestUserStatus":{"type":1,"status":{"one":2}}})"));
    settle();
    // Value 2 for "one" gives "reward", not "one_end", and that stage brings the bracket button
    // and the reward check.
    EXPECT_EQ(UserData::instance()->bestUserStatus(), "reward");
    EXPECT_EQ(panel->viewStatus(), BestUserProtocolDef::MATCH_HOW);
    EXPECT_TRUE(panel->matchButton->isVisible());
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/getHaveReward"});
    EXPECT_TRUE(panel->rewardButton->isVisible());
    // The same key again: one notice per change, no second check.
    UserData::instance()->updateBestUser(
        KvJsonParser::readJsonObject(R"({"best_user|getbestuserstatus":{"type":1,"status":{"one":2}}})"));
    settle();
    // The derived key is "reward" again, so nothing changed and no request may go out.
    EXPECT_TRUE(routes().empty());
}

} // namespace
