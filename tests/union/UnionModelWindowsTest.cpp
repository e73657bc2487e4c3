// The union model's own-union reply opens the real windows through the union seams: a member gets the
// union home, recorded with the tutorial controller; a player without a union gets the union list
// with the reply's unions; without the open flag nothing opens, nor does a second reply to one open
// request.
#include "UnionTestFixture.h"

#include "frame/net/KvCommand.h"
#include "frame/net/PostInfo.h"
#include "model/Errand.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "union/ApplayUnionPanel.h"
#include "union/UnionPanel.h"

#include "engine/Director.h"

#include <string>
#include <vector>

using namespace Korvane;

namespace {

class UnionModelWindowsTest : public KvUnionTest::UnionTestFixture {
protected:
    void TearDown() override {
        Errand::instance()->closeFirstOpenPanel();
        UserData::instance()->setUnionId(0);
        UnionTestFixture::TearDown();
    }
    // The reply as the channel hands it over after getSelfUnionInfo(open).
    static void deliver(bool open, const std::string& reply) {
        // The request itself goes nowhere here; only its reply matters.
        UnionModel* model = UnionModel::instance();
        model->getSelfUnionInfo(open);
        PostInfo* info = PostInfo::create();
        info->cmdId = commandId(KvCommand::UnionGetSelfUnionInfo);
        info->status = PostInfo::Success;
        info->reply = reply;
        model->onHttpPostBack(info);
        eng::TestKit::step();
    }
    template <class Window> std::vector<Window*> windows() const {
        std::vector<Window*> found;
        for (eng::Node* child : m_scene->getChildren())
            if (auto* window = dynamic_cast<Window*>(child)) found.push_back(window);
        return found;
    }
};

TEST_F(UnionModelWindowsTest, AMemberGetsTheRecordedUnionHome) {
    deliver(
        true,
        "{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":{\"id\":31,\"name\":\"Red Cliff\"}}}");
    ASSERT_EQ(windows<UnionPanel>().size(), 1u);
    EXPECT_TRUE(windows<ApplayUnionPanel>().empty());
    UnionPanel* home = windows<UnionPanel>()[0];
    EXPECT_EQ(home->getZOrder(), KvDialogPanel::kPanelZOrder);
    // The tutorial controller closes what it recorded.
    home->retain();
    Errand::instance()->closeFirstOpenPanel();
    EXPECT_EQ(home->getParent(), nullptr);
    home->release();
}

TEST_F(UnionModelWindowsTest, ARepliedAgainOwnUnionOpensNoSecondHome) {
    const std::string reply =
        "{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":{\"id\":31,\"name\":\"Red Cliff\"}}}";
    deliver(true, reply);
    // The same reply once more, as a late or repeated one: the one request that asked to open has
    // had its window.
    PostInfo* again = PostInfo::create();
    again->cmdId = commandId(KvCommand::UnionGetSelfUnionInfo);
    again->status = PostInfo::Success;
    again->reply = reply;
    UnionModel::instance()->onHttpPostBack(again);
    eng::TestKit::step();
    EXPECT_EQ(windows<UnionPanel>().size(), 1u);
}

TEST_F(UnionModelWindowsTest, APlayerWithoutAUnionGetsTheListOfTheReply) {
    deliver(true, "{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":\"\"},"
                  "\"union|getunionlist\":{\"info\":[{\"id\":31,\"name\":\"Red Cliff\"},{\"id\":32}]}}");
    EXPECT_TRUE(windows<UnionPanel>().empty());
    ASSERT_EQ(windows<ApplayUnionPanel>().size(), 1u);
    const auto& unions = windows<ApplayUnionPanel>()[0]->getUnions();
    ASSERT_EQ(unions.size(), 2u);
    EXPECT_EQ(unions[0].name, "Red Cliff");
    EXPECT_EQ(unions[1].id, 32);
}

TEST_F(UnionModelWindowsTest, WithoutTheOpenFlagNothingOpens) {
    deliver(false, "{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":{\"id\":31}},"
                   "\"union|getunionlist\":{\"info\":[{\"id\":32}]}}");
    EXPECT_EQ(UserData::instance()->getUnionId(), 31);
    EXPECT_TRUE(windows<UnionPanel>().empty());
    EXPECT_TRUE(windows<ApplayUnionPanel>().empty());
}

} // namespace
