// The generals' update block: decoded into the roster with sheet rows, merged field by field, sorted
// by quality, level and id, generals leaving for the candidates and coming back, listeners told.
#include "model/GeneralListModel.h"
#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"

#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvane {
namespace {

class CountingListener : public GeneralListDelegate {
public:
    std::vector<int> codes;
    void onGeneralSel(unsigned char code) override { codes.push_back(code); }
};

class GeneralListModelTest : public ::testing::Test {
protected:
    GeneralListModel* model = nullptr;
    CountingListener listener;

    void SetUp() override {
        ModelTestEnv::ensure();
        model = GeneralListModel::instance();
        model->clearData();
        model->listeners.push_back(&listener);
    }
    void TearDown() override {
        model->destroy(&listener);
        model->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    void update(const std::string& block) {
        model->updateGenerals(
            KvJsonParser::readJsonObject(("{\"General|upGenerals\":" + block + "}").c_str()));
    }
};

TEST_F(GeneralListModelTest, BlockDecodesIntoSortedRosterWithSheetRowsAndNotice) {
    update("{\"is_new\":1,\"info\":[{\"g_id\":2,\"lv\":9,\"exp\":40,\"buy_info\":\"120|95|80\","
           "\"tactical\":\"2:31|5:40|9:99\",\"talent\":\"3,4\"},{\"g_id\":1,\"lv\":10},"
           "{\"g_id\":999,\"lv\":80}],\"del\":[]}");
    ASSERT_EQ(listener.codes, std::vector<int>{136});
    const std::vector<GeneralModel*> list = model->getGeneralList();
    ASSERT_EQ(list.size(), 3u);
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_GT(list[i - 1]->sortId(), list[i]->sortId());
    GeneralModel* first = model->getGeneralModel(1);
    ASSERT_NE(first, nullptr);
    const GeneralInfo row = model->getGeneralInfoById(1);
    ASSERT_EQ(row.id, 1);
    EXPECT_EQ(first->name(), row.name);
    EXPECT_EQ(first->sortId(), row.quality * 1000000LL + 10 * 1000 + 1);
    // A general without a sheet row still joins, with an empty row.
    EXPECT_EQ(model->getGeneralModel(999)->info().id, 0);

    GeneralModel* second = model->getGeneralModel(2);
    EXPECT_EQ(second->buy_info[0], 120);
    EXPECT_EQ(second->buy_info[2], 80);
    const int slots[6] = {0, 31, 0, 0, 40, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(second->tactical[i], slots[i]) << i;
    EXPECT_EQ(second->talents, (std::vector<int>{3, 4}));

    // A partial object changes only what it names.
    update("{\"is_new\":0,\"info\":[{\"g_id\":2,\"lv\":11,\"talent\":\"\",\"buy_info\":\"0\"}]}");
    EXPECT_EQ(second->lv, 11);
    EXPECT_EQ(second->exp, 40);
    EXPECT_EQ(second->tactical[1], 31);
    EXPECT_TRUE(second->talents.empty());
    EXPECT_EQ(second->buy_info[1], GeneralData::kNoBuyInfo);
    EXPECT_EQ(listener.codes.size(), 2u);
}

TEST_F(GeneralListModelTest, DeletedGeneralWaitsAsCandidateAndComesBack) {
    update("{\"is_new\":1,\"info\":[{\"g_id\":1,\"lv\":5}]}");
    update("{\"info\":[],\"del\":[\"1\",\"77\"]}");
    EXPECT_EQ(model->getGeneralModel(1), nullptr);
    ASSERT_NE(model->getCandGeneralModel(1), nullptr);
    update("{\"info\":[{\"g_id\":1}]}");
    ASSERT_NE(model->getGeneralModel(1), nullptr);
    EXPECT_EQ(model->getGeneralModel(1)->lv, 5);
    EXPECT_EQ(model->getCandGeneralModel(1), nullptr);
    // A fresh roster with nothing in it still tells the listeners.
    update("{\"is_new\":1,\"info\":[]}");
    EXPECT_TRUE(model->getGeneralList().empty());
    EXPECT_EQ(listener.codes.size(), 4u);
}

TEST_F(GeneralListModelTest, ReplyWithoutBlockAndListenerRegistrations) {
    model->updateGenerals(KvJsonParser::readJsonObject("{\"state\":1}"));
    model->updateGenerals(nullptr);
    EXPECT_TRUE(listener.codes.empty());
    model->listeners.push_back(&listener);
    model->listeners.push_back(nullptr);
    model->updateFinish();
    EXPECT_EQ(listener.codes.size(), 2u);
    model->destroy(&listener);
    model->destroy(nullptr);
    model->updateFinish();
    EXPECT_EQ(listener.codes.size(), 3u);
    model->destroy(nullptr);
    model->listeners.erase(std::remove(model->listeners.begin(), model->listeners.end(), nullptr),
                           model->listeners.end());
}

} // namespace
} // namespace Korvane
