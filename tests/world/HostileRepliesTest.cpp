// Every window of the world map fed the test kit's hostile variants of its own commands' replies,
// the well-formed samples answered by the demo world: each variant through the window's reply handler
// as the channel hands over a finished request, and the first command of each window also through
// the channel and the stand-in on loopback. After each variant a few frames run and any failure box is
// closed; no handler call or frame may take a second, and the window must still be in the tree and
// usable, or have closed itself on a hostile reply (it is opened again then; never on a well-formed one).
#include "WorldNetFixture.h"

#include "DemoCountry.h"
#include "DemoWar.h"
#include "DemoWorld.h"
#include "frame/net/KvCommand.h"
#include "frame/net/PostInfo.h"
#include "support/HostileReplyRun.h"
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

#include <functional>
#include <map>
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
// Of those, how many of a window's first command also go the loopback road.
constexpr std::size_t kLoopbackVariants = 12;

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

void HostileRepliesTest::feedAll(const Window& w) {
    std::vector<KvTestKit::HostileCommand> commands;
    for (std::size_t c = 0; c < w.commands.size(); ++c) {
        const Command& command = w.commands[c];
        std::string query;
        for (const auto& field : command.form)
            query += "&" + field.first + "=" + field.second;
        KvTestKit::HostileCommand hostile =
            KvTestKit::HostileCommand::posted(commandId(command.command), query);
        EXPECT_EQ(KvTestKit::hostileRouteOf(hostile.cmdId), command.route);
        hostile.most = kVariants;
        hostile.loopback = c == 0 ? kLoopbackVariants : 0;
        commands.push_back(std::move(hostile));
    }
    // Each opening starts clean; a window that closed itself on a hostile reply is opened again, one
    // that closes on a well-formed reply fails.
    KvTestKit::HostileWindow window = KvTestKit::HostileWindow::held(
        w.name,
        [this, &w] {
            fresh();
            return w.open(*this);
        },
        w.delegate, std::move(commands), KvTestKit::HostileEnd::OnHostileReply);
    // What a reply asked for meanwhile is dropped, so that each variant meets the window alone.
    window.tidy = [] { Korvane::KvHttpPost1::instance()->clearPostList(); };
    KvTestKit::HostileReplyRun run(game, [this](const std::string& route, const std::string& query) {
        std::optional<devserver::GameReply> reply = demoAnswer(route, devserver::DemoWorld::formOf(query));
        EXPECT_TRUE(reply.has_value()) << "the demo world does not answer " << route;
        return reply ? reply->body : std::string();
    });
    run.run(window);
    fresh();
}

TEST_F(HostileRepliesTest, EveryWorldWindowSurvivesHostileRepliesToItsOwnCommands) {
    for (const Window& w : windows())
        feedAll(w);
}

} // namespace
} // namespace KvWorldTest
