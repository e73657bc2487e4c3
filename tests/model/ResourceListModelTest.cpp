// The depot members that any reply may carry: capacity and amounts merged, listeners told once per
// update, and the logout reset.
#include "model/ResourceListModel.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "frame/net/PostInfo.h"
#include "model/ResourceListDelegate.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using Korvane::KvJsonParser;
using Korvane::ResourceListDelegate;
using Korvane::ResourceListModel;

namespace {

// Replies reach the shared depot model in two ways, straight through updateRes or as finished
// posts through onHttpPostBack, and the tests check the amounts, the capacity and how often the
// listener was called. The listener counts calls and keeps the last code, which shows that a reply
// with several resources notifies once. The model outlives each test, so the fixture takes its
// listener out and clears the data afterwards; clearData by itself keeps the listeners.
struct Listener : ResourceListDelegate {
    int calls = 0;
    unsigned char code = 0;
    void onResourceListSel(unsigned char c) override {
        ++calls;
        code = c;
    }
};

class ResourceListModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        model = ResourceListModel::instance();
        model->listeners.push_back(&listener);
    }
    void TearDown() override {
        model->destroy(&listener);
        model->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    void apply(const char* reply) { model->updateRes(KvJsonParser::readJsonObject(reply)); }

    ResourceListModel* model = nullptr;
    Listener listener;
};

} // namespace

TEST_F(ResourceListModelTest, DepotInfoSetsCapacityAndAmountsAndNotifiesOnce) {
    apply(R"({"state":1,"depot|getdepotinfo":{"max_depot":5000,"info":[{"r_id":5001,"num":1200},)"
          R"({"r_id":5002,"num":30},{"r_id":9999,"num":7}]}})");
    EXPECT_EQ(model->getCapacity(), 5000);
    // Resource 5001 is read back as coin and 5002 as money.
    EXPECT_EQ(model->getCoin(), 1200);
    EXPECT_EQ(model->getMoney(), 30);
    EXPECT_TRUE(model->getResourceModel(5001)->hasData);
    EXPECT_FALSE(model->getResourceModel(5003)->hasData);
    // An id the model does not hold is skipped; the reply creates no entry for it.
    EXPECT_EQ(model->getResourceModel(9999), nullptr);
    EXPECT_TRUE(model->isLoaded());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.code, 136);
}

TEST_F(ResourceListModelTest, MemberWithoutInfoChangesOnlyTheCapacity) {
    // The member name is accepted in mixed case too. Without "info" there are no amounts, so the
    // model does not count as loaded and nobody is notified.
    apply(R"({"Depot|getDepotInfo":{"max_depot":800}})");
    EXPECT_EQ(model->getCapacity(), 800);
    EXPECT_FALSE(model->isLoaded());
    EXPECT_EQ(listener.calls, 0);

    apply(R"({"depot|getdepotupresinfo":{"info":[{"r_id":5003,"num":44}]}})");
    // This reply has no max_depot, so the earlier 800 must stay.
    EXPECT_EQ(model->getCapacity(), 800);
    EXPECT_EQ(model->getResourceModel(5003)->num, 44);
    EXPECT_EQ(listener.calls, 1);

    apply(R"({"other|member":{"info":[{"r_id":5003,"num":1}]}})");
    EXPECT_EQ(model->getResourceModel(5003)->num, 44);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(ResourceListModelTest, AddMoneyAndLogoutReset) {
    apply(R"({"depot|getdepotresinfo":{"info":[{"r_id":5002,"num":100}]}})");
    model->addMoney(-50);
    EXPECT_EQ(model->getMoney(), 50);
    // One call for the reply and one for addMoney.
    EXPECT_EQ(listener.calls, 2);

    model->clearData();
    EXPECT_EQ(model->getCoin(), 0);
    EXPECT_EQ(model->getMoney(), 0);
    EXPECT_FALSE(model->isLoaded());
    std::vector<int> ids;
    for (auto* r : model->resources())
        ids.push_back(r->ID());
    // A reset empties the amounts but keeps these six resources, in this order.
    EXPECT_EQ(ids, (std::vector<int>{5001, 5002, 5003, 5004, 5005, 5101}));
    EXPECT_EQ(model->listeners.size(), 1u);
}

TEST_F(ResourceListModelTest, OwnRepliesOnlyOnSuccessAndWithTheirMember) {
    auto post = [this](int cmd, int status, const char* reply) {
        Korvane::PostInfo* info = Korvane::PostInfo::create();
        info->cmdId = cmd;
        info->status = status;
        info->reply = reply;
        model->onHttpPostBack(info);
    };
    // Here "info" is a single object, not an array, and must be read all the same.
    post(48, Korvane::PostInfo::Success, R"({"state":1,"depot|getresnum":{"info":{"r_id":5002,"num":77}}})");
    EXPECT_EQ(model->getMoney(), 77);
    EXPECT_EQ(listener.calls, 1);
    // Carries a usable amount, but the failed status must keep it from being applied.
    post(48, Korvane::PostInfo::ServerError, R"({"depot|getresnum":{"info":{"r_id":5002,"num":1}}})");
    post(47, Korvane::PostInfo::Success, R"({"state":1})");
    // The same body is accepted below under command 47; under 12 the model must ignore it, so coin
    // stays 0.
    post(12, Korvane::PostInfo::Success, R"({"depot|getdepotresinfo":{"info":[{"r_id":5001,"num":5}]}})");
    EXPECT_EQ(model->getMoney(), 77);
    EXPECT_EQ(model->getCoin(), 0);
    EXPECT_EQ(listener.calls, 1);
    post(47, Korvane::PostInfo::Success, R"({"depot|getdepotresinfo":{"info":[{"r_id":5001,"num":5}]}})");
    EXPECT_EQ(model->getCoin(), 5);
    EXPECT_EQ(listener.calls, 2);
}
