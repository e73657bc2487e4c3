// The player contest scene against the stand-in: the panel popping in on entry, a fight replayed
// through the report "&id=&a_id=&num=", the loading screen (tag 2) and a battle layer of mode 1,
// the rebuilt panel popping in again with the bracket back on its page without its own pop-in, the
// close button leading to the hub, and the report delegate cleared once, by the destructor.
#include "PlayerContestFixture.h"

#include "frame/KvLoading.h"
#include "home/KvFirstScene.h"
#include "model/ReportSample.h"
#include "union/BSFightPanel.h"
#include "union/BSMatchPanel.h"
#include "union/BestUserPanel.h"
#include "union/BestUserScene.h"
#include "union/FightItem.h"
#include "union/FightListNode.h"

#include "engine/Director.h"

using namespace Korvane;

namespace {

class PlayerContestSceneTest : public KvUnionTest::PlayerContestFixture {
protected:
    void TearDown() override {
        BestUserScene::releasescene();
        PlayerContestFixture::TearDown();
    }
    static std::string bracketReply() {
        return playerBracket([](int i) { return i % 2 ? 32 : 16; });
    }
    BestUserScene* enter() {
        answer("best_user/getBestUser", ok(R"("Best_User|knockoutShow":{"status":1})"));
        BestUserScene* scene = BestUserScene::scene();
        eng::TestKit::runScene(scene);
        eng::TestKit::advance(0.6f);
        settle();
        routes();
        return scene;
    }
    static KvLoading* loadingOf(eng::Node* scene) {
        for (eng::Node* child : scene->getChildren())
            if (auto* loading = dynamic_cast<KvLoading*>(child)) return loading;
        return nullptr;
    }
};

TEST_F(PlayerContestSceneTest, AReplayReturnsToTheBracketPageWithThePanelPoppingIn) {
    playerStage("eight");
    answer("best_user/getBestUser", ok(R"("Best_User|knockoutShow":{"status":1})"));
    BestUserScene* scene = BestUserScene::scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->contestPanel, nullptr);
    EXPECT_EQ(scene->contestPanel->bestPanelDelegate, scene);
    EXPECT_EQ(scene->contestPanel->fightPanelDelegate, scene);
    EXPECT_EQ(scene->returnPage, 1);
    // Shown with its pop-in.
    EXPECT_LT(scene->contestPanel->getScale(), 1.0f);
    eng::TestKit::runScene(scene);
    eng::TestKit::advance(0.6f);
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/getBestUser"});

    answer("best_user/matchShow", bracketReply());
    scene->contestPanel->openMatch(1, false);
    settle();
    BSMatchPanel* bracket = scene->contestPanel->getMatchPanel();
    ASSERT_NE(bracket, nullptr);
    bracket->rightHandler();
    bracket->rightHandler();
    answer("best_user/matchResult",
           ok(R"("best_user|matchresult":{"match":[[916,"P16"],[917,"P17"]],"war_info":[)"
              R"({"uid":916,"name":"P16","a_uid":917,"a_name":"P17","result":1,"num":2}]})"));
    bracket->onMatchClick("p916");
    settle();
    auto* fights = findUnder<BSFightPanel>(bracket);
    ASSERT_NE(fights, nullptr);
    ASSERT_EQ(fights->listNode->rows.size(), 1u);

    // A refused report leaves everything open.
    game.reply("best_user/getWarReport", devserver::GameReply::stateError("report_msg_1"));
    fights->listNode->onButtonClick(fights->listNode->rows[0]->viewButton);
    pollUntil([] { return shownDialog() != nullptr; }, [] { eng::TestKit::step(); });
    closeDialogs();
    settle();
    ASSERT_NE(scene->contestPanel, nullptr);
    EXPECT_NE(lastBody("best_user/getWarReport").find("&id=916&a_id=917&num=2"), std::string::npos)
        << lastBody("best_user/getWarReport");

    answer("best_user/getWarReport",
           ReportSample::reply("best_user|getwarreport", ReportSample::report(1, 1, 1, 1)));
    fights->listNode->onButtonClick(fights->listNode->rows[0]->viewButton);
    settle();
    EXPECT_EQ(scene->contestPanel, nullptr);
    EXPECT_EQ(scene->returnPage, 3);
    KvLoading* loading = loadingOf(scene);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTag(), BestUserScene::kLoadingTag);
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(layerModes, std::vector<int>{1});
    EXPECT_EQ(fightDelegate, scene);
    ASSERT_NE(scene->fightLayer, nullptr);
    EXPECT_EQ(scene->fightLayer->getParent(), scene);

    routes();
    answer("best_user/matchShow", bracketReply());
    eng::Node* layer = scene->fightLayer;
    layer->retain();
    scene->onFightClose();
    layer->removeFromParent();
    layer->release();
    EXPECT_EQ(scene->fightLayer, nullptr);
    ASSERT_NE(scene->contestPanel, nullptr);
    // The rebuilt panel pops in.
    EXPECT_LT(scene->contestPanel->getScale(), 1.0f);
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"best_user/matchShow"});
    BSMatchPanel* back = scene->contestPanel->getMatchPanel();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->page, 3);
    EXPECT_TRUE(back->bNode->marker("p916")->isVisible());
    // The bracket comes back without its own pop-in.
    EXPECT_FLOAT_EQ(back->getScale(), 1.0f);
    EXPECT_EQ(scene->contestPanel->page(), 3);
}

TEST_F(PlayerContestSceneTest, RepliesAfterTheSceneLeftReachNobody) {
    BestUserScene* scene = enter();
    answer("best_user/matchShow", bracketReply());
    answer("best_user/getSelfMatchResult", ok(R"("Best_User|getSelfMatchResult":{"status":1,"info":[]})"));
    scene->contestPanel->openMatch(1, false);
    eng::TestKit::runScene(KvFirstScene::scene());
    BestUserScene::releasescene();
    settle();
    EXPECT_EQ(BestUserScene::current(), nullptr);
    // The stand-in still answered what was sent; nothing was left to show it.
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(PlayerContestSceneTest, TheCloseButtonLeadsToTheHub) {
    BestUserScene* scene = enter();
    scene->contestPanel->onButtonClick(scene->contestPanel->getCloseButton());
    EXPECT_EQ(scene->contestPanel, nullptr);
    eng::TestKit::step(3);
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), KvFirstScene::scene());
}

TEST_F(PlayerContestSceneTest, TheReportDelegateIsClearedOnceByTheDestructor) {
    BestUserScene* scene = enter();
    // A report asked for and not yet answered keeps the scene as its delegate.
    game.reply("best_user/getWarReport", devserver::GameReply::stateError("report_msg_1"));
    WarInfo fight;
    fight.uid = 1;
    fight.a_uid = 2;
    fight.num = 3;
    scene->onFightPanelSel(fight);
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), scene);
    // Another screen's delegate is left alone by the release.
    struct Other : KvReportInfoDelegate {
    } other;
    KvReportInfo::s_ReportInfo.setDelegate(&other);
    eng::TestKit::runScene(KvFirstScene::scene());
    BestUserScene::releasescene();
    EXPECT_EQ(BestUserScene::current(), nullptr);
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), &other);
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    closeDialogs();
    KvHttpPost1::instance()->clearPostList();

    // Its own delegate goes with it.
    scene = enter();
    KvReportInfo::s_ReportInfo.setDelegate(scene);
    eng::TestKit::runScene(KvFirstScene::scene());
    BestUserScene::releasescene();
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), nullptr);
}

} // namespace
