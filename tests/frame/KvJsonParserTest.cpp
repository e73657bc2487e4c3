// The shallow JSON reader: raw member texts, its placeholder and "array" quirks, that no input
// (truncated, malformed, deeply nested) makes it fail, and that the one-scan documents and their
// look-ups give at every level what the shallow scans give.
#include "frame/KvJsonParser.h"
#include "frame/KvJsonScan.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <map>

using Korvane::KvJsonParser;
using Korvane::KvString;

namespace {

class KvJsonParserTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

std::map<std::string, std::string> members(const eng::Dictionary* dict) {
    std::map<std::string, std::string> out;
    for (const auto& item : *dict)
        out[item.first] = static_cast<KvString*>(item.second)->m_text;
    return out;
}

std::vector<std::string> elements(const eng::Array* array) {
    std::vector<std::string> out;
    for (eng::Ref* item : *array)
        out.push_back(static_cast<KvString*>(item)->m_text);
    return out;
}

using Members = std::map<std::string, std::string>;

Members shallowObject(std::string text) {
    Korvane::KvJsonScan::prescan(text);
    eng::Dictionary* dict = eng::Dictionary::create();
    Korvane::KvJsonScan::scanObject(text.data(), text.size(), dict);
    return members(dict);
}

std::vector<std::string> shallowArray(std::string text) {
    Korvane::KvJsonScan::prescan(text);
    eng::Array* array = eng::Array::create();
    Korvane::KvJsonScan::scanArray(text.data(), text.size(), array);
    return elements(array);
}

// Reads every nested text the way callers do (its C string, the string object, the reused text
// list) and checks each against the shallow scans of a copy; returns how many texts it compared.
int expectSameAsShallow(KvString* value, const std::string& where) {
    const std::string text = value->m_text;
    if (text.empty()) return 0;
    int compared = 1;
    if (text[0] == '{') {
        const Members expected = shallowObject(text);
        EXPECT_EQ(members(KvJsonParser::readJsonObject(value->getCString())), expected) << where << text;
        eng::Dictionary* dict = KvJsonParser::readJsonObject(value);
        EXPECT_EQ(members(dict), expected) << where << text;
        for (const auto& item : *dict)
            compared += expectSameAsShallow(static_cast<KvString*>(item.second), where);
    } else if (text[0] == '[') {
        const std::vector<std::string> expected = shallowArray(text);
        Korvane::KvJsonTexts texts;
        KvJsonParser::readJsonArray(value->getCString(), texts);
        std::vector<std::string> listed;
        for (std::size_t i = 0; i < texts.size(); ++i)
            listed.push_back(texts.text(i));
        EXPECT_EQ(listed, expected) << where << text;
        EXPECT_EQ(elements(KvJsonParser::readJsonArray(value->getCString())), expected) << where << text;
        eng::Array* array = KvJsonParser::readJsonArray(value);
        EXPECT_EQ(elements(array), expected) << where << text;
        for (eng::Ref* item : *array)
            compared += expectSameAsShallow(static_cast<KvString*>(item), where);
    }
    return compared;
}

} // namespace

TEST_F(KvJsonParserTest, ObjectMembersKeepTheirRawText) {
    struct Case {
        const char* in;
        Members out;
    };
    const Case cases[] = {
        {R"({"b":1,"a":"x","c":[1,2],"d":true,"e":null})",
         {{"a", "x"}, {"b", "1"}, {"c", "[1,2]"}, {"d", "true"}, {"e", "null"}}},
        // Key forms: bare, apostrophes, double quotes.
        {R"({a:1})", {{"a", "1"}}},
        {R"({'a':1})", {{"a", "1"}}},
        {R"({ "a" : " v " })", {{"a", " v "}}},
        // A string that ends in an escaped quote keeps it.
        {R"({"a":"say \"hi\""})", {{"a", "say \"hi\""}}},
        {R"({"a":"it's",'b':'say "x"'})", {{"a", "it's"}, {"b", "say \"x\""}}},
        // Escapes: CR/LF first, so an escaped backslash before n becomes backslash + line feed.
        {R"({"a":"x\\ny","b":"1\r2","c":"p\\q","d":"o\'k"})",
         {{"a", "x\\\ny"}, {"b", "1\r2"}, {"c", "p\\q"}, {"d", "o'k"}}},
        // The server's bare word for an empty array, wherever it appears.
        {R"({"myarray":array,"list":"an array"})", {{"my[]", "[]"}, {"list", "an []"}}},
        {R"({"a":1,"a":2})", {{"a", "1"}}},
        {R"({"a":,"b":2})", {{"a", ""}, {"b", "2"}}},
        {R"({"名字":"张三","k":"中文,逗号:{"})", {{"名字", "张三"}, {"k", "中文,逗号:{"}}},
        {"  \r\n{\"a\":\"1\"}\n ", {{"a", "1"}}},
        // Cut short: only the members completed before the cut.
        {R"({"a":1,"b":"xx)", {{"a", "1"}}},
        {R"({"a":1)", {}},
        {R"({"a":{"b":1})", {}},
        {"", {}},
        {"hello", {}},
        {"[1,2]", {}},
        {"{}", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(members(KvJsonParser::readJsonObject(c.in)), c.out) << c.in;
    EXPECT_EQ(KvJsonParser::readJsonObject(static_cast<const char*>(nullptr))->count(), 0u);
    EXPECT_EQ(KvJsonParser::readJsonObject(static_cast<KvString*>(nullptr))->count(), 0u);
}

TEST_F(KvJsonParserTest, KeysWalkSortedWhateverTheDocumentOrder) {
    eng::Dictionary* dict = KvJsonParser::readJsonObject(R"({"z":1,"m":2,"a":3,"B":4})");
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"B", "a", "m", "z"}));
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(dict));
}

TEST_F(KvJsonParserTest, NestedTextsParseAgain) {
    eng::Dictionary* outer =
        KvJsonParser::readJsonObject(R"({"build|upbuildlv":{"id":"7","info":{"lv":3}},"n":{k:a\"b}})");
    auto* inner = static_cast<KvString*>(outer->objectForKey("build|upbuildlv"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->m_text, R"({"id":"7","info":{"lv":3}})");
    EXPECT_EQ(members(KvJsonParser::readJsonObject(inner->getCString())),
              (Members{{"id", "7"}, {"info", "{\"lv\":3}"}}));

    // An unquoted nested value keeps the escaped quote as a placeholder, so the inner scan does not
    // take it for a quote.
    auto* unquoted = static_cast<KvString*>(outer->objectForKey("n"));
    ASSERT_NE(unquoted, nullptr);
    EXPECT_EQ(unquoted->m_text, "{k:a#(QUOTE2)#b}");
    EXPECT_EQ(members(KvJsonParser::readJsonObject(unquoted)), (Members{{"k", "a#(QUOTE2)#b"}}));
}

// A quoted string inside a nested object or array keeps its escaped quote through the second read:
// the nested text holds the placeholder, not a bare quote that would end the inner string early.
TEST_F(KvJsonParserTest, EscapedQuoteInANestedStringSurvivesTheInnerRead) {
    eng::Dictionary* outer =
        KvJsonParser::readJsonObject(R"({"o":{"k":"a\"b","n":1},"l":["x\"y","z"],"s":"p\"q"})");
    auto* nested = static_cast<KvString*>(outer->objectForKey("o"));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(members(KvJsonParser::readJsonObject(nested->getCString())),
              (Members{{"k", "a\"b"}, {"n", "1"}}));
    auto* list = static_cast<KvString*>(outer->objectForKey("l"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(elements(KvJsonParser::readJsonArray(list->getCString())),
              (std::vector<std::string>{"x\"y", "z"}));
    EXPECT_EQ(static_cast<KvString*>(outer->objectForKey("s"))->m_text, "p\"q");

    // Role rows whose names hold quotes stay two rows with their names.
    eng::Dictionary* reply = KvJsonParser::readJsonObject(
        R"({"user|dogetperson":{"list":[{"id":"1","name":"O\"Neil"},{"id":"2","name":"say \"hi\""}]}})");
    auto* block = static_cast<KvString*>(reply->objectForKey("user|dogetperson"));
    ASSERT_NE(block, nullptr);
    auto* rows =
        static_cast<KvString*>(KvJsonParser::readJsonObject(block->getCString())->objectForKey("list"));
    ASSERT_NE(rows, nullptr);
    KvString rowsText(rows->m_text);
    eng::Array* roles = KvJsonParser::readJsonObjectArray(&rowsText);
    ASSERT_EQ(roles->count(), 2u);
    EXPECT_EQ(members(static_cast<eng::Dictionary*>(roles->objectAtIndex(0))),
              (Members{{"id", "1"}, {"name", "O\"Neil"}}));
    EXPECT_EQ(members(static_cast<eng::Dictionary*>(roles->objectAtIndex(1))),
              (Members{{"id", "2"}, {"name", "say \"hi\""}}));
}

TEST_F(KvJsonParserTest, ReadRewritesItsArgument) {
    KvString text(R"({"a":array})");
    KvJsonParser::readJsonObject(&text);
    EXPECT_EQ(text.m_text, R"({"a":[]})");
}

TEST_F(KvJsonParserTest, ArrayElements) {
    struct Case {
        const char* in;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {"[]", {}},
        {"[ ]", {""}},
        {"array", {}},
        {R"([1,"two",{"x":1,"y":2},[3,4],'f"g'])", {"1", "two", "{\"x\":1,\"y\":2}", "[3,4]", "f\"g"}},
        {"[1,,2]", {"1", "2"}},
        {R"(["a\"b",  " c " ])", {"a\"b", " c "}},
        {R"([1,2)", {"1"}},
        {"", {}},
        {"[", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(elements(KvJsonParser::readJsonArray(c.in)), c.out) << c.in;
}

TEST_F(KvJsonParserTest, ObjectArrayGivesADictionaryPerElement) {
    KvString text(R"([{"a":1},5,{"b":"x"}])");
    eng::Array* array = KvJsonParser::readJsonObjectArray(&text);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(members(static_cast<eng::Dictionary*>(array->objectAtIndex(0))), (Members{{"a", "1"}}));
    EXPECT_EQ(static_cast<eng::Dictionary*>(array->objectAtIndex(1))->count(), 0u);
    EXPECT_EQ(members(static_cast<eng::Dictionary*>(array->objectAtIndex(2))), (Members{{"b", "x"}}));
}

TEST_F(KvJsonParserTest, IntValue) {
    eng::Dictionary* dict = KvJsonParser::readJsonObject(R"({"state":"1","neg":-2,"word":"abc"})");
    EXPECT_EQ(KvJsonParser::getJsonIntValue(dict, "state", 9), 1);
    EXPECT_EQ(KvJsonParser::getJsonIntValue(dict, "neg", 9), -2);
    EXPECT_EQ(KvJsonParser::getJsonIntValue(dict, "word", 9), 0);
    EXPECT_EQ(KvJsonParser::getJsonIntValue(dict, "missing", 9), 9);
    EXPECT_EQ(KvJsonParser::getJsonIntValue(nullptr, "state", 9), 9);
}

TEST_F(KvJsonParserTest, HostileInputsEndQuietly) {
    const std::string cases[] = {
        std::string(200000, '{'),
        std::string(200000, '['),
        "{" + std::string(100000, '"'),
        "{\"a\":\"\xE4",  // lead byte whose sequence runs past the end
        "{\"a\xFC\":1}",  // six-byte lead swallowing the structure
        "{\"a\":\"\\",    // escape cut at the end
        "{\"a\":\"\\u12", // truncated \u escape
        std::string("{\"a\0b\":1}", 9),
        "}}}:::,,,",
        "{:}",
        "{\"a\":1,}",
    };
    for (const std::string& c : cases) {
        KvString text(c);
        KvJsonParser::readJsonObject(&text);
        KvString again(c);
        KvJsonParser::readJsonArray(&again);
    }
    EXPECT_EQ(members(KvJsonParser::readJsonObject("{:}")), (Members{{"", ""}}));
    EXPECT_EQ(members(KvJsonParser::readJsonObject("{\"a\":1,}")), (Members{{"a", "1"}}));
}

// In an object a lead byte stands for its whole sequence, inside quoted parts too: a quote that falls
// inside one does not end the string, however long the string is. The array scan reads byte by byte.
TEST_F(KvJsonParserTest, LeadBytesInQuotedPartsOfAnyLength) {
    const std::string run = "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz";
    struct Case {
        std::string in;
        Members out;
    };
    const Case cases[] = {
        {"{\"a\":\"x\xC3\",\"b\":\"1\",\"c\":2}", {}},
        {"{\"a\":\"" + run + "\xE4\",\"b\":\"7\",\"c\":\"8\"}", {}},
        {"{\"a\":\"" + run + "\xE4\xB8\xAD\xE6\x96\x87 end\",\"b\":\"\xF0\x9F\x98\x80\"}",
         {{"a", run + "\xE4\xB8\xAD\xE6\x96\x87 end"}, {"b", "\xF0\x9F\x98\x80"}}},
        {"{\"a\":\"" + run + " #(QUOTE2)# end\",\"b\":[\"x\",\"" + run + "\"]}",
         {{"a", run + " \" end"}, {"b", "[\"x\",\"" + run + "\"]"}}},
        {"{\"k\":{\"n\":[1,{\"x\":\"}\"}],\"m\":\"]\"},\"z\":3}",
         {{"k", "{\"n\":[1,{\"x\":\"}\"}],\"m\":\"]\"}"}, {"z", "3"}}},
        {"{\"k\":[1,2}],\"z\":3}", {{"k", "[1,2"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(members(KvJsonParser::readJsonObject(c.in.c_str())), c.out) << c.in;
    EXPECT_EQ(elements(KvJsonParser::readJsonArray(("[\"" + run + "\xE4\",\"b\"]").c_str())),
              (std::vector<std::string>{run + "\xE4", "b"}));
}

// The reader keeps one scan of a text in the plain form and reads its nested texts again from it;
// anything else goes through the shallow scans. Both must give the shallow scans' result at every
// level, for plain texts, for texts just outside the plain form and for broken ones.
TEST_F(KvJsonParserTest, EveryLevelReadsAsTheShallowScansReadIt) {
    std::string wide = "{";
    for (int i = 0; i < 3000; ++i)
        wide +=
            (i ? ",\"k" : "\"k") + std::to_string(i % 2500) + "\":[" + std::to_string(i) + ",{\"v\":\"x\"}]";
    wide += "}";
    const std::string cases[] = {
        R"({"state":1,"a":{"b":[1,"two",{"c":"d\"e"},[3,[4,[]]]],"f":{}},"g":[ ],"h":[1,,2],"i":[1, ,2]})",
        R"({'a':{'b':"it's",c:'say "x"'},"d":["x\"y",'z\'w'],e:[{k:v},{k:w}]})",
        R"({"a":{"k":"#(QUOTE2)#"},"b":[array],"c":"array","myarray":{"array":array}})",
        R"({"a":{"x":"\\n","y":"\r\n"},"b":["\\",'\\\'']})",
        "{\"名字\":{\"张\":\"三\",\"中文\":[\"逗号,冒号:\",\"{\"]},\"k\":\"\xF0\x9F\x98\x80\"}",
        "  {\"a\" : { \"b\" : [ 1 , 2 ] , \"c\" : \" v \" } }  ",
        R"({"a":{"b":1},"a":{"b":2},"c":[{"d":1,"d":2}]})",
        R"({"a":,"b":{"c":,"d":[,]},"e":{"":1,:2}})",
        R"({"a":{"b":"x"y},"c":[1,2}],"d":3})",
        R"({"a":{"b":[1,2]}}trailing)",
        R"({"a":[1,{"b":2}]})",
        "{\"a\":{\"b\":\"x\xE4\"},\"c\":[\"\xE4\",\"d\"]}",
        "{\"a\":[\"\xC3\",\"b\"],\"c\":{\"d\":\"\xE4\xB8\"}}",
        R"({"a":{"b":{"c":{"d":{"e":{"f":[[[[["deep"]]]]]}}}}}})",
        R"({"a":"{\"b\":1}","c":"[1,\"2\"]"})",
        std::string(600, '[') + std::string(600, ']'),
        "{\"a\":" + std::string(700, '[') + std::string(700, ']') + "}",
        wide,
        R"([{"a":1},[2,{"b":[3]}],"c",{"d":{"e":"f"}}])",
        "[[1,2],[3,4]]x",
    };
    int compared = 0;
    for (const std::string& c : cases) {
        KvString root(c);
        compared += expectSameAsShallow(&root, "");
        KvString asArray(c);
        const std::vector<std::string> expected = shallowArray(c);
        EXPECT_EQ(elements(KvJsonParser::readJsonArray(&asArray)), expected) << c;
        EXPECT_EQ(members(KvJsonParser::readJsonObject(c.c_str())), shallowObject(c)) << c;
        eng::AutoreleasePool::instance().drain();
    }
    // The table reaches the nested levels it was written for.
    EXPECT_GT(compared, 6000);
}

// A text read again is looked up only while it holds the bytes the document saw: one changed in
// place reads as it now is, and each read gives new objects of its own.
TEST_F(KvJsonParserTest, ALookUpOnlyServesTheTextAsItWasHandedOut) {
    const char* reply = R"({"list":[{"id":"1","n":[5,6]},{"id":"2","n":[7]}],"one":{"a":"b"}})";
    eng::Dictionary* root = KvJsonParser::readJsonObject(reply);
    auto* list = static_cast<KvString*>(root->objectForKey("list"));
    ASSERT_NE(list, nullptr);

    eng::Array* first = KvJsonParser::readJsonArray(list->getCString());
    eng::Array* second = KvJsonParser::readJsonArray(list->getCString());
    EXPECT_NE(first, second);
    ASSERT_EQ(first->count(), 2u);
    EXPECT_NE(first->objectAtIndex(0), second->objectAtIndex(0));
    EXPECT_EQ(elements(first), elements(second));

    // Same length, other bytes: "1" becomes "9".
    list->m_text[8] = '9';
    EXPECT_EQ(elements(KvJsonParser::readJsonArray(list->getCString())),
              (std::vector<std::string>{R"({"id":"9","n":[5,6]})", R"({"id":"2","n":[7]})"}));
    // Another length.
    auto* one = static_cast<KvString*>(root->objectForKey("one"));
    ASSERT_NE(one, nullptr);
    one->m_text = R"({"a":"c","d":1})";
    EXPECT_EQ(members(KvJsonParser::readJsonObject(one)), (Members{{"a", "c"}, {"d", "1"}}));

    // The caller's own text, changed after its first read.
    std::string mine = R"({"x":{"y":1}})";
    KvJsonParser::readJsonObject(mine.c_str());
    mine[7] = 'z';
    EXPECT_EQ(members(KvJsonParser::readJsonObject(mine.c_str())), (Members{{"x", "{\"z\":1}"}}));
}

// Documents go when the frame's pool drains; a text kept past that reads by a new scan.
TEST_F(KvJsonParserTest, TextsKeptPastTheFrameReadAgain) {
    eng::Dictionary* root = KvJsonParser::readJsonObject(R"({"a":{"b":[1,{"c":"d"}]}})");
    auto* kept = static_cast<KvString*>(root->objectForKey("a"));
    ASSERT_NE(kept, nullptr);
    kept->retain();
    eng::AutoreleasePool::instance().drain();
    for (int i = 0; i < 3; ++i)
        KvJsonParser::readJsonObject(R"({"other":{"x":[1,2,3]},"more":[{"y":1}]})");
    eng::Dictionary* again = KvJsonParser::readJsonObject(kept);
    EXPECT_EQ(members(again), (Members{{"b", "[1,{\"c\":\"d\"}]"}}));
    eng::AutoreleasePool::instance().drain();
    kept->release();
}
