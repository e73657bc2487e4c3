// The generals' update block: decoded into the roster with sheet rows, merged field by field, sorted
// by quality, level and id, generals leaving for the candidates and coming back, listeners told.
#include "model/GeneralListModel.h"
#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "frame/net/PostInfo.h"
#include "ui/KvDialog.h"

#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Exercises the model that owns the player's generals: JSON update blocks go in, and the roster,
// the candidates and the listener notices are checked. A general moves from roster to candidates
// when a block deletes it and returns when a later block names it. The model is a singleton, so
// the fixture empties it and registers its listener before a test and removes it after. Other
// tests read the sheet rows by id, where an unknown id gives an empty row instead of an error.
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
        // Emptying comes before the listener is registered, so nothing that happens during the
        // cleanup can show up in its codes.
        model->clearData();
        // The candidates outlive a reset on purpose; a test starts without another test's.
        for (GeneralModel* candidate : model->getCanGeneralList())
            delete model->delCanGeneralModel(candidate->g_id);
        model->listeners.push_back(&listener);
    }
    // The listener is a fixture member, so its registration has to be gone before the fixture is.
    // Here destroy() takes a listener off the model's list; it does not delete it.
    void TearDown() override {
        model->destroy(&listener);
        model->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    // Puts the block under the key the model looks for, so a test writes only the inner object.
    // The joined string is a temporary that lives until the whole call has ended, which keeps its
    // c_str() valid during parsing.
    void update(const std::string& block) {
        model->updateGenerals(
            KvJsonParser::readJsonObject(("{\"General|upGenerals\":" + block + "}").c_str()));
    }
};

// Sort keys must fall strictly from one general to the next. The key is quality * 1000000 + level
// * 1000 + id, so at equal quality level 10 with id 1 (10001) comes before level 9 with id 2
// (9002).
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
    // "2:31|5:40|9:99" holds pairs of slot and value, with slots counted from 1. Slot 2 lands at
    // index 1 and slot 5 at index 4, while slot 9 lies outside the six and is dropped.
    const int slots[6] = {0, 31, 0, 0, 40, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(second->tactical[i], slots[i]) << i;
    EXPECT_EQ(second->talents, (std::vector<int>{3, 4}));

    // A partial object changes only what it names.
    update("{\"is_new\":0,\"info\":[{\"g_id\":2,\"lv\":11,\"talent\":\"\",\"buy_info\":\"0\"}]}");
    // The pointer from before the update is still used, so a merge has to change the existing
    // object. A key that is present but empty counts as a change: the empty talent text clears the
    // list, while the unnamed exp stays 40.
    EXPECT_EQ(second->lv, 11);
    EXPECT_EQ(second->exp, 40);
    EXPECT_EQ(second->tactical[1], 31);
    EXPECT_TRUE(second->talents.empty());
    EXPECT_EQ(second->buy_info[1], GeneralData::kNoBuyInfo);
    EXPECT_EQ(listener.codes.size(), 2u);
}

// The candidate keeps its data: the block that brings it back names only the id, and the level is
// still 5. Id 77 belongs to no general here and is passed over.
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

// A missing block and a null object both count as no update, so nobody is told.
TEST_F(GeneralListModelTest, ReplyWithoutBlockAndListenerRegistrations) {
    model->updateGenerals(KvJsonParser::readJsonObject("{\"state\":1}"));
    model->updateGenerals(nullptr);
    EXPECT_TRUE(listener.codes.empty());
    model->listeners.push_back(&listener);
    model->listeners.push_back(nullptr);
    model->updateFinish();
    // The listener is registered twice and is told twice by one updateFinish(), and the null entry
    // is skipped.
    EXPECT_EQ(listener.codes.size(), 2u);
    // Removes one of the two registrations, so the next notice adds one call and the total goes
    // from 2 to 3.
    model->destroy(&listener);
    model->destroy(nullptr);
    model->updateFinish();
    EXPECT_EQ(listener.codes.size(), 3u);
    model->destroy(nullptr);
    // Takes out whatever null entries remain, because the listener list belongs to the singleton
    // and would carry them into the next test.
    model->listeners.erase(std::remove(model->listeners.begin(), model->listeners.end(), nullptr),
                           model->listeners.end());
}

TEST_F(GeneralListModelTest, SheetRowsLevelRowsAndTalents) {
    const GeneralInfo guan = model->getGeneralInfoById(1);
    EXPECT_EQ(guan.name, "关羽");
    EXPECT_EQ(guan.c_u_q, 1);
    EXPECT_EQ(guan.need_prestige, 500);
    EXPECT_EQ(guan.need_item.type, 3);
    EXPECT_EQ(guan.need_item.id, 3003);
    EXPECT_EQ(guan.need_item.num, 2);
    EXPECT_EQ(guan.talent(), (std::vector<int>{1, 2}));
    EXPECT_EQ(guan.canEquipByType(1), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(guan.pic_animation_attack(), "general_1_attack");
    const GeneralInfo liao = model->getGeneralInfoById(4);
    // Adding the three fields checks in one line that a general without a needed item has zeros
    // throughout.
    EXPECT_EQ(liao.need_item.type + liao.need_item.id + liao.need_item.num, 0);
    EXPECT_TRUE(liao.talent().empty());
    EXPECT_EQ(model->getGeneralInfoById(77).id, 0);
    EXPECT_EQ(model->generalInfos().size(), 8u);

    EXPECT_EQ(model->getTalentInfo(2).name, "万人敌");
    EXPECT_EQ(model->getTalentInfo(2).effectValue(), 5);
    EXPECT_EQ(model->getTalentInfo(10).id, 0);

    const GeneralLevelInfo five = model->getGeneralLevelInfoByLV(5);
    EXPECT_EQ(five.exp, 2500);
    EXPECT_EQ(five.soldier_num, 200);
    // Level 101 has no row, so the four numbers add up to 0.
    const GeneralLevelInfo beyond = model->getGeneralLevelInfoByLV(101);
    EXPECT_EQ(beyond.lv + beyond.exp + beyond.soldier_num + beyond.tactical_num, 0);
    // The second soul slot opens at the first level whose row names two.
    EXPECT_EQ(model->getGeneralLevelInfoByTNum(2).lv, 20);
    EXPECT_EQ(model->getGeneralLevelInfoByTNum(9).lv, 0);
}

TEST_F(GeneralListModelTest, CandidatesByPrestigeAndGeneralsOutsideTheRoster) {
    update("{\"is_new\":1,\"info\":[{\"g_id\":4},{\"g_id\":1},{\"g_id\":3}]}");
    // The ids are plain numbers here and strings in the test above; both forms must work. They
    // leave as 4, 1, 3 and are listed as 3, 1, 4, so the list does not simply follow the order of
    // leaving.
    update("{\"del\":[4,1,3]}");
    std::vector<int> order;
    for (GeneralModel* g : model->getCanGeneralList())
        order.push_back(g->g_id);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 4}));
    EXPECT_TRUE(model->getGeneralList().empty());

    // Taking a candidate out hands the object to the caller, who must either give it back, as
    // here, or delete it, as SetUp does.
    GeneralModel* taken = model->delCanGeneralModel(4);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(model->getCandGeneralModel(4), nullptr);
    model->addCanGeneralModel(taken);
    EXPECT_EQ(model->getCandGeneralModel(4), taken);

    // Builds a general from its sheet row alone, without adding it to the roster. It starts at
    // level 1 with hasData() false, and the caller owns it, hence the delete at the end.
    GeneralModel* outsider = model->getGeneralNewModel(3);
    EXPECT_EQ(outsider->g_id, 3);
    EXPECT_EQ(outsider->info().name, "诸葛亮");
    EXPECT_FALSE(outsider->hasData());
    EXPECT_EQ(outsider->lv, 1);
    EXPECT_EQ(outsider->buy_info[2], GeneralData::kNoBuyInfo);
    EXPECT_EQ(model->getGeneralModel(3), nullptr);
    delete outsider;
}

// An object where the info list belongs is not read as a single general, so 3 never joins, and the
// text "2" in place of the del list removes nobody. Each of the three updates still gives one
// notice, because the block itself was there.
TEST_F(GeneralListModelTest, BlockWhoseListsAreNoListsStillNotifiesOnce) {
    update("{\"is_new\":1,\"info\":[{\"g_id\":2,\"lv\":4}]}");
    update("{\"info\":{\"g_id\":3},\"del\":\"2\"}");
    update("{\"info\":[7,\"x\",{}],\"del\":[{}]}");
    EXPECT_NE(model->getGeneralModel(2), nullptr);
    EXPECT_EQ(model->getGeneralModel(3), nullptr);
    EXPECT_EQ(listener.codes.size(), 3u);
}

// Of the four replies only the last loads the roster: it needs command 26, a success status and
// the block together. The first lacks the block and opens a box, the second has a failed status,
// and the third has another command.
TEST_F(GeneralListModelTest, RosterReplyMarksLoadedOnlyWithItsBlock) {
    auto deliver = [this](int cmd, int status, const char* reply) {
        PostInfo* info = PostInfo::create();
        info->cmdId = cmd;
        info->status = status;
        info->reply = reply;
        model->onHttpPostBack(info);
    };
    const std::size_t dialogs = KvDialog::s_allDialogs.size();
    deliver(26, PostInfo::Success, "{\"state\":1}");
    EXPECT_EQ(KvDialog::s_allDialogs.size(), dialogs + 1);
    deliver(26, PostInfo::ServerError, "{\"General|upGenerals\":{\"is_new\":1,\"info\":[{\"g_id\":1}]}}");
    deliver(27, PostInfo::Success, "{\"General|upGenerals\":{\"is_new\":1,\"info\":[{\"g_id\":1}]}}");
    EXPECT_FALSE(model->isLoaded());
    EXPECT_TRUE(listener.codes.empty());
    deliver(26, PostInfo::Success, "{\"General|upGenerals\":{\"is_new\":1,\"info\":[{\"g_id\":1}]}}");
    EXPECT_TRUE(model->isLoaded());
    EXPECT_EQ(listener.codes.size(), 1u);
}

// The first listener removes the second while the notice is going round. The second must then be
// left out of that same round, since a listener that has left may no longer exist.
TEST_F(GeneralListModelTest, ListenerLeavingDuringTheNoticeIsNotCalledAgain) {
    struct Leaver : GeneralListDelegate {
        GeneralListModel* model = nullptr;
        GeneralListDelegate* other = nullptr;
        int calls = 0;
        void onGeneralSel(unsigned char) override {
            ++calls;
            model->destroy(other);
        }
    } leaver;
    leaver.model = model;
    leaver.other = &listener;
    // It goes to the front so that it is called before the listener it removes; behind it, the
    // other would already have been told.
    model->listeners.insert(model->listeners.begin(), &leaver);
    model->updateFinish();
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_TRUE(listener.codes.empty());
    // The leaver is a local object, so it has to be unregistered before the test returns.
    model->destroy(&leaver);
}

} // namespace
} // namespace Korvane
