// The team campaign's fixture against the demo world on loopback: a logged-in demo role, the team
// scene running with its panel settled, and helpers to step the 5-second poll and to form a team.
#pragma once

#include "BattleTestKit.h"
#include "WorldFixture.h"
#include "support/ChannelSettled.h"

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
        uid = BattleTestKit::logInDemo(world);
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
        runUntil(KvTestKit::channelSettled);
        eng::TestKit::advance(0.3f);
        runUntil(KvTestKit::channelSettled);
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
