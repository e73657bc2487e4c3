/*
 * Runs the program's seam installation and checks what it leaves behind in the callback slots, the
 * push handlers, the daily resets and the hub's tables. These are shared by the whole process, so
 * each test calls installSeams() itself and neither relies on running first. One test looks up the
 * expected entries, the other installs a second time and compares the table sizes.
 */
#include "app/KvWiring.h"

#include "frame/KvJavaBridge.h"
#include "frame/KvMarqueeSink.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "home/KvFirstScene.h"
#include "home/KvHubSeams.h"
#include "model/Errand.h"
#include "model/UserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvane;

namespace {

struct Sizes {
    std::size_t pushes, resets, destinations, layers, openers, releases, checks;
};

// Filled by position: the order here must follow the fields of Sizes, since all are std::size_t
// and a swap would still compile.
Sizes sizes() {
    return {KvPushHandlers::registry().size(), UserData::dailyResets().size(),
            KvHubSeams::destinations().size(), KvHubSeams::layers().size(),
            KvHubSeams::openers().size(),      KvHubSeams::releases().size(),
            KvHubSeams::entryChecks().size()};
}

TEST(KvWiring, InstallSeamsFillsEverySeam) {
    installSeams();
    EXPECT_TRUE(KvJavaBridge::callbacks().installed());
    EXPECT_TRUE(KvMarqueeSink::slot().installed());
    EXPECT_TRUE(KvHttpPost1::sessionLoss().installed());
    EXPECT_TRUE(Errand::view().installed());
    for (KvPushMessage::Type type :
         {KvPushMessage::Type::TributeShip, KvPushMessage::Type::CityCaptured, KvPushMessage::Type::OwnHp})
        EXPECT_TRUE(KvPushHandlers::registry().contains(type)) << "push " << static_cast<int>(type);
    EXPECT_TRUE(UserData::dailyResets().contains("WorldScene"));
    for (int tag : {KvFirstScene::kHomeCity, KvFirstScene::kCampaign, KvFirstScene::kTeamCampaign,
                    KvFirstScene::kInvasion, KvFirstScene::kTributeShips, KvFirstScene::kEliteStages,
                    KvFirstScene::kWorldMap})
        EXPECT_TRUE(KvHubSeams::destinations().contains(tag)) << "loading tag " << tag;
    EXPECT_TRUE(KvHubSeams::layers().contains(KvFirstScene::kDuel));
    EXPECT_TRUE(KvHubSeams::openers().contains(22));
    EXPECT_TRUE(KvHubSeams::entryChecks().contains("WorldScene"));
    // Unlike the lookups above, this compares the complete key list in order, so a release added
    // or dropped in the wiring needs a change here.
    EXPECT_EQ(KvHubSeams::releases().keys(),
              (std::vector<std::string>{"BestUnionScene", "BestUserScene", "KvEliteScene", "KvInvadeScene",
                                        "KvTributeScene", "KvWarScene", "KvYangSanScene", "SportsScene",
                                        "WorldScene"}));
}

TEST(KvWiring, InstallingTwiceReplacesInsteadOfAdding) {
    installSeams();
    // Counted after an install of its own, so the result is the same whether or not another test
    // has installed before.
    Sizes before = sizes();
    installSeams();
    Sizes after = sizes();
    EXPECT_EQ(before.pushes, after.pushes);
    EXPECT_EQ(before.resets, after.resets);
    EXPECT_EQ(before.destinations, after.destinations);
    EXPECT_EQ(before.layers, after.layers);
    EXPECT_EQ(before.openers, after.openers);
    EXPECT_EQ(before.releases, after.releases);
    EXPECT_EQ(before.checks, after.checks);
}

} // namespace
