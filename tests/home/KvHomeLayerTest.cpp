// The home city map layer against the demo world: the staged load (own city, a friend's city, the
// default city without login), the upgrade with its countdown, the finish the server refuses once and
// the retry a second later, demolition, moves and the replies that arrive broken or too late.
#include "HomeCityFixture.h"

#include "frame/net/PostInfo.h"
#include "home/KvCloud.h"
#include "home/KvHomeInfoBar.h"
#include "home/KvWalkMan.h"
#include "model/FriendInfo.h"
#include "ui/KvColorLabel.h"

#include "engine/Clock.h"
#include "engine/LabelTTF.h"

#include <climits>

namespace Korvane {

namespace {

// These are six-digit kind ids as the catalogue uses them. Requests carry a shorter form: placing
// kind 108001 at the end of this file sends b_id=8001, so the two must not be mixed in an
// expectation.
const int kHouse = 101001;
const int kMainHall = 112001;

// A plain substring search, so the part may sit anywhere in the body. A part such as "id=3&type=1"
// checks two neighbouring fields together with their order.
bool bodyHas(const devserver::GameRequest& r, const std::string& part) {
    return r.body.find(part) != std::string::npos;
}

} // namespace

// Adds nothing to the fixture. Logging in is left to the tests: all but the first call logIn()
// before a city is opened, because the session decides whether the layer loads from the server.
class KvHomeLayerTest : public HomeCityFixture {};

TEST_F(KvHomeLayerTest, WithoutLoginTheDefaultCityIsBuiltAndNothingIsSentOrMoves) {
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(homeRoutes().empty()) << "no command without a session";
    // "builds.txt": the main hall, three houses, two producers, the barracks, two decorations and nine roads.
    EXPECT_EQ(layer->getBuilds().size(), 18u);
    ASSERT_NE(firstOfKind(layer, kMainHall), nullptr);
    EXPECT_TRUE(layer->getWalkers().empty()) << "people come from the village reply";
    ASSERT_EQ(layer->getClouds().size(), 4u);
    // Copied by value, so the comparison after the 120 frames is against the old position and not
    // against the cloud itself.
    const eng::Point first = layer->getClouds()[0]->getPosition();
    EXPECT_FLOAT_EQ(first.x, MAP_SIZE.width / 2) << "the first seeding puts c0 in the middle";
    eng::TestKit::step(120);
    EXPECT_EQ(layer->getClouds()[0]->getPosition(), first) << "nothing moves without a player";
    EXPECT_FALSE(layer->getCteQueue()->isVisible()) << "shown only after the queue reply";
    // Without a main quest the menu shows neither the task nor the officer-rank button.
    KvHomeMenuLayer* menu = KvHomeScene::current()->getMenu();
    EXPECT_FALSE(menu->getTaskButton()->isVisible());
    EXPECT_FALSE(menu->getOfficerButton()->isVisible());
    EXPECT_EQ(menu->m_cateDelegate, layer) << "the catalogue will hand its kind to the map";
    EXPECT_EQ(menu->getMenuButton()->getBottomItems().size(), 1u);
    EXPECT_EQ(menu->getMenuButton()->getRightItems().size(), 2u);
}

TEST_F(KvHomeLayerTest, OwnCityLoadsVillageBuildingsAndQueueInOrder) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    const std::vector<std::string> sent = homeRoutes();
    // Stops the test before the indexing below could run past the end. Further requests may follow
    // the three; only the order of the first three is fixed.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], "village/getVillageInfo");
    EXPECT_EQ(sent[1], "village/getBuildList");
    EXPECT_EQ(sent[2], "build/getBuildQueue");
    // The own city asks with v_id=0, while a visit sends the friend's city id, such as v_id=20 in
    // the visiting test.
    EXPECT_TRUE(bodyHas(requestsTo("village/getBuildList").front(), "v_id=0"));
    // Seven buildings, nine roads, two decorations.
    EXPECT_EQ(layer->getBuilds().size(), 18u);
    UserData* user = UserData::instance();
    EXPECT_EQ(layer->getInfoBar()->getPeopleLabel()->getString(),
              std::to_string(user->getUseCivy()) + "/" + std::to_string(user->getCivy()));
    EXPECT_TRUE(layer->getInfoBar()->isVisible());
    // One walker for every 10 of capacity, at most 60, plus one for every 5 in use, at most 120,
    // both rounded down. With 120 and 20 that gives 12 + 4 = 16; the crowd never exceeds 180.
    EXPECT_EQ(layer->getWalkers().size(), static_cast<std::size_t>(std::min(user->getCivy() / 10, 60) +
                                                                   std::min(user->getUseCivy() / 5, 120)));
    KvBuildCteQueue* queue = layer->getCteQueue();
    EXPECT_TRUE(queue->isVisible());
    // Busy lines over lines owned. The same label reads "1/2" in the next test once an upgrade
    // runs.
    EXPECT_EQ(queue->getUsageLabel()->getString(), "0/2");
    EXPECT_EQ(queue->getContentSize().height, 95);
    // The main hall takes the player's level.
    EXPECT_EQ(firstOfKind(layer, kMainHall)->getBuildId()->level, user->getLv());
}

TEST_F(KvHomeLayerTest, UpgradeCountsDownFinishesOnceIsRefusedOnceAndRetriedAfterASecond) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    KvBuild* house = nodeOf(layer, 2);
    ASSERT_NE(house, nullptr);
    // The later checks rest on this starting level: the queue line "2->3", the level still 2 after
    // the refusal and 3 after the retry.
    ASSERT_EQ(house->getBuildId()->level, 2);

    // A tap selects it and opens the ring; the ring's upgrade sends command 56.
    tapAt(screenOf(layer, house));
    ASSERT_EQ(layer->getSelected(), house);
    KvBuildTip* tip = layer->getBuildTip();
    EXPECT_EQ(tip->m_mode, KvBuildTip::Selected);
    EXPECT_TRUE(layer->getRing()->isVisible());
    EXPECT_FALSE(KvHomeScene::current()->getMenu()->getMenuButton()->isVisible()) << "the drawer hides";
    // Forgets the loading requests, so that the counts below cover only what the upgrade sends.
    world.game().clearRequests();
    layer->onButtonClick(layer->getRing()->getUpgradeButton());
    ASSERT_TRUE(settle());
    auto ups = requestsTo("build/upBuildLv");
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_TRUE(bodyHas(ups[0], "id=2"));
    EXPECT_EQ(house->getBuildId()->state, KvBuildId::Upgrading);
    EXPECT_EQ(layer->getSelected(), nullptr) << "the upgrade closes the selection";
    EXPECT_TRUE(KvHomeScene::current()->getMenu()->getMenuButton()->isVisible());
    EXPECT_EQ(house->getSprite()->getColor(), KvBuild::kUpgrading);
    ASSERT_TRUE(house->getProgress()->isVisible());
    // Kept through the whole countdown and read again after the finish, so the line that shows the
    // upgrade here is the one that must turn free at the end.
    const auto& lines = layer->getCteQueue()->getItems();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->getLabel()->runAt(1)->getString(), "2->3  ");
    EXPECT_TRUE(lines[0]->getButton()->isVisible());
    EXPECT_EQ(layer->getCteQueue()->getUsageLabel()->getString(), "1/2");

    // The countdown runs on the device clock; at the end one finish goes out.
    const int left = house->getBuildId()->localEnd - static_cast<int>(eng::Clock::unixTime());
    EXPECT_GT(left, 0);
    // Both clock values are whole seconds, so the remaining time may come out one above the build
    // time.
    EXPECT_LE(left, devserver::DemoHome::kBuildSeconds + 1);
    world.game().clearRequests();
    // Stops 1.5 seconds before the end, and the later step of 2 seconds goes half a second past
    // it. With 60 seconds left that is 58.5 without a finish, then 60.5 with one.
    eng::TestKit::advance(static_cast<float>(left) - 1.5f);
    EXPECT_TRUE(requestsTo("build/finishBuild").empty());
    EXPECT_GT(house->getProgress()->getScaleX(), 0.0f);
    EXPECT_LT(house->getProgress()->getScaleX(), 1.0f);
    eng::TestKit::advance(2.0f);
    // Waiting for the request alone would be too early: the channel must be idle as well, so that
    // the refusal has been handled before the retry list is read.
    ASSERT_TRUE(runUntil([&] { return !requestsTo("build/finishBuild").empty() && channelIdle(); }));
    auto finishes = requestsTo("build/finishBuild");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(bodyHas(finishes[0], "is_now=0"));
    // Refused with report_msg_151: held for a retry a second later, by the building's id.
    EXPECT_EQ(layer->getFinishRetries(), std::vector<uint32_t>{2});
    // The refusal must leave the level alone; it rises only with the accepted retry.
    EXPECT_EQ(house->getBuildId()->level, 2);
    // A capacity at the edge of the int range (the server's number) stops there.
    UserData::instance()->setCivy(INT_MAX - 5);
    // Just over the one-second delay, so the held retry becomes due.
    eng::TestKit::advance(1.1f);
    ASSERT_TRUE(runUntil([&] { return requestsTo("build/finishBuild").size() == 2 && channelIdle(); }));
    EXPECT_TRUE(bodyHas(requestsTo("build/finishBuild")[1], "is_now=0"));
    EXPECT_TRUE(layer->getFinishRetries().empty());
    EXPECT_EQ(house->getBuildId()->level, 3);
    // From INT_MAX - 5 a gain of more than 5 would overflow a plain int addition, which is
    // undefined in C++. The sum has to be limited before it is stored.
    EXPECT_EQ(UserData::instance()->getCivy(), INT_MAX) << "the house's larger storage, saturated";
    EXPECT_EQ(house->getBuildId()->state, KvBuildId::Idle);
    // The level the node shows is checked apart from the level in its data, since both have to
    // follow the finish.
    EXPECT_EQ(house->shownLevel(), 3);
    EXPECT_EQ(house->getSprite()->getColor(), KvBuild::kIdle);
    EXPECT_FALSE(house->getProgress()->isVisible());
    EXPECT_EQ(lines[0]->getLabel()->runAt(0)->getString(), homeText("home_8"));
    EXPECT_FALSE(lines[0]->getButton()->isVisible());
    // Further ticks send nothing more.
    eng::TestKit::advance(3.0f);
    // The result is not asserted here; what counts is that the number of finishes stays at the
    // refused one plus its retry.
    settle();
    EXPECT_EQ(requestsTo("build/finishBuild").size(), 2u);
}

TEST_F(KvHomeLayerTest, AFriendsCityIsReadOnlyAndThePlayersOwnNumbersComeBack) {
    logIn();
    UserData* user = UserData::instance();
    // Known values for the four numbers that are compared again after the visit. The visited city
    // writes into the same UserData singleton, so the layer has to put them back when it closes.
    user->setLv(3);
    user->setCivy(120);
    user->setUseCivy(20);
    user->setBoom(40);
    // The running scene takes the hub's place as parent; the layer only needs a node to be added
    // to and removed from.
    eng::Scene* hubStandIn = eng::Director::instance()->getRunningScene();
    KvHomeLayer* visit = KvHomeLayer::create(20, true);
    ASSERT_NE(visit, nullptr);
    hubStandIn->addChild(visit);
    FriendInfo* friendInfo = FriendInfo::create();
    friendInfo->name = "Wei";
    friendInfo->v_id = 20;
    visit->setFriendInfo(*friendInfo);
    // Loaded and idle together: every reply that could still change the player's numbers has been
    // handled before they are read.
    ASSERT_TRUE(runUntil([&] { return visit->isLoaded() && channelIdle(); }));
    auto info = requestsTo("village/getVillageInfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_TRUE(bodyHas(info[0], "v_id=20"));
    EXPECT_TRUE(bodyHas(requestsTo("village/getBuildList").front(), "v_id=20"));
    EXPECT_TRUE(requestsTo("build/getBuildQueue").empty()) << "no queue in a friend's city";
    EXPECT_FALSE(visit->getInfoBar()->isVisible());
    EXPECT_NE(user->getCivy(), 120) << "the friend's numbers while visiting";
    ASSERT_NE(visit->getBanner(), nullptr);
    ASSERT_NE(visit->getReturnButton(), nullptr);

    // A tap only tints.
    KvBuild* house = nodeOf(visit, 2);
    ASSERT_NE(house, nullptr);
    tapAt(screenOf(visit, house));
    EXPECT_EQ(house->getSprite()->getColor(), eng::Color3B(255, 255, 0));
    // There is no build tip at all during a visit, so code shared with the own city cannot use
    // getBuildTip() without checking it for null.
    EXPECT_EQ(visit->getBuildTip(), nullptr);

    // Gives up the test's own reference. From here the parent scene keeps the layer alive, and the
    // click on the return button ends it, so the pointer must not be used after that click.
    visit->release();
    visit->onButtonClick(visit->getReturnButton());
    // Searches the scene's children instead of asking the layer, which no longer exists at this
    // point.
    for (eng::Node* child : hubStandIn->getChildren())
        EXPECT_EQ(dynamic_cast<KvHomeLayer*>(child), nullptr) << "the city removed itself and is gone";
    EXPECT_EQ(user->getLv(), 3);
    EXPECT_EQ(user->getCivy(), 120);
    EXPECT_EQ(user->getUseCivy(), 20);
    EXPECT_EQ(user->getBoom(), 40);
}

TEST_F(KvHomeLayerTest, DemolishingAHouseAsksFirstAndARoadGoesAtOnceReshapingTheRest) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    UserData* user = UserData::instance();
    KvBuild* house = nodeOf(layer, 3);
    ASSERT_NE(house, nullptr);
    const int civy = user->getCivy();
    // Read before the demolition, because the building and its level record can no longer be
    // reached through the house afterwards. The capacity must fall by exactly this amount.
    const int storage = house->getBuildId()->levelRecord->out1;
    tapAt(screenOf(layer, house));
    ASSERT_EQ(layer->getSelected(), house);
    world.game().clearRequests();
    layer->onButtonClick(layer->getBuildTip()->getDemolishButton());
    EXPECT_TRUE(requestsTo("build/delBuild").empty()) << "a house asks first";
    ASSERT_TRUE(boxShows(homeText("home_10")));
    // Index 0 is the answer that goes ahead: the delete request leaves only after it.
    for (KvDialog* d : openBoxes())
        d->onButtonIndex(0);
    ASSERT_TRUE(settle());
    auto dels = requestsTo("build/delBuild");
    ASSERT_EQ(dels.size(), 1u);
    EXPECT_TRUE(bodyHas(dels[0], "id=3&type=1"));
    EXPECT_EQ(nodeOf(layer, 3), nullptr);
    // The node on the map and the entry in the home data are separate, and both have to go.
    EXPECT_EQ(KvHomeInfo::getHomeInfo()->getBuildByBid(3, 1), nullptr);
    EXPECT_EQ(user->getCivy(), civy - storage);
    EXPECT_EQ(layer->getSelected(), nullptr);
    EXPECT_FALSE(layer->getBuildTip()->isVisible());

    // A road: no question; the rest of the roads take their new shapes and the walkers keep walking.
    KvBuild* road = nullptr;
    // Looks for a road that a tap on its own centre really selects, since another node may take
    // the tap. A wrong hit is cancelled before the next try; the right one stays selected, because
    // the demolish button acts on the selection.
    for (KvBuild* node : layer->getBuilds()) {
        if (!node->getBuildId()->isRoad()) continue;
        layer->handleSprSel(node->getBuildId()->getCenterPt());
        if (layer->getSelected() == node) {
            road = node;
            break;
        }
        layer->cancelSprSel();
    }
    ASSERT_NE(road, nullptr);
    KvBuildId* roadId = road->getBuildId();
    // The id is copied while the road exists. After the demolition roadId serves only as an
    // address to compare with and must not be dereferenced.
    const uint32_t roadServerId = roadId->serverId;
    const std::size_t roadsBefore = KvHomeInfo::getHomeInfo()->getRoads().size();
    world.game().clearRequests();
    layer->onButtonClick(layer->getBuildTip()->getDemolishButton());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("build/delBuild").size(), 1u);
    EXPECT_TRUE(bodyHas(requestsTo("build/delBuild")[0], "id=" + std::to_string(roadServerId) + "&type=99"));
    // Roads are looked up under 2 here but sent as type=99 in the request; a house uses 1 for
    // both.
    EXPECT_EQ(nodeOf(layer, roadServerId, 2), nullptr);
    EXPECT_EQ(KvHomeInfo::getHomeInfo()->getRoads().size(), roadsBefore - 1);
    for (KvWalkMan* w : layer->getWalkers()) {
        // Walkers keep pointers to the road they stand on and the one they head for. Neither may
        // still be the removed road, or the next steps would follow a dead pointer.
        EXPECT_NE(w->getCurrent(), roadId);
        EXPECT_NE(w->getNext(), roadId);
    }
    // Lets the walkers move over the changed network for a while, so a stale road pointer would be
    // used here and show up.
    eng::TestKit::step(200);
}

TEST_F(KvHomeLayerTest, BrokenRepliesAreDroppedAndTheMapStaysUsable) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    KvBuild* house = nodeOf(layer, 2);
    ASSERT_NE(house, nullptr);
    // The upgrade's reply without its member: the box, and the building as it was.
    world.game().reply("build/upBuildLv", devserver::GameReply::json("{\"state\":\"1\"}"));
    layer->sendUpLv(house->getBuildId());
    ASSERT_TRUE(runUntil([&] { return !openBoxes().empty(); }));
    EXPECT_TRUE(boxShows(common("CURLE_BADDATA")));
    closeBoxes();
    settle();
    EXPECT_EQ(house->getBuildId()->state, KvBuildId::Idle);

    // A failed upgrade re-reads the building (command 52, no waiting overlay).
    world.game().clearRequests();
    world.game().reply("build/upBuildLv", devserver::GameReply::stateError("report_msg_20"));
    layer->sendUpLv(house->getBuildId());
    // The predicate also acts: each poll closes open boxes, so the error box of the failed upgrade
    // does not stay over the map while the second request is awaited.
    ASSERT_TRUE(runUntil([&] {
        closeBoxes();
        return !requestsTo("build/getBuildInfo").empty() && channelIdle();
    }));
    EXPECT_TRUE(bodyHas(requestsTo("build/getBuildInfo")[0], "id=2&type=1&v_id="));
    EXPECT_EQ(house->getBuildId()->level, 2);

    // A queue entry for a building that was removed shows as free, and its finish button is gone.
    world.game().reply(
        "build/getBuildQueue",
        devserver::GameReply::json("{\"state\":\"1\",\"build|getbuildqueue\":{\"queue\":[{\"id\":1,"
                                   "\"v_id\":10,\"b_l_id\":999,\"end_time\":0,\"type\":1}]}}"));
    // Posts the queue command directly with the layer as receiver, so the prepared entry, whose
    // building 999 is not in this city, goes through the normal reply path.
    KvHttpPost1::instance()->postToUrl(layer, KvCommand::BuildGetBuildQueue, "", nullptr,
                                       "Post_getBuildQueue");
    ASSERT_TRUE(settle());
    EXPECT_EQ(layer->getCteQueue()->getItems()[0]->getLabel()->runAt(0)->getString(), homeText("home_8"));

    // A reply for a building that is gone by the time it arrives is dropped.
    KvBuildId* ghost = KvHomeInfo::getHomeInfo()->getNewBuild(KvHomeInfo::getHomeInfo()->getBuildRes(kHouse));
    // A reply built by hand and given straight to the layer. Its userData names the building it
    // belongs to; this one was created but never put on the map, so the layer must find no node
    // for it and stop.
    PostInfo* late = PostInfo::create();
    late->cmdId = static_cast<int>(KvCommand::BuildFinishBuild);
    late->status = PostInfo::Success;
    late->userData = ghost;
    late->reply = "{\"state\":\"1\",\"build|finishbuild\":{\"is_ok\":1}}";
    layer->onHttpPostBack(late);
    // The building was never handed to the map, so the test owns it. It is deleted only after the
    // handler has returned, as the handler receives its pointer.
    delete ghost;

    // Taps still select.
    tapAt(screenOf(layer, house));
    EXPECT_EQ(layer->getSelected(), house);
}

TEST_F(KvHomeLayerTest, AFinishRetryIsDroppedWhenTheBuildingGoesOrTheCityCloses) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    KvBuild* house = nodeOf(layer, 2);
    world.game().reply("build/finishBuild", devserver::GameReply::stateError("report_msg_151"));
    layer->sendfinishBuild(house->getBuildId(), 0);
    ASSERT_TRUE(runUntil([&] { return !layer->getFinishRetries().empty() && channelIdle(); }));
    // The building leaves the map before its second.
    world.game().clearRequests();
    // The deletion is delivered as a finished reply, without the dialog or the network, so it
    // arrives while the retry is still waiting.
    PostInfo* gone = PostInfo::create();
    gone->cmdId = static_cast<int>(KvCommand::BuildDelBuild);
    gone->status = PostInfo::Success;
    gone->userData = house->getBuildId();
    gone->reply = "{\"state\":\"1\",\"build|delbuild\":{\"is_ok\":1}}";
    layer->onHttpPostBack(gone);
    EXPECT_EQ(nodeOf(layer, 2), nullptr);
    // Goes past the second after which the retry would have been sent; checking earlier would
    // prove nothing.
    eng::TestKit::advance(1.2f);
    settle();
    EXPECT_TRUE(requestsTo("build/finishBuild").empty()) << "nothing is sent for a building that is gone";
    EXPECT_TRUE(layer->getFinishRetries().empty());

    // A retry pending when the city closes goes with it.
    KvBuild* other = nodeOf(layer, 6);
    ASSERT_NE(other, nullptr);
    world.game().reply("build/finishBuild", devserver::GameReply::stateError("report_msg_151"));
    layer->sendfinishBuild(other->getBuildId(), 0);
    ASSERT_TRUE(runUntil([&] { return !layer->getFinishRetries().empty() && channelIdle(); }));
    world.game().clearRequests();
    // Running another scene makes the home scene exit. The frames after it carry out the change,
    // and the layer pointer must not be used from here on.
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::step(2);
    EXPECT_EQ(KvHomeScene::current()->getHomeLayer(), nullptr) << "the scene dropped its map on exit";
    eng::TestKit::advance(1.5f);
    settle();
    EXPECT_TRUE(requestsTo("build/finishBuild").empty());
}

TEST_F(KvHomeLayerTest, EnteringTheSceneAgainBuildsANewMapFromTheServer) {
    logIn();
    KvHomeLayer* first = enterHome();
    ASSERT_NE(first, nullptr);
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::step(2);
    world.game().clearRequests();
    KvHomeLayer* second = enterHome();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getBuilds().size(), 18u);
    EXPECT_EQ(homeRoutes().front(), "village/getVillageInfo");
    // The map and the menu must share one build tip after re-entry; with two, the bar the player
    // presses would not be the one the new map controls.
    EXPECT_EQ(second->getBuildTip(), KvHomeScene::current()->getMenu()->getBuildTip());
}

TEST_F(KvHomeLayerTest, ProduceCollectAndPlaceANewBuildingGoToTheServerAndBack) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    // Sets the server time level with the device clock, because the replies below take their start
    // and end times from that clock.
    UserData::instance()->setServerTimeAtLogin(static_cast<int>(eng::Clock::unixTime()));
    KvBuild* lumber = nodeOf(layer, 6);
    ASSERT_NE(lumber, nullptr);
    KvBuildId* b = lumber->getBuildId();
    ASSERT_EQ(b->state, KvBuildId::Idle);

    // Production: the amount is the level's capacity times the VIP multiplier.
    const long now = eng::Clock::unixTime();
    world.game().reply(
        "process/doBuildOut",
        devserver::GameReply::json(
            "{\"state\":\"1\",\"process|dobuildout\":{\"is_ok\":1,\"start_time\":" + std::to_string(now) +
            ",\"end_time\":" + std::to_string(now + 5400) + ",\"out\":\"5004:240:90:4\"}}"));
    layer->sendProduct(b);
    ASSERT_TRUE(settle());
    auto produce = requestsTo("process/doBuildOut");
    ASSERT_EQ(produce.size(), 1u);
    // Level 1 holds 240, VIP 0 multiplies by 1.
    EXPECT_TRUE(bodyHas(produce[0], "id=6&b_num=240"));
    EXPECT_EQ(b->state, KvBuildId::Producing);
    // The length is the reply's end minus its start: now + 5400 minus now.
    EXPECT_EQ(b->timerLength, 5400);

    // Output waiting: a tap collects it at once without opening the ring.
    b->state = KvBuildId::Producing;
    b->joined = 1;
    b->product.out1 = 5004;
    b->product.out2 = 90;
    b->product.out3 = 4;
    b->product.out4 = 240;
    b->end = static_cast<int>(now - 10);
    // Called after the fields are set, with an end already 10 seconds past, so the following
    // frames find the production complete and cangain() turns true.
    lumber->startProduct();
    eng::TestKit::step(70);
    ASSERT_TRUE(lumber->cangain());
    world.game().clearRequests();
    world.game().reply("process/getBuildOut",
                       devserver::GameReply::json("{\"state\":\"1\",\"process|getbuildout\":{\"is_ok\":1}}"));
    layer->handleSprSel(b->getCenterPt());
    EXPECT_EQ(layer->getBuildTip()->m_mode, KvBuildTip::Hidden) << "no ring for a collection";
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("process/getBuildOut").size(), 1u);
    EXPECT_TRUE(bodyHas(requestsTo("process/getBuildOut")[0], "id=6"));
    EXPECT_FALSE(lumber->cangain());
    EXPECT_EQ(b->state, KvBuildId::Idle);

    // A new decoration from the catalogue: proposed, placed with command 53, and the next proposed beside it.
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    const std::size_t before = layer->getBuilds().size();
    layer->onCatePanelCreat(home->getBuildRes(108001));
    KvBuild* proposal = layer->getProposal();
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(layer->getBuildTip()->m_mode, KvBuildTip::Placing);
    EXPECT_FALSE(KvHomeScene::current()->getMenu()->getMenuButton()->isVisible());
    // Put on free ground by hand so that the confirm is allowed.
    KvBuildId* p = proposal->getBuildId();
    bool placed = false;
    // Tries rows 44 to 55 and columns 12 to 23, up to 144 cells. Both loops stop at the first cell
    // allowed, which leaves the proposal standing on it for the confirm.
    for (int row = 44; row < 56 && !placed; ++row)
        for (int col = 12; col < 24 && !placed; ++col) {
            // The position has to be set before the check, because canMoveTo() is given only the
            // building and judges the place it stands on.
            p->setPt(nodeToPoint(col, row));
            placed = home->canMoveTo(p);
        }
    ASSERT_TRUE(placed);
    world.game().clearRequests();
    world.game().reply(
        "build/addBuild",
        devserver::GameReply::json("{\"state\":\"1\",\"build|addbuild\":{\"is_ok\":1,\"id\":501}}"));
    layer->onButtonClick(layer->getBuildTip()->getConfirmButton());
    ASSERT_TRUE(settle());
    auto adds = requestsTo("build/addBuild");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_TRUE(
        bodyHas(adds[0], "b_id=8001&pos_x=" + std::to_string(p->col) + "&pos_y=" + std::to_string(p->row)));
    // The next proposal is already up at this moment, yet the count grew by one: a proposal joins
    // getBuilds() only when the server has accepted it.
    EXPECT_EQ(layer->getBuilds().size(), before + 1);
    // The proposal's own data object becomes the placed building, now found under the id 501 from
    // the reply. That is why p can still be used for its corners below.
    EXPECT_EQ(home->getBuildByBid(501, 3), p);
    ASSERT_NE(layer->getProposal(), nullptr) << "the next of the kind is proposed";
    EXPECT_NE(layer->getProposal(), proposal);
    EXPECT_TRUE(layer->getBuildTip()->getDirectionButtons().front()->isVisible());
    EXPECT_EQ(layer->getProposal()->getBuildId()->anchor(), p->corners[KvSurfaceId::Right])
        << "up: the right corner";
    // Another direction moves the proposal; cancel deletes it.
    layer->getBuildTip()->onButtonClick(layer->getBuildTip()->getDirectionButtons()[KvBuildTip::Left]);
    EXPECT_EQ(layer->getProposal()->getBuildId()->anchor(), p->corners[KvSurfaceId::Left]);
    layer->onButtonClick(layer->getBuildTip()->getCancelButton());
    // Cancelling removes only the open proposal; the decoration placed before it stays in the
    // count.
    EXPECT_EQ(layer->getProposal(), nullptr);
    EXPECT_EQ(layer->getBuilds().size(), before + 1);
    EXPECT_TRUE(KvHomeScene::current()->getMenu()->getMenuButton()->isVisible());
}

TEST_F(KvHomeLayerTest, TheHubOpensAFriendsCityOverItselfAndClosesItThroughTagTen) {
    logIn();
    KvFirstScene* hub = KvFirstScene::scene();
    eng::TestKit::runScene(hub);
    UserData::instance()->setLoginFinished(1);
    FriendInfo* other = FriendInfo::create();
    // The user id and the city id differ on purpose of the check below: the city must be requested
    // by v_id, so 30 and not 12 appears in the request.
    other->uid = 12;
    other->v_id = 30;
    other->name = "Wei";
    world.game().clearRequests();
    hub->onFriendVisit(other, 0);
    EXPECT_EQ(hub->lastLoadingTag(), 9);
    // The loading screen ends only when the city is built, so its disappearance marks the point
    // from which the layer can be looked for among the hub's children.
    ASSERT_TRUE(runUntil([&] { return KvFirstScene::s_Loading == nullptr && channelIdle(); }));
    KvHomeLayer* visit = nullptr;
    for (eng::Node* child : hub->getChildren())
        if (auto* layer = dynamic_cast<KvHomeLayer*>(child)) visit = layer;
    ASSERT_NE(visit, nullptr) << "the city ends the loading screen once it is built";
    EXPECT_TRUE(visit->isVisit());
    EXPECT_EQ(visit->getCityId(), 30);
    ASSERT_NE(visit->getBanner(), nullptr);
    EXPECT_TRUE(bodyHas(requestsTo("village/getVillageInfo").front(), "v_id=30"));
    visit->onButtonClick(visit->getReturnButton());
    EXPECT_EQ(hub->lastLoadingTag(), 10);
    // The city is taken out over the next frames, so the children are searched only after these
    // two.
    eng::TestKit::step(2);
    for (eng::Node* child : hub->getChildren())
        EXPECT_EQ(dynamic_cast<KvHomeLayer*>(child), nullptr);
    // Lets the closing loading screen finish before the reset, which clears the hub's static state
    // for the tests that follow.
    runUntil([] { return KvFirstScene::s_Loading == nullptr; });
    KvFirstScene::reset();
}

} // namespace Korvane
