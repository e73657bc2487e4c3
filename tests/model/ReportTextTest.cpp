// The compact report text conversion, as a table of texts and the JSON text each must give.
#include "model/ReportTextToJson.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvane {
namespace {

struct ConversionCase {
    const char* text;
    unsigned depth;
    const char* json;
};

const ConversionCase kConversions[] = {
    // The worked example: keys sorted, named keys make an object, lists nest by separator.
    {"e|3&4,5&6:a|7:b|1&20,2&30", 0, "{a:7,b:[[1,20],[2,30]],e:[[3,4],[5,6]]}"},
    {"", 0, "[]"},
    {"x", 0, "[]"},
    {"a|1|2", 0, "{a:1}"},
    {"1|x:0|y", 0, "[y,x]"},
    {"1|x:k|y", 0, "{x,k:y}"},
    {"0|a:1|b:2|c:3|d:4|e:5|f:6|g:7|h:8|i:9|j:10|k:11|l", 0, "[a,b,k,l,c,d,e,f,g,h,i,j]"},
    {"k|first:k|second", 0, "{k:first}"},
    {"a|:b|2", 0, "{a:,b:2}"},
    {"|v", 0, "[v]"},
    {"a|1::b|2:", 0, "{a:1,b:2}"},
    {"array", 2, "[]"},
    {"array,1", 2, "[array,1]"},
    {"1,,2", 2, "[1,,2]"},
    {",", 2, "[,]"},
    {"3&4", 2, "[3,4]"},
    {"3&4,5&6", 2, "[[3,4],[5,6]]"},
    {"1&20", 2, "[1,20]"},
    {"7", 2, "7"},
    {"", 2, ""},
    // Only the next depth's separator opens a nested list; deeper ones stay text.
    {"1*2,3", 2, "[1*2,3]"},
    {"1&2*3&4", 2, "[1,[2,3],4]"},
    {"a,b&c*d^e#f;g", 2, "[a,[b,[c,[d,[e,[f,g]]]]]]"},
    {"f;g;h", 7, "[f,g,h]"},
    {"f;g&h", 7, "[f,g&h]"},
    {"a:b|c", 1, "a:b|c"},
    {"a,b", 9, "a,b"},
};

TEST(ReportTextTest, ConvertsEachCase) {
    for (const ConversionCase& c : kConversions) {
        EXPECT_EQ(reportTextToJsonString(c.text, c.depth), c.json)
            << "text \"" << c.text << "\" at depth " << c.depth;
    }
}

TEST(ReportTextTest, DeepTextStopsAtTheLastDepth) {
    // A long run of every separator nests at most six lists deep and keeps the rest as text.
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += ",&*^#;";
    std::string json = reportTextToJsonString("k|" + text, 0);
    int depth = 0;
    int deepest = 0;
    for (char c : json) {
        if (c == '[') deepest = std::max(deepest, ++depth);
        if (c == ']') --depth;
    }
    EXPECT_EQ(depth, 0);
    EXPECT_LE(deepest, 6);
}

} // namespace
} // namespace Korvane
