// The union contest's lists against the stand-in: fight rows (colours, the winner mark, names shown
// as typed), a match with one side, a failed fight list; the support ranking in the reply's order,
// closed by a touch, with its rows reused over 10,000 entries; the own results' sentences as a table
// and its notices; the reward tables; and the demo world's contest answers.
#include "ContestFixture.h"

#include "DemoContest.h"
#include "frame/KvJsonParser.h"
#include "ui/KvColorMarkup.h"
#include "ui/KvScrollLayer.h"
#include "union/BNActRwPanel.h"
#include "union/BestUnionRewardList.h"
#include "union/BetRankItem.h"
#include "union/BetRankListNode.h"
#include "union/BetRankPanel.h"
#include "union/ContestReply.h"
#include "union/FightItem.h"
#include "union/FightListNode.h"
#include "union/FightPanel.h"
#include "union/FightPanelDelegate.h"
#include "union/SelfMatchPanel.h"

#include "engine/AutoreleasePool.h"
#include "engine/LabelTTF.h"

using namespace Korvane;

namespace {

// Checks the contest's list windows and reward tables, and the demo server's contest answers. A
// window test first queues the server's reply, then opens the window and settles, after which
// rows, labels and dialogs can be read; the reply has to be queued first because opening the
// window sends the request. Some tests skip the network and feed rows or entries straight into a
// list or panel. The last one runs without the fixture, calls the demo contest directly and cleans
// up the shared user data itself.
const char* userText(const char* key) {
    return KvTextManage::instance()->get("bestUser_CN.json", key);
}

class ContestListsTest : public KvUnionTest::ContestFixture {
protected:
    // Takes over a window fresh from new: autorelease gives up the creator's reference, and from
    // then on the scene keeps it alive. A test that looks at a window after closing it therefore
    // has to retain it first. EXPECT is used because a fatal assertion can't leave a function that
    // returns a value.
    template <class Window> Window* openIn(Window* window) {
        EXPECT_TRUE(window->init());
        window->autorelease();
        window->showInScene(false);
        return window;
    }
    // Opens the fight list of slot 3 in this week's bracket. It can't go through openIn, since
    // this init takes the slots and the week. On return the reply has been handled, so the rows
    // are there or an error box is up.
    FightPanel* fights(const std::string& reply) {
        answer("best_union/matchResult", reply);
        auto* panel = new FightPanel();
        EXPECT_TRUE(panel->init("3", 0));
        panel->autorelease();
        panel->showInScene(false);
        settle();
        return panel;
    }
};

// Keeps each fight it is handed, so that a test can count the calls as well as read their content.
struct Picked : FightPanelDelegate {
    std::vector<WarInfo> fights;
    void onFightPanelSel(WarInfo fight) override { fights.push_back(fight); }
};

TEST_F(ContestListsTest, FightRowsShowBothSidesAndTheWinnerAndHandThePickedFightOn) {
    FightPanel* panel = fights(
        ok(R"("best_union|matchresult":{"match":[[600,"Red Cliff"],[601,"Blue Sea"]],"war_info":[)"
           R"({"uid":1,"u_name":"Cao","a_uid":2,"a_u_name":"Liu","result":1,"num":1},)"
           R"({"uid":3,"u_name":"<c=000,255,000>x</c>","a_uid":4,"a_u_name":"Sun","result":0,"num":2},)"
           R"({"uid":5},"bad"]})"));
    EXPECT_EQ(panel->leftName->getString(), "Red Cliff");
    EXPECT_EQ(panel->rightName->getString(), "Blue Sea");
    // Four entries make three rows: the string is dropped, while the object with nothing but a uid
    // is kept and filled with defaults.
    ASSERT_EQ(panel->listNode->rows.size(), 3u);
    const std::string mark = userText("bestUser_11");
    EXPECT_EQ(panel->listNode->rows[0]->rowText(panel->listNode->rows[0]->info),
              "<c=255,000,000>Cao" + std::string("</c>") + mark + " - <c=000,000,255>Liu</c>");
    // A lost fight carries the mark after the blue name; mark-up in a name is quoted, not obeyed.
    const std::string second = FightItem::rowText(panel->listNode->rows[1]->info);
    // Result 0 moves the mark behind the second name. The first name goes through plainText before
    // it is put between the colour tags, or its own closing tag would end the red early.
    EXPECT_EQ(second, "<c=255,000,000>" + KvColorMarkup::plainText("<c=000,255,000>x</c>") +
                          "</c> - <c=000,000,255>Sun</c>" + mark);
    // Looks at the labels as drawn, which shows that the quoting is undone again on screen and the
    // player sees the name as typed.
    EXPECT_NE(allText(panel->listNode->rows[1]).find("<c=000,255,000>x</c>"), std::string::npos);
    // A fight short of its members reads zeros and empty names.
    EXPECT_EQ(panel->listNode->rows[2]->info.a_uid, 0);
    EXPECT_EQ(panel->listNode->rows[2]->info.u_name, "");
    // Three rows of 24 fit the 104 of the frame, below which the content never shrinks.
    EXPECT_FLOAT_EQ(panel->listNode->scrollLayer->getContentSize().height, 104);

    // Picking without a listener does nothing; with one, the row's fight goes up.
    panel->listNode->onButtonClick(panel->listNode->rows[1]->viewButton);
    Picked picked;
    panel->fightPanelDelegate = &picked;
    panel->listNode->onButtonClick(panel->listNode->rows[1]->viewButton);
    // One fight, not two: the press made before a listener was set isn't kept and delivered later.
    ASSERT_EQ(picked.fights.size(), 1u);
    EXPECT_EQ(picked.fights[0].uid, 3);
    EXPECT_EQ(picked.fights[0].a_uid, 4);
    EXPECT_EQ(picked.fights[0].num, 2);
}

TEST_F(ContestListsTest, AOneSidedOrEmptyOrFailedFightListStaysUsable) {
    // With a single pair in the match the right name has to end up empty, not keep a placeholder
    // or read past the end of the list.
    FightPanel* oneSided =
        fights(ok(R"("best_union|matchresult":{"match":[[600,"Red Cliff"]],"war_info":[]})"));
    EXPECT_EQ(oneSided->leftName->getString(), "Red Cliff");
    EXPECT_EQ(oneSided->rightName->getString(), "");
    EXPECT_TRUE(oneSided->listNode->rows.empty());
    EXPECT_FLOAT_EQ(oneSided->listNode->scrollLayer->getContentSize().height, 104);
    oneSided->removeFromParent();
    FightPanel* failed = fights(ok(R"("other":{})"));
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
    // The names are written only from a readable reply, so after a bad one the left label still
    // has its placeholder text.
    EXPECT_EQ(failed->leftName->getString(), userText("bestUser_59"));
    EXPECT_TRUE(failed->listNode->rows.empty());
    closeDialogs();
    failed->removeFromParent();
    game.reply("best_union/matchResult", devserver::GameReply::stateError("report_msg_9"));
    // Built by hand, as fights() would queue a good reply in place of the error.
    auto* refused = new FightPanel();
    ASSERT_TRUE(refused->init("3", 0));
    refused->autorelease();
    refused->showInScene(false);
    // The box has to be up before closeDialogs runs, or it would open afterwards and stay.
    pollUntil([] { return shownDialog() != nullptr; }, [] { eng::TestKit::step(); });
    closeDialogs();
    settle();
    EXPECT_TRUE(refused->listNode->rows.empty());
}

TEST_F(ContestListsTest, TheRankingKeepsTheReplysOrderAndClosesOnATouch) {
    answer("best_union/getBetRank",
           ok(R"("Best_Union|getBetRank":{"rank_info":[{"union_id":7,"name":"Low","num":3},)"
              R"({"union_id":8,"name":"High","num":90},{"name":"NoId"},5]})"));
    BetRankPanel* panel = openIn(new BetRankPanel());
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_union/getBetRank"});
    // The number 5 is dropped, but the entry without a union id still makes a row, with id 0.
    ASSERT_EQ(panel->listNode->rows.size(), 3u);
    EXPECT_EQ(panel->listNode->rows[0]->nameLabel->getString(), "Low");
    // The index is the place in the reply counted from 1. High has 90 against Low's 3 and still
    // comes second, so the client doesn't sort by number.
    EXPECT_EQ(panel->listNode->rows[1]->info.index, 2);
    EXPECT_EQ(panel->listNode->rows[1]->numLabel->getString(), "90" + std::string(text("bestUnion_49")));
    EXPECT_EQ(panel->listNode->rows[2]->info.id, 0);
    // Passes with no close button as well as with a hidden one; a touch is what closes this
    // window.
    EXPECT_EQ(panel->getCloseButton() ? panel->getCloseButton()->isVisible() : false, false);
    panel->retain(); // to look at it once closed
    panel->onTouchDown(panel->touchLayer, nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();

    answer("best_union/getBetRank", ok(R"("best_union|getbetrank":{"rank_info":[]})"));
    BetRankPanel* empty = openIn(new BetRankPanel());
    settle();
    // An empty ranking is a valid answer and leaves the window open without rows, unlike the reply
    // without the member below, which brings up the bad data box.
    EXPECT_TRUE(empty->listNode->rows.empty());
    empty->retain(); // to look at it once closed
    empty->onTouchDown(empty->touchLayer, nullptr);
    EXPECT_EQ(empty->getParent(), nullptr);
    empty->release();
    answer("best_union/getBetRank", ok(R"("other":{})"));
    openIn(new BetRankPanel());
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), commonText("CURLE_BADDATA"));
}

TEST_F(ContestListsTest, ALongRankingReusesTheRowsThatFitAsItScrolls) {
    std::vector<RankInfo> ranks;
    for (int i = 0; i < 10000; ++i) {
        RankInfo row;
        row.id = i;
        row.name = "R" + std::to_string(i);
        row.num = 10000 - i;
        row.index = i + 1;
        ranks.push_back(row);
    }
    BetRankListNode* list = BetRankListNode::create(eng::Size(188, 236), "bestUnion_CN.json");
    m_scene->addChild(list);
    list->setRes(ranks);
    list->show();
    // Rows are 34 high, so seven (238) cover the 236 of the frame, and an eighth is needed once
    // the scroll stops between two rows. The number of row nodes depends on the frame, not on the
    // 10,000 entries.
    ASSERT_EQ(list->rows.size(), 8u);
    EXPECT_FLOAT_EQ(list->scrollLayer->getContentSize().height, 340000);
    EXPECT_EQ(list->rows[0]->nameLabel->getString(), "R0");
    // Scrolled 100 rows down: the reused rows show rows 100 on, each at its own place.
    const float top = 236 - 340000.0f;
    list->onScrollY(top + 34 * 100 + 5);
    // The offset is 3405 past the top, and 3405 / 34 rounds down to 100; the extra 5 checks that a
    // part of a row doesn't move the index.
    EXPECT_EQ(list->firstShown(), 100);
    EXPECT_EQ(list->rows[0]->nameLabel->getString(), "R100");
    EXPECT_EQ(list->rows[7]->nameLabel->getString(), "R107");
    // Places are measured from the content's bottom, so row 100 has its lower edge at 340000 - 34
    // * 101 = 336566.
    EXPECT_FLOAT_EQ(list->rows[0]->getPositionY(), 340000 - 34 * 101.0f);
    // Past the bottom end it stops at the last rows.
    list->onScrollY(50);
    // Offset 50 is beyond the end at 0 and would ask for row 9994. The first row is held at 10000
    // - 8 = 9992, so the last node shows 9999 and none reads past the list.
    EXPECT_EQ(list->rows[7]->nameLabel->getString(), "R9999");
}

TEST_F(ContestListsTest, OwnResultSentencesFollowTheStageAndTheOutcome) {
    // A bare panel, neither initialised nor shown, is enough here, as the sentence is made from
    // the entry and the loaded texts.
    SelfMatchPanel panel;
    // The expected texts are filled by the same helper the contest code offers, so the table
    // checks which texts and values are chosen, not their wording.
    auto f = [](const char* key, std::vector<std::string> values) {
        return ContestReply::fill(text(key), values);
    };
    struct Case {
        int rank, result, aId;
        std::string expected;
    };
    // A win carries the round it led to and a loss the round it ended in, so 16 won and 32 lost
    // open with the same text, bestUnion_17, as do 4 won and 8 lost. An opponent id of 0 means
    // that there was none and changes or drops the second sentence. Rank 65 has an opening text
    // that names both unions, and rank 3, which is no round, gets no opening at all.
    const Case cases[] = {
        {32, 1, 5, f("bestUnion_16", {"Red"}) + f("bestUnion_22", {"Foe", "32"})},
        {32, 0, 5, f("bestUnion_17", {"Red"}) + f("bestUnion_23", {"Foe"})},
        {64, 0, 0, f("bestUnion_16", {"Red"})},
        {16, 1, 0, f("bestUnion_17", {"Red"}) + f("bestUnion_53", {"16"})},
        {8, 0, 5, f("bestUnion_19", {"Red"}) + f("bestUnion_23", {"Foe"})},
        {4, 1, 5, f("bestUnion_19", {"Red"}) + f("bestUnion_22", {"Foe", "4"})},
        {2, 0, 5, f("bestUnion_21", {"Red"}) + f("bestUnion_48", {"Foe"})},
        {2, 1, 5, f("bestUnion_20", {"Red"}) + f("bestUnion_22", {"Foe", "2"})},
        {1, 1, 5, f("bestUnion_21", {"Red"}) + f("bestUnion_24", {"Foe"})},
        {1, 1, 0, f("bestUnion_21", {"Red"}) + f("bestUnion_54", {"Foe"})},
        {65, 1, 5, f("bestUnion_57", {"Red", "Foe"})},
        {65, 0, 5, f("bestUnion_57", {"Red", "Foe"}) + f("bestUnion_23", {"Foe"})},
        {3, 1, 5, f("bestUnion_22", {"Foe", "3"})},
        {3, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SelfMatchInfo entry;
        entry.name = "Red";
        entry.a_name = "Foe";
        entry.rank = c.rank;
        entry.result = c.result;
        entry.a_id = c.aId;
        EXPECT_EQ(panel.sentence(entry), c.expected) << c.rank << "/" << c.result << "/" << c.aId;
    }
}

TEST_F(ContestListsTest, OwnResultsShowTheUnionAndItsMatchesOrANotice) {
    // The first match has no opponent and the second lacks the own union's id and name; both still
    // make a line, and only the 4 is dropped.
    answer(
        "best_union/getSelfUnionMatchResult",
        ok(R"("Best_Union|getSelfUnionMatchResult":{"status":1,"info":[{"union_id":31,"union_name":"Red Cliff",)"
           R"("a_union_id":0,"result":1,"rank":64},{"rank":32,"result":0,"a_union_id":9,"a_union_name":"Foe"},4]})"));
    // The union's data is a second request, answered through the shared UnionModel, so both
    // replies have to be queued before the window opens.
    answer("union/getSelfUnionInfo",
           ok(R"("union|getselfunioninfo":{"union_info":{"id":31,"name":"Red Cliff"}})"));
    SelfMatchPanel* panel = openIn(new SelfMatchPanel());
    settle();
    ASSERT_EQ(panel->lines.size(), 2u);
    EXPECT_EQ(panel->unionLabel->getColor(), eng::Color3B(243, 234, 160));
    EXPECT_GT(panel->scrollLayer->getContentSize().height, 0);
    // The panel gives up its place as listener once the union's data has come, leaving the shared
    // model free for others.
    EXPECT_EQ(UnionModel::instance()->listener, nullptr);
    EXPECT_EQ(panel->unionLabel->getString(), "Red Cliff");
    panel->retain(); // to look at it once closed
    panel->onTouchDown(panel->touchLayer, nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();

    struct Notice {
        int status;
        const char* key;
    };
    // Status 0 and 2 each have a notice, shown in red where the union's name would stand; status 1
    // alone leads to the match lines.
    for (const Notice& n : {Notice{0, "bestUnion_26"}, Notice{2, "bestUnion_27"}}) {
        answer("best_union/getSelfUnionMatchResult",
               ok("\"best_union|getselfunionmatchresult\":{\"status\":" + std::to_string(n.status) + "}"));
        SelfMatchPanel* other = openIn(new SelfMatchPanel());
        settle();
        EXPECT_EQ(other->unionLabel->getString(), text(n.key));
        EXPECT_EQ(other->unionLabel->getColor(), eng::Color3B(255, 0, 0));
        EXPECT_TRUE(other->lines.empty());
        other->removeFromParent();
    }
    // A late union reply reaches no closed panel.
    {
        answer("best_union/getSelfUnionMatchResult",
               ok(R"("best_union|getselfunionmatchresult":{"status":1})"));
        SelfMatchPanel* closing = openIn(new SelfMatchPanel());
        settle();
        closing->removeFromParent();
        // The model outlives the panel, so a listener left behind would be a pointer to a closed
        // window, called on the next union reply.
        EXPECT_EQ(UnionModel::instance()->listener, nullptr);
    }
}

TEST_F(ContestListsTest, RewardTablesReadTheirRowsAndTheRulesWindowBuilds) {
    BestUnionRewardList* list = BestUnionRewardList::instance();
    // The list is one shared object that an earlier test may have filled, so it is emptied to make
    // sure that init really reads the sheets.
    list->clear();
    list->init();
    EXPECT_TRUE(list->loaded);
    EXPECT_EQ(list->betRewards.size(), 3u);
    // A reward is stored as type:id:num entries joined by bars; this one holds 100 of 5001 as type
    // 1 and 2 of 4003 as type 3.
    ResultRewardInfo fourth = list->getResultRewardInfo(4);
    ASSERT_EQ(fourth.items.size(), 2u);
    EXPECT_EQ(fourth.items[0].type, 1);
    EXPECT_EQ(fourth.items[0].id, 5001);
    EXPECT_EQ(fourth.items[0].num, 100);
    EXPECT_EQ(fourth.items[1].type, 3);
    EXPECT_EQ(fourth.items[1].id, 4003);
    EXPECT_EQ(fourth.items[1].num, 2);
    // An unknown id gives a blank record with id 0, so callers test the id or the items rather
    // than a null pointer.
    EXPECT_EQ(list->getResultRewardInfo(99).id, 0);
    EXPECT_TRUE(list->getResultRewardInfo(99).items.empty());
    EXPECT_EQ(list->getBetRewardInfo(99).desc, "");
    // Entries need three parts: 1:2 and x are left out, 3:4:5 is kept, and a bad entry doesn't
    // stop the ones after it.
    EXPECT_EQ(BestUnionRewardList::parseInfo("1:2|x|3:4:5").size(), 1u);
    list->clear();
    EXPECT_FALSE(list->loaded);
    BNActRwPanel* rules = openIn(new BNActRwPanel());
    EXPECT_NE(allText(rules).find(text("bestUnion_101_5")), std::string::npos);
}

TEST(DemoContestTest, TheWeekCanStandAtAnyStageAndTheBracketFollowsIt) {
    devserver::DemoContest contest;
    // Gives an empty text for an action that isn't answered, so a search in it fails the check
    // instead of reading a missing reply.
    auto body = [&contest](const std::string& action, int role, int unionId, bool owner,
                           std::map<std::string, std::string> form = {}) {
        std::optional<devserver::GameReply> reply =
            contest.answer("best_union/" + action, form, role, unionId, owner);
        return reply ? reply->body : std::string();
    };
    // A route of another module gets no value at all, which differs from an error reply and lets
    // the caller try elsewhere.
    EXPECT_FALSE(contest.answer("sports/getSportsInfo", {}, 1, 0, false).has_value());
    contest.setStage("join");
    // The demo's unions tell the owner (101) from a member (201) of Red Cliff.
    const devserver::DemoUnion unions;
    // This overload works out union and ownership from the role, whereas the lambda above passes
    // them in by hand.
    EXPECT_NE(contest.answer("best_union/getBestUnion", {}, 101, unions)->body.find("\"is_owner\":1"),
              std::string::npos);
    EXPECT_NE(contest.answer("best_union/getBestUnion", {}, 201, unions)->body.find("\"is_owner\":0}"),
              std::string::npos);
    EXPECT_NE(contest.answer("best_union/getBestUnion", {}, 202, unions)->body.find("\"status\":-1"),
              std::string::npos);
    EXPECT_NE(body("doJoin", 101, 31, true).find("\"is_ok\":1"), std::string::npos);
    // The same call twice: the first entry is remembered, so the repeat is refused.
    EXPECT_NE(body("doJoin", 101, 31, true).find("\"is_ok\":0"), std::string::npos);
    contest.setStage("knockout");
    EXPECT_NE(body("getBestUnion", 201, 31, false).find("knockoutShow"), std::string::npos);
    contest.setStage("eight");
    Korvane::UserData* user = Korvane::UserData::instance();
    // Sends the demo's answer through the client's own parser, so the two sides have to agree on
    // the member names and the stage key.
    user->updateBestUnion(
        Korvane::KvJsonParser::readJsonObject(body("getBestUnionStatus", 101, 31, true).c_str()));
    EXPECT_EQ(user->bestUnionStatus(), "eight");
    const std::string bracket = body("matchShow", 101, 31, true, {{"old", "0"}});
    EXPECT_NE(bracket.find("\"pos\":161"), std::string::npos);
    EXPECT_NE(bracket.find("\"rank\":16"), std::string::npos);
    // At stage eight the best rank so far is 16; a rank of 8 would give away results that are
    // still open.
    EXPECT_EQ(bracket.find("\"rank\":8"), std::string::npos);
    // The closing brace matters, since the text up to the 1 is also found in rank 16. Last week's
    // bracket has its champion whatever stage this week is at.
    EXPECT_NE(body("matchShow", 101, 31, true, {{"old", "1"}}).find("\"rank\":1}"), std::string::npos);
    contest.setStage("knockout_end");
    EXPECT_NE(body("doBetUnion", 101, 31, true, {{"union_id", "604"}}).find("\"is_ok\":1"),
              std::string::npos);
    // One support per week: 604 was accepted just above, so 605 is refused, and the bracket below
    // still reports 604.
    EXPECT_NE(body("doBetUnion", 101, 31, true, {{"union_id", "605"}}).find("\"is_ok\":0"),
              std::string::npos);
    EXPECT_NE(body("matchShow", 101, 31, true).find("\"bet_union\":604"), std::string::npos);
    // The three calls cover the statuses the own results window tells apart: a union with matches
    // (1), a player in no union (0) and a union that gets the other notice (2).
    EXPECT_NE(body("getSelfUnionMatchResult", 101, 31, true).find("\"status\":1"), std::string::npos);
    EXPECT_NE(body("getSelfUnionMatchResult", 5, 0, false).find("\"status\":0"), std::string::npos);
    EXPECT_NE(body("getSelfUnionMatchResult", 202, 32, false).find("\"status\":2"), std::string::npos);
    EXPECT_NE(body("getWarReport", 101, 31, true).find("atk_army"), std::string::npos);
    contest.setStage("reward");
    EXPECT_NE(body("getHaveReward", 101, 31, true).find("\"best_union_bet\":1"), std::string::npos);
    EXPECT_NE(body("getBetReward", 101, 31, true).find("union_name"), std::string::npos);
    EXPECT_NE(body("getUnionReward", 101, 31, true).find("get_prestige"), std::string::npos);
    // No fixture tears down after this test, so the shared user data is reset and the objects
    // waiting in the pool are released here, before another test sees them.
    user->clearData();
    eng::AutoreleasePool::instance().drain();
}

} // namespace
