// Shared set-up of the battle screens' tests: a running scene on the sample assets, the models the
// screens read put back to a known player (stage frontier, action points, corps with soldiers), and
// reports decoded from the demo world's own answers, so the screens see what the stand-in sends.
#pragma once

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/PostInfo.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/GeneralListModel.h"
#include "model/KvReportInfo.h"
#include "model/MainErrandModel.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvTipPanel.h"

#include "DemoArmy.h"
#include "DemoCampaign.h"
#include "GameServer.h"
#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SetFile.h"

#include "engine/AutoreleasePool.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "support/AppKit.h"
#include "support/ChannelSettled.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace BattleTestKit {

constexpr int kRole = 7;

inline std::vector<Korvane::KvDialog*> openBoxes() {
    std::vector<Korvane::KvDialog*> boxes;
    for (Korvane::KvDialog* d : Korvane::KvDialog::s_allDialogs)
        if (d->isShown() && d->getParent()) boxes.push_back(d);
    return boxes;
}

inline void closeBoxes() {
    for (Korvane::KvDialog* d : openBoxes())
        d->onButtonIndex(0);
}

// Every label text under the node, depth first.
inline void texts(eng::Node* node, std::vector<std::string>& out) {
    if (!node) return;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) out.push_back(label->getString());
    for (eng::Node* child : node->getChildren())
        texts(child, out);
}

inline std::string joined(eng::Node* node) {
    std::vector<std::string> parts;
    texts(node, parts);
    std::string all;
    for (const std::string& p : parts)
        all += p;
    return all;
}

inline bool boxSays(const std::string& piece) {
    for (Korvane::KvDialog* d : openBoxes())
        if (joined(d).find(piece) != std::string::npos) return true;
    return false;
}

// The main quest the player is on; advice buttons of quests before it are offered.
inline void setMainQuest(int questId) {
    const std::string reply =
        "{\"Errand|upCurErrandInfo\":{\"info\":[{\"id\":1,\"e_id\":" + std::to_string(questId) +
        ",\"e_type\":1,\"status\":0,\"end_time\":0,\"completion_status\":[]}]}}";
    Korvane::MainErrandModel::instance()->updateCurErrandInfo(
        Korvane::KvJsonParser::readJsonObject(reply.c_str()));
}

// Decodes a reply as the channel hands it over after a successful request.
inline void decode(int cmdId, const std::string& body) {
    Korvane::PostInfo* info = Korvane::PostInfo::create();
    info->cmdId = cmdId;
    info->status = Korvane::PostInfo::Success;
    info->reply = body;
    Korvane::KvReportInfo::s_ReportInfo.onHttpPostBack(info);
}

// What the demo world answers to a fight (104) or a sweep (177) of the stage.
inline std::string demoReply(devserver::DemoCampaign& campaign, const std::string& route,
                             const std::map<std::string, std::string>& form, int& action) {
    auto reply = campaign.answer(route, form, kRole, "Tester", action);
    return reply ? reply->body : std::string();
}

// The sample player: named, at the first stage, with action points and a corps with soldiers.
inline void samplePlayer(int action = 150) {
    using namespace Korvane;
    UserData* user = UserData::instance();
    user->setName("Tester");
    user->setVipLv(0);
    user->setOffer(1);
    user->setAction(action);
    StageModelList* stages = StageModelList::instance();
    stages->initParam();
    user->setCheckPoint(0);
    CropModelList* corps = CropModelList::instance();
    corps->clearData();
    SoldierModelList::instance()->loadShowXml();
    SkillModelList::instance()->loadSkillXml();
    devserver::DemoArmy army;
    auto members = army.answer("corps/getMembers", {}, kRole);
    corps->upMembers(KvJsonParser::readJsonObject(members->body.c_str()));
    corps->id = kRole * 100;
}

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        KvTest::startApp();
        scene = eng::Scene::create();
        // Kept: tests run other scenes and come back to this one.
        scene->retain();
        eng::TestKit::runScene(scene);
        // Forgets the chapters listed by an earlier test as well as the rows.
        Korvane::StageModelList::instance()->unloadRows();
        Korvane::StageModelList::instance()->reset();
        Korvane::MainErrandModel::instance()->clearData();
        samplePlayer();
    }
    void TearDown() override {
        closeBoxes();
        Korvane::KvTipPanel::tipHideInScene();
        Korvane::KvReportInfo::s_ReportInfo.setDelegate(nullptr);
        Korvane::StageModelList::instance()->initParam();
        Korvane::MainErrandModel::instance()->clearData();
        eng::TestKit::reset();
        eng::AutoreleasePool::instance().drain();
        scene->release();
    }
    eng::Scene* scene = nullptr;
};

// Steps frames until done holds; the wait for the channel's worker is bounded in real time.
inline bool runUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        eng::TestKit::step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

inline bool channelIdle() {
    return KvTestKit::channelIdle();
}

// A scene fixture whose requests go to a game-server stand-in on loopback with a logged-in session.
class NetFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(server.start());
        Korvane::SetFile::instance()->domin = server.host();
        Korvane::UserData* user = Korvane::UserData::instance();
        user->setUid(kRole);
        user->setSessId("s1");
        user->setVerify("vf7");
    }
    void TearDown() override {
        closeBoxes();
        runUntil([] {
            closeBoxes();
            return channelIdle();
        });
        Korvane::KvHttpPost1::instance()->clearPostList();
        server.stop();
        runUntil([] { return Korvane::KvHttpConnection::runningTransfers() == 0; });
        SceneFixture::TearDown();
    }
    devserver::GameServer server;
};

} // namespace BattleTestKit
