// Shared set-up of the tribute sea tests: the trade windows' fixture (demo world on loopback, real
// channel, sample assets), the server clock at the demo's login time, a seeded lrand48, the sea
// panel in the running scene, and helpers that script the escort page and read what was sent.
#pragma once

#include "ItemTestFixture.h"

#include "DemoShips.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "item/KvTributePanel.h"
#include "model/PackList.h"
#include "model/ShipModel.h"
#include "model/ShipModelList.h"
#include "model/UserData.h"
#include "ui/KvTipPanel.h"

#include <cstdlib>
#include <string>

namespace KvItemTest {

class TributeFixture : public ItemTestFixture {
protected:
    static constexpr long kNow = devserver::DemoShips::kNow;

    void SetUp() override {
        ItemTestFixture::SetUp();
        addFrame("com_tip_body.png", 20, 20);
        addFrame("ui_checkbox.png", 16, 16);
        addFrame("com_develop_right.png", 16, 16);
        Korvane::ShipModelList::instance()->clearData();
        Korvane::UserData::instance()->setServerTimeAtLogin(static_cast<int>(eng::Clock::unixTime()));
        Korvane::UserData::instance()->setName("Liang");
        srand48(45);
    }
    void TearDown() override {
        if (panel) {
            panel->removeFromParent();
            panel->release();
            panel = nullptr;
        }
        Korvane::KvTipPanel::tipHideInScene();
        drain();
        Korvane::ShipModelList::instance()->clearData();
        // The sea panel fetched the bag; the next test starts without it.
        Korvane::PackList::instance()->clearData();
        ItemTestFixture::TearDown();
    }

    // The sea panel in the running scene, its sea loaded from the demo world.
    Korvane::KvTributePanel* open(bool load = true) {
        panel = Korvane::KvTributePanel::create();
        if (!panel) return nullptr;
        panel->retain();
        m_scene->addChild(panel);
        drain();
        world.game().clearRequests();
        if (load) {
            panel->onLoadOver();
            drain();
        }
        return panel;
    }
    // The escort page the server answers next: the own ship's type and end (server clock), the
    // day's counts and the other ships as "uid:type:end:start:losses" texts.
    void escortPage(int ownType, long ownEnd, const std::string& list = "[]", int escorts = 1, int robs = 1,
                    long robTime = 0) {
        world.game().reply(
            "ship/escortUser",
            devserver::GameReply::json(
                "{\"state\":\"1\",\"ship|escortuser\":{\"userShipInfo\":{\"escort_num\":" + n(escorts) +
                ",\"rob_num\":" + n(robs) + ",\"rob_time\":" + n(robTime) +
                ",\"uid\":101,\"s_id\":" + n(ownType) + ",\"end_time\":" + n(ownEnd) +
                ",\"escort_time\":" + n(ownEnd ? ownEnd - 3600 : 0) + "},\"list\":" + list + "}}"));
    }
    void npcPage(const std::string& list) {
        world.game().reply(
            "ship/escortNpc",
            devserver::GameReply::json("{\"state\":\"1\",\"ship|escortnpc\":{\"list\":" + list + "}}"));
    }
    // The ship routes asked since the last call, in order.
    std::vector<std::string> shipRoutes() {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route.compare(0, 5, "ship/") == 0) out.push_back(r.route);
        world.game().clearRequests();
        return out;
    }
    std::vector<Korvane::KvButton*> carrying() {
        std::vector<Korvane::KvButton*> out;
        for (Korvane::KvButton* button : panel->shipButtons())
            if (panel->shipOf(button)) out.push_back(button);
        return out;
    }
    static std::string n(long v) { return std::to_string(v); }
    static int now() { return static_cast<int>(eng::Clock::unixTime()); }
    static float winWidth() { return eng::Director::instance()->getWinSize().width; }

    Korvane::KvTributePanel* panel = nullptr; // retained
};

} // namespace KvItemTest
