// The union contest scene against the stand-in: one panel however often it is asked for, a fight
// picked in the lower half replayed through the loading screen (tag 2, the layer at the half point)
// and the bracket back on its page without pop-ins, a refused report leaving everything open, replies
// after a replay began reaching nobody, and the close button leading back to the hub.
#include "ContestFixture.h"

#include "frame/KvLoading.h"
#include "home/KvFirstScene.h"
#include "model/ReportSample.h"
#include "union/BestUnionPanel.h"
#include "union/BestUnionScene.h"
#include "union/FightItem.h"
#include "union/FightListNode.h"
#include "union/FightPanel.h"
#include "union/MatchPanel.h"

#include "engine/Director.h"

using namespace Korvane;

namespace {

// The tests drive the scene singleton through a replay: the bracket or the scene itself picks a
// fight, the report reply swaps the panel for the loading screen, the fight layer follows, and
// closing it builds a new panel. Panel pointers taken before a replay must therefore not be used
// after it.
class ContestSceneTest : public KvUnionTest::ContestFixture {
protected:
    // The scene is a singleton and would carry its panel into the next test. It is released before
    // the base class tears down the surroundings it ran in.
    void TearDown() override {
        BestUnionScene::releasescene();
        ContestFixture::TearDown();
    }
    // Builds 32 unions in 16 pairs. The position is the pair number times ten plus the side: i = 0
    // gives 10, i = 1 gives 11, i = 16 gives 90 and i = 31 gives 161. The even side of a pair has
    // rank 16 and the odd side 32.
    static std::string bracketReply() {
        std::string match;
        // The std::string in the middle of the sum is required, because adding two string literals
        // would be adding pointers.
        for (int i = 0; i < 32; ++i)
            match += (i ? "," : "") + std::string("{\"pos\":") + std::to_string((i / 2 + 1) * 10 + i % 2) +
                     ",\"union_id\":" + std::to_string(600 + i) + ",\"union_name\":\"U" + std::to_string(i) +
                     "\",\"rank\":" + (i % 2 ? "32" : "16") + "}";
        return ok("\"best_union|matchshow\":{\"bet_union\":0,\"old\":0,\"match\":[" + match + "]}");
    }
    // The scene running with its panel shown and its view loaded.
    BestUnionScene* enter() {
        answer("best_union/getBestUnion", ok("\"Best_Union|knockoutShow\":{\"status\":1}"));
        BestUnionScene* scene = BestUnionScene::scene();
        eng::TestKit::runScene(scene);
        eng::TestKit::advance(0.6f);
        settle();
        // Discards the opening requests so that tests start from an empty record.
        routes();
        return scene;
    }
    // Looks at direct children only and gives null when no loading screen is up.
    static KvLoading* loadingOf(eng::Node* scene) {
        for (eng::Node* child : scene->getChildren())
            if (auto* loading = dynamic_cast<KvLoading*>(child)) return loading;
        return nullptr;
    }
};

TEST_F(ContestSceneTest, TheSceneHoldsOnePanelAndAsksForItsView) {
    answer("best_union/getBestUnion", ok("\"Best_Union|knockoutShow\":{\"status\":1}"));
    BestUnionScene* scene = BestUnionScene::scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->contestPanel, nullptr);
    BestUnionPanel* panel = scene->contestPanel;
    // The second call must keep the existing panel. A replacement would change the pointer
    // compared below and could send a second view request.
    scene->createBest(false);
    EXPECT_EQ(scene->contestPanel, panel);
    EXPECT_EQ(panel->bestPanelDelegate, scene);
    EXPECT_EQ(panel->fightPanelDelegate, scene);
    EXPECT_EQ(scene->returnPage, 1);
    eng::TestKit::runScene(scene);
    eng::TestKit::advance(0.6f);
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_union/getBestUnion"});
}

TEST_F(ContestSceneTest, AReplayFromTheLowerHalfReturnsToThatPageWithoutPopIns) {
    stage("eight");
    BestUnionScene* scene = enter();
    answer("best_union/matchShow", bracketReply());
    scene->contestPanel->openMatch(1, false);
    settle();
    MatchPanel* bracket = scene->contestPanel->getMatchPanel();
    ASSERT_NE(bracket, nullptr);
    // Two steps to the right lead from page 1 to page 3, the page that returnPage must hold later.
    bracket->rightHandler();
    bracket->rightHandler();
    answer("best_union/matchResult",
           ok(R"("best_union|matchresult":{"match":[[616,"U16"],[617,"U17"]],"war_info":[)"
              R"({"uid":11,"u_name":"A","a_uid":12,"a_u_name":"B","result":1,"num":1}]})"));
    // The pair in the reply, 616 and 617, are the entries i = 16 and 17 of bracketReply(), at
    // positions 90 and 91.
    bracket->onMatchClick("p916");
    settle();
    FightPanel* fights = findUnder<FightPanel>(bracket);
    ASSERT_NE(fights, nullptr);
    ASSERT_EQ(fights->listNode->rows.size(), 1u);

    // A refused report leaves the panel and the fight list as they were.
    game.reply("best_union/getWarReport", devserver::GameReply::stateError("report_msg_1"));
    fights->listNode->onButtonClick(fights->listNode->rows[0]->viewButton);
    // Steps the engine until the refusal dialog is up. It has to be closed before the same row is
    // pressed again.
    pollUntil([] { return shownDialog() != nullptr; }, [] { eng::TestKit::step(); });
    closeDialogs();
    settle();
    ASSERT_NE(scene->contestPanel, nullptr);
    // Comparing the pointer shows that the fight list is the same object, not one rebuilt after
    // the refusal.
    EXPECT_EQ(findUnder<FightPanel>(scene), fights);
    // The ids come from the row itself: uid 11 is sent as id and a_uid 12 as a_id.
    EXPECT_NE(lastBody("best_union/getWarReport").find("&id=11&a_id=12"), std::string::npos)
        << lastBody("best_union/getWarReport");

    answer("best_union/getWarReport",
           ReportSample::reply("best_union|getwarreport", ReportSample::report(1, 1, 1, 1)));
    fights->listNode->onButtonClick(fights->listNode->rows[0]->viewButton);
    settle();
    // Once the report is accepted the panel is dropped, and bracket and fights may no longer be
    // used. Its page was saved in returnPage first.
    EXPECT_EQ(scene->contestPanel, nullptr);
    EXPECT_EQ(scene->returnPage, 3);
    KvLoading* loading = loadingOf(scene);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTag(), BestUnionScene::kLoadingTag);
    eng::TestKit::advance(3.0f);
    // One entry means that the layer was built once, with mode 0.
    EXPECT_EQ(layerModes, std::vector<int>{0});
    EXPECT_EQ(fightDelegate, scene);
    ASSERT_NE(scene->fightLayer, nullptr);
    EXPECT_EQ(scene->fightLayer->getParent(), scene);

    // The replay closes: a fresh panel, the bracket asked for again and turned to page 3.
    routes();
    answer("best_union/matchShow", bracketReply());
    eng::Node* layer = scene->fightLayer;
    // The scene lets go of the layer in onFightClose() and removal drops the parent's hold. The
    // extra reference keeps the pointer valid through both calls.
    layer->retain();
    scene->onFightClose();
    layer->removeFromParent();
    layer->release();
    settle();
    EXPECT_EQ(scene->fightLayer, nullptr);
    ASSERT_NE(scene->contestPanel, nullptr);
    // The new panel goes straight to the bracket: matchShow is requested, the general view is not.
    EXPECT_EQ(routes(), std::vector<std::string>{"best_union/matchShow"});
    MatchPanel* back = scene->contestPanel->getMatchPanel();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->page, 3);
    // The cast gives both pointers the same type for the comparison. Page 3 shows bNode, the half
    // that holds the picked fight.
    EXPECT_EQ(back->curNode, static_cast<MatchNode*>(back->bNode));
    EXPECT_TRUE(back->bNode->marker("p916")->isVisible());
    // Shown without pop-ins: nothing is still scaling in.
    EXPECT_FLOAT_EQ(back->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(scene->contestPanel->getScale(), 1.0f);
    EXPECT_EQ(scene->contestPanel->page(), 3);
}

TEST_F(ContestSceneTest, RepliesAfterAReplayBeganReachNoRemovedPanel) {
    stage("eight");
    BestUnionScene* scene = enter();
    answer("best_union/matchShow", bracketReply());
    scene->contestPanel->openMatch(1, false);
    settle();
    // A bracket request still queued when the report arrives is dropped with the panel.
    answer("best_union/getWarReport",
           ReportSample::reply("best_union|getwarreport", ReportSample::report(1, 1, 1, 1)));
    answer("best_union/matchShow", bracketReply());
    WarInfo fight;
    fight.uid = 1;
    fight.a_uid = 2;
    // Calling the scene directly skips the fight list. The report is requested first, so the
    // bracket request on the next line is still waiting when the panel goes.
    scene->onFightPanelSel(fight);
    scene->contestPanel->openMatch(1, false);
    settle();
    EXPECT_EQ(scene->contestPanel, nullptr);
    eng::TestKit::advance(3.0f);
    // The replay must go on although the bracket reply had nobody left to receive it.
    EXPECT_NE(scene->fightLayer, nullptr);
}

TEST_F(ContestSceneTest, NoReplayLayerLeadsBackToTheBracketAndTheCloseButtonToTheHub) {
    // A factory that returns null stands for a replay that cannot be built, so the scene has to
    // recover when loading ends.
    KvHubSeams::fightLayers().install(KvHubSeams::kFightLayer,
                                      [](int, KvFightDelegate*) -> eng::Node* { return nullptr; });
    BestUnionScene* scene = enter();
    answer("best_union/getWarReport",
           ReportSample::reply("best_union|getwarreport", ReportSample::report(1, 1, 1, 1)));
    answer("best_union/matchShow", bracketReply());
    scene->onFightPanelSel(WarInfo());
    settle();
    eng::TestKit::advance(3.0f);
    // Without a layer the scene opens the bracket again, and this second settle() delivers the
    // reply to that new request.
    settle();
    ASSERT_NE(scene->contestPanel, nullptr);
    EXPECT_NE(scene->contestPanel->getMatchPanel(), nullptr);
    scene->contestPanel->onButtonClick(scene->contestPanel->getCloseButton());
    EXPECT_EQ(scene->contestPanel, nullptr);
    // The panel is gone at once, but the change of the running scene needs a few frames.
    eng::TestKit::step(3);
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), KvFirstScene::scene());
}

} // namespace
