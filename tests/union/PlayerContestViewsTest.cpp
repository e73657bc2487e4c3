// The player contest's views against the stand-in: the bracket's own window and its markers per
// stage by the player contest's table, supporting a player with "&id=" (a failed support clearing
// the choice), the fight list with names from "name" and "a_name", the ranking's ids from "uid",
// and the own results: decided flags and outcome texts as one table, a final won 2 : 0, and
// another status leaving the title alone without a union request.
#include "PlayerContestFixture.h"

#include "frame/KvNodeHelper.h"
#include "model/UnionModel.h"
#include "ui/KvColorLabel.h"
#include "ui/KvColorMarkup.h"
#include "ui/KvUILayer.h"
#include "union/BSBetRankPanel.h"
#include "union/BSFightPanel.h"
#include "union/BSMatchPanel.h"
#include "union/BSSelfMatchPanel.h"
#include "union/BetRankItem.h"
#include "union/BetRankListNode.h"
#include "union/ContestReply.h"
#include "union/FightItem.h"
#include "union/FightListNode.h"

#include "engine/LabelTTF.h"

using namespace Korvane;

namespace {

int finishedRank(int i) {
    if (i == 0) return 1;
    if (i == 16) return 2;
    if (i % 8 == 0) return 4;
    if (i % 4 == 0) return 8;
    if (i % 2 == 0) return 16;
    return 32;
}

class PlayerContestViewsTest : public KvUnionTest::PlayerContestFixture {
protected:
    // A player bracket in the running scene showing 32 players (id 900 + i, "P<i>") on page 1.
    BSMatchPanel* playerBracketPanel(int bet = 0) {
        auto* panel = new BSMatchPanel();
        panel->supportUnionId = bet;
        EXPECT_TRUE(panel->init(0));
        panel->autorelease();
        panel->showInScene(false);
        std::vector<MatchInfo> list = bracketOf(finishedRank);
        for (MatchInfo& m : list) {
            m.id += 300;
            m.name = "P" + m.name.substr(1);
        }
        panel->matchList = list;
        panel->updateRender();
        return panel;
    }
    template <class Window> Window* openIn(Window* window) {
        EXPECT_TRUE(window->init());
        window->autorelease();
        window->showInScene(false);
        return window;
    }
    static SelfMatchInfo fight(int rank, int num, int result, int aId) {
        SelfMatchInfo f;
        f.id = 77;
        f.name = "Liang";
        f.a_id = aId;
        f.a_name = aId ? "Foe" : "";
        f.rank = rank;
        f.num = num;
        f.result = result;
        return f;
    }
};

TEST_F(PlayerContestViewsTest, TheBracketIsThePlayerContestsWindowWithStillArrows) {
    BSMatchPanel* panel = playerBracketPanel();
    EXPECT_NE(allText(panel).find(userText("bestUser_61")), std::string::npos);
    EXPECT_EQ(panel->selfButton->getUpFrameName(), "best_user_myMSG.png");
    EXPECT_EQ(panel->rankButton->getUpFrameName(), "best_union32_pop.png");
    EXPECT_EQ(panel->leftArrow->numberOfRunningActions(), 0u);
    EXPECT_EQ(panel->rightArrow->numberOfRunningActions(), 0u);
    // The union bracket's arrows bob.
    MatchPanel* unionBracket = bracket(bracketOf(finishedRank));
    EXPECT_GT(unionBracket->rightArrow->numberOfRunningActions(), 0u);
}

TEST_F(PlayerContestViewsTest, MarkersShowARoundEarlierByThePlayerContestsTable) {
    struct Case {
        const char* stage;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {"knockout_end", {}, {"p116", "p18", "p12"}},
        {"sixteen", {"p116", "p816"}, {"p18"}},
        {"sixteen_end", {"p116"}, {"p18"}},
        {"eight", {"p116", "p18"}, {"p14"}},
        {"four_end", {"p116", "p18", "p14"}, {"p12"}},
        {"two", {"p14", "p12"}, {}},
        {"one_end", {"p12"}, {}},
        {"reward", {"p12"}, {}},
        {"join", {"p12"}, {}},
        {"none", {}, {"p116", "p12"}},
    };
    EXPECT_EQ(BSMatchPanel::markerRounds("sixteen"), std::vector<int>{16});
    EXPECT_TRUE(MatchPanel::markerRounds("sixteen").empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        playerStage(c.stage);
        BSMatchPanel* panel = playerBracketPanel();
        for (const std::string& key : c.shown)
            EXPECT_TRUE(panel->curNode->marker(key)->isVisible()) << key;
        for (const std::string& key : c.hidden)
            EXPECT_FALSE(panel->curNode->marker(key)->isVisible()) << key;
        panel->removeFromParent();
    }
}

TEST_F(PlayerContestViewsTest, SupportingAPlayerSendsHisIdAndAFailureClearsTheChoice) {
    playerStage("knockout_end");
    // The union contest's stage does not open the player bracket for support.
    stage("eight");
    BSMatchPanel* panel = playerBracketPanel();
    EXPECT_TRUE(panel->canSupport);
    KvButton* name = panel->curNode->itemButton("item30");
    game.reply("best_user/doBetUser", devserver::GameReply::stateError("report_msg_9"));
    panel->onButtonClick(name);
    EXPECT_EQ(panel->supportUnionId, 904);
    pressDialog(0);
    pollUntil([] { return shownDialog() != nullptr; }, [] { eng::TestKit::step(); });
    closeDialogs();
    settle();
    EXPECT_EQ(panel->supportUnionId, 0);
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/doBetUser"});

    answer("best_user/doBetUser", ok(R"("Best_User|doBetUser":{"is_ok":1})"));
    panel->onButtonClick(name);
    pressDialog(0);
    settle();
    EXPECT_NE(lastBody("best_user/doBetUser").find("&id=904"), std::string::npos)
        << lastBody("best_user/doBetUser");
    EXPECT_EQ(panel->supportUnionId, 904);
    EXPECT_EQ(panel->curNode->item("item30")->nameLabel->getColor(), eng::Color3B(240, 167, 40));
    EXPECT_EQ(panel->curNode->item("item30")->nameLabel->getString(), "P4");
}

TEST_F(PlayerContestViewsTest, AMatchsFightsCarryTheNamesOfNameAndAName) {
    playerStage("reward");
    BSMatchPanel* panel = playerBracketPanel();
    routes();
    answer("best_user/matchResult",
           ok(R"("best_user|matchresult":{"match":[[904,"P4"],[905,"P5"]],"war_info":[)"
              R"({"uid":904,"name":"P4","a_uid":905,"a_name":"P5","result":1,"num":1},)"
              R"({"uid":904,"name":"P4","a_uid":905,"a_name":"P5","result":1,"num":2},)"
              R"({"uid":904,"name":"P4","a_uid":905,"a_name":"P5","result":0,"num":7}]})"));
    panel->onMatchClick("p316");
    settle();
    auto* fights = findUnder<BSFightPanel>(panel);
    ASSERT_NE(fights, nullptr);
    EXPECT_EQ(fights->fightPanelDelegate, panel);
    EXPECT_NE(lastBody("best_user/matchResult").find("&pos=3&old=0"), std::string::npos);
    EXPECT_EQ(fights->leftName->getString(), "P4");
    EXPECT_EQ(fights->rightName->getString(), "P5");
    // The seventh fight of a best of three is left out.
    ASSERT_EQ(fights->listNode->rows.size(), 2u);
    EXPECT_EQ(fights->listNode->rows[1]->info.a_u_name, "P5");
    EXPECT_EQ(fights->listNode->rows[1]->info.num, 2);
}

TEST_F(PlayerContestViewsTest, TheRankingTakesItsIdsFromUid) {
    answer("best_user/getBetRank",
           ok(R"("Best_User|getBetRank":{"rank_info":[{"uid":904,"union_id":1,"name":"P4","num":30},)"
              R"({"uid":905,"name":"P5","num":20}]})"));
    BSBetRankPanel* panel = openIn(new BSBetRankPanel());
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/getBetRank"});
    ASSERT_EQ(panel->listNode->rows.size(), 2u);
    EXPECT_EQ(panel->listNode->rows[0]->info.id, 904);
    EXPECT_EQ(panel->listNode->rows[1]->info.index, 2);
    EXPECT_EQ(panel->touchLayer->getParent(), panel);
    EXPECT_EQ(panel->touchLayer->getZOrder(), -1);
    EXPECT_NE(allText(panel).find(text("bestUnion_58")), std::string::npos);
    // A touch on the window's title strip, right of its middle, closes it. However many frames the
    // reply took, the window's opening has ended before the touch is aimed.
    eng::TestKit::step(30);
    eng::Node* content = panel->getContent();
    panel->retain();
    eng::TestKit::tap(KvNodeHelper::getCenterPositionInScreen(content) +
                      eng::Point(40, content->getContentSize().height / 2 - 8));
    eng::TestKit::step(30);
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(PlayerContestViewsTest, DecidedFlagsAndOutcomesAsOneTable) {
    struct Case {
        std::vector<SelfMatchInfo> list;
        std::vector<bool> decided;
        std::vector<const char*> outcome; // per entry; null: no outcome text
    };
    const Case cases[] = {
        // A final won 2 : 0: the first line is one fight won, the second the title.
        {{fight(2, 1, 1, 9), fight(2, 2, 1, 9)}, {false, true}, {"bestUser_55", "bestUser_24"}},
        // Won, lost, won in the round of 16.
        {{fight(16, 1, 1, 9), fight(16, 2, 0, 9), fight(16, 3, 1, 9)},
         {false, false, true},
         {"bestUser_55", "bestUser_56", "bestUser_22"}},
        // Lost 0 : 2 in the final and in the round of 8.
        {{fight(2, 1, 0, 9), fight(2, 2, 0, 9)}, {false, true}, {"bestUser_56", "bestUser_48"}},
        {{fight(8, 1, 0, 9), fight(8, 2, 0, 9)}, {false, true}, {"bestUser_56", "bestUser_23"}},
        // Byes: decided at once.
        {{fight(32, 1, 1, 0), fight(1, 1, 1, 0), fight(8, 1, 0, 0)},
         {true, true, true},
         {"bestUser_53", "bestUser_54", nullptr}},
        // A second fight first in the list, unknown numbers, the knockout and an unknown round.
        {{fight(4, 2, 1, 9), fight(4, 0, 1, 9), fight(4, 5, 0, 9)},
         {false, false, false},
         {"bestUser_55", "bestUser_55", "bestUser_56"}},
        {{fight(65, 3, 1, 9), fight(65, 3, 0, 9), fight(3, 3, 1, 9)},
         {true, true, true},
         {nullptr, "bestUser_23", "bestUser_22"}},
    };
    BSSelfMatchPanel panel;
    for (const Case& c : cases) {
        std::vector<SelfMatchInfo> list = c.list;
        BSSelfMatchPanel::setDecided(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(std::to_string(list[i].rank) + "/" + std::to_string(list[i].num) + "/" +
                         std::to_string(list[i].result));
            EXPECT_EQ(list[i].decided, c.decided[i]);
            const std::string line = panel.playerSentence(list[i]);
            const SelfMatchInfo& f = list[i];
            const std::string key = c.outcome[i] ? c.outcome[i] : "";
            std::vector<std::string> values{f.a_name};
            if (key == "bestUser_22") values = {f.a_name, std::to_string(f.rank / 2), std::to_string(f.rank)};
            if (key == "bestUser_53") values = {std::to_string(f.rank)};
            const std::string outcome = key.empty() ? "" : ContestReply::fill(userText(key.c_str()), values);
            // The line is the round text (or nothing) followed by exactly this outcome.
            ASSERT_GE(line.size(), outcome.size()) << line;
            EXPECT_EQ(line.substr(line.size() - outcome.size()), outcome) << line;
            const std::string round = line.substr(0, line.size() - outcome.size());
            EXPECT_EQ(round.empty(), f.rank == 3) << line;
        }
    }
    // The round text comes first and names the player; the round of 65 names both sides.
    SelfMatchInfo title = fight(2, 2, 1, 9);
    title.decided = true;
    EXPECT_EQ(panel.playerSentence(title), ContestReply::fill(userText("bestUser_21"), {"Liang"}) +
                                               ContestReply::fill(userText("bestUser_24"), {"Foe"}));
    SelfMatchInfo advanced = fight(16, 3, 1, 9);
    advanced.decided = true;
    EXPECT_EQ(panel.playerSentence(advanced),
              ContestReply::fill(userText("bestUser_18"), {"Liang"}) +
                  ContestReply::fill(userText("bestUser_22"), {"Foe", "8", "16"}));
    EXPECT_EQ(panel.playerSentence(fight(65, 1, 0, 9)),
              ContestReply::fill(userText("bestUser_57"), {"Liang", "Foe"}) +
                  ContestReply::fill(userText("bestUser_56"), {"Foe"}));
    // Mark-up in a name is quoted so that it shows as typed.
    SelfMatchInfo marked = fight(16, 1, 1, 0);
    marked.name = "<c=255,0,0>Red</c>";
    EXPECT_NE(panel.playerSentence(marked).find(KvColorMarkup::plainText("<c=255,0,0>Red</c>")),
              std::string::npos);
    // A round the table does not know has neither text.
    EXPECT_EQ(panel.playerSentence(fight(3, 1, 0, 0)), "");
}

TEST_F(PlayerContestViewsTest, OwnResultsListTheFightsOrLeaveTheTitleAlone) {
    answer("best_user/getSelfMatchResult",
           ok(R"("Best_User|getSelfMatchResult":{"status":1,"info":[)"
              R"({"uid":77,"name":"Liang","a_uid":9,"a_name":"Foe","rank":2,"num":1,"result":1},)"
              R"({"uid":77,"name":"Liang","a_uid":9,"a_name":"Foe","rank":2,"num":2,"result":1}]})"));
    BSSelfMatchPanel* panel = openIn(new BSSelfMatchPanel());
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/getSelfMatchResult"});
    EXPECT_EQ(panel->unionLabel, nullptr);
    EXPECT_NE(allText(panel).find(userText("bestUser_74")), std::string::npos);
    ASSERT_EQ(panel->lines.size(), 2u);
    const std::string second = allText(panel->lines[1]);
    EXPECT_NE(second.find(ContestReply::fill(userText("bestUser_24"), {"Foe"}).substr(0, 6)),
              std::string::npos)
        << second;
    panel->removeFromParent();

    for (const char* reply : {R"("best_user|getselfmatchresult":{"status":0,"info":[{"uid":77,"rank":2}]})",
                              R"("Best_User|getSelfMatchResult":{"status":2})"}) {
        SCOPED_TRACE(reply);
        answer("best_user/getSelfMatchResult", ok(reply));
        BSSelfMatchPanel* other = openIn(new BSSelfMatchPanel());
        settle();
        EXPECT_TRUE(other->lines.empty());
        EXPECT_EQ(other->scrollLayer, nullptr);
        EXPECT_EQ(UnionModel::instance()->listener, nullptr);
        EXPECT_EQ(routes(), std::vector<std::string>{"best_user/getSelfMatchResult"});
        EXPECT_EQ(allText(other), std::string(userText("bestUser_74")) + "|");
        other->removeFromParent();
    }
    // Neither member: the data error.
    answer("best_user/getSelfMatchResult", ok(R"("Best_Union|getSelfUnionMatchResult":{"status":1})"));
    BSSelfMatchPanel* broken = openIn(new BSSelfMatchPanel());
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
    EXPECT_TRUE(broken->lines.empty());
}

} // namespace
