// The team campaign's fixture against the demo world on loopback: a logged-in demo role, the team
// scene running with its panel settled, and helpers to step the 5-second poll and to form a team.
#pragma once

#include "BattleTestKit.h"

#include "battle/KvFightLayer.h"
#include "battle/KvYangSanDisplay.h"
#include "battle/KvYangSanFlatNode.h"
#include "battle/KvYangSanGroud.h"
#include "battle/KvYangSanPanel.h"
#include "battle/KvYangSanScene.h"
#include "battle/KvYangSanTeamDisplay.h"
#include "frame/KvLoading.h"
#include "frame/net/PostInfo.h"
#include "home/KvFirstScene.h"
#include "model/CropModel.h"
#include "model/YangSanModel.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

#include "DemoTeams.h"
#include "DemoWorld.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"

#include <algorithm>

namespace YangSanTest {

using namespace Korvane;
using BattleTestKit::runUntil;

inline std::string memberText(const std::string& body, const std::string& key) {
    const std::string mark = "\"" + key + "\":";
    std::size_t at = body.find(mark);
    if (at == std::string::npos) return std::string();
    at += mark.size();
    if (body[at] == '"') {
        std::size_t end = body.find('"', at + 1);
        return body.substr(at + 1, end - at - 1);
    }
    std::size_t end = body.find_first_of(",}", at);
    return body.substr(at, end - at);
}

// A two-character button title is spaced out.
inline std::string unspaced(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Hears the team commands the list page would send.
struct Listener : YangSanModelListDelegate {
    int created = 0;
    void addTeamBack() override { ++created; }
    void createTeamBack() override { ++created; }
};

class YangSanFixture : public BattleTestKit::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(world.start());
        SetFile::instance()->domin = world.host();
        auto passport = world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"});
        const std::string session = memberText(passport->body, "sess_id");
        auto role = world.answer({"POST", "user/doLogin", "", "sess_id=" + session + "&account=demo"});
        uid = std::atoi(memberText(role->body, "uid").c_str());
        UserData* user = UserData::instance();
        user->setUid(uid);
        user->setSessId(session);
        user->setVerify("vf" + std::to_string(uid));
        YangSanModelList::instance()->clearData();
        // The fixture dropped the roster the last test's army pointed into: forget it unread.
        CropModel& own = YangSanModelList::instance()->ownArmy();
        own.general = nullptr;
        own.soldier = nullptr;
        for (SkillModel*& skill : own.skills)
            skill = nullptr;
        own.uid = 0;
        yang = KvYangSanScene::scene();
        ASSERT_NE(yang, nullptr);
        eng::TestKit::runScene(yang);
        ASSERT_NE(panel(), nullptr);
        settle();
    }
    void TearDown() override {
        settle();
        KvHttpPost1::instance()->clearPostList();
        KvYangSanScene::releasescene();
        KvFirstScene::reset();
        world.stop();
        runUntil([] { return KvHttpConnection::runningTransfers() == 0; });
        SceneFixture::TearDown();
    }
    KvYangSanPanel* panel() const { return yang->getPanel(); }
    void settle() {
        runUntil([] { return BattleTestKit::channelIdle(); });
        eng::TestKit::advance(0.3f);
        runUntil([] { return BattleTestKit::channelIdle(); });
    }
    // A reply of that command with these members, handed to the model as if it had come.
    static void answer(int cmd, const std::string& members) {
        PostInfo* info = PostInfo::create();
        info->cmdId = cmd;
        info->status = PostInfo::Success;
        info->reply = "{\"state\":\"1\"," + members + "}";
        YangSanModelList::instance()->onHttpPostBack(info);
    }
    // One 5-second poll and its answer.
    void poll() {
        eng::TestKit::advance(KvYangSanPanel::kPollInterval, 0.1f);
        settle();
    }
    void formTeam(bool join) {
        Listener made;
        if (join)
            YangSanModelList::instance()->postaddTeam(&made, 1, devserver::DemoTeams::kOpenTeam);
        else
            YangSanModelList::instance()->postcreateTeam(&made, 1, 1);
        ASSERT_TRUE(runUntil([&] { return made.created == 1; }));
        YangSanModelList::instance()->destroy(&made);
        panel()->onYangSanTeamListSel();
        settle();
    }

    devserver::DemoWorld world;
    KvYangSanScene* yang = nullptr;
    int uid = 0;
};

} // namespace YangSanTest
