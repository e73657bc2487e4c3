// The tactic model: sheet rows and their texts, the tactic block merged into owned tactics and the
// 20 grids (first empty grid, all full, worn ones outside, sort stopping at the worn), effects named
// from their sheet, the feeding order, and the fetch against the stand-in.
#include "model/TacticalListModel.h"

#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"

#include "ArmyNetFixture.h"

#include <string>
#include <vector>

namespace Korvane {
namespace {

struct Counter : TacticalListDelegate {
    std::vector<int> codes;
    void onTacticalkSel(unsigned char code) override { codes.push_back(code); }
};

std::string tactic(int id, int tId, int lv, int gId, const std::string& extra = "") {
    return "{\"id\":" + std::to_string(id) + ",\"t_id\":" + std::to_string(tId) +
           ",\"lv\":" + std::to_string(lv) + ",\"g_id\":" + std::to_string(gId) + extra + "}";
}

class TacticalListModelTest : public ::testing::Test {
protected:
    TacticalListModel* model = nullptr;
    Counter counter;
    void SetUp() override {
        ModelTestEnv::ensure();
        model = TacticalListModel::instance();
        model->clearData();
        model->listeners.push_back(&counter);
    }
    void TearDown() override {
        model->destroy(&counter);
        model->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    void apply(const std::string& block, bool markLoaded = false) {
        model->upItemsInfo(KvJsonParser::readJsonObject(("{\"Tactical|upItemsInfo\":" + block + "}").c_str()),
                           markLoaded);
    }
    std::vector<int> gridIds() const {
        std::vector<int> ids;
        for (int i = 0; i < TacticalListModel::kGridCount; ++i) {
            TacticalModel* t = model->getTacticalModelByPos(i);
            ids.push_back(t ? t->id : 0);
        }
        return ids;
    }
};

TEST_F(TacticalListModelTest, SheetRowsAndTheirTexts) {
    const TacticalInfo dragon = model->getTacticalInfoByID(4);
    EXPECT_EQ(dragon.name, "龙魂");
    EXPECT_EQ(dragon.type(), (std::vector<int>{1, 3}));
    ASSERT_EQ(dragon.effects().size(), 2u);
    EXPECT_EQ(dragon.effects()[1].id, 3);
    EXPECT_EQ(dragon.effects()[1].value, 300);
    EXPECT_EQ(dragon.nameColor(), 0xFF48F9);
    EXPECT_EQ(model->getTacticalInfoByID(9).id, 0);
    EXPECT_EQ(model->getTacticalInfos().size(), 8u);

    TacticalInfo ragged;
    ragged.e_value = "1:20|7|:|3:";
    ragged.quality = 12;
    EXPECT_EQ(ragged.effects().size(), 3u);
    EXPECT_TRUE(ragged.type().empty());
    EXPECT_EQ(ragged.nameColor(), 0);

    EXPECT_EQ(model->getTacticalStudyChildByQuality(5).expendGold(), 300);
    EXPECT_EQ(model->getTacticalStudyChildByQuality(9).expend().size(), 0u);
    TacticalStudyInfo shortCost;
    shortCost.expendText = "5:6";
    EXPECT_EQ(shortCost.expendGold(), 0);
    EXPECT_EQ(model->getTacticalLevelChildByLevelQuality(2, 1).up_need_exp, 200);
    EXPECT_EQ(model->getTacticalLevelChildByLevelQuality(99, 1).id, 0);
}

TEST_F(TacticalListModelTest, NewTacticsFillTheFirstEmptyGridUntilAllAreFull) {
    std::string info;
    for (int i = 1; i <= 21; ++i)
        info += (i > 1 ? "," : "") + tactic(100 + i, 2, 1, 0);
    apply("{\"info\":[" + tactic(99, 3, 1, 7) + "," + info + "]}");
    EXPECT_EQ(model->tactics().size(), 22u);
    // The worn one is owned but in no grid; the 21st unworn one finds no grid.
    EXPECT_EQ(model->getTacticalGridByid(99), nullptr);
    EXPECT_EQ(gridIds().front(), 101);
    EXPECT_EQ(gridIds().back(), 120);
    EXPECT_EQ(model->getTacticalGridByid(121), nullptr);
    EXPECT_EQ(model->getFirstEmptyGrid(), nullptr);
    EXPECT_EQ(model->getTacticalModelByPos(20), nullptr);
    EXPECT_EQ(model->getTacticalModelByPos(-1), nullptr);

    // A block merges before it deletes: its new tactic finds no grid yet; the next one takes the freed grid.
    apply("{\"del\":[\"105\"],\"info\":[" + tactic(200, 4, 1, 0) + "]}");
    EXPECT_EQ(model->getTacticalModelById(105), nullptr);
    EXPECT_EQ(model->getTacticalGridByid(200), nullptr);
    apply("{\"info\":[" + tactic(201, 4, 1, 0) + "]}");
    ASSERT_NE(model->getTacticalModelByPos(4), nullptr);
    EXPECT_EQ(model->getTacticalModelByPos(4)->id, 201);
    EXPECT_EQ(counter.codes, (std::vector<int>{112, 112, 112}));
    EXPECT_FALSE(model->isLoaded());
}

TEST_F(TacticalListModelTest, UpdatesKeepGridsUntilSortWhichStopsAtTheWorn) {
    apply("{\"info\":[" + tactic(1, 2, 3, 0) + "," + tactic(2, 4, 1, 0) + "," + tactic(3, 3, 9, 0) + "," +
          tactic(4, 77, 5, 0) + "]}");
    EXPECT_EQ(gridIds()[0], 1);
    // "is_new" never empties the tactics.
    apply("{\"is_new\":1,\"info\":[]}");
    EXPECT_EQ(model->tactics().size(), 4u);
    // Becoming worn keeps the grid until the next sort.
    apply("{\"info\":[" + tactic(3, 3, 9, 2) + "]}");
    EXPECT_EQ(model->getTacticalGridByid(3)->index, 2);
    EXPECT_EQ(model->getTacticalModelById(3)->info.id, 3);

    model->sort();
    // Quality 5 first, then quality 2; the one without a sheet row sorts as 0 before the worn one.
    std::vector<int> expected(20, 0);
    expected[0] = 2;
    expected[1] = 1;
    expected[2] = 4;
    EXPECT_EQ(gridIds(), expected);
    EXPECT_EQ(model->getTacticalGridByid(3), nullptr);
    EXPECT_EQ(model->getTacticalModelById(4)->sortId(), 0);
    EXPECT_EQ(model->getTacticalModelById(2)->sortId(), 5 * 1000000LL + 1000 + 1);
}

TEST_F(TacticalListModelTest, EffectsFeedingOrderAndLevelCap) {
    apply("{\"info\":[" + tactic(1, 1, 7, 0) + "," +
          tactic(2, 4, 12, 0, ",\"attribute\":\"1:20|3:300|404:1|5\"") + "]}");
    TacticalModel* exp = model->getTacticalModelById(1);
    TacticalModel* dragon = model->getTacticalModelById(2);
    EXPECT_EQ(exp->eatId(), 0);
    EXPECT_EQ(dragon->eatId(), 5012);
    EXPECT_EQ(dragon->itemType(), 4);
    EXPECT_EQ(dragon->itemID(), 4);
    EXPECT_FALSE(dragon->isMaxLevel());
    EXPECT_TRUE(exp->isMaxLevel() == (exp->lv == exp->info.max_lv));
    ASSERT_EQ(dragon->effects.size(), 4u);
    EXPECT_EQ(dragon->effects[0].rowId, 1);
    EXPECT_FALSE(dragon->effects[0].name.empty());
    // No sheet row for 404: named nothing.
    EXPECT_EQ(dragon->effects[2].name, "");
    EXPECT_EQ(dragon->effects[2].value_type, 0);
    EXPECT_EQ(dragon->effects[3].value, 0);
    // "0" decodes no effects, and an owned tactic takes the decoded ones.
    apply("{\"info\":[" + tactic(2, 4, 13, 0, ",\"attribute\":\"0\"") + "]}");
    EXPECT_EQ(dragon->lv, 13);
    EXPECT_TRUE(dragon->effects.empty());
}

// A reply of many tactics names each effect from its sheet once (an id without a row too), and
// the next such reply asks nothing.
TEST_F(TacticalListModelTest, ALargeReplyNamesEachEffectOnce) {
    std::string info = "{\"info\":[";
    for (int i = 0; i < 2000; ++i)
        info += std::string(i ? "," : "") + tactic(10 + i, 4, 12, 0, ",\"attribute\":\"1:20|3:300|404:1\"");
    info += "]}";
    KvDatabase* db = KvDatabase::shareDataBase();
    const std::size_t before = db->statementsPrepared();
    apply(info);
    EXPECT_LE(db->statementsPrepared() - before, 3u);
    const std::size_t afterFirst = db->statementsPrepared();
    apply(info);
    EXPECT_EQ(db->statementsPrepared(), afterFirst);
    TacticalModel* last = model->getTacticalModelById(2009);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->effects.size(), 3u);
    EXPECT_EQ(last->effects[0].rowId, 1);
    EXPECT_FALSE(last->effects[0].name.empty());
    EXPECT_EQ(last->effects[2].name, "");
}

class TacticalRequestTest : public ArmyNetFixture {};

TEST_F(TacticalRequestTest, FetchMarksLoadedAndTellsTheListeners) {
    TacticalListModel* model = TacticalListModel::instance();
    model->clearData();
    Counter counter;
    model->listeners.push_back(&counter);
    server.reply(
        "tactical/getTacticalsInfo",
        json("{\"state\":1,\"Tactical|upItemsInfo\":{\"is_new\":1,\"info\":[" + tactic(5, 2, 1, 0) + "]}}"));
    model->getTacticalsInfo();
    ASSERT_TRUE(drain());
    EXPECT_TRUE(model->isLoaded());
    EXPECT_EQ(counter.codes, std::vector<int>{112});
    EXPECT_EQ(model->getTacticalModelByPos(0)->id, 5);
    model->destroy(&counter);
    model->clearData();
    EXPECT_FALSE(model->isLoaded());
    EXPECT_EQ(model->getTacticalModelByPos(0), nullptr);
    EXPECT_EQ(model->getProp(), -1);
}

} // namespace
} // namespace Korvane
