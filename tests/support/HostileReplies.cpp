// The reply is read into a small tree of its own (texts that hold JSON are read into a tree too), every
// value gets the mutations of its kind, and each variant is the tree written back with one change.
#include "support/HostileReplies.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <utility>

namespace KvTestKit {

namespace {

// Used for the parts of a list, the elements of an array and the characters of a long text. The
// names in kindName spell out "10,000", so a new value here needs new names there.
constexpr int kHugeCount = 10000;
// Elements of an array whose own values are mutated; the rest are like them.
constexpr std::size_t kElementsVisited = 2;

// One struct serves all kinds, and only the fields that belong to `kind` mean anything. Everything
// is held by value, so copying a Value copies its whole subtree and the copy can be changed
// without touching the original.
struct Value {
    enum Kind { Null, Bool, Number, Text, Array, Object } kind = Null;
    bool flag = false;
    // A number's own text, or a text's value.
    std::string text;
    std::vector<Value> items;
    // A vector rather than a map: it keeps the reply's member order and repeated keys, and a
    // member's index can serve as a path step.
    std::vector<std::pair<std::string, Value>> members;
    // A text that holds a JSON object or array, read (one element); written back as a text.
    std::vector<Value> inner;
};

// A loose test that only chooses mutations: an optional minus, then digits and dots in any
// arrangement. "-5" and "1.2.3" pass; "", "-", "+1" and "1e5" do not.
bool isNumber(const std::string& text) {
    if (text.empty()) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '.') return false;
    return true;
}

bool readTree(const std::string& json, Value& out);

// Copies everything out of the rapidjson value, so the result outlives the document it was read
// from. Calls itself for elements and members, and goes through readTree for texts that look like
// JSON.
Value fromDom(const rapidjson::Value& v) {
    Value out;
    if (v.IsNull()) return out;
    if (v.IsBool()) {
        out.kind = Value::Bool;
        out.flag = v.GetBool();
    } else if (v.IsNumber()) {
        out.kind = Value::Number;
        // The number is kept as the text the writer gives it, because a mutated number may fit no
        // integer type.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        v.Accept(writer);
        out.text = buffer.GetString();
    } else if (v.IsString()) {
        out.kind = Value::Text;
        out.text.assign(v.GetString(), v.GetStringLength());
        // The first character only picks candidates. A text such as "[note]" fails to parse,
        // leaves `inner` empty and stays a plain text.
        if (!out.text.empty() && (out.text[0] == '{' || out.text[0] == '[')) {
            Value inner;
            if (readTree(out.text, inner)) out.inner.push_back(std::move(inner));
        }
    } else if (v.IsArray()) {
        out.kind = Value::Array;
        for (const auto& item : v.GetArray())
            out.items.push_back(fromDom(item));
    } else {
        out.kind = Value::Object;
        for (const auto& member : v.GetObject())
            out.members.emplace_back(std::string(member.name.GetString(), member.name.GetStringLength()),
                                     fromDom(member.value));
    }
    return out;
}

// Only an object or an array counts as a tree; a bare number or text is refused. On false, `out`
// is left as it was.
bool readTree(const std::string& json, Value& out) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !(doc.IsObject() || doc.IsArray())) return false;
    out = fromDom(doc);
    return true;
}

void write(const Value& v, rapidjson::Writer<rapidjson::StringBuffer>& w);

// Uses a buffer and writer of its own, so write can call it for a nested text while the outer
// writer is in the middle of its document.
std::string writeText(const Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    write(v, writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

void write(const Value& v, rapidjson::Writer<rapidjson::StringBuffer>& w) {
    switch (v.kind) {
    case Value::Null:
        w.Null();
        break;
    case Value::Bool:
        w.Bool(v.flag);
        break;
    case Value::Number:
        // RawValue puts the digits out unchecked, which lets 99999999999999999999 through exactly
        // as it stands.
        w.RawValue(v.text.c_str(), v.text.size(), rapidjson::kNumberType);
        break;
    case Value::Text: {
        // `inner` wins over `text`, so a change made inside the nested tree reaches the output,
        // while changing `text` alone would not as long as `inner` is filled. String then escapes
        // the result once more for each level of nesting.
        std::string text = v.inner.empty() ? v.text : writeText(v.inner[0]);
        w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        break;
    }
    case Value::Array:
        w.StartArray();
        for (const Value& item : v.items)
            write(item, w);
        w.EndArray();
        break;
    case Value::Object:
        w.StartObject();
        for (const auto& member : v.members) {
            w.Key(member.first.c_str(), static_cast<rapidjson::SizeType>(member.first.size()));
            write(member.second, w);
        }
        w.EndObject();
        break;
    }
}

// One step down the tree: into a member or an element (index), or into a text's JSON (-1).
using Path = std::vector<int>;

// Follows a path that collect made on a tree of the same shape; no step is checked against the
// sizes. For {"a":"{\"b\":1}"} the path 0, -1, 0 goes to a, into its JSON, then to b, and `parent`
// ends at the inner object. With an empty path `parent` is not written.
Value* walk(Value& root, const Path& path, Value** parent = nullptr) {
    Value* at = &root;
    for (int step : path) {
        if (parent) *parent = at;
        if (step < 0)
            at = &at->inner[0];
        else if (at->kind == Value::Object)
            at = &at->members[static_cast<std::size_t>(step)].second;
        else
            at = &at->items[static_cast<std::size_t>(step)];
    }
    return at;
}

Value number(const std::string& text) {
    Value v;
    v.kind = Value::Number;
    v.text = text;
    return v;
}
Value text(const std::string& s) {
    Value v;
    v.kind = Value::Text;
    v.text = s;
    return v;
}

// A change of one value: its name for the report and what it does to the value (or to its parent,
// for a member taken away).
struct Mutation {
    std::string name;
    Path path;
    int kind = 0;
};

// The values index the names array in kindName, so a kind added here needs its name at the same
// position there.
enum MutationKind {
    Remove,
    MakeNull,
    WrongType,
    Negative,
    MaxInt,
    MinInt,
    Beyond64,
    Fraction,
    EmptyText,
    FormatText,
    LongText,
    HugeList,
    NegativeList,
    EmptyParts,
    EmptyArray,
    HugeArray,
    ArrayOfNull,
    EmptyObject,
    CutJsonText,
};

const char* kindName(int kind) {
    static const char* const names[] = {"removed",
                                        "null",
                                        "wrong type",
                                        "-1",
                                        "2147483647",
                                        "-2147483648",
                                        "beyond 64 bits",
                                        "0.5",
                                        "empty text",
                                        "format text",
                                        "long text",
                                        "10,000 parts",
                                        "negative parts",
                                        "empty parts",
                                        "[]",
                                        "10,000 elements",
                                        "[null]",
                                        "{}",
                                        "cut JSON text"};
    return names[kind];
}

// The separators are tried in this order, not by their place in the text: "1:2,3" gives ','. Zero
// means none was found, and callers test it as false.
char listSeparator(const std::string& s) {
    for (char sep : {',', '|', ':', ';', '#', '_'})
        if (s.find(sep) != std::string::npos) return sep;
    return 0;
}

// Lists the mutations of `v` first, then goes down into its children. The one `path` is shared by
// the whole recursion: each push is matched by a pop, and each Mutation keeps its own copy. Remove
// is offered only to object members, because apply erases from the parent's `members`; the root,
// elements and nested JSON are passed with isMember false.
void collect(const Value& v, Path& path, const std::string& name, bool isMember, std::vector<Mutation>& out) {
    auto add = [&](int kind) { out.push_back({name + ": " + kindName(kind), path, kind}); };
    if (isMember) add(Remove);
    add(MakeNull);
    add(WrongType);
    switch (v.kind) {
    case Value::Number:
        for (int k : {Negative, MaxInt, MinInt, Beyond64, Fraction})
            add(k);
        break;
    case Value::Text:
        // Such a text is treated as a tree, so the number, format and list mutations of plain
        // texts are skipped. A "~" in the name marks the step inside, as in "reply.a~.b: -1".
        if (!v.inner.empty()) {
            add(CutJsonText);
            add(EmptyText);
            path.push_back(-1);
            collect(v.inner[0], path, name + "~", false, out);
            path.pop_back();
            break;
        }
        add(EmptyText);
        if (isNumber(v.text)) {
            for (int k : {Negative, MaxInt, MinInt, Beyond64, Fraction})
                add(k);
        } else {
            add(FormatText);
            add(LongText);
        }
        // A lone number counts as a list of one, so "5" also gets the list mutations.
        if (listSeparator(v.text) || isNumber(v.text))
            for (int k : {HugeList, NegativeList, EmptyParts})
                add(k);
        break;
    case Value::Array:
        for (int k : {EmptyArray, HugeArray, ArrayOfNull})
            add(k);
        for (std::size_t i = 0; i < v.items.size() && i < kElementsVisited; ++i) {
            path.push_back(static_cast<int>(i));
            collect(v.items[i], path, name + "[" + std::to_string(i) + "]", false, out);
            path.pop_back();
        }
        break;
    case Value::Object:
        add(EmptyObject);
        for (std::size_t i = 0; i < v.members.size(); ++i) {
            path.push_back(static_cast<int>(i));
            collect(v.members[i].second, path, name + "." + v.members[i].first, true, out);
            path.pop_back();
        }
        break;
    default:
        break;
    }
}

// Separators go between the parts only: "-1", ',' and 8 give eight parts and seven commas.
std::string repeatParts(const std::string& part, char sep, int count) {
    std::string out;
    out.reserve((part.size() + 1) * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i) out += sep;
        out += part;
    }
    return out;
}

// Changes `root` in place, so the caller passes a copy. The mutation must come from collect on the
// same tree, since its path and its kind are trusted to fit the value found.
void apply(Value& root, const Mutation& m) {
    Value* parent = nullptr;
    Value* at = walk(root, m.path, &parent);
    const bool asText = at->kind == Value::Text;
    // A number held in a text stays a text: "12" becomes "-1" in quotes, while 12 becomes a bare
    // -1.
    auto numberLike = [&](const std::string& s) { return asText ? text(s) : number(s); };
    // The separator and first part are taken before the switch, because the cases overwrite the
    // value. "3|4|5" gives '|' and "3"; "7" has no separator, so it gives ',' and the whole "7".
    char sep = asText ? listSeparator(at->text) : 0;
    if (!sep) sep = ',';
    std::string firstPart = asText ? at->text.substr(0, at->text.find(sep)) : "1";
    switch (m.kind) {
    case Remove:
        // The parent is set here because Remove is collected for members only, and the last path
        // step is the member's index in it. `at` must not be used after the erase.
        parent->members.erase(parent->members.begin() + m.path.back());
        break;
    case MakeNull:
        *at = Value();
        break;
    case WrongType:
        // Each kind turns into a different one: a text into an empty object, null into 7,
        // everything else into the text "x".
        if (at->kind == Value::Text)
            *at = Value(), at->kind = Value::Object;
        else if (at->kind == Value::Null)
            *at = number("7");
        else
            *at = text("x");
        break;
    case Negative:
        *at = numberLike("-1");
        break;
    case MaxInt:
        *at = numberLike("2147483647");
        break;
    case MinInt:
        *at = numberLike("-2147483648");
        break;
    case Beyond64:
        *at = numberLike("99999999999999999999");
        break;
    case Fraction:
        *at = numberLike("0.5");
        break;
    case EmptyText:
        *at = text("");
        break;
    case FormatText:
        *at = text("%s%s%s%n%x%d");
        break;
    case LongText:
        *at = text(std::string(kHugeCount, 'W'));
        break;
    // "1,2,3" becomes 10,000 times "1". A text that starts with its separator has an empty first
    // part, so "1" stands in for it.
    case HugeList:
        *at = text(repeatParts(firstPart.empty() ? "1" : firstPart, sep, kHugeCount));
        break;
    case NegativeList:
        *at = text(repeatParts("-1", sep, 8));
        break;
    // Five separators make six empty parts.
    case EmptyParts:
        *at = text(std::string(5, sep));
        break;
    case EmptyArray:
        at->items.clear();
        break;
    case HugeArray: {
        // Copied out first, because assign must not be given a reference to an element of the
        // vector it refills. An empty array is filled with the number 1.
        Value first = at->items.empty() ? number("1") : at->items.front();
        at->items.assign(kHugeCount, first);
        break;
    }
    case ArrayOfNull:
        at->items.assign(1, Value());
        break;
    case EmptyObject:
        at->members.clear();
        break;
    case CutJsonText: {
        // {"a":1} has 7 characters and is cut to the first 3, {"a. The new text has no `inner`, so
        // the fragment is written as it is, and the reply around it remains well-formed JSON.
        std::string whole = writeText(at->inner[0]);
        *at = text(whole.substr(0, whole.size() / 2));
        break;
    }
    default:
        break;
    }
}

} // namespace

std::vector<HostileReply> hostileReplies(const std::string& reply, std::size_t most) {
    std::vector<HostileReply> out = {
        {"empty body", ""},
        {"cut in half", reply.substr(0, reply.size() / 2)},
        {"not an object", "[]"},
        {"null", "null"},
        {"state only", "{\"state\":1}"},
    };
    Value root;
    if (!readTree(reply, root)) return out;
    std::vector<Mutation> all;
    Path path;
    collect(root, path, "reply", false, all);
    // The sizes are unsigned, so a plain subtraction would wrap to a huge number when `most` is
    // below the count of whole-body variants.
    const std::size_t room = most > out.size() ? most - out.size() : 0;
    const std::size_t count = all.size() < room ? all.size() : room;
    for (std::size_t i = 0; i < count; ++i) {
        // Spreads the picks over the list: with 1000 mutations and room for 395, i = 0, 1 and 394
        // take 0, 2 and 997. When all fit, the index is just i. A count of zero never reaches the
        // division.
        const Mutation& m = all[i * all.size() / count];
        // A fresh copy for each variant keeps the changes from adding up.
        Value copy = root;
        apply(copy, m);
        out.push_back({m.name, writeText(copy)});
    }
    return out;
}

} // namespace KvTestKit
