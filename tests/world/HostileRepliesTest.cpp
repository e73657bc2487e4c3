// Every window of the world map fed the test kit's hostile variants of its own commands' replies,
// the well-formed samples answered by the demo world: each variant through the window's reply handler
// as the channel hands over a finished request, and the first command of each window also through
// the channel and the stand-in on loopback. After each variant a few frames run and any failure box is
// closed; no handler call may take a second, and the window must still be in the tree and usable, or
// have closed itself (it is opened again then).
#include "WorldNetFixture.h"

#include "DemoCountry.h"
#include "DemoWar.h"
#include "DemoWorld.h"
#include "frame/net/KvCommand.h"
#include "frame/net/PostInfo.h"
#include "support/HostileReplies.h"
#include "world/AddCountryPanel.h"
#include "world/AttackPanel.h"
#include "world/AttackRandom.h"
#include "world/CityLayer.h"
#include "world/CityPanel.h"
#include "world/CorpsInfoTip.h"
#include "world/CountryPostPanel.h"
#include "world/CountryRationsPanel.h"
#include "world/CountryTasksTip.h"
#include "world/FeatsShopPanel.h"
#include "world/HistroyItemPage.h"
#include "world/HistroyPanel.h"
#include "world/MedalInfoPanel.h"
#include "world/MedalRankPanel.h"
#include "world/ReunifyPanel.h"
#include "world/SelectCountryPanel.h"
#include "world/WarLogListNode.h"
#include "world/WarLogPanel.h"
#include "world/WorldImageLayer.h"
#include "world/WorldUI.h"

#include "engine/FinishCreate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KvWorldTest {
namespace {

using Korvane::KvCommand;
using Korvane::KvHttpPost1Delegate;
using Korvane::WorldScene;

// Variants a command is fed; the generator spreads them over all that its reply allows.
constexpr std::size_t kVariants = 200;
// Of those, how many also go the loopback road.
constexpr std::size_t kLoopbackVariants = 12;
constexpr double kHangSeconds = 1.0;

struct Command {
    KvCommand command;
    const char* route;
    std::map<std::string, std::string> form; // what the demo world reads from the request
};

class HostileRepliesTest;

struct Window {
    const char* name;
    // Opens the window in the running scene; null when it cannot be built.
    std::function<eng::Node*(HostileRepliesTest&)> open;
    std::function<KvHttpPost1Delegate*(eng::Node*)> delegate;
    std::vector<Command> commands;
};

class HostileRepliesTest : public WorldNetFixture {
public:
    using WorldNetFixture::kNow;
    using WorldNetFixture::settle;

    void SetUp() override {
        WorldNetFixture::SetUp();
        Korvane::UserData::instance()->reloadSheets();
        for (const char* name : {"wars_lottery_front.png",
                                 "wars_award_up.png",
                                 "wars_award_down.png",
                                 "wars_award_disable.png",
                                 "officer_reward_up.png",
                                 "officer_reward_down.png",
                                 "officer_reward_invalid.png",
                                 "wars_check.png",
                                 "wars_prestige_daily1.png",
                                 "wars_prestige_daily2.png",
                                 "wars_prestige_daily3.png",
                                 "com_tab_normal.png",
                                 "com_tab_choose.png",
                                 "com_tab_disable.png",
                                 "sale_add.png",
                                 "com_op_talent_small.png",
                                 "wars_home_Back_icon.png",
                                 "wars_lottery_cargbg.png",
                                 "wars_join_backup.png",
                                 "wars_join_backdown.png",
                                 "wars_join_addup.png",
                                 "wars_join_adddown.png",
                                 "wars_join_adddisable.png",
                                 "wars_join_yang.png",
                                 "wars_join_liang.png",
                                 "wars_join_yue.png",
                                 "wars_join_yang_invalid.png",
                                 "wars_join_liang_invalid.png",
                                 "wars_join_yue_invalid.png",
                                 "wars_reward_up.png",
                                 "wars_reward_over.png",
                                 "wars_reward_disable.png",
                                 "wars_pay_takeup.png",
                                 "wars_pay_takedown.png",
                                 "wars_pay_takedisable.png"})
            addFrame(name, 40, 40);
        for (const char* stem : {"yang", "yue", "beam"})
            for (const char* state : {"_small.png", "_big.png", "_diable.png"})
                addFrame(std::string("wars_") + stem + state, 30, 30);
        // The demo world answers whatever a window sends meanwhile.
        game.setHandler([this](const devserver::GameRequest& request) -> std::optional<devserver::GameReply> {
            return demoAnswer(request.route, devserver::DemoWorld::formOf(request.body));
        });
        ASSERT_TRUE(chat.start());
    }
    void TearDown() override {
        chat.stop();
        WorldNetFixture::TearDown();
    }

    std::optional<devserver::GameReply> demoAnswer(const std::string& route,
                                                   const std::map<std::string, std::string>& form) {
        if (auto reply = war.answer(route, form, kUid, "Player")) return reply;
        return country.answer(route, form, kUid, "Player", chat);
    }

    // A clean start for a window: no scene of the world, no requests, no boxes.
    void fresh() {
        closeDialogs();
        eng::TestKit::runScene(eng::Scene::create());
        WorldScene::releasescene();
        Korvane::KvHttpPost1::instance()->clearPostList();
        settle();
        closeDialogs();
        m_scene = eng::Director::instance()->getRunningScene();
        // The hub, where a window without a country goes, shows its login and picks a zone.
        Korvane::SetFile::instance()->domin = game.host();
        Korvane::UserData::instance()->setUid(kUid);
        Korvane::UserData::instance()->setServerTimeAtLogin(kNow);
    }
    WorldScene* world() {
        WorldScene* world = WorldScene::scene();
        eng::Director::instance()->replaceScene(world);
        settle();
        settle();
        return WorldScene::IsMyRun() ? world : nullptr;
    }
    template <typename Panel> eng::Node* shown(Panel* panel, bool built) {
        if (!eng::finishCreate(panel, built)) return nullptr;
        panel->showInParent(eng::Director::instance()->getRunningScene(), false);
        settle();
        return panel;
    }

    // True when target is the running scene or in its tree; target is never read.
    static bool inTree(const eng::Node* root, const eng::Node* target) {
        if (!root) return false;
        if (root == target) return true;
        for (const eng::Node* child : root->getChildren())
            if (inTree(child, target)) return true;
        return false;
    }
    static bool attached(const eng::Node* node) {
        return node && inTree(eng::Director::instance()->getRunningScene(), node);
    }

    // Hands the reply to the delegate as the channel does with a finished request; the seconds taken.
    static double feed(KvHttpPost1Delegate* delegate, int cmdId, const std::string& body) {
        Korvane::PostInfo* info = Korvane::PostInfo::create();
        info->retain();
        info->delegate = delegate;
        info->cmdId = cmdId;
        info->status = Korvane::PostInfo::Success;
        info->reply = body;
        const auto start = std::chrono::steady_clock::now();
        delegate->onHttpPostBack(info);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        info->release();
        return seconds;
    }
    // A few frames after a reply, the failure boxes closed and the requests it made dropped; the
    // longest frame's seconds.
    static double afterReply() {
        double longest = 0;
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            eng::TestKit::step();
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        closeDialogs();
        Korvane::KvHttpPost1::instance()->clearPostList();
        return longest;
    }

    void feedAll(const Window& w);

    devserver::DemoCountry country;
    devserver::DemoWar war;
    devserver::ChatServer chat;
};

template <typename Typed> KvHttpPost1Delegate* delegateOf(eng::Node* node) {
    return static_cast<Typed*>(node);
}

// A panel built with new and its own init(), shown in the running scene.
template <typename Panel> Window panel(const char* name, std::vector<Command> commands) {
    return {name,
            [](HostileRepliesTest& t) -> eng::Node* {
                auto* made = new Panel();
                return t.shown(made, made->init());
            },
            delegateOf<Panel>, std::move(commands)};
}

// A window of the world map made by its create and shown in the running world scene.
template <typename Panel, typename Make>
Window onWorld(const char* name, Make make, std::vector<Command> commands) {
    return {name,
            [make](HostileRepliesTest& t) -> eng::Node* {
                if (!t.world()) return nullptr;
                Panel* made = make();
                if (made) made->showInParent(eng::Director::instance()->getRunningScene(), false);
                return made;
            },
            delegateOf<Panel>, std::move(commands)};
}

std::vector<Window> windows() {
    using T = HostileRepliesTest;
    return {
        {"WorldScene",
         [](T& t) -> eng::Node* { return t.world(); },
         delegateOf<WorldScene>,
         {{KvCommand::CountryGetCityList, "country/getCityList", {}},
          {KvCommand::CountryGetCountry, "country/getCountry", {}},
          {KvCommand::CountryGetBaseInfo, "country/getBaseInfo", {}}}},
        {"WorldUI",
         [](T& t) -> eng::Node* {
             WorldScene* w = t.world();
             return w ? w->getHud() : nullptr;
         },
         delegateOf<Korvane::WorldUI>,
         {{KvCommand::CountryDoBuyAction, "country/doBuyAction", {}},
          {KvCommand::CountryAddCityHp, "country/addCityHp", {{"id", "1"}}},
          {KvCommand::CountryDoClearMove, "country/doClearMove", {}},
          {KvCommand::CountryDoGetHp, "country/doGetHp", {}},
          {KvCommand::PropsGetUserProps, "props/getUserProps", {}},
          {KvCommand::PropsRefreshProps, "props/refreshProps", {}},
          {KvCommand::PropsBuyGrid, "props/buyGrid", {}},
          {KvCommand::PropsUseProps, "props/useProps", {{"num", "1"}}},
          {KvCommand::PropsGetPropsEffect, "props/getPropsEffect", {}}}},
        {"CityLayer",
         [](T& t) -> eng::Node* {
             WorldScene* w = t.world();
             return w && w->getMapLayer() ? w->getMapLayer()->getCityLayer() : nullptr;
         },
         delegateOf<Korvane::CityLayer>,
         // City 6 is held by corps and city 5 by players.
         {{KvCommand::CountryDoGetWarId, "country/doGetWarId", {{"id", "6"}}},
          {KvCommand::CountryDoGetWarId, "country/doGetWarId", {{"id", "5"}}}}},
        onWorld<Korvane::CityPanel>("CityPanel", [] { return Korvane::CityPanel::create(1); },
                                    {{KvCommand::CountryGetCityHp, "country/getCityHp", {{"id", "1"}}}}),
        onWorld<Korvane::AttackPanel>("AttackPanel", [] { return Korvane::AttackPanel::create(3); },
                                      {{KvCommand::CountryGetCityHp, "country/getCityHp", {{"id", "3"}}}}),
        onWorld<Korvane::AttackRandom>("AttackRandom", [] { return Korvane::AttackRandom::create(6, true); },
                                       {{KvCommand::CountryGetCityHp, "country/getCityHp", {{"id", "6"}}}}),
        panel<Korvane::WarLogPanel>("WarLogPanel", {{KvCommand::CountryGetWarLog, "country/getWarLog", {}}}),
        panel<Korvane::FeatsShopPanel>(
            "FeatsShopPanel", {{KvCommand::CountryGetFeatsShop, "country/getFeatsShop", {}},
                               {KvCommand::CountryRefreshFeatsShop, "country/refreshFeatsShop", {}},
                               {KvCommand::CountryBuyFeatsShop, "country/buyFeatsShop", {{"pos", "1"}}}}),
        panel<Korvane::MedalInfoPanel>(
            "MedalInfoPanel", {{KvCommand::CountryGetMedalReward, "country/getMedalReward", {}},
                               {KvCommand::CountryDoGetMedalReward, "country/doGetMedalReward", {}}}),
        {"MedalRankPanel",
         [](T& t) -> eng::Node* {
             if (!t.world()) return nullptr;
             auto* made = new Korvane::MedalRankPanel();
             return t.shown(made, made->init());
         },
         delegateOf<Korvane::MedalRankPanel>,
         {{KvCommand::CountryGetMedalRank, "country/getMedalRank", {{"type", "1"}}},
          {KvCommand::CountryGetCountry, "country/getCountry", {}},
          {KvCommand::CountryDoGetMedalReward, "country/doGetMedalReward", {}}}},
        {"HistroyItemPage",
         [](T& t) -> eng::Node* {
             auto* made = new Korvane::HistroyPanel();
             if (!t.shown(made, made->init())) return nullptr;
             made->onButtonClick(made->getTab(1));
             t.settle();
             return made->getItemPage();
         },
         delegateOf<Korvane::HistroyItemPage>,
         {{KvCommand::CountryGetHistory, "country/getHistory", {}}}},
        {"ReunifyPanel",
         [](T& t) -> eng::Node* {
             auto* made = new Korvane::ReunifyPanel();
             return t.shown(made, made->init(T::kNow + 3600, 2, true));
         },
         delegateOf<Korvane::ReunifyPanel>,
         {{KvCommand::CountryGetHistory, "country/getHistory", {}}}},
        {"AddCountryPanel",
         [](T& t) -> eng::Node* {
             auto* made = new Korvane::AddCountryPanel();
             return t.shown(made,
                            made->init({{1, 3, 3, {}, 0, 0}, {2, 2, 2, {}, 0, 0}, {3, 3, 3, {}, 0, 0}}));
         },
         delegateOf<Korvane::AddCountryPanel>,
         {{KvCommand::CountryAddCountry, "country/addCountry", {}}}},
        panel<Korvane::SelectCountryPanel>(
            "SelectCountryPanel", {{KvCommand::CountryGetCountry, "country/getCountry", {}},
                                   {KvCommand::PropsShiftCountry, "props/shiftCountry", {{"id", "2"}}}}),
        panel<Korvane::CountryPostPanel>(
            "CountryPostPanel",
            {{KvCommand::CountryGetCountryPost, "country/getCountryPost", {}},
             {KvCommand::CountryGetPostUserInfo, "country/getPostUserInfo", {{"id", "101"}}}}),
        panel<Korvane::CorpsInfoTip>(
            "CorpsInfoTip",
            {{KvCommand::CountryGetCorpsInfo, "country/getCorpsInfo", {{"id", "3"}, {"c_id", "101"}}}}),
        panel<Korvane::CountryRationsPanel>(
            "CountryRationsPanel", {{KvCommand::CountryGetCountryRations, "country/getCountryRations", {}},
                                    {KvCommand::CountryDoGetRations, "country/doGetRations", {}}}),
        panel<Korvane::CountryTasksTip>(
            "CountryTasksTip", {{KvCommand::CountryGetCountryTask, "country/getCountryTask", {}},
                                {KvCommand::CountryDoGetCountryTask, "country/doGetCountryTask", {}}}),
    };
}

// Keeps one reference to a node for as long as the holder lives.
struct ReleaseNode {
    void operator()(eng::Node* node) const { node->release(); }
};
using HeldNode = std::unique_ptr<eng::Node, ReleaseNode>;
HeldNode hold(eng::Node* node) {
    if (node) node->retain();
    return HeldNode(node);
}

void HostileRepliesTest::feedAll(const Window& w) {
    SCOPED_TRACE(w.name);
    fresh();
    // Held, so that a window that closed itself cannot hand its address to a node made later, which
    // would pass for it in attached(); let go before every fresh(), where it would have gone anyway.
    HeldNode node = hold(w.open(*this));
    ASSERT_NE(node.get(), nullptr) << w.name << " could not be opened";
    for (std::size_t c = 0; c < w.commands.size(); ++c) {
        const Command& command = w.commands[c];
        std::optional<devserver::GameReply> sample = demoAnswer(command.route, command.form);
        ASSERT_TRUE(sample.has_value()) << "the demo world does not answer " << command.route;
        const std::vector<KvTestKit::HostileReply> variants =
            KvTestKit::hostileReplies(sample->body, kVariants);
        for (std::size_t v = 0; v < variants.size(); ++v) {
            const KvTestKit::HostileReply& variant = variants[v];
            if (!attached(node.get())) {
                // The window closed itself on the last reply: honestly, so it is opened again.
                node.reset();
                fresh();
                node = hold(w.open(*this));
                ASSERT_NE(node.get(), nullptr)
                    << w.name << " could not be opened again after " << variant.what;
            }
            const bool loopback = c == 0 && v < kLoopbackVariants;
            double seconds = 0;
            if (loopback) {
                // Through the channel and the stand-in: the envelope, the shared blocks, the delegate.
                answer(command.route, variant.body);
                Korvane::KvHttpPost1::instance()->postToUrl(w.delegate(node.get()),
                                                            commandId(command.command), "", nullptr, "");
                // Until the reply is handled, or its failure box waits for the player.
                Korvane::pollUntil(
                    [] {
                        return Korvane::KvHttpPost1::instance()->getChannelState() ==
                                   Korvane::KvHttpPost1::Idle ||
                               shownDialog() != nullptr;
                    },
                    [&seconds] {
                        const auto start = std::chrono::steady_clock::now();
                        eng::TestKit::step();
                        seconds = std::max(
                            seconds,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                    });
            } else {
                seconds = feed(w.delegate(node.get()), commandId(command.command), variant.body);
            }
            EXPECT_LT(seconds, kHangSeconds) << command.route << " " << variant.what;
            EXPECT_LT(afterReply(), kHangSeconds) << command.route << " " << variant.what;
        }
        settle();
        closeDialogs();
    }
    // Still usable: a well-formed reply of each command is taken as before, and the window closes.
    if (!attached(node.get())) {
        node.reset();
        fresh();
        node = hold(w.open(*this));
        ASSERT_NE(node.get(), nullptr);
    }
    for (const Command& command : w.commands) {
        std::optional<devserver::GameReply> sample = demoAnswer(command.route, command.form);
        ASSERT_TRUE(attached(node.get())) << w.name << " closed before the well-formed " << command.route;
        EXPECT_LT(feed(w.delegate(node.get()), commandId(command.command), sample->body), kHangSeconds);
        afterReply();
    }
    EXPECT_TRUE(attached(node.get())) << w.name << " closed on well-formed replies";
    node.reset();
    fresh();
}

TEST_F(HostileRepliesTest, EveryWorldWindowSurvivesHostileRepliesToItsOwnCommands) {
    for (const Window& w : windows()) {
        feedAll(w);
        if (HasFatalFailure()) return;
    }
}

} // namespace
} // namespace KvWorldTest
