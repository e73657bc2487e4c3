// The second reading of the event list: the records and their fields, the two event checks, a list
// object that outlives the reply it came from, and values kept across the settings' reset.
#include "model/ActivityInfoList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "model/SetFile.h"
#include "model/ActivityInfo.h"

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"

#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvane {
namespace {

// Builds event-list replies as JSON text, feeds them to the singleton list model and checks what
// it makes of them. Each test goes through load(), which hands the parsed object to setList() and
// then calls read(); records and event checks are queried after that. The model is shared by the
// tests, so TearDown puts it back to no list.
std::string entry(int id, int aId) {
    return "{\"id\":" + std::to_string(id) + ",\"g_id\":" + std::to_string(id * 10) +
           ",\"a_id\":" + std::to_string(aId) + ",\"name\":\"E" + std::to_string(id) +
           "\",\"content\":\"C\",\"pic\":\"p.png\",\"value\":\"v\",\"start_time\":100,\"end_time\":200}";
}

// Ids are positions plus one: listOf({3, 8}) yields id 1, g_id 10, a_id 3 and then id 2, g_id 20,
// a_id 8. An empty vector yields an empty array, which is not the same input as a missing "list".
std::string listOf(const std::vector<int>& types) {
    std::string list = "{\"list\":[";
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i) list += ",";
        list += entry(static_cast<int>(i) + 1, types[i]);
    }
    return list + "]}";
}

class ActivityInfoListTest : public ::testing::Test {
protected:
    void SetUp() override { ModelTestEnv::ensure(); }
    void TearDown() override {
        // setList() alone is not enough, since the records change on read(); reading a null list
        // is what empties them.
        model->setList(nullptr);
        model->read();
        eng::AutoreleasePool::instance().drain();
    }
    void load(const std::string& text) {
        model->setList(KvJsonParser::readJsonObject(text.c_str()));
        model->read();
    }
    ActivityInfoList* model = ActivityInfoList::instance();
};

TEST_F(ActivityInfoListTest, RecordsCarryEveryFieldInListOrder) {
    load(listOf({3, 8}));
    ASSERT_EQ(2u, model->records()->count());
    auto* first = dynamic_cast<ActivityInfo*>(model->records()->objectAtIndex(0));
    auto* second = dynamic_cast<ActivityInfo*>(model->records()->objectAtIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(1, first->id);
    EXPECT_EQ(10, first->g_id);
    // The reply's a_id lands in type, the number both event checks depend on.
    EXPECT_EQ(3, first->type);
    // Name and content go through the platform's text conversion; the picture stays as sent.
    EXPECT_EQ(KvRCHelper::utf8ToChinaString("E1"), first->name);
    EXPECT_EQ(KvRCHelper::utf8ToChinaString("C"), first->content);
    EXPECT_EQ("p.png", first->pic);
    EXPECT_EQ("v", first->value);
    EXPECT_EQ(100, first->startTime);
    EXPECT_EQ(200, first->endTime);
    EXPECT_EQ(2, second->id);
    EXPECT_EQ(8, second->type);
}

TEST_F(ActivityInfoListTest, LoginSendAndPaySpreeFollowTheListedTypes) {
    struct Case {
        std::vector<int> types;
        bool loginSend;
        bool paySpree;
    };
    // Type 8 alone switches the login check on, and 11, 13 or 19 the pay check. 12 sits between
    // two of those and must switch on neither; {5, 8, 11} sets both.
    const Case cases[] = {
        {{}, false, false},  {{1, 2, 12}, false, false}, {{8}, true, false},       {{11}, false, true},
        {{13}, false, true}, {{19}, false, true},        {{5, 8, 11}, true, true},
    };
    for (const Case& c : cases) {
        load(listOf(c.types));
        SCOPED_TRACE(listOf(c.types));
        EXPECT_EQ(c.types.size(), model->records()->count());
        EXPECT_EQ(c.loginSend, model->isGetLoginSend());
        EXPECT_EQ(c.paySpree, model->isPaySpree());
    }
}

TEST_F(ActivityInfoListTest, ReadingAgainRebuildsAndAMissingListLeavesNoRecords) {
    load(listOf({8, 11}));
    // The object is kept past the reply's pool, so a later reading still finds it.
    eng::AutoreleasePool::instance().drain();
    // No setList() comes before this reading. A count of 2 and not 4 shows that the records are
    // rebuilt, not appended.
    model->read();
    EXPECT_EQ(2u, model->records()->count());

    load("{\"other\":1}");
    EXPECT_EQ(0u, model->records()->count());
    EXPECT_FALSE(model->isGetLoginSend());
    model->setList(nullptr);
    model->read();
    EXPECT_EQ(0u, model->records()->count());
}

TEST_F(ActivityInfoListTest, SettingsResetKeepsTheLastReading) {
    load(listOf({8}));
    SetFile::clearData();
    EXPECT_EQ(1u, model->records()->count());
    EXPECT_TRUE(model->isGetLoginSend());
}

} // namespace
} // namespace Korvane
