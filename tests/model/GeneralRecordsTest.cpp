// The general records: the sheet row's text columns, the reply decode with its present flags and
// the merge into a general, the talent effect pair, the order key and the grade and name tables.
#include "model/GeneralAllData.h"
#include "model/GeneralData.h"
#include "model/GeneralInfo.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/KvAssetCopy.h"
#include "model/TalentInfo.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "frame/KvJsonParser.h"

#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Starts each call from a freshly initialised record, so a present flag found set afterwards can
// only have come from the keys of the given object.
GeneralData decoded(const char* object) {
    GeneralData data;
    data.init();
    data.decode(KvJsonParser::readJsonObject(object));
    return data;
}

class GeneralRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ModelTestEnv::ensure(); }
    // The pool is shared by the whole process, so each test drains it to leave no autoreleased
    // objects to the next one.
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

TEST_F(GeneralRecordsTest, CanEquipGroupsBySlot) {
    GeneralInfo info;
    // A bar parts the slots and a colon the types within one slot. Slots count from 1, so "6:7"
    // answers for slot 1 and "10" for slot 3. Slots past the text, zero and negative ones all give
    // an empty list.
    info.setCanEquip("6:7|9|10");
    const struct {
        int slot;
        std::vector<int> types;
    } cases[] = {{1, {6, 7}}, {2, {9}}, {3, {10}}, {4, {}}, {6, {}}, {0, {}}, {7, {}}, {-1, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(info.canEquipByType(c.slot), c.types) << c.slot;
    // An empty text is not an empty list: slot 1 then holds the single type 0, unlike slot 4
    // above, which has no part at all.
    info.setCanEquip("");
    EXPECT_EQ(info.canEquipByType(1), std::vector<int>{0});
}

TEST_F(GeneralRecordsTest, PicPartsAndTalentsWithRaggedTexts) {
    GeneralInfo info;
    info.setPic("a.png|b.png|atk|def|big.png|head.png");
    EXPECT_EQ(info.pic_1(), "a.png");
    EXPECT_EQ(info.pic_animation_defend(), "def");
    EXPECT_EQ(info.pic_90_100(), "head.png");
    // The same record is reused on purpose. The shorter text must also clear the parts the
    // six-part one had set, so they read as empty and not as the old names.
    info.setPic("a.png|b.png");
    EXPECT_EQ(info.pic_2(), "b.png");
    EXPECT_EQ(info.pic_animation_attack(), "");
    EXPECT_EQ(info.pic_400_400(), "");

    // Only a text that is empty or exactly "0" means no talents. Otherwise each part between
    // commas becomes an entry, so "3," ends with a 0 and "x" is kept as a 0.
    const struct {
        const char* text;
        std::vector<int> ids;
    } talents[] = {{"", {}}, {"0", {}}, {"1,2", {1, 2}}, {"3,", {3, 0}}, {"x", {0}}};
    for (const auto& t : talents) {
        info.setTalent(t.text);
        EXPECT_EQ(info.talent(), t.ids) << t.text;
    }
}

TEST_F(GeneralRecordsTest, TalentEffectPairWithMissingNumbers) {
    // The colon parts id from value, and either side may be missing: "4" is id 4 with value 0,
    // ":7" is id 0 with value 7.
    const struct {
        const char* effect;
        int id, value;
    } cases[] = {{"1:10", 1, 10}, {"4", 4, 0}, {"", 0, 0}, {":7", 0, 7}};
    for (const auto& c : cases) {
        TalentInfo t;
        t.setEffect(c.effect);
        EXPECT_EQ(t.effectID(), c.id) << c.effect;
        EXPECT_EQ(t.effectValue(), c.value) << c.effect;
    }
}

TEST_F(GeneralRecordsTest, BuyInfoAndTacticalTexts) {
    // "0" and an empty text mark all three values with kNoBuyInfo, while a list that is merely
    // short fills the rest with 0. Callers can therefore tell "no info" from a real 0.
    const struct {
        const char* object;
        int buy[3];
    } buys[] = {
        {R"({"buy_info":"0"})", {GeneralData::kNoBuyInfo, GeneralData::kNoBuyInfo, GeneralData::kNoBuyInfo}},
        {R"({"buy_info":""})", {GeneralData::kNoBuyInfo, GeneralData::kNoBuyInfo, GeneralData::kNoBuyInfo}},
        {R"({"buy_info":"120|95|80"})", {120, 95, 80}},
        {R"({"buy_info":"120"})", {120, 0, 0}},
    };
    for (const auto& b : buys) {
        GeneralData d = decoded(b.object);
        // Present says that the key was in the reply, not that it held a usable value, so it is
        // set even for "0" and the empty text. The check after the loop covers the reply without
        // the key.
        EXPECT_TRUE(d.buy_info_1.present && d.buy_info_3.present) << b.object;
        EXPECT_EQ(d.buy_info_1.value, b.buy[0]) << b.object;
        EXPECT_EQ(d.buy_info_2.value, b.buy[1]) << b.object;
        EXPECT_EQ(d.buy_info_3.value, b.buy[2]) << b.object;
    }
    EXPECT_FALSE(decoded(R"({"g_id":1})").buy_info_1.present);

    // Each part is slot:id with slots 1 to 6, stored one lower: "2:31" lands in tactical[1].
    const struct {
        const char* text;
        int slots[6];
    } tacticals[] = {
        {"2:31|5:40", {0, 31, 0, 0, 40, 0}},
        {"0", {0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0}},
        // Slots 0 and 9 are no slots; a part without its id reads 0.
        {"0:5|9:6|1:7|3", {7, 0, 0, 0, 0, 0}},
    };
    for (const auto& t : tacticals) {
        GeneralData d = decoded(("{\"tactical\":\"" + std::string(t.text) + "\"}").c_str());
        for (int i = 0; i < 6; ++i) {
            // All six slots count as present once the key is sent, even those the text does not
            // name. A merge therefore replaces the whole set and does not add to it.
            EXPECT_TRUE(d.tactical[i].present) << t.text;
            EXPECT_EQ(d.tactical[i].value, t.slots[i]) << t.text << " slot " << i + 1;
        }
    }
}

TEST_F(GeneralRecordsTest, MergeTakesOnlyPresentFieldsAndKeepsTheRowForAnEmptyOne) {
    GeneralModel general;
    GeneralInfo row;
    row.id = 12;
    row.quality = 4;
    row.name = "Guan";
    general.fillData(decoded(R"({"g_id":12,"lv":30,"exp":7,"tactical":"2:31","talent":"1,2","arm":5})"), row);
    // This reply carries only the level and comes with a default row. The name, experience,
    // tactical and arm values checked below must survive from the first call.
    general.fillData(decoded(R"({"g_id":12,"lv":35})"), GeneralInfo());
    EXPECT_TRUE(general.hasData());
    EXPECT_EQ(general.name(), "Guan");
    EXPECT_EQ(general.lv, 35);
    EXPECT_EQ(general.exp, 7);
    EXPECT_EQ(general.tactical[1], 31);
    EXPECT_EQ(general.arm, 5);
    // Neither reply held buy_info, so the general still has its starting mark.
    EXPECT_EQ(general.buy_info[0], GeneralData::kNoBuyInfo);
    // Quality weighs a million, level a thousand and the id one, here 4035012. The lower general
    // reaches 3999099 even at level 999, which is still smaller.
    EXPECT_EQ(general.sortId(), 4 * 1000000LL + 35 * 1000 + 12);
    // Any quality-4 general sorts above every quality-3 one.
    GeneralModel lower;
    GeneralInfo lowRow;
    lowRow.id = 99;
    lowRow.quality = 3;
    lower.fillData(decoded(R"({"g_id":99,"lv":999})"), lowRow);
    EXPECT_GT(general.sortId(), lower.sortId());

    // An empty talent text is present, so it clears the list where a missing key would keep it.
    // The new tactical text likewise resets slot 2 from 31 to 0.
    general.fillData(decoded(R"({"g_id":12,"talent":"","tactical":"5:40"})"), GeneralInfo());
    EXPECT_TRUE(general.talents.empty());
    EXPECT_EQ(general.tactical[1], 0);
    EXPECT_EQ(general.tactical[4], 40);
}

TEST_F(GeneralRecordsTest, GradeAndColourTables) {
    const char* const grades[7] = {"", "SS", "S", "A", "B", "C", "D"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(GeneralAllData::LEAVE_NAME[i], grades[i]);
    EXPECT_EQ(GeneralInfo::qualityColor(2), 0x1CB004);
    // A quality outside the table gives 0 and does not read past its end.
    EXPECT_EQ(GeneralInfo::qualityColor(9), 0);
    EXPECT_EQ(GeneralInfo::TRIAN_COLOR[5], 0xF0A728);
}

TEST_F(GeneralRecordsTest, NameTablesFromTheSampleFileAndTheSheet) {
    // Called for its effect on the static name tables, which the expectations below read directly.
    GeneralListModel::instance();
    EXPECT_EQ(GeneralInfo::QUALITY_NAME[4], "紫色");
    EXPECT_EQ(GeneralInfo::TRIAN_NAME[5], "传说");
    EXPECT_EQ(GeneralInfo::PROFESSION_NAME[3], "谋士");
    EXPECT_EQ(GeneralInfo::ATTACK_TYPE_NAME[2], "远程");
    EXPECT_EQ(GeneralInfo::ADAPTIVE_NAME[0], "SS");
    EXPECT_EQ(GeneralInfo::ADAPTIVE_COLOR[0], 16711680);
}

TEST_F(GeneralRecordsTest, ConfigFileWithoutRootOrWithStrangeElementsChangesOnlyWhatItNames) {
    const std::string dir = eng::FileUtils::instance()->getWritablePath();
    GeneralListModel::instance();
    // No file below names quality 1, so this entry shows whether a read disturbs entries it should
    // leave alone.
    const std::string before = GeneralInfo::QUALITY_NAME[1];
    const struct {
        const char* name;
        const char* text;
        bool readable;
    } files[] = {
        {"gc_empty.xml", "", false},
        {"gc_noroot.xml", "<?xml version=\"1.0\"?>", false},
        {"gc_odd.xml",
         "<c><quality value=\"9\" name=\"far\"/><quality value=\"x\" name=\"zero\"/><other value=\"1\" "
         "name=\"o\"/>"
         "<trianlv name=\"no value\"/><quality value=\"-1\" name=\"neg\"/></c>",
         true},
    };
    for (const auto& f : files) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next line reads it.
        std::ofstream(dir + f.name) << f.text;
        EXPECT_EQ(GeneralListModel::readGeneralConfig(dir + f.name), f.readable) << f.name;
    }
    // A value without a number reads 0; every other entry stays.
    EXPECT_EQ(GeneralInfo::QUALITY_NAME[0], "zero");
    EXPECT_EQ(GeneralInfo::QUALITY_NAME[1], before);
    EXPECT_EQ(GeneralInfo::TRIAN_NAME[0], "no value");
    EXPECT_FALSE(GeneralListModel::readGeneralConfig(dir + "gc_missing.xml"));
    // Back to the sample names for the other tests.
    GeneralListModel::readGeneralConfig(
        std::string(std::getenv("KV_SOURCE_DIR") ? std::getenv("KV_SOURCE_DIR") : KV_SOURCE_DIR) +
        "/assets/generalconfig.xml");
}

TEST_F(GeneralRecordsTest, CopyThatCannotBeWrittenIsSkipped) {
    eng::FileUtils* files = eng::FileUtils::instance();
    const std::string writable = files->getWritablePath();
    // A folder under a plain file can be neither made nor written.
    std::ofstream(writable + "plain_file") << "x";
    files->setWritablePath(writable + "plain_file/sub/");
    const std::string copy = KvAssetCopy::copyToWritable("assets/generalconfig.xml", "generalconfig.xml");
    // The path belongs to a shared instance, so it is put back at once, before the rest of this
    // test and later tests use it.
    files->setWritablePath(writable);
    // The target path is returned even though nothing was written. A caller learns of the failure
    // only when reading the file, as the next line does.
    EXPECT_EQ(copy, writable + "plain_file/sub/generalconfig.xml");
    EXPECT_FALSE(GeneralListModel::readGeneralConfig(copy));
    // A packaged file that does not exist leaves any earlier copy alone.
    std::ofstream(writable + "kept.xml") << "<k/>";
    KvAssetCopy::copyToWritable("assets/no_such_file.xml", "kept.xml");
    std::ifstream kept(writable + "kept.xml");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "<k/>");
}

} // namespace
} // namespace Korvane
