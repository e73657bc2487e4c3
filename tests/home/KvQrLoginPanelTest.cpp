// The login panel on its own: its widgets, the start button's states and the guard that keeps a
// second chain from starting while one runs.
#include "LoginRoadFixture.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvJavaBridge.h"
#include "home/KvZonePanel.h"
#include "home/chooseItem.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

namespace Korvane {

using KvQrLoginPanelTest = LoginRoadFixture;

TEST_F(KvQrLoginPanelTest, StartWaitsForTheAccountServiceAndATapDisablesIt) {
    KvQrLoginPanel::freeInstance();
    panel = KvQrLoginPanel::instance();
    scene->addChild(panel, 100);
    ASSERT_NE(panel->getStartButton(), nullptr);
    EXPECT_FALSE(panel->isLoginBtnEnabled()) << "disabled until initOK";
    // The zone comes from the store channel: the zone widgets are hidden.
    EXPECT_FALSE(panel->getZoneLabel()->isVisible());
    EXPECT_FALSE(panel->getZoneButton()->isVisible());
    EXPECT_EQ(panel->getVersionLabel()->getString().rfind("Ver:", 0), 0u);

    panel->setLoginBtn(true);
    EXPECT_TRUE(panel->isLoginBtnEnabled());
    eng::TestKit::step();
    eng::Point at = panel->getStartButton()->convertToWorldSpace(
        eng::Point(panel->getStartButton()->getContentSize().width / 2,
                   panel->getStartButton()->getContentSize().height / 2));
    eng::TestKit::tap(at);
    eng::TestKit::step(2);
    EXPECT_FALSE(panel->isLoginBtnEnabled()) << "pressed once, the channel login is under way";
}

TEST_F(KvQrLoginPanelTest, AccountServiceCannotReEnableStartWhileTheChainRuns) {
    // Held back long enough to press on the panel while the chain waits for it.
    world.game().reply("main/getInterface", devserver::GameReply::json(R"({"state":"1"})").delayed(400));
    startLogin("solo");
    ASSERT_TRUE(runUntil([&] { return !requestsTo("main/getInterface").empty(); }));
    panel->setLoginBtn(true);
    EXPECT_FALSE(panel->isLoginBtnEnabled());
    EXPECT_TRUE(panel->isChainRunning());
}

TEST_F(KvQrLoginPanelTest, ChannelLoginWithoutAccountOrZoneStoresNothing) {
    SetFile::instance()->domin = "old.host";
    panel->severLoginOk("Zone", "", "solo", "demo");
    panel->severLoginOk("Zone", "http://127.0.0.1:1", "", "demo");
    EXPECT_EQ(SetFile::instance()->domin, "old.host");
    EXPECT_FALSE(panel->isChainRunning());
    EXPECT_TRUE(panel->isLoginBtnEnabled());
}

TEST_F(KvQrLoginPanelTest, AnHttpsZoneIsAskedOverHttps) {
    panel->severLoginOk("Secure", "https://" + world.host(), "solo", "demo");
    EXPECT_EQ(SetFile::instance()->domin, "https://" + world.host());
    KvHttpConnection* connection = KvHttpPost1::instance()->getConnection();
    EXPECT_EQ(connection->getUrl(), "https://" + world.host() + "/index.php?c=user&a=doPassportLogin")
        << "the password must not travel in clear";
    // The plain stand-in cannot speak TLS: the login fails and the panel is usable again.
    ASSERT_TRUE(runUntil([&] {
        closeBoxes();
        return !panel->isChainRunning();
    }));
    EXPECT_TRUE(panel->isLoginBtnEnabled());
}

TEST_F(KvQrLoginPanelTest, ALateStoreLoginIsIgnoredWhileTheChainRunsAndOnceLoggedIn) {
    world.game().reply("main/getInterface", devserver::GameReply::json(R"({"state":"1"})").delayed(300));
    startLogin("solo");
    ASSERT_TRUE(runUntil([&] { return !requestsTo("main/getInterface").empty(); }));
    panel->severLoginOk("Other", "http://" + world.host(), "duo", "demo");
    EXPECT_EQ(panel->getAccount(), "solo");
    EXPECT_EQ(SetFile::instance()->zonename, "Demo Zone");
    ASSERT_TRUE(runToRest());
    closeBoxes();

    // Logged in: the panel is gone, and a callback from the Java side builds no hidden one.
    showPanel();
    startLogin("solo");
    ASSERT_TRUE(runToHub());
    ASSERT_EQ(KvQrLoginPanel::current(), nullptr);
    world.game().clearRequests();
    severLoginOk("Demo Zone", "http://" + world.host(), "solo", "demo");
    EXPECT_EQ(KvQrLoginPanel::current(), nullptr);
    // A panel that exists while the role is in does not log in a second time either.
    panel = KvQrLoginPanel::instance();
    panel->severLoginOk("Demo Zone", "http://" + world.host(), "solo", "demo");
    EXPECT_FALSE(panel->isChainRunning());
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_TRUE(requestsTo("user/doPassportLogin").empty());
}

TEST(ChooseItemTest, DecodesARoleArrayAndReadsMissingElementsAsZero) {
    chooseItem full;
    full.decode(R"([201,"Wei","5","2",5000])");
    EXPECT_EQ(full.id, 201);
    EXPECT_EQ(full.name, "Wei");
    EXPECT_EQ(full.officer, 5);
    EXPECT_EQ(full.vip, 2);
    EXPECT_EQ(full.gold, 5000);
    chooseItem part;
    part.decode("[7]");
    EXPECT_EQ(part.id, 7);
    EXPECT_EQ(part.name, "");
    EXPECT_EQ(part.gold, 0);
    chooseItem none;
    none.decode("not json");
    EXPECT_EQ(none.id, 0);
    // The parsed arrays are autoreleased and no frame runs here to drain them.
    eng::AutoreleasePool::instance().drain();
}

TEST_F(KvQrLoginPanelTest, ZoneButtonWaitsForAListInFlightAndOpensTheZoneListOtherwise) {
    KvHttpPost1* channel = KvHttpPost1::instance();
    channel->setSevListUrl(world.game().serverListUrl());
    // Held back so the second press comes while the first list is still on its way.
    world.game().reply("qr_server_list.php", devserver::GameReply::json(R"({"list":[]})").delayed(400));
    auto zonePanels = [&] {
        int n = 0;
        for (eng::Node* child : scene->getChildren())
            if (dynamic_cast<KvZonePanel*>(child)) ++n;
        return n;
    };

    EXPECT_FALSE(channel->isSevListBusy());
    panel->onButtonClick(panel->getZoneButton());
    EXPECT_EQ(zonePanels(), 1);
    EXPECT_FALSE(boxShows(KvTextManage::instance()->get("login_CN.json", "login_4")));
    ASSERT_TRUE(channel->isSevListBusy());

    panel->onButtonClick(panel->getZoneButton());
    EXPECT_TRUE(boxShows(KvTextManage::instance()->get("login_CN.json", "login_4")));
    EXPECT_EQ(zonePanels(), 1) << "no second zone list while the first is on its way";

    closeBoxes();
    ASSERT_TRUE(runUntil([&] { return !channel->isSevListBusy(); }));
    panel->onButtonClick(panel->getZoneButton());
    EXPECT_EQ(zonePanels(), 2);
    EXPECT_TRUE(openBoxes().empty());
    ASSERT_TRUE(runUntil([&] { return !channel->isSevListBusy(); }));
}

} // namespace Korvane
