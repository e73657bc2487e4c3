/*
 * Checks the reading of property lists, from XML text to a tree of values. One test walks a nested
 * document and the conversions of its scalars; the other feeds in broken or overly deep documents
 * and expects no value at all.
 */
#include "engine/PlistValue.h"

#include <gtest/gtest.h>

#include <string>

using eng::PlistValue;

namespace {
// The result is empty when the document is refused, which is what the malformed cases test for.
std::optional<PlistValue> parse(const std::string& xml) {
    return PlistValue::parse(xml.data(), xml.size());
}
} // namespace

TEST(PlistValue, ReadsNestedValuesAndKeepsScalarText) {
    auto v = parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>delay</key><string>0.1</string>
  <key>count</key><integer>12</integer>
  <key>scale</key><real>0.5</real>
  <key>reverse</key><true/>
  <key>loop</key><false/>
  <key>empty</key><string></string>
  <key>list</key><array><string>a</string><dict><key>k</key><string>v</string></dict></array>
  <key>delay</key><string>9</string>
</dict></plist>)");
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->isDictionary());
    EXPECT_EQ("0.1", v->find("delay")->text()); // the first of a repeated key stays
    // Scalars keep their text and are converted on request, so even a string element can be read
    // as a number.
    EXPECT_FLOAT_EQ(0.1f, v->find("delay")->asFloat());
    EXPECT_EQ(12, v->find("count")->asInt());
    EXPECT_FLOAT_EQ(0.5f, v->find("scale")->asFloat());
    // A true element has no text of its own in the document; its value reads as 1.
    EXPECT_EQ("1", v->find("reverse")->text());
    EXPECT_FALSE(v->find("loop")->asBool());
    // An empty string is a value that is present, unlike a missing key, for which find gives null.
    EXPECT_EQ("", v->find("empty")->text());
    const PlistValue* list = v->find("list");
    ASSERT_EQ(2u, list->items().size());
    EXPECT_EQ("v", list->items()[1].find("k")->text());
    EXPECT_EQ(nullptr, v->find("missing"));
    // Eight keys are written, but delay occurs twice and counts once.
    EXPECT_EQ(7u, v->members().size());
}

TEST(PlistValue, MalformedDocumentsGiveNoValue) {
    const char* cases[] = {
        "",
        "<plist><dict><key>a</key><string>x</string>",            // unclosed
        "<plist><dict><key>a</key></dict></plist>",               // key without value
        "<plist><dict><string>x</string></dict></plist>",         // value without key
        "<plist><dict><key>a</key><blob>x</blob></dict></plist>", // unknown element
        "<plist></plist>",                                        // no value
        "not xml at all",
    };
    for (const char* c : cases)
        EXPECT_FALSE(parse(c)) << c;

    // Each of the 90 arrays is closed again, so it is the depth alone that makes this document
    // fail.
    std::string deep = "<plist>";
    for (int i = 0; i < 90; ++i)
        deep += "<array>";
    for (int i = 0; i < 90; ++i)
        deep += "</array>";
    EXPECT_FALSE(parse(deep + "</plist>"));
}
