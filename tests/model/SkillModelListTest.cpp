// The skill model: skills from the animation file with their sheet columns, the lists by type, the
// animation file in every shape, offsets and buffs read once, the skill block, and its requests
// against the stand-in.
#include "model/SkillModelList.h"

#include "engine/FileUtils.h"
#include "frame/KvJsonParser.h"
#include "model/UserData.h"

#include "ArmyNetFixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Tests SkillModelList first on the sample files alone, then over scripted server replies. Skill
// definitions stay in the shared model, while clearData() puts the player's part, such as levels
// and the loaded mark, back to its start; tests therefore clear it instead of building a new
// model. Server data arrives either as a skill block given to upSkillInfo() or as replies to the
// model's own requests, which end in a delegate callback.
class SkillModelListTest : public ::testing::Test {
protected:
    SkillModelList* model = nullptr;
    void SetUp() override {
        ModelTestEnv::ensure();
        model = SkillModelList::instance();
    }
    void TearDown() override {
        model->clearData();
        eng::AutoreleasePool::instance().drain();
    }
};

TEST_F(SkillModelListTest, SkillsJoinTheirSheetColumnsAndListByType) {
    ASSERT_EQ(model->skills().size(), 4u);
    // With false the model hands out its own record, which the caller must not delete; with true,
    // as further down, it makes a copy that the caller owns.
    KvSkillInfo* sweep = model->getSkillInfo(2, false);
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->name, "横扫");
    EXPECT_EQ(sweep->picture, "skill_2.png");
    EXPECT_EQ(sweep->secondPicture, "skill_2_b.png");
    EXPECT_EQ(sweep->need_anger, 80);
    EXPECT_EQ(sweep->learn_lv, 10);
    ASSERT_EQ(sweep->animations.size(), 2u);
    EXPECT_EQ(sweep->animations[0].name, "skill_sweep");
    EXPECT_EQ(sweep->animations[0].secondName, "skill_sweep_hit");
    EXPECT_EQ(sweep->animations[0].value3, -20);
    EXPECT_EQ(sweep->animations[1].secondName, "");
    EXPECT_EQ(sweep->animationFixedPos[1], 2);
    EXPECT_FLOAT_EQ(sweep->hurtOffPt1.x, 10);
    EXPECT_FLOAT_EQ(sweep->hurtOffPt1.y, 20);
    std::unique_ptr<KvSkillInfo> copy(model->getSkillInfo(2, true));
    EXPECT_NE(copy.get(), sweep);
    EXPECT_EQ(copy->name, sweep->name);
    EXPECT_EQ(model->getSkillInfo(9, false), nullptr);
    // The low eight bits of 257 are 1, and skill 1 exists, yet the lookup must find nothing.
    EXPECT_EQ(model->getSkillModel(257), nullptr);

    std::vector<SkillModel*> damage;
    // The list is filled with pointers to the model's own skills, here in the order of their ids.
    model->getSkilllist(2, damage);
    ASSERT_EQ(damage.size(), 2u);
    EXPECT_EQ(damage[0]->info->id, 2);
    EXPECT_EQ(damage[1]->info->id, 4);
    // The only skill of type 3 replaces another.
    std::vector<SkillModel*> boost;
    model->getSkilllist(3, boost);
    EXPECT_TRUE(boost.empty());
}

TEST_F(SkillModelListTest, AnimationFileInEveryShape) {
    const std::string dir = eng::FileUtils::instance()->getWritablePath();
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is read below.
    std::ofstream(dir + "skill_test.xml")
        << "<s><skill><id>7</id><animationGroup>0,0,1,2,3|a/b.swf,c.swf,4|x,y,1,1,1</animationGroup>"
           "<animationFixedPos>1</animationFixedPos><hurtOffPt1>4,8</hurtOffPt1><hurtOffPt2>1,2,3</"
           "hurtOffPt2>"
           "<hurtType></hurtType><defendHorMirror>z</defendHorMirror></skill><skill><name>no "
           "id</name></skill></s>";
    std::vector<std::unique_ptr<KvSkillInfo>> skills;
    ASSERT_TRUE(SkillModelList::readSkillFile(dir + "skill_test.xml", skills));
    ASSERT_EQ(skills.size(), 2u);
    const KvSkillInfo& s = *skills[0];
    EXPECT_EQ(s.id, 7);
    // Groups are split at "|" and their fields at ",". The middle group has three fields instead
    // of five and is dropped, so "x" becomes the second animation. A name given as "0" is read as
    // no name.
    ASSERT_EQ(s.animations.size(), 2u);
    EXPECT_EQ(s.animations[0].name, "");
    EXPECT_EQ(s.animations[0].secondName, "");
    EXPECT_EQ(s.animations[0].value1, 1);
    EXPECT_EQ(s.animations[0].value2, 2);
    EXPECT_EQ(s.animations[0].value3, 3);
    EXPECT_EQ(s.animations[1].name, "x");
    // A single number is too few for this field, so it stays at zero.
    EXPECT_EQ(s.animationFixedPos[0], 0);
    // Points from the file are halved: the 8 becomes 4.
    EXPECT_FLOAT_EQ(s.hurtOffPt1.y, 4);
    // Three numbers do not make a point, so it stays at zero.
    EXPECT_FLOAT_EQ(s.hurtOffPt2.x, 0);
    EXPECT_EQ(s.defendHorMirror, 0);
    // A skill without an id is still kept, with id 0.
    EXPECT_EQ(skills[1]->id, 0);

    std::ofstream(dir + "skill_noroot.xml") << "";
    // An empty file has no root: reading fails and the two skills already in the list stay.
    EXPECT_FALSE(SkillModelList::readSkillFile(dir + "skill_noroot.xml", skills));
    EXPECT_EQ(skills.size(), 2u);
}

TEST_F(SkillModelListTest, OffsetsAndBuffsAreReadOnce) {
    model->loadSkillOffset();
    model->loadSkillBuff();
    model->loadSkillOffset();
    model->loadSkillBuff();
    // Had the second round of loading added its rows again, the counts would be 6.
    EXPECT_EQ(model->offsetCount(), 3u);
    EXPECT_EQ(model->buffCount(), 3u);
    KvSkAinOffset* fire = model->getSkillOffset("skill_fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->offset.x, -8);
    EXPECT_FLOAT_EQ(fire->offset.y, 24);
    EXPECT_EQ(model->getSkillOffset("none"), nullptr);
    ASSERT_NE(model->getSkillBuff(3), nullptr);
    EXPECT_EQ(model->getSkillBuff(3)->pic, "buff_fire");
    EXPECT_EQ(model->getSkillBuff(3)->zorder, 2);
    EXPECT_EQ(model->getSkillBuff(4), nullptr);
}

TEST_F(SkillModelListTest, SkillBlockUpdatesKnownSkillsOnly) {
    // Parses the text and hands it over as a reply would be; the result tells whether the skill
    // block was there.
    auto apply = [this](const char* reply) {
        return model->upSkillInfo(KvJsonParser::readJsonObject(reply));
    };
    EXPECT_FALSE(apply("{}"));
    // The block is present but its info is a text, so it is accepted and changes nothing.
    EXPECT_TRUE(apply(R"({"Skill|upSkillInfo":{"info":"1"}})"));
    // Skill 1 is known; 44 has no skill, the third entry has no id and the last is no object, so
    // those three are passed over.
    EXPECT_TRUE(
        apply(R"({"Skill|upSkillInfo":{"info":[{"s_id":1,"lv":3,"is_use":1,"g_id":2},{"s_id":44,"lv":9},)"
              R"({"lv":7},"x"]}})"));
    EXPECT_EQ(model->getSkillModel(1)->lv, 3);
    EXPECT_EQ(model->getSkillModel(1)->is_use, 1);
    EXPECT_EQ(model->getSkillModel(1)->g_id, 2);
    EXPECT_EQ(model->getSkillModel(2)->lv, 0);
    // Set by hand so that the reset by clearData() can be seen.
    model->getSkillModel(1)->use_skill = 5;
    model->clearData();
    EXPECT_EQ(model->getSkillModel(1)->lv, 0);
    EXPECT_EQ(model->getSkillModel(1)->use_skill, 0);
    EXPECT_FALSE(model->isLoaded());
}

struct SkillRecorder : SkillModelListDelegate {
    std::vector<std::string> calls;
    void onSkillGetDataBack() override { calls.push_back("data"); }
    void onlearnSkillBack() override { calls.push_back("learn"); }
    void onupSkillLvBack() override { calls.push_back("up"); }
    void ongetSkillPointBack() override { calls.push_back("point"); }
};

// The listener is cleared in TearDown because the recorder ends with the test, while the model
// keeps its pointer.
class SkillRequestTest : public ArmyNetFixture {
protected:
    SkillModelList* model = SkillModelList::instance();
    SkillRecorder recorder;
    void TearDown() override {
        model->listener = nullptr;
        ArmyNetFixture::TearDown();
    }
};

TEST_F(SkillRequestTest, EachRequestCallsBackOnlyWithItsMember) {
    // Replies for one route are handed out in the order they were scripted: the first lacks the
    // skill block, the second has it.
    server.reply("skill/getSkillInfo", json("{\"state\":1}"));
    server.reply("skill/getSkillInfo",
                 json(R"({"state":1,"Skill|upSkillInfo":{"info":[{"s_id":4,"lv":2}]}})"));
    server.reply("skill/learnSkill", json(R"({"state":1,"skill|learnskill":{"is_ok":0}})"));
    server.reply("skill/learnSkill", json(R"({"state":1,"skill|learnskill":{"is_ok":1}})"));
    server.reply("skill/upSkillLv", json(R"({"state":1,"skill|upskilllv":{"is_ok":1},)"
                                         R"("Skill|upSkillInfo":{"info":[{"s_id":4,"lv":9}]}})"));
    server.reply("skill/getSkillPoint", json(R"({"state":1,"skill|getskillpoint":{"skill_point":12}})"));
    model->getSevData(&recorder);
    ASSERT_TRUE(drain());
    EXPECT_FALSE(model->isLoaded());
    EXPECT_TRUE(recorder.calls.empty());
    // No listener is passed here. The "data" callback still reaches the recorder, because the
    // earlier getSevData() left it in place.
    model->sendGetSevData();
    // The first request is refused and the second accepted, so two requests give a single "learn".
    model->learnSkill(&recorder, 4);
    model->learnSkill(&recorder, 4);
    model->upSkillLv(&recorder, 4);
    model->getSkillPoint(&recorder);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(model->isLoaded());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"data", "learn", "up", "point"}));
    // The level-up reply's skill block is the learning tab's to apply.
    EXPECT_EQ(model->getSkillModel(4)->lv, 2);
    EXPECT_EQ(UserData::instance()->getSkillPoint(), 12);
    EXPECT_EQ(field(server.requests()[2], "s_id"), "4");
    // Loaded: the asker hears at once, an asker without a listener wakes nobody, nothing is sent.
    SkillRecorder other;
    model->getSevData(&other);
    model->getSevData(nullptr);
    EXPECT_EQ(other.calls, std::vector<std::string>{"data"});
    EXPECT_EQ(recorder.calls.size(), 4u);
    // Two for the skill info, two to learn, one level-up and one for the points.
    EXPECT_EQ(server.requestCount(), 6u);
}

} // namespace
} // namespace Korvane
