// Plain action records read straight from the compact text give the fields the converter and the
// JSON reader give; every other record is left to them.
#include "model/KvRoundAction.h"
#include "model/ReportTextToJson.h"

#include "engine/AutoreleasePool.h"

#include "ReportRecordEdits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Korvane {
namespace {

std::string describe(const KvRoundAction& a) {
    std::string out = "a=" + std::to_string(a.actor) + " b=";
    for (const KvEffectBuff& b : a.buffs)
        out += std::to_string(b.id) + "/" + std::to_string(b.value) + ";";
    out += " e=";
    for (const KvMovePos& m : a.moves)
        out += std::to_string(m.first) + "/" + std::to_string(m.second) + ";";
    out += " f=";
    for (const KvActionAttack& f : a.attack) {
        out += std::to_string(f.first) + "/" + std::to_string(f.second);
        for (int32_t n : f.numbers)
            out += "/" + std::to_string(n);
        out += "/" + std::to_string(f.bytes[0]) + "/" + std::to_string(f.bytes[1]) + ";";
    }
    out += " d=" + std::to_string(a.skills.size());
    return out;
}

std::string throughJson(const std::string& record) {
    KvRoundAction action;
    action.read(reportTextToJsonString(record, 0).c_str());
    eng::AutoreleasePool::instance().drain();
    return describe(action);
}

TEST(KvRoundActionCompact, PlainRecordsReadAsTheConverterReadsThem) {
    for (const char* record : {
             "a|101:b|2&1,2&2:e|8&11,8&12",
             "a|5:f|2&20,1002&1&-10&0&0",
             "f|3&4,7&1&-999999999&300&-2:a|-7",
             "a|0:e|1&2,3&4,5&6:b|-1&-2,0&0",
             "a|007:b|1&2,3&4",
             "a|123456789",
         }) {
        SCOPED_TRACE(record);
        KvRoundAction action;
        ASSERT_TRUE(action.readCompact(record));
        EXPECT_EQ(describe(action), throughJson(record));
    }
}

TEST(KvRoundActionCompact, OtherRecordsAreLeftToTheConverter) {
    for (const char* record : {
             "",                         // nothing
             "b|1&2,3&4",                // no actor
             "a|1:b|1&2",                // one buff: written like the pair itself
             "a|1:e|8&11",               // one move
             "a|1:b|1&2,3",              // an element without its pair
             "a|1:b|1&2&3,4&5",          // an element of three
             "a|1:f|2&20",               // an attack without its numbers
             "a|1:f|2&20,1&1&1&1",       // four numbers
             "a|1:f|2&20,1&1&1&1&1,3&3", // three parts
             "a|1:d|5*1&2&3",            // a cast
             "a|1:a|2",                  // a key twice
             "a|1:g|2",                  // a key of no field
             "a|1:b|array",              // the empty-list word
             "a|1|2",                    // a second bar
             "a|1:",                     // an empty pair
             "aa|1",                     // a long key
             "a|1234567890",             // past nine digits
             "a|-",                      // a sign alone
             "a|1-2",                    // a sign inside
         }) {
        SCOPED_TRACE(record);
        KvRoundAction action;
        action.actor = 42;
        EXPECT_FALSE(action.readCompact(record));
        EXPECT_EQ(action.actor, 42);
        EXPECT_TRUE(action.buffs.empty() && action.moves.empty() && action.attack.empty());
    }
}

TEST(KvRoundActionCompact, RandomRecordsReadTheSameWheneverTheyAreTakenAsPlain) {
    std::mt19937 random(20261228);
    const std::vector<std::string> pieces = {"a|",  "b|",  "e|", "f|",        "d|", ":",    ",",
                                             "&",   "-",   "|",  "*",         "1",  "23",   "0",
                                             "255", "256", "-7", "999999999", "x",  "array"};
    const std::string seeds[] = {"a|101:b|2&1,2&2:e|8&11,8&12", "a|5:f|2&20,1002&1&-10&0&0",
                                 "e|1&2,3&4:a|9:b|5&6,7&8"};
    int plain = 0;
    for (int round = 0; round < 40000; ++round) {
        std::string record = seeds[random() % 3];
        record = ReportRecordEdits::edit(random, record, pieces);
        KvRoundAction action;
        if (!action.readCompact(record)) continue;
        ++plain;
        ASSERT_EQ(describe(action), throughJson(record)) << record;
    }
    EXPECT_GT(plain, 1000); // the edits leave many records plain
}

} // namespace
} // namespace Korvane
