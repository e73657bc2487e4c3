// The union contest panel against the stand-in: the join view for an owner and a member, sign-up,
// the bracket asked for last week's during the join window, the reward check with one and two reward
// replies (a prestige-only result included), a failed claim, the stage bar per key, stage notices
// switching to the bracket view, and the stage key heard once per change across refreshes.
#include "ContestFixture.h"

#include "frame/KvJsonParser.h"

#include "model/BestUnionTime.h"
#include "model/ItemHelpers.h"
#include "model/UserDataDelegate.h"
#include "ui/KvDialog.h"
#include "union/BNActRwPanel.h"
#include "union/BestUnionPanel.h"
#include "union/BestUnionProtocolDef.h"
#include "union/ContestReply.h"
#include "union/MatchPanel.h"

#include "engine/LabelTTF.h"

#include <climits>
#include <cstdlib>
#include <ctime>

using namespace Korvane;

namespace {

// Each test scripts the server with answer(), opens the panel through open(), acts on it, then
// calls settle() and compares the panel's state with the recorded requests. Reading routes() also
// empties it, so a bare routes() call discards the requests made so far and the next check sees
// just what followed.
class ContestPanelTest : public KvUnionTest::ContestFixture {
protected:
    // The view reply is registered before the panel exists, because opening it is what sends the
    // request. The 0.6 seconds run the opening animation and settle() then delivers the replies.
    // The panel is autoreleased, so the returned pointer is good while the scene holds the panel.
    // The init check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    BestUnionPanel* open(const std::string& viewReply) {
        answer("best_union/getBestUnion", viewReply);
        auto* panel = new BestUnionPanel();
        EXPECT_TRUE(panel->init());
        panel->autorelease();
        panel->showInScene(true);
        eng::TestKit::advance(0.6f);
        settle();
        return panel;
    }
    static std::string joinView(int status, int can, int owner) {
        return ok("\"Best_Union|joinShow\":{\"status\":" + std::to_string(status) +
                  ",\"is_can\":" + std::to_string(can) + ",\"is_owner\":" + std::to_string(owner) + "}");
    }
    // The two flags decide which claims are sent: best_union_bet leads to getBetReward and
    // best_union_result to getUnionReward. With both at 0 the reward button stays hidden.
    static std::string haveReward(int bet, int result) {
        return ok("\"best_union|gethavereward\":{\"best_union_bet\":" + std::to_string(bet) +
                  ",\"best_union_result\":" + std::to_string(result) + "}");
    }
};

TEST_F(ContestPanelTest, AnOwnerSignsUpInTheJoinWindowAndAMemberNeverSeesTheButton) {
    stage("join");
    answer("best_union/getHaveReward", haveReward(0, 0));
    BestUnionPanel* panel = open(joinView(0, 1, 1));
    // The reward check follows the view reply: status 0 triggers it, while the status 1 view
    // further down does not.
    EXPECT_EQ(routes(), (std::vector<std::string>{"best_union/getBestUnion", "best_union/getHaveReward"}));
    EXPECT_EQ(panel->viewStatus(), BestUnionProtocolDef::JOIN_SHOW);
    EXPECT_TRUE(panel->joinButton->isVisible());
    EXPECT_TRUE(panel->joinButton->isEnable());
    EXPECT_TRUE(panel->matchButton->isVisible());
    EXPECT_FALSE(panel->rewardButton->isVisible());
    answer("best_union/doJoin", ok("\"best_union|dojoin\":{\"is_ok\":1}"));
    panel->onButtonClick(panel->joinButton);
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_union/doJoin"});
    // A reply with is_ok 1 disables the button but leaves it visible, and joinStatus moves to 1
    // without the view being requested again.
    EXPECT_FALSE(panel->joinButton->isEnable());
    EXPECT_TRUE(panel->joinButton->isVisible());
    EXPECT_EQ(panel->joinStatus, 1);
    EXPECT_NE(allText(panel->joinButton).find(commonText("HaveSigned")), std::string::npos);
    panel->removeFromParent();

    answer("best_union/getHaveReward", haveReward(0, 0));
    BestUnionPanel* member = open(joinView(0, 1, 0));
    EXPECT_FALSE(member->joinButton->isVisible());
    member->removeFromParent();
    // Signed up already: no reward check, the button reads "HaveSigned".
    BestUnionPanel* signed_ = open(joinView(1, 0, 1));
    // Requests of two panels have piled up since the last read: the member's view and reward
    // check, then the signed-up owner's view alone.
    EXPECT_EQ(routes(), (std::vector<std::string>{"best_union/getBestUnion", "best_union/getHaveReward",
                                                  "best_union/getBestUnion"}));
    EXPECT_FALSE(signed_->joinButton->isEnable());
    // A sign-up reply without its member says so.
    answer("best_union/doJoin", ok("\"other\":{}"));
    // The button is disabled at this point. Calling the handler directly still sends the request,
    // which is how the reply without its member is reached.
    signed_->onButtonClick(signed_->joinButton);
    settle();
    // This must be an ASSERT, since the next line dereferences the dialog.
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
}

TEST_F(ContestPanelTest, TheBracketInTheJoinWindowIsLastWeeksWithoutRankingButtons) {
    stage("join");
    answer("best_union/getHaveReward", haveReward(0, 0));
    BestUnionPanel* panel = open(joinView(-1, 0, 0));
    EXPECT_FALSE(panel->joinButton->isVisible());
    answer("best_union/matchShow",
           ok("\"best_union|matchshow\":{\"bet_union\":0,\"old\":1,\"match\":[{\"pos\":10,\"union_id\":600,"
              "\"union_name\":\"Old Champ\",\"rank\":1}]}"));
    routes();
    panel->onButtonClick(panel->matchButton);
    settle();
    // The old flag in the request follows the stage key: "join" sends 1, and after the switch to
    // "two_end" the same request sends 0.
    EXPECT_NE(lastBody("best_union/matchShow").find("&old=1"), std::string::npos);
    MatchPanel* bracket = panel->getMatchPanel();
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->isOld, 1);
    EXPECT_FALSE(bracket->rankButton->isVisible());
    // A union is placed by its pos: the label sits on the node named "item" plus that number, so
    // pos 10 fills item10.
    EXPECT_EQ(bracket->aNode->item("item10")->nameLabel->getString(), "Old Champ");
    EXPECT_EQ(panel->page(), 1);
    // Outside the window the bracket is this week's; a reopening page turns to the page left.
    stage("two_end");
    answer("best_union/matchShow", ok("\"best_union|matchshow\":{\"bet_union\":0,\"old\":0,\"match\":[]}"));
    panel->openMatch(3, true);
    settle();
    EXPECT_NE(lastBody("best_union/matchShow").find("&old=0"), std::string::npos);
    // The requested page is reached even though the reply holds an empty match list.
    EXPECT_EQ(panel->page(), 3);
    // Rules open inside the panel.
    panel->onButtonClick(panel->rulesButton);
    EXPECT_NE(findUnder<BNActRwPanel>(panel), nullptr);
}

TEST_F(ContestPanelTest, RewardsAreClaimedWithOneRequestPerKindAndShownTogether) {
    stage("join");
    // A known starting value makes the grant measurable: 100 plus the 50 in the reply must give
    // 150 below.
    UserData::instance()->setPrestige(100);
    answer("best_union/getHaveReward", haveReward(0, 1));
    BestUnionPanel* panel = open(joinView(0, 0, 0));
    EXPECT_TRUE(panel->rewardButton->isVisible());
    routes();
    answer(
        "best_union/getUnionReward",
        ok("\"best_union|getunionreward\":{\"rank\":4,\"get_prestige\":50,\"reward\":[[3,4003,1],[1,2]]}"));
    panel->onButtonClick(panel->rewardButton);
    settle();
    // Just the result flag was set, so a single claim goes out and no bet claim is sent.
    EXPECT_EQ(routes(), std::vector<std::string>{"best_union/getUnionReward"});
    EXPECT_EQ(UserData::instance()->getPrestige(), 150);
    // A reward entry is read as type, id and number, so [3,4003,1] becomes one of item 4003 of
    // type 3. The two-element entry [1,2] leaves no trace in the expected text.
    ItemInfo prop;
    prop.type = 3;
    prop.id = 4003;
    prop.num = 1;
    // Prestige comes first in the list, then the items, joined by a comma with the number after
    // "×".
    const std::string items = std::string("50") + commonText("Prestige") + "," + getItemName(prop) + "×1";
    // Rank 4 is worded by bestUnion_45. The claim with rank 1 further down uses bestUnion_47, so
    // the wording depends on the rank.
    EXPECT_EQ(panel->rewardText(), ContestReply::fill(text("bestUnion_41"), {text("bestUnion_45"), items}));
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_FALSE(panel->rewardButton->isVisible());
    closeDialogs();

    // Both kinds: the alert waits for the second reply.
    answer("best_union/getHaveReward", haveReward(1, 1));
    // The reward flags are fetched when a panel opens, so a new set of flags needs a new panel.
    // The old one is removed first and its pointer replaced.
    panel->removeFromParent();
    panel = open(joinView(0, 0, 0));
    routes();
    answer("best_union/getBetReward",
           ok("\"best_union|getbetreward\":{\"union_name\":\"Blue Sea\",\"reward\":[[1,5001,300]]}"));
    answer("best_union/getUnionReward", ok("\"best_union|getunionreward\":{\"rank\":32,\"get_prestige\":0}"));
    panel->rewardHandler();
    // Read before settle(): the handler fixes the number of replies to wait for when it sends the
    // claims, here 2 because both flags are 1.
    EXPECT_EQ(panel->expectedReplies, 2);
    settle();
    // The bet claim is sent before the result claim.
    EXPECT_EQ(routes(), (std::vector<std::string>{"best_union/getBetReward", "best_union/getUnionReward"}));
    EXPECT_EQ(panel->receivedReplies, 2);
    EXPECT_NE(panel->rewardText().find("Blue Sea"), std::string::npos);
    // The texts of the two kinds are separated by a newline. Rank 32 with prestige 0 and no reward
    // list contributes nothing, so the bet line stands alone.
    EXPECT_EQ(panel->rewardText().find('\n'), std::string::npos) << "an empty result reward adds no line";
    closeDialogs();

    // A result of prestige alone keeps its line.
    answer("best_union/getHaveReward", haveReward(0, 1));
    panel->removeFromParent();
    panel = open(joinView(0, 0, 0));
    answer("best_union/getUnionReward", ok("\"best_union|getunionreward\":{\"rank\":1,\"get_prestige\":70}"));
    panel->rewardHandler();
    settle();
    EXPECT_NE(panel->rewardText().find(std::string("70") + commonText("Prestige")), std::string::npos)
        << panel->rewardText();
    EXPECT_NE(panel->rewardText().find(text("bestUnion_47")), std::string::npos);
    closeDialogs();

    // A claim whose reply lacks its member shows the data error and may be repeated.
    answer("best_union/getHaveReward", haveReward(0, 1));
    panel->removeFromParent();
    panel = open(joinView(0, 0, 0));
    answer("best_union/getUnionReward", ok("\"other\":{}"));
    panel->onButtonClick(panel->rewardButton);
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
    EXPECT_TRUE(panel->rewardButton->isVisible());
    // The bad reply leaves the counter at 0 and the button visible, so the next claim starts from
    // a fresh count.
    EXPECT_EQ(panel->receivedReplies, 0);
}

TEST_F(ContestPanelTest, APrestigeGrantAtTheEndOfTheRangeStopsThere) {
    stage("join");
    // The grant is kept as text because it is pasted into the JSON unchanged and also labels the
    // trace.
    struct Case {
        int before;
        const char* granted;
        int after;
    };
    // The first sum would be 4294966647 and the second -2147483653, both outside a 32-bit int, so
    // the total must stop at INT_MAX and INT_MIN. The third is plain arithmetic, 7 - 3 = 4,
    // showing that a negative grant inside the range is applied as it is.
    const Case cases[] = {{2147483000, "2147483647", INT_MAX}, {-5, "-2147483648", INT_MIN}, {7, "-3", 4}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.granted);
        UserData::instance()->setPrestige(one.before);
        answer("best_union/getHaveReward", haveReward(0, 1));
        BestUnionPanel* panel = open(joinView(0, 0, 0));
        answer("best_union/getUnionReward", ok("\"best_union|getunionreward\":{\"rank\":4,\"get_prestige\":" +
                                               std::string(one.granted) + "}"));
        panel->onButtonClick(panel->rewardButton);
        settle();
        EXPECT_EQ(UserData::instance()->getPrestige(), one.after);
        closeDialogs();
        panel->removeFromParent();
    }
}

TEST_F(ContestPanelTest, TheStageBarMarksTheLabelOfEachKey) {
    stage("none");
    // The reply carries no view member, so the bar is tested without any view behind it.
    BestUnionPanel* panel = open(ok(""));
    struct Case {
        const char* key;
        int label; // -1: none
    };
    // Some keys share a label and some do not: "sixteen" and "sixteen_end" both mark 3, while
    // "knockout" marks 1 and "knockout_end" marks 2. The last two keys come after "reward" has lit
    // label 8, so they also prove that the highlight and marker are taken away again.
    const Case cases[] = {{"join", 0},        {"knockout", 1}, {"knockout_end", 2}, {"sixteen", 3},
                          {"sixteen_end", 3}, {"eight", 4},    {"eight_end", 4},    {"four_end", 5},
                          {"two", 6},         {"one", 7},      {"one_end", 7},      {"reward", 8},
                          {"none", -1},       {"bet", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        stage(c.key);
        panel->updateStatusBar();
        // All nine labels are compared in each pass, so a label left green by the previous key
        // fails the test.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(panel->stageLabels[static_cast<std::size_t>(i)]->getColor(),
                      i == c.label ? eng::Color3B(0, 255, 12) : eng::Color3B(243, 234, 160));
        EXPECT_EQ(panel->stageMarker->isVisible(), c.label >= 0);
        // The guard is needed because -1 cast to size_t would index far beyond the labels.
        if (c.label >= 0) {
            EXPECT_FLOAT_EQ(panel->stageMarker->getPositionY(),
                            panel->stageLabels[static_cast<std::size_t>(c.label)]->getPositionY());
        }
    }
    EXPECT_EQ(panel->stageLabels[0]->getString(), text("bestUnion_64"));
}

TEST_F(ContestPanelTest, AStageNoticeWithTheTypeFlagShowsTheBracketButtonAndChecksRewards) {
    stage("knockout");
    BestUnionPanel* panel = open(ok("\"Best_Union|knockoutShow\":{\"status\":1}"));
    EXPECT_EQ(panel->viewStatus(), BestUnionProtocolDef::KNOCKOUT_SHOW);
    EXPECT_FALSE(panel->matchButton->isVisible());
    // Drops the request made by opening, so the later check sees just what the notice caused.
    routes();
    answer("best_union/getHaveReward", haveReward(1, 0));
    // The notice goes into UserData directly, with no request behind it, and the panel hears of it
    // from there. The counter "one" at 2 resolves to the key "reward".
    UserData::instance()->updateBestUnion(
        KvJsonParser::readJsonObject(R"({"Best_Union|getBestUnionStatus":{"type":1,"status":{"one":2}}})"));
    settle();
    EXPECT_EQ(UserData::instance()->bestUnionStatus(), "reward");
    EXPECT_EQ(panel->viewStatus(), BestUnionProtocolDef::MATCH_HOW);
    EXPECT_TRUE(panel->matchButton->isVisible());
    EXPECT_EQ(routes(), std::vector<std::string>{"best_union/getHaveReward"});
    // The bet flag alone is enough to show the reward button.
    EXPECT_TRUE(panel->rewardButton->isVisible());
    EXPECT_TRUE(panel->stageMarker->isVisible());
    // The same stage again tells nobody: no second reward check.
    UserData::instance()->updateBestUnion(
        KvJsonParser::readJsonObject(R"({"Best_Union|getBestUnionStatus":{"type":1,"status":{"one":2}}})"));
    settle();
    EXPECT_TRUE(routes().empty());
}

// The count is never reset, so the expected values in the test below are running totals.
struct Heard : UserDataDelegate {
    int count = 0;
    void onUserDataSel() override { ++count; }
};

TEST_F(ContestPanelTest, TheJoinWindowIsHeardOncePerChangeAcrossRefreshes) {
    // The window depends on weekday and hour, so the time zone is fixed to keep the result the
    // same on any machine. tzset() makes the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    // The sample window runs from Monday 00:00 until Thursday 00:00; 2026-03-03 is a Tuesday.
    const int tuesday = 1772323200 + 2 * 86400 + 10 * 3600;
    UserData* user = UserData::instance();
    // This is Tuesday 10:00, inside the window.
    user->setServerTimeAtLogin(tuesday);
    stage("none");
    Heard heard;
    // Registered after stage("none"), so setting the starting key is not counted.
    user->setDataDelegate(&heard, UserData::BEST_UNION_STATUS);
    EXPECT_EQ(BestUnionTime::instance()->currentStatus(), BestUnionTime::BEST_UNION_JOIN_TIME);
    // The first call changes "none" to "join" and is heard. The other two find the same key and
    // stay silent.
    user->updateBestUnionStatus();
    user->updateBestUnionStatus();
    user->updateBestUnionStatus();
    EXPECT_EQ(user->bestUnionStatus(), "join");
    EXPECT_EQ(heard.count, 1);
    // Inside the window the key comes from the clock, so no request is sent.
    EXPECT_TRUE(routes().empty());
    // Outside the window the status is asked for; running counters win over finished ones, and a
    // broken reply (text counters, out of range, no status) leaves "none" without a notice.
    user->setServerTimeAtLogin(tuesday + 3 * 86400);
    // Three days later it is Friday 10:00, past the Thursday close.
    EXPECT_EQ(BestUnionTime::instance()->currentStatus(), BestUnionTime::BEST_UNION_TIME);
    answer("best_union/getBestUnionStatus",
           ok("\"Best_Union|getBestUnionStatus\":{\"type\":1,\"status\":{\"sixteen\":16,\"eight\":3}}"));
    user->updateBestUnionStatus();
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_union/getBestUnionStatus"});
    EXPECT_EQ(user->bestUnionStatus(), "eight");
    EXPECT_EQ(heard.count, 2);
    // The first pass does change the key, from "eight" to "none", yet the total stays at 2:
    // falling back to "none" is not announced. The number 99999999999 does not fit a 32-bit int.
    for (const char* broken :
         {R"("Best_Union|getBestUnionStatus":{"type":1})",
          R"("Best_Union|getBestUnionStatus":{"status":{"eight":"x","four":99999999999}})",
          R"("Best_Union|getBestUnionStatus":"text")", R"("other":{})"}) {
        SCOPED_TRACE(broken);
        answer("best_union/getBestUnionStatus", ok(broken));
        user->updateBestUnionStatus();
        settle();
        EXPECT_EQ(user->bestUnionStatus(), "none");
        EXPECT_EQ(heard.count, 2);
    }
    answer("best_union/getBestUnionStatus",
           ok("\"Best_Union|getBestUnionStatus\":{\"status\":{\"sixteen\":16,\"eight\":3}}"));
    user->updateBestUnionStatus();
    settle();
    // These are the counters that were announced earlier, but this reply has no type member and
    // the delegate hears nothing.
    EXPECT_EQ(heard.count, 2);
    // The listener lives on the stack while UserData is shared, so it is taken off before it goes
    // out of scope.
    user->destroy(&heard);
}

} // namespace
