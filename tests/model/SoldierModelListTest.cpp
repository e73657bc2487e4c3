// The soldier model: figure records of the four kinds (cached, by bound id), the player's soldier
// types, soul quality steps, the show file in every shape, and its requests against the stand-in
// (110 then 111 before loaded, the unlock, science and soul commands).
#include "model/SoldierModelList.h"

#include "engine/FileUtils.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/net/PostInfo.h"
#include "model/CropModelList.h"
#include "model/GeneralListModel.h"

#include "ArmyNetFixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Tests SoldierModelList on the sample data first, then through scripted server replies. Figure
// records and soldier types come from the configuration database and outlive clearData(), which
// drops souls, ownership and science levels. In the request tests a command is sent with a
// recorder as its listener, and after drain() both the model and the recorder's list are compared.
// The helper here reduces a list of soldiers to their figure ids, with -1 for one without a
// figure, so that whole lists can be compared.
std::vector<int> ids(const std::vector<SoldierModel*>& list) {
    std::vector<int> out;
    for (const SoldierModel* s : list)
        out.push_back(s->res ? s->res->id : -1);
    return out;
}

class SoldierModelListTest : public ::testing::Test {
protected:
    SoldierModelList* model = nullptr;
    void SetUp() override {
        ModelTestEnv::ensure();
        model = SoldierModelList::instance();
    }
    void TearDown() override {
        model->clearData();
        eng::AutoreleasePool::instance().drain();
    }
};

TEST_F(SoldierModelListTest, FigureRecordsOfTheFourKindsAreCachedByKind) {
    EXPECT_EQ(model->getRes(0, 0), nullptr);
    KvFigureRes* spear = model->getRes(1, KvFigureRes::Soldier);
    ASSERT_NE(spear, nullptr);
    // The same pointer must come back: the record is built once and then shared.
    EXPECT_EQ(model->getRes(1, KvFigureRes::Soldier), spear);
    EXPECT_EQ(spear->name, "枪兵");
    EXPECT_EQ(spear->icon, "s_1.png");
    EXPECT_EQ(spear->attackAnimation, "soldier_1_attack");
    EXPECT_EQ(spear->defendAnimation, "soldier_1_defend");
    EXPECT_EQ(spear->mobility, 3);
    EXPECT_EQ(spear->life, 300);
    EXPECT_EQ(spear->unsuppress, 3);

    KvFigureRes* guan = model->getRes(1, KvFigureRes::General);
    ASSERT_NE(guan, nullptr);
    // Soldier 1 and general 1 have the same id, so the cache has to tell records apart by kind as
    // well.
    EXPECT_NE(guan, spear);
    EXPECT_EQ(guan->kind, KvFigureRes::General);
    EXPECT_EQ(guan->attackAnimation, "general_1_attack");
    EXPECT_EQ(guan->defendAnimation, "general_1_defend");
    EXPECT_EQ(guan->largePicture, "g_1_big.png");
    EXPECT_EQ(guan->headPicture, "g_1_head.png");
    EXPECT_EQ(guan->mobility, 3);

    KvFigureRes* npcSoldier = model->getNPCRes(1, KvFigureRes::NpcSoldier);
    ASSERT_NE(npcSoldier, nullptr);
    EXPECT_EQ(npcSoldier->defendAnimation, "soldier_animation_hj1_defend");
    // NPC soldiers have a defending animation but no attacking one.
    EXPECT_EQ(npcSoldier->attackAnimation, "");
    KvFigureRes* npcGeneral = model->getNPCRes(2, KvFigureRes::NpcGeneral);
    ASSERT_NE(npcGeneral, nullptr);
    EXPECT_EQ(npcGeneral->defendAnimation, "npc_g_2_defend");
    EXPECT_EQ(npcGeneral->largePicture, "npc_g_2_big.png");
    EXPECT_EQ(npcGeneral->headPicture, "npc_g_2_head.png");

    // No row, or a kind asked of the other cache, gives none and caches nothing.
    EXPECT_EQ(model->getRes(999, KvFigureRes::Soldier), nullptr);
    // Asked a second time because a miss must not leave an entry that a later call would return.
    EXPECT_EQ(model->getRes(999, KvFigureRes::Soldier), nullptr);
    EXPECT_EQ(model->getRes(1, KvFigureRes::NpcSoldier), nullptr);
    EXPECT_EQ(model->getNPCRes(1, KvFigureRes::General), nullptr);
    EXPECT_EQ(model->getNPCRes(0, KvFigureRes::NpcGeneral), nullptr);
    // An event soldier is no type of the player but still has its figure.
    EXPECT_NE(model->getRes(15, KvFigureRes::Soldier), nullptr);
}

// Soldier types are held for the player whether or not they are owned, and are listed by tier or
// by type.
TEST_F(SoldierModelListTest, PlayersSoldierTypesByTierAndType) {
    std::vector<int> all;
    for (const auto& s : model->soldiers())
        all.push_back(s->res->id);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::vector<SoldierModel*> tier;
    model->getSoldierlist(2, tier);
    // Tier 2 holds types 4 to 6. Type 1 below cuts across the tiers and gives 1 and 4.
    EXPECT_EQ(ids(tier), (std::vector<int>{4, 5, 6}));
    std::vector<SoldierModel*> byType;
    model->getSdlistByType(1, byType);
    EXPECT_EQ(ids(byType), (std::vector<int>{1, 4}));
    EXPECT_EQ(model->getSoldierModel(15), nullptr);

    // The caller owns the new soldier, but its figure is still the shared record from the cache.
    std::unique_ptr<SoldierModel> fresh(model->getSoldierNewModel(2));
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->owned);
    EXPECT_EQ(fresh->res, model->getRes(2, KvFigureRes::Soldier));
    EXPECT_EQ(model->getSoldierNewModel(999), nullptr);
}

TEST_F(SoldierModelListTest, SoulQualityStepsByLevel) {
    model->loadSoul();
    // The ids checked below fit seven souls to a soldier type: soul 8 is the first of type 2, and
    // type 1 at index 6 is soul 7.
    ASSERT_EQ(model->soulCount(), 21u);
    KvSoulInfo* soul = model->getSoul(8);
    ASSERT_NE(soul, nullptr);
    EXPECT_EQ(soul->soldier_type, 2);
    EXPECT_EQ(soul->index, 0);
    EXPECT_EQ(model->getSoul(2, 0), soul);
    EXPECT_EQ(model->getSoul(1, 6)->id(), 7);
    EXPECT_EQ(model->getSoul(22), nullptr);
    // getSoulInfo() returns a value, so an unknown id gives an empty record where getSoul() gives
    // null.
    EXPECT_EQ(model->getSoulInfo(99).name, "");

    // Steps of the sample: quality 1, 2, 3 from levels 0, 10, 20; the next step's material drops in
    // chapter 1 stage 103 (quality 2) and chapter 2 stage 201 (quality 3).
    const struct {
        int lv;
        // The quality reached and the level it starts from, then where the next step's material
        // drops and the level that step starts from.
        int quality, upMax, nextId, nextNum, nextUpMax;
    } steps[] = {
        {5, 1, 0, 1, 103, 10},
        {15, 2, 10, 2, 201, 20},
        // No fourth quality: the next-step fields keep what they held.
        {25, 3, 20, 2, 201, 20},
    };
    // The rows share one soul and must run in this order, since the third expects next-step fields
    // left by the second.
    for (const auto& s : steps) {
        soul->setLv(s.lv);
        EXPECT_EQ(soul->lv, s.lv);
        EXPECT_EQ(soul->quality, s.quality) << s.lv;
        EXPECT_EQ(soul->up_max_lv, s.upMax) << s.lv;
        EXPECT_EQ(soul->next_get_s_id, s.nextId) << s.lv;
        EXPECT_EQ(soul->next_get_s_num, static_cast<unsigned>(s.nextNum)) << s.lv;
        EXPECT_EQ(soul->next_up_max_lv, s.nextUpMax) << s.lv;
    }
    // At its highest level the next step is not read.
    KvSoulInfo capped = model->getSoulInfo(3);
    capped.max_lv = 10;
    capped.setLv(5);
    // Level 10 is now the highest. The quality still rises to 2, but the next step stays the one
    // read at level 5 (stage 103) instead of moving on to 201.
    capped.setLv(10);
    EXPECT_EQ(capped.quality, 2);
    EXPECT_EQ(capped.next_get_s_num, 103u);
    EXPECT_EQ(capped.next_up_max_lv, 10);

    model->clearData();
    // The souls are dropped and have to be loaded again before the next use.
    EXPECT_EQ(model->soulCount(), 0u);
}

// A soul reply of any length asks the configuration database only for the soul list and the quality
// steps, each read whole once; the second such reply asks nothing.
TEST_F(SoldierModelListTest, ALargeSoulReplyReadsEachSheetRowOnce) {
    std::string reply = "{\"state\":1,\"soldier|getsoldiersoul\":{\"info\":[";
    for (int i = 0; i < 10000; ++i) {
        if (i) reply += ',';
        // Souls 1 to 21 and one id without a soul; levels 0 to 28 run through the three steps.
        reply += "{\"s_id\":" + std::to_string(i % 22 + 1) + ",\"lv\":" + std::to_string(i % 29) +
                 ",\"effect\":\"1:" + std::to_string(i) + "\"}";
    }
    reply += "]}}";
    // The reply is handed straight to the model without a network, so the command id and the
    // success status are filled in by hand.
    PostInfo* info = PostInfo::create();
    info->cmdId = commandId(KvCommand::SoldierGetSoldierSoul);
    info->status = PostInfo::Success;
    info->reply = reply;

    KvDatabase* db = KvDatabase::shareDataBase();
    // The database is shared and has counted earlier statements, so differences are compared.
    const std::size_t before = db->statementsPrepared();
    model->onHttpPostBack(info);
    // The soul list (dropped by the last clearData) and the steps, if no test read them before.
    EXPECT_LE(db->statementsPrepared() - before, 2u);
    const std::size_t afterFirst = db->statementsPrepared();
    model->onHttpPostBack(info);
    // By now both the souls and the steps are in memory, so the same 10000 entries must cost no
    // further statement.
    EXPECT_EQ(db->statementsPrepared(), afterFirst);

    // The last entry of soul 8 is i = 9995 (level 19, second step); of soul 9, i = 9996 (level 20).
    KvSoulInfo* eight = model->getSoul(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->lv, 19);
    EXPECT_EQ(eight->quality, 2);
    EXPECT_EQ(eight->up_max_lv, 10);
    // The effect text was "1:9995", and the number after the colon is kept.
    EXPECT_EQ(eight->effect_value, 9995);
    EXPECT_EQ(eight->next_get_s_id, 2);
    EXPECT_EQ(eight->next_get_s_num, 201u);
    EXPECT_EQ(eight->next_up_max_lv, 20);
    KvSoulInfo* nine = model->getSoul(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->lv, 20);
    // Level 20 is the very start of the third step, so the bound belongs to the higher quality.
    EXPECT_EQ(nine->quality, 3);
    EXPECT_EQ(nine->up_max_lv, 20);
}

TEST_F(SoldierModelListTest, ShowFileInEveryShape) {
    const std::string dir = eng::FileUtils::instance()->getWritablePath();
    // A temporary stream, so the file is complete and closed before it is read.
    std::ofstream(dir + "show_test.xml")
        << "<f><figure><id>a/b.png|c</id><posAtt>100,50</posAtt><posDef>1,2,3</posDef>"
           "<weaponPic>w/x.png</weaponPic><weaponSpeed>abc</weaponSpeed><other>1</other></figure>"
           "<figure/><figure><id>x|y|z</id><posAtt></posAtt></figure><figure><id>|only</id></figure></f>";
    std::vector<std::unique_ptr<KvShowInfo>> shows;
    ASSERT_TRUE(SoldierModelList::readShowFile(dir + "show_test.xml", shows));
    // The empty figure counts too: a figure element gives an entry even when nothing in it can be
    // read.
    ASSERT_EQ(shows.size(), 4u);
    // A slash becomes an underscore and the extension is dropped, so "a/b.png" gives "a_b". The
    // part after "|" is the second name.
    EXPECT_EQ(shows[0]->name, "a_b");
    EXPECT_EQ(shows[0]->secondName, "c");
    // Positions are halved, so 100,50 becomes 50,25. posDef has three numbers and stays at zero.
    EXPECT_FLOAT_EQ(shows[0]->posAtt.x, 50);
    EXPECT_FLOAT_EQ(shows[0]->posAtt.y, 25);
    EXPECT_FLOAT_EQ(shows[0]->posDef.x, 0);
    EXPECT_EQ(shows[0]->weaponPic, "w_x");
    EXPECT_EQ(shows[0]->weaponSpeed, 0);
    // Three parts do not form a pair of names, so none of them is taken.
    EXPECT_EQ(shows[2]->name, "");
    EXPECT_EQ(shows[3]->name, "");
    EXPECT_EQ(shows[3]->secondName, "only");

    std::ofstream(dir + "show_noroot.xml") << "<?xml version=\"1.0\"?>";
    // A file without a root element fails just like a missing one, and the four entries read
    // before are left alone.
    EXPECT_FALSE(SoldierModelList::readShowFile(dir + "show_noroot.xml", shows));
    EXPECT_FALSE(SoldierModelList::readShowFile(dir + "show_missing.xml", shows));
    EXPECT_EQ(shows.size(), 4u);

    // The show list is shared and may already have been loaded, so it is read here if it is still
    // empty.
    if (model->showInfoCount() == 0) model->loadShowXml();
    KvShowInfo* general = model->getShowInfo("general_1_defend");
    ASSERT_NE(general, nullptr);
    // The figure was asked for by its defending name and is found although its first name is the
    // attacking one.
    EXPECT_EQ(general->name, "general_1_attack");
    EXPECT_EQ(general->weaponPic, "weapon_blade");
    EXPECT_FLOAT_EQ(general->posAtt.x, 60);
    EXPECT_EQ(model->getShowInfo(""), nullptr);
    EXPECT_EQ(model->getShowInfo("nobody"), nullptr);
}

// Recorders keep separate lists, so a test with several of them can tell which one was called.
struct SoldierRecorder : SoldierModelListDelegate {
    std::vector<std::string> calls;
    void onSoldierpGetDataBack() override { calls.push_back("data"); }
    void doAddSoldierBack() override { calls.push_back("add"); }
    void upLvScienceBack() override { calls.push_back("science"); }
    void getSoldierSoulBack() override { calls.push_back("soul"); }
};

class SoldierRequestTest : public ArmyNetFixture {
protected:
    SoldierModelList* model = SoldierModelList::instance();
    SoldierRecorder recorder;
    void TearDown() override {
        // The shared model must let go of the recorder before it ends with the test.
        model->destroy(&recorder);
        ArmyNetFixture::TearDown();
    }
};

TEST_F(SoldierRequestTest, SoldierInfoThenScienceBeforeLoaded) {
    // Used for both rounds. Soldier 99 has no type here and is passed over.
    const std::string info =
        R"({"state":1,"Soldier|upSoldierInfo":{"info":[{"s_id":1},{"s_id":4},{"s_id":99}]}})";
    server.reply("soldier/getSoldierInfo", json(info));
    // The first science reply lacks its member, which keeps the model from counting as loaded.
    server.reply("soldier/getSoldierScience", json("{\"state\":1}"));
    server.reply("soldier/getSoldierInfo", json(info));
    server.reply(
        "soldier/getSoldierScience",
        json(R"({"state":1,"soldier|getsoldierscience":{"info":[{"s_id":1,"lv":3},{"s_id":3,"lv":2},)"
             R"({"s_id":7,"lv":9},{"lv":5}]}})"));
    // One call leads to two requests: the science is asked for after the soldier info.
    model->getSevData(&recorder);
    ASSERT_TRUE(drain());
    // Owned from the first reply, but not loaded without the science.
    EXPECT_TRUE(model->getSoldierModel(4)->owned);
    EXPECT_FALSE(model->getSoldierModel(2)->owned);
    EXPECT_FALSE(model->isLoaded());
    EXPECT_TRUE(recorder.calls.empty());

    // A null listener does not push out the earlier one; the recorder still hears of the data.
    model->getSevData(nullptr);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(model->isLoaded());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"data"});
    // Levels go by the entry's s_id. Science 2 was not in the reply and stays at 0.
    EXPECT_EQ(model->getScienceLv(1), 3);
    EXPECT_EQ(model->getScienceLv(2), 0);
    EXPECT_EQ(model->getScienceLv(3), 2);
    std::vector<std::string> routes;
    for (const auto& r : server.requests())
        routes.push_back(r.route);
    EXPECT_EQ(routes, (std::vector<std::string>{"soldier/getSoldierInfo", "soldier/getSoldierScience",
                                                "soldier/getSoldierInfo", "soldier/getSoldierScience"}));
    // Loaded: answered at once, nothing sent.
    model->getSevData(&recorder);
    // The callback runs inside the call itself, with no drain in between.
    EXPECT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(server.requestCount(), 4u);

    model->clearData();
    EXPECT_FALSE(model->getSoldierModel(4)->owned);
    EXPECT_EQ(model->getScienceLv(1), 0);
}

TEST_F(SoldierRequestTest, UnlockScienceAndSoulsCallBackOnlyOnSuccess) {
    // The player gets general 2 first, because the corps blocks below place him at position 1.
    GeneralListModel::instance()->updateGenerals(
        KvJsonParser::readJsonObject(R"({"General|upGenerals":{"is_new":1,"info":[{"g_id":2}]}})"));
    // Replies for one route are used in order, so the first unlock is refused and the second
    // granted.
    server.reply("soldier/doAddSoldier", json(R"({"state":1,"soldier|doaddsoldier":{"is_ok":0}})"));
    server.reply("soldier/doAddSoldier", json(R"({"state":1,"soldier|doaddsoldier":{"is_ok":1}})"));
    server.reply("soldier/upLvScience", json(R"({"state":1,"soldier|uplvscience":{"is_ok":0},)"
                                             R"("Corps|upMembers":{"list":[{"pos":1,"g_id":2}]}})"));
    server.reply("soldier/upLvScience", json(R"({"state":1,"soldier|uplvscience":{"is_ok":1},)"
                                             R"("Corps|upMembers":{"list":[{"pos":1,"g_id":2,"s_id":5}]},)"
                                             R"("Corps|upCorpsList":{"list":[{"id":9,"war_score":33}]}})"));
    server.reply(
        "soldier/getSoldierSoul",
        json(R"({"state":1,"soldier|getsoldiersoul":{"info":[{"s_id":8,"lv":15,"effect":"1:10|2:25"},)"
             R"({"s_id":99,"lv":3},{"s_id":9,"lv":5,"effect":"7"}]}})"));
    model->doAddSoldier(&recorder, 4);
    model->doAddSoldier(&recorder, 4);
    model->upLvScience(&recorder, 2);
    model->upLvScience(&recorder, 2);
    model->getSoldierSoul(&recorder);
    ASSERT_TRUE(drain());
    // Five requests give three callbacks; the refused unlock and the refused science are silent.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"add", "science", "soul"}));
    ASSERT_EQ(server.requestCount(), 5u);
    EXPECT_EQ(field(server.requests()[0], "s_id"), "4");
    // Requests 0 and 1 are the two unlocks, so the science starts at index 2.
    EXPECT_EQ(field(server.requests()[2], "s_id"), "2");
    CropModelList* corps = CropModelList::instance();
    // The science reply carries corps blocks as well, and they are passed on to the corps model.
    EXPECT_EQ(corps->getSlot(1)->s_id, 5);
    EXPECT_EQ(corps->getWarScore(), 33);

    KvSoulInfo* soul = model->getSoul(8);
    ASSERT_NE(soul, nullptr);
    EXPECT_EQ(soul->lv, 15);
    EXPECT_EQ(soul->quality, 2);
    // Of "1:10|2:25" the value of the last pair is kept. Soul 9's "7" has no pair in it and leaves
    // the effect at 0.
    EXPECT_EQ(soul->effect_value, 25);
    EXPECT_EQ(model->getSoul(9)->lv, 5);
    EXPECT_EQ(model->getSoul(9)->effect_value, 0);
}

TEST_F(SoldierRequestTest, EachReplyReachesTheScreenThatSentItAndDestroyForgetsOnlyItsOwn) {
    // Three recorders stand for three screens with requests under way at the same time.
    SoldierRecorder souls;
    SoldierRecorder arms;
    server.reply("soldier/getSoldierSoul", json(R"({"state":1,"soldier|getsoldiersoul":{"info":[]}})"));
    server.reply("soldier/doAddSoldier", json(R"({"state":1,"soldier|doaddsoldier":{"is_ok":1}})"));
    server.reply("soldier/upLvScience", json(R"({"state":1,"soldier|uplvscience":{"is_ok":1}})"));
    // The souls asked first; the arms and then the recorder asked before the souls' reply came.
    model->getSoldierSoul(&souls);
    model->doAddSoldier(&arms, 4);
    model->upLvScience(&recorder, 1);
    // Gone before its reply: nobody hears of the science.
    model->destroy(&recorder);
    model->destroy(nullptr);
    ASSERT_TRUE(drain());
    EXPECT_EQ(souls.calls, std::vector<std::string>{"soul"});
    EXPECT_EQ(arms.calls, std::vector<std::string>{"add"});
    EXPECT_TRUE(recorder.calls.empty());
    // The listener is remembered per command and stays after its reply has come, until destroy()
    // removes it.
    EXPECT_EQ(model->listenerFor(commandId(KvCommand::SoldierGetSoldierSoul)), &souls);
    // Both recorders are local to the test, so they are taken off before they go out of scope.
    model->destroy(&souls);
    model->destroy(&arms);
    EXPECT_EQ(model->listenerFor(commandId(KvCommand::SoldierGetSoldierSoul)), nullptr);
    EXPECT_EQ(model->listener, nullptr);
}

} // namespace
} // namespace Korvane
