// The home folder's windows fed hostile variants of their own commands' replies (the test kit's
// generator over a well-formed sample from the demo world): through the delegate's onHttpPostBack
// with a PostInfo as the channel builds it, and for the batch report and the zone list over the
// loopback road as well. After each variant a few frames run and any failure box is closed; the
// window must still stand in the tree and answer (or have closed honestly), and no handler call or
// frame may take a second (a hang guard, not a timing goal). The mail window goes through the test
// kit's shared runner; the map and the login road keep their own, for what it has no hook for: the
// building a map reply acts on found again before each variant, a fresh loading layer for each, the
// login chain's follow-ups dropped before any frame runs, and the zone list, which is no channel reply.
#include "support/HostileReplies.h"
#include "HomeCityFixture.h"
#include "MailFixture.h"
#include "support/HostileReplyRun.h"
#include "support/ReplyTimeLimit.h"

#include "frame/net/KvHttpPost1Delegate.h"
#include "frame/net/KvHttpRoute.h"
#include "home/KvActivationPanel.h"
#include "home/KvBuildReport.h"
#include "home/KvMailPanel.h"
#include "home/KvRegisterPanel.h"
#include "home/KvZonePanel.h"
#include "home/UnionMailPanel.h"
#include "model/KvBuildRes.h"
#include "model/MailModelList.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Korvane {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One window's command: its sample reply, how a variant reaches the window, and what "still usable"
// means for it.
struct Feed {
    std::string window;
    std::string command;
    std::string sample;
    std::size_t most;
    std::function<void(const std::string& body)> deliver;
    std::function<bool()> usable;
};

PostInfo* replyInfo(KvCommand command, const std::string& body, void* userData = nullptr) {
    PostInfo* info = PostInfo::create();
    info->cmdId = commandId(command);
    info->status = PostInfo::Success;
    info->reply = body;
    info->userData = userData;
    return info;
}

// The loopback road for a window's command: each of a few variants scripted as the stand-in's answer
// and the command posted through the channel with the window as delegate, as the window itself posts
// it; `step` runs frames until the channel is at rest, closing boxes. The number of replies taken.
std::size_t overLoopback(devserver::DemoWorld& world, KvHttpPost1Delegate* window, KvCommand command,
                         const std::string& query, void* userData, const std::string& sample,
                         std::size_t most,
                         const std::function<bool(const std::function<bool()>&)>& runUntilIdle) {
    const std::string route = devserver::GameServer::routeOf(KvHttpRoute::path(commandId(command)));
    std::size_t taken = 0;
    for (const KvTestKit::HostileReply& v : KvTestKit::hostileReplies(sample, most)) {
        SCOPED_TRACE(route + " / " + v.what);
        const std::size_t before = world.game().requestCount();
        world.game().reply(route, devserver::GameReply::json(v.body));
        KvHttpPost1::instance()->postToUrl(window, command, query.c_str(), userData, "");
        EXPECT_TRUE(runUntilIdle([&] { return world.game().requestCount() > before; }));
        ++taken;
    }
    return taken;
}

// Every variant of the sample through the window, each followed by `after` (frames, boxes closed);
// stops at the first one that leaves the window unusable. The number of variants fed.
std::size_t feedVariants(const Feed& f, const std::function<void(const std::string&)>& after) {
    const std::vector<KvTestKit::HostileReply> variants = KvTestKit::hostileReplies(f.sample, f.most);
    EXPECT_GT(variants.size(), 5u) << f.window << " " << f.command << ": the sample is no JSON reply";
    std::size_t fed = 0;
    for (const KvTestKit::HostileReply& v : variants) {
        const std::string what = f.window + " / " + f.command + " / " + v.what;
        const Clock::time_point start = Clock::now();
        f.deliver(v.body);
        EXPECT_LT(secondsSince(start), KvTestKit::kReplyTimeLimitSeconds) << what;
        after(what);
        ++fed;
        if (!f.usable()) {
            ADD_FAILURE() << what << ": the window is no longer usable";
            break;
        }
    }
    return fed;
}

} // namespace

class HostileRepliesTest : public HomeCityFixture {
protected:
    // The frames after a variant, each timed, with any failure box closed.
    void afterVariant(const std::string& what) {
        for (int i = 0; i < 3; ++i) {
            const Clock::time_point start = Clock::now();
            frame();
            EXPECT_LT(secondsSince(start), KvTestKit::kReplyTimeLimitSeconds) << "a frame after " << what;
        }
        closeBoxes();
    }

    std::size_t feed(const Feed& f) {
        return feedVariants(f, [this](const std::string& what) { afterVariant(what); });
    }
    // Frames until `sent` holds and the channel has answered everything, boxes closed on the way.
    static bool idleAfter(const std::function<bool()>& sent) {
        return runUntil([&] {
            closeBoxes();
            return sent() && channelIdle();
        });
    }
    std::size_t loopback(KvHttpPost1Delegate* window, KvCommand command, const std::string& query,
                         void* userData, const std::string& sample) {
        return overLoopback(world, window, command, query, userData, sample, 12, idleAfter);
    }

    // The request the channel would send for the command with the query, in this session.
    devserver::GameRequest request(KvCommand command, const std::string& query) const {
        devserver::GameRequest r;
        r.method = "POST";
        r.target = KvHttpRoute::path(commandId(command));
        r.route = devserver::GameServer::routeOf(r.target);
        const UserData* user = UserData::instance();
        r.body = "v=nmjson&sess_id=" + user->getSessId() + "&u=" + std::to_string(user->getUid()) +
                 "&vf=" + user->getVerify() + query;
        return r;
    }
    // The demo world's answer to that request: a well-formed sample.
    std::string sample(KvCommand command, const std::string& query) {
        std::optional<devserver::GameReply> reply = world.answer(request(command, query));
        EXPECT_TRUE(reply.has_value()) << KvHttpRoute::path(commandId(command));
        return reply ? reply->body : std::string();
    }
};

TEST_F(HostileRepliesTest, TheHomeCityMapAndItsBatchReportSurviveHostileReplies) {
    logIn();
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    const int village = UserData::instance()->getVId();
    // The map still stands and answers: loaded, in the scene, a tap goes through the selection.
    auto usable = [&] {
        if (!KvHomeScene::current() || KvHomeScene::current()->getHomeLayer() != layer) return false;
        if (!layer->getParent() || !layer->isLoaded()) return false;
        layer->cancelCreateTip();
        for (KvBuild* node : layer->getBuilds())
            if (!node->getBuildId()) return false;
        return true;
    };
    // The building a command acts on, found again by server id (a variant may have demolished it),
    // else the newest building of the map (the houses the add command's variants placed).
    auto building = [&](uint32_t serverId, int kind) -> KvBuildId* {
        if (KvBuildId* b = home->getBuildByBid(serverId, kind)) return b;
        const auto& nodes = layer->getBuilds();
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if ((*it)->getBuildId()->id > kLandformMaxId && (*it)->getBuildId()->serverId > 100)
                return (*it)->getBuildId();
        return nullptr;
    };
    const struct {
        const char* name;
        KvCommand command;
        std::string query;
        uint32_t serverId; // 0: no building
        int kind;
        std::function<void()> before;
    } commands[] = {
        {"queue 71", KvCommand::BuildGetBuildQueue, "", 0, 0, [] {}},
        {"collect 6", KvCommand::ProcessGetBuildOut, "&id=5", 5, 1, [] {}},
        {"produce 7", KvCommand::ProcessDoBuildOut, "&id=6&b_num=10", 6, 1, [] {}},
        {"move 10", KvCommand::BuildMoveBuild, "&id=3&type=1&pos_x=27&pos_y=24", 3, 1, [] {}},
        {"read again 52", KvCommand::BuildGetBuildInfo, "&id=2&type=1&v_id=" + std::to_string(village), 2, 1,
         [] {}},
        {"upgrade 56", KvCommand::BuildUpBuildLv, "&id=4", 4, 1, [] {}},
        {"finish 54", KvCommand::BuildFinishBuild, "&id=4&is_now=1", 4, 1, [] {}},
        // A new house proposed before each reply, as the catalogue does.
        {"add 53", KvCommand::BuildAddBuild, "&b_id=1001&pos_x=12&pos_y=44", 0, 0,
         [&] {
             layer->cancelCreateTip();
             layer->onCatePanelCreat(home->getBuildRes(kBuildingIdOffset + 1001));
         }},
        {"demolish 55", KvCommand::BuildDelBuild, "&id=30&type=9", 30, 3, [] {}},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        const std::string reply = sample(c.command, c.query);
        ASSERT_NE(reply.find("\"state\""), std::string::npos) << reply;
        Feed f{"home city map",
               c.name,
               reply,
               150,
               [&](const std::string& body) {
                   c.before();
                   KvBuildId* b = c.serverId ? building(c.serverId, c.kind) : nullptr;
                   if (c.serverId && !b) return;
                   layer->onHttpPostBack(replyInfo(c.command, body, b));
               },
               usable};
        EXPECT_GT(feed(f), 5u);
        // Follow-up requests (command 5 after 4, re-reads after failures) go out and come back.
        settle();
        closeBoxes();
    }
    ASSERT_TRUE(usable());
    // The upgrade over the loopback road.
    KvBuildId* house = nullptr;
    for (KvBuild* node : layer->getBuilds())
        if (node->getBuildId()->isFuncBulid()) house = node->getBuildId();
    ASSERT_NE(house, nullptr);
    const std::string upgrade = "&id=" + std::to_string(house->serverId);
    EXPECT_GT(loopback(layer, KvCommand::BuildUpBuildLv, upgrade, house,
                       sample(KvCommand::BuildUpBuildLv, upgrade)),
              5u);
    ASSERT_TRUE(usable());
    const std::string village4 = sample(KvCommand::VillageGetVillageInfo, "");
    const std::string list5 = sample(KvCommand::VillageGetBuildList, "&v_id=0");

    // The batch report over the loopback road: the farm's collection answered by the variants in turn.
    KvBuild* farm = nodeOf(layer, 5);
    ASSERT_NE(farm, nullptr);
    const std::string collect = sample(KvCommand::ProcessGetBuildOut, "&id=5");
    std::vector<KvTestKit::HostileReply> variants = KvTestKit::hostileReplies(collect, 40);
    for (const KvTestKit::HostileReply& v : variants)
        world.game().reply("process/getBuildOut", devserver::GameReply::json(v.body));
    KvBuildReport* report = KvBuildReport::create(std::vector<KvBuild*>(variants.size(), farm), true);
    ASSERT_NE(report, nullptr);
    report->showInScene(true);
    // The batch goes on after every reply, good or bad, and ends with its close button enabled.
    const bool done = runUntil(
        [&] {
            closeBoxes();
            return report->getCloseButton() && report->getCloseButton()->isEnable() && channelIdle();
        },
        30000);
    EXPECT_TRUE(done) << report->getLines().size() << " lines";
    EXPECT_FALSE(report->getLines().empty());
    EXPECT_NE(report->getParent(), nullptr);
    EXPECT_TRUE(usable());
    report->removeFromParent();

    // The village and building-list replies come while a new map loads (stage 5), on an emptied
    // model: each variant meets a layer of its own, as each entry to the home city has.
    KvHomeScene::releasescene();
    eng::Scene* stage = eng::Scene::create();
    eng::TestKit::runScene(stage);
    settleChannel();
    KvHomeLayer* loading = nullptr;
    auto dropLoading = [&] {
        if (!loading) return;
        loading->removeFromParent();
        loading->release();
        loading = nullptr;
    };
    for (const auto& c : {std::make_pair(KvCommand::VillageGetVillageInfo, village4),
                          std::make_pair(KvCommand::VillageGetBuildList, list5)}) {
        const char* name = c.first == KvCommand::VillageGetVillageInfo ? "village 4" : "building list 5";
        Feed f{"home city map (loading)",
               name,
               c.second,
               150,
               [&](const std::string& body) {
                   dropLoading();
                   loading = KvHomeLayer::create(0, false);
                   ASSERT_NE(loading, nullptr);
                   stage->addChild(loading);
                   ASSERT_TRUE(home->load());
                   loading->onHttpPostBack(replyInfo(c.first, body));
                   KvHttpPost1::instance()->clearPostList();
               },
               [&] { return loading && loading->getParent() == stage; }};
        EXPECT_GT(feed(f), 5u);
    }
    dropLoading();
    settleChannel();
    // The city comes back whole from the server afterwards.
    layer = enterHome();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->getBuilds().empty());
}

TEST_F(HostileRepliesTest, TheLoginRoadWindowsSurviveHostileReplies) {
    // The chain once against the demo world, for its requests and so its well-formed replies.
    startLogin("solo");
    ASSERT_TRUE(runToHub());
    std::map<std::string, devserver::GameRequest> sent;
    for (const devserver::GameRequest& r : world.game().requests())
        sent.emplace(r.route, r);
    settleChannel();
    KvHttpPost1* channel = KvHttpPost1::instance();

    // The login panel, fresh as the hub shows it; a chain reply may close it, which is honest.
    showPanel();
    auto panelUsable = [] {
        KvQrLoginPanel* p = KvQrLoginPanel::current();
        return !p || p->getParent() != nullptr;
    };
    const struct {
        const char* name;
        KvCommand command;
    } chain[] = {{"passport 0", KvCommand::UserDoPassportLogin},
                 {"role list 324", KvCommand::UserDoGetPersonByAccount},
                 {"role login 1", KvCommand::UserDoLogin},
                 {"player state 2", KvCommand::MainGetInterface},
                 {"legions 105", KvCommand::CorpsGetCorpsList},
                 {"quest 3", KvCommand::ErrandGetCurErrand},
                 {"events 193", KvCommand::MainGetActivityList},
                 {"login send 202", KvCommand::ActivityGetLoginSend},
                 {"notice 252", KvCommand::MainGetServerNotice}};
    for (const auto& c : chain) {
        const std::string route = devserver::GameServer::routeOf(KvHttpRoute::path(commandId(c.command)));
        auto it = sent.find(route);
        std::string reply;
        if (it != sent.end()) {
            std::optional<devserver::GameReply> answer = world.answer(it->second);
            if (answer) reply = answer->body;
        }
        if (reply.empty()) {
            ADD_FAILURE() << c.name << ": the chain sent no " << route;
            continue;
        }
        Feed f{"login panel",
               c.name,
               reply,
               80,
               [&](const std::string& body) {
                   KvQrLoginPanel* p = KvQrLoginPanel::current();
                   if (!p) {
                       showPanel();
                       p = KvQrLoginPanel::current();
                   }
                   p->onHttpPostBack(replyInfo(c.command, body));
                   // What the variant started is dropped, so each variant meets the panel alone.
                   channel->clearPostList();
               },
               panelUsable};
        EXPECT_GT(feed(f), 5u);
        settleChannel();
        for (eng::Node* child :
             std::vector<eng::Node*>(eng::Director::instance()->getRunningScene()->getChildren()))
            if (child != KvQrLoginPanel::current() && dynamic_cast<KvPanelV2*>(child))
                child->removeFromParent();
    }

    // Role creation, registration and the union mail composer.
    KvActivationPanel* activation = KvActivationPanel::create();
    ASSERT_NE(activation, nullptr);
    eng::Director::instance()->getRunningScene()->addChild(activation, 150);
    KvRegisterPanel* registration = KvRegisterPanel::create();
    ASSERT_NE(registration, nullptr);
    eng::Director::instance()->getRunningScene()->addChild(registration, 150);
    UnionMailPanel* mail = UnionMailPanel::create(1, "Shu");
    ASSERT_NE(mail, nullptr);
    eng::Director::instance()->getRunningScene()->addChild(mail, 150);
    activation->retain();
    registration->retain();
    mail->retain();
    const Feed forms[] = {
        {"role creation", "activation 76", R"({"state":1,"user|doactivation":{"is_ok":1}})", 120,
         [&](const std::string& body) {
             activation->onHttpPostBack(replyInfo(KvCommand::UserDoActivation, body));
             channel->clearPostList();
         },
         [] { return true; }},
        {"registration", "register 305", R"({"state":1,"user|dopassportregister":{"msg":"1"}})", 120,
         [&](const std::string& body) {
             registration->onHttpPostBack(replyInfo(KvCommand::UserDoPassportRegister, body));
             channel->clearPostList();
         },
         [] { return true; }},
        {"union mail", "send 97", R"({"state":1,"union|sendmail":{"is_ok":"1"}})", 120,
         [&](const std::string& body) { mail->onHttpPostBack(replyInfo(KvCommand::UnionSendMail, body)); },
         [] { return true; }},
        {"union mail", "send 284", R"({"state":1,"mail|sendmail":{"is_ok":"1"}})", 120,
         [&](const std::string& body) { mail->onHttpPostBack(replyInfo(KvCommand::MailSendMail, body)); },
         [] { return true; }},
    };
    for (const Feed& f : forms)
        EXPECT_GT(feed(f), 5u);
    settleChannel();
    // Each stood through its variants, or closed itself on an accepted reply as its success does.
    for (eng::Node* window : {static_cast<eng::Node*>(activation), static_cast<eng::Node*>(registration),
                              static_cast<eng::Node*>(mail)})
        if (window->getParent()) window->removeFromParent();
    activation->release();
    registration->release();
    mail->release();

    // The passport login over the loopback road, the chain going on as far as each variant lets it.
    {
        auto it = sent.find("user/doPassportLogin");
        ASSERT_NE(it, sent.end());
        std::optional<devserver::GameReply> answer = world.answer(it->second);
        ASSERT_TRUE(answer.has_value());
        showPanel();
        EXPECT_GT(loopback(KvQrLoginPanel::current(), KvCommand::UserDoPassportLogin, "&act=solo&pwd=demo",
                           nullptr, answer->body),
                  5u);
        settleChannel();
        EXPECT_TRUE(panelUsable());
    }

    // The zone list: replies handed over as the channel does, then one over the loopback road.
    const std::string zones = R"({"list":[{"id":"1","name":"Z1","url":"127.0.0.1:9001","status":"1"},)"
                              R"({"id":"2","name":"Z2","url":"127.0.0.1:9002","status":"2"}]})";
    KvHttpPost1::instance()->setSevListUrl(world.game().serverListUrl());
    world.setServerList(zones);
    KvZonePanel* zone = KvZonePanel::create("solo");
    ASSERT_NE(zone, nullptr);
    eng::Director::instance()->getRunningScene()->addChild(zone, 200);
    ASSERT_TRUE(runUntil([&] { return !channel->isSevListBusy(); }));
    Feed list{"zone list",
              "server list",
              zones,
              200,
              [&](const std::string& body) { zone->onSevListBack(true, body.c_str()); },
              [&] { return zone->getParent() != nullptr && zone->getPageCount() <= 2500; }};
    EXPECT_GT(feed(list), 5u);
    for (const KvTestKit::HostileReply& v : KvTestKit::hostileReplies(zones, 6)) {
        SCOPED_TRACE(v.what);
        world.setServerList(v.body);
        KvZonePanel* again = KvZonePanel::create("solo");
        ASSERT_NE(again, nullptr);
        eng::Director::instance()->getRunningScene()->addChild(again, 200);
        ASSERT_TRUE(runUntil([&] { return !channel->isSevListBusy(); }));
        closeBoxes();
        EXPECT_NE(again->getParent(), nullptr);
        again->removeFromParent();
    }
    // The variants left their numbers and keys in the player state; the next test starts clean.
    UserData::instance()->clearData();
}

class HostileMailRepliesTest : public MailFixture {};

TEST_F(HostileMailRepliesTest, TheMailWindowSurvivesHostileRepliesOfItsModelsCommands) {
    KvMailPanel* panel = openMail();
    ASSERT_NE(panel, nullptr);
    panel->retain();
    const std::vector<devserver::DemoMail::Mail> box = world.mailbox(101);
    ASSERT_FALSE(box.empty());
    const std::string id = std::to_string(box.front().id);
    const std::string firstPage = "&type=1&c_page=1&page_num=6";
    KvTestKit::HostileWindow window;
    window.name = "mail window";
    // Not opened again: a reply may close it, and the model's replies are fed on all the same.
    window.open = [] {};
    window.window = [panel] { return panel; };
    window.handler = [](eng::Node*) { return MailModelList::instance(); };
    window.ends = KvTestKit::HostileEnd::OnAnyReply;
    // It stands in the menu, or closed itself as a reply may make it.
    window.tidy = [this, panel] { EXPECT_TRUE(!panel->getParent() || panel->getParent() == menu); };
    for (const auto& c : {std::make_pair(KvCommand::MailGetMailInfo, firstPage),
                          std::make_pair(KvCommand::MailReadMail, "&type=1&id=" + id),
                          std::make_pair(KvCommand::MailGetAffix, "&id=" + id + "&del=0"),
                          std::make_pair(KvCommand::MailDelMail, "&type=1&ids=" + id + "&all=0")}) {
        window.commands.push_back(KvTestKit::HostileCommand::posted(commandId(c.first), c.second));
        window.commands.back().most = 120;
        window.commands.back().loopback = 0;
    }
    // The first page over the loopback road as well.
    window.commands.push_back(
        KvTestKit::HostileCommand::posted(commandId(KvCommand::MailGetMailInfo), firstPage));
    window.commands.back().name += " over loopback";
    window.commands.back().most = 12;
    window.commands.back().loopback = 12;
    KvTestKit::HostileReplyRun(world, [this](const std::string& route, const std::string& query) {
        std::optional<devserver::GameReply> answer =
            world.answer({"POST", route, "", "v=nmjson&sess_id=S-1&u=101" + query});
        EXPECT_TRUE(answer.has_value()) << route;
        return answer ? answer->body : std::string();
    }).run(window);
    // Still usable: its tabs switch.
    if (panel->getParent()) {
        for (int tab = 0; tab < 3; ++tab)
            if (KvButton* button = panel->getTabButton(tab)) panel->onButtonClick(button);
        settle();
        closeBoxes();
        EXPECT_EQ(panel->getParent(), menu);
    }
    panel->release();
}

} // namespace Korvane
