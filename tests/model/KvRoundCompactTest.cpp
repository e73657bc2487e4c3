// Plain cast records and plain last records of a round read straight from the compact text give
// the fields the converter and the JSON reader give; every other record is left to them.
#include "model/KvRoundInfo.h"
#include "model/KvRoundSkill.h"
#include "model/ReportTextToJson.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"

#include "ReportRecordEdits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Flattens a cast record into one string, so two readings are compared with a single equality and
// a failure prints both in full. A field left out here would go unchecked in every test that uses
// it.
std::string describe(const KvRoundSkill& s) {
    std::string out = "a=" + std::to_string(s.a);
    for (const KvActionSkill& cast : s.skills) {
        out += " [" + std::to_string(cast.skillId) + "@" + std::to_string(cast.first) + "/" +
               std::to_string(cast.second);
        for (const KvEffectSkill& e : cast.effects) {
            out += " " + e.name + ":" + std::to_string(e.kind);
            for (int32_t n : e.numbers)
                out += "," + std::to_string(n);
        }
        out += "]";
    }
    return out;
}

// The mana pairs are a separate argument because they are read beside the action, not into it.
// Both come from the same b list, so a difference in either shows up. Moves, skills and attacks
// are given as counts only.
std::string describe(const KvRoundAction& a, const std::vector<KvRoundMpData>& mana) {
    std::string out = "a=" + std::to_string(a.actor) + " b=";
    for (const KvEffectBuff& b : a.buffs)
        out += std::to_string(b.id) + "/" + std::to_string(b.value) + ";";
    out += " e=" + std::to_string(a.moves.size()) + " d=" + std::to_string(a.skills.size()) +
           " f=" + std::to_string(a.attack.size()) + " mana=";
    for (const KvRoundMpData& m : mana)
        out += m.name + "/" + std::to_string(m.value) + ";";
    return out;
}

// The reference reading for casts. The pool is drained before the fields are described, so the
// record has to stand without autoreleased objects, and thousands of random rounds do not pile
// them up.
std::string castThroughJson(const std::string& record) {
    KvRoundSkill skill;
    skill.read(reportTextToJsonString(record, 0).c_str());
    eng::AutoreleasePool::instance().drain();
    return describe(skill);
}

// The converter's reading of a round's last record, as the round reads it.
std::string lastThroughJson(const std::string& record) {
    // Kept in a local because its characters are read twice, once for the mana list and once more
    // by the action further down.
    const std::string converted = reportTextToJsonString(record, 0);
    KvJsonTexts list;
    KvJsonTexts pair;
    std::vector<KvRoundMpData> mana;
    KvJsonParser::readJsonArray(ReportFields::text(KvJsonParser::readJsonObject(converted.c_str()), "b"),
                                list);
    // Each element of b is itself a list: atk&50 becomes the pair whose text 0 is the name atk and
    // whose number 1 is 50.
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReportFields::array(list, i, pair);
        mana.push_back({pair.text(0), ReportFields::number(pair, 1)});
    }
    KvRoundAction action;
    action.read(converted.c_str());
    eng::AutoreleasePool::instance().drain();
    return describe(action, mana);
}

// The description is built even when the record is refused, so it means something only if taken
// comes back true.
std::string lastCompact(const std::string& record, bool& taken) {
    KvRoundAction action;
    std::vector<KvRoundMpData> mana;
    taken = KvRoundInfo::readLastCompact(record, action, mana);
    return describe(action, mana);
}

TEST(KvRoundCompact, PlainRecordsReadAsTheConverterReadsThem) {
    // The records cover names with digits, underscores and capitals, leading zeros, nine-digit
    // numbers, and effect numbers below zero or above 255, so any narrowing of a field has to come
    // out alike in both readings.
    for (const char* record : {
             "a|1:d|2*3&101&x^1^2^3^4*y^5^6^7^8,array&102&z^9^9^9^9*w^1^1^1^1",
             "a|-7:d|0*0&5&s_1^300^-2^0^999999999*t^1^1^1^1,1*2&6&u^2^2^2^2*v^3^3^3^3,3*4&7&A^0^0^0^0*B9^1^1^"
             "1^1",
             "a|007:d|array&1&a1^256^-1^2^3*b^1^2^3^4,array&2&c^5^6^7^8*d^9^9^9^9",
             // As a round entry's JSON read hands it on: the word already made [].
             "a|3:d|[]&1&a^1^1^1^1*b^2^2^2^2,5*6&2&c^3^3^3^3*d^4^4^4^4",
         }) {
        SCOPED_TRACE(record);
        KvRoundSkill skill;
        ASSERT_TRUE(skill.readCompact(record));
        EXPECT_EQ(describe(skill), castThroughJson(record));
    }
    // The names here include one that starts with digits and one that is only a 0. The action
    // reads the same list as its buffs, so the number it makes of such a name must match too.
    for (const char* record : {"a|99:b|atk&50,dfd&60", "a|-3:b|12x&-1,0&0,z_9&7"}) {
        SCOPED_TRACE(record);
        bool taken = false;
        const std::string compact = lastCompact(record, taken);
        ASSERT_TRUE(taken);
        EXPECT_EQ(compact, lastThroughJson(record));
    }
}

// A refused record must leave the object as it was, since the converter is then to fill it. A
// reader that stores fields while it is still checking would fail here.
TEST(KvRoundCompact, OtherRecordsAreLeftToTheConverter) {
    for (const char* record : {
             "",
             "a|1:d|2*3&101&x^1^2^3^4*y^5^6^7^8",                                   // one cast
             "a|1:d|2*3&101&x^1^2^3^4,2*3&101&x^1^2^3^4*y^5^6^7^8",                 // a cast of one effect
             "a|1:d|2&101&x^1^2^3^4*y^5^6^7^8,array&1&x^1^1^1^1*y^1^1^1^1",         // a one-number position
             "a|1:d|2*3*4&1&x^1^1^1^1*y^1^1^1^1,array&1&x^1^1^1^1*y^1^1^1^1",       // three numbers
             "a|1:d|array&1&x^1^1^1*y^1^1^1^1,array&1&x^1^1^1^1*y^1^1^1^1",         // three effect numbers
             "a|1:d|array&1&myarray^1^1^1^1*y^1^1^1^1,array&1&x^1^1^1^1*y^1^1^1^1", // the word in a name
             "a|1:d|array&1&x^1^1^1^1*y^1^1^1^1,array&1&x^1^1^1^1*y^1^1^1^1:e|1&2", // a third key
             "d|array&1&x^1^1^1^1*y^1^1^1^1,array&1&x^1^1^1^1*y^1^1^1^1:a|1",       // keys the other way
             "a|1:d|array&1&x-y^1^1^1^1*y^1^1^1^1,array&1&x^1^1^1^1*y^1^1^1^1",     // a name with a sign
         }) {
        SCOPED_TRACE(record);
        KvRoundSkill skill;
        // No record in the list holds 42, so an actor number stored before the refusal would be
        // noticed.
        skill.a = 42;
        EXPECT_FALSE(skill.readCompact(record));
        EXPECT_EQ(skill.a, 42);
        EXPECT_TRUE(skill.skills.empty());
    }
    // In order: nothing, one pair, an element without its value, a third key, the keys the other
    // way round, and the list word inside a name or as a whole name.
    for (const char* record : {"", "a|1:b|atk&50", "a|1:b|atk&50,dfd", "a|1:b|atk&50,dfd&6:e|1&2,3&4",
                               "b|atk&50,dfd&60:a|1", "a|1:b|my array&1,b&2", "a|1:b|array&1,b&2"}) {
        SCOPED_TRACE(record);
        // Starts as the opposite of the expected answer, so the check rests on what the call sets.
        bool taken = true;
        lastCompact(record, taken);
        EXPECT_FALSE(taken);
    }
}

TEST(KvRoundCompact, RandomRecordsReadTheSameWheneverTheyAreTakenAsPlain) {
    // The fixed seed gives the same sequence on every run, so a failing record can be met again.
    std::mt19937 random(20261229);
    const std::vector<std::string> pieces = {"a|",        "b|", "d|", ":",     ",",  "&", "*",
                                             "^",         "-",  "|",  "1",     "23", "0", "255",
                                             "999999999", "x",  "_",  "array", "y9", "^1"};
    const std::string casts[] = {
        "a|1:d|2*3&101&x^1^2^3^4*y^5^6^7^8,array&102&z^9^9^9^9*w^1^1^1^1",
        "a|5:d|1*1&1&q^1^2^3^4*r^1^2^3^4,2*2&2&s^5^6^7^8*t^5^6^7^8,array&3&u^1^1^1^1*v^2^2^2^2"};
    const std::string lasts[] = {"a|99:b|atk&50,dfd&60", "a|1:b|x&1,y&2,z&3"};
    int plainCasts = 0;
    int plainLasts = 0;
    for (int round = 0; round < 20000; ++round) {
        // Even rounds edit a cast and odd ones a last record, which gives each reader 10000 tries.
        const bool cast = round % 2 == 0;
        std::string record = cast ? casts[random() % 2] : lasts[random() % 2];
        record = ReportRecordEdits::edit(random, record, pieces);
        if (cast) {
            KvRoundSkill skill;
            // Refusal is a valid answer for any edited record; only a record that was taken has to
            // agree with the converter.
            if (!skill.readCompact(record)) continue;
            ++plainCasts;
            ASSERT_EQ(describe(skill), castThroughJson(record)) << record;
        } else {
            bool taken = false;
            const std::string compact = lastCompact(record, taken);
            if (!taken) continue;
            ++plainLasts;
            ASSERT_EQ(compact, lastThroughJson(record)) << record;
        }
    }
    // The edits leave many records plain.
    EXPECT_GT(plainCasts, 500);
    // Each kind has its own count, because a reader that refused everything would skip every
    // comparison and still pass. 500 is one in twenty of its tries.
    EXPECT_GT(plainLasts, 500);
}

} // namespace
} // namespace Korvane
