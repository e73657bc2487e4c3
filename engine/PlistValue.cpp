/*
 * Turns plist XML into a tree of values that no longer depends on the XML document. parseFile
 * reads the bytes and hands them to parse, which lets tinyxml2 build a document, steps inside the
 * plist wrapper if there is one, and converts the first value recursively. A failure at any depth
 * travels up as an empty optional, so a caller gets the whole tree or nothing. Numbers are
 * interpreted only when asInt, asFloat or asBool is called.
 */
#include "engine/PlistValue.h"

#include "engine/Log.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <tinyxml2.h>

namespace eng {

namespace {

// Deeper nesting than any sheet has; it keeps hostile files from exhausting the stack.
constexpr int kMaxDepth = 64;

std::optional<PlistValue> convert(const tinyxml2::XMLElement* e, int depth) {
    // The root is at depth 0, so 65 nested levels pass and the next one rejects the document.
    if (depth > kMaxDepth) return std::nullopt;
    const char* name = e->Name();
    const char* text = e->GetText();
    // GetText gives null for an empty element, and a std::string must not be built from null; an
    // empty string element thus becomes an empty scalar.
    std::string body = text ? text : "";
    using T = PlistValue::Type;
    if (std::strcmp(name, "string") == 0) return PlistValue::scalar(T::String, body);
    if (std::strcmp(name, "integer") == 0) return PlistValue::scalar(T::Integer, body);
    if (std::strcmp(name, "real") == 0) return PlistValue::scalar(T::Real, body);
    if (std::strcmp(name, "true") == 0) return PlistValue::scalar(T::Boolean, "1");
    if (std::strcmp(name, "false") == 0) return PlistValue::scalar(T::Boolean, "0");
    if (std::strcmp(name, "date") == 0) return PlistValue::scalar(T::Date, body);
    if (std::strcmp(name, "data") == 0) return PlistValue::scalar(T::Data, body);
    if (std::strcmp(name, "array") == 0) {
        PlistValue out = PlistValue::array();
        for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            auto item = convert(c, depth + 1);
            if (!item) return std::nullopt;
            out.push(std::move(*item));
        }
        return out;
    }
    if (std::strcmp(name, "dict") == 0) {
        PlistValue out = PlistValue::dictionary();
        // Each round uses two siblings: the body moves c from the key to its value, and the loop
        // header then moves it to the next key. The key's text has to be fetched before c moves
        // on.
        for (auto* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            if (std::strcmp(c->Name(), "key") != 0) return std::nullopt;
            const char* key = c->GetText();
            c = c->NextSiblingElement();
            if (!c) return std::nullopt;
            auto value = convert(c, depth + 1);
            if (!value) return std::nullopt;
            out.add(key ? key : "", std::move(*value));
        }
        return out;
    }
    return std::nullopt;
}

} // namespace

std::optional<PlistValue> PlistValue::parse(const char* xml, size_t length) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml, length) != tinyxml2::XML_SUCCESS) {
        logWarning("PlistValue", "plist: malformed XML (%s)", doc.ErrorName());
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The wrapper is optional, so a bare dict or array as root is accepted too; only the wrapper's
    // first child element is read.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root) {
        logWarning("PlistValue", "plist: no value in the document");
        return std::nullopt;
    }
    auto value = convert(root, 0);
    if (!value) logWarning("PlistValue", "plist: unexpected element or unpaired key");
    return value;
}

std::optional<PlistValue> PlistValue::parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logError("PlistValue", "plist: cannot open %s", path.c_str());
        return std::nullopt;
    }
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text.data(), text.size());
}

int PlistValue::asInt() const {
    // Reads the leading integer and stops there: "12.7" gives 12, and text without a leading
    // number gives 0.
    return std::atoi(_text.c_str());
}
float PlistValue::asFloat() const {
    return float(std::strtod(_text.c_str(), nullptr));
}
bool PlistValue::asBool() const {
    // Any text that starts with a nonzero integer counts as true, so "2" is true while "0", "yes"
    // and an empty string are false.
    return _text == "1" || _text == "true" || std::atoi(_text.c_str()) != 0;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& m : _members)
        if (m.first == key) return &m.second;
    return nullptr;
}

PlistValue PlistValue::scalar(Type type, std::string text) {
    PlistValue v;
    v._type = type;
    v._text = std::move(text);
    return v;
}

PlistValue PlistValue::dictionary() {
    PlistValue v;
    v._type = Type::Dictionary;
    return v;
}

PlistValue PlistValue::array() {
    PlistValue v;
    v._type = Type::Array;
    return v;
}

void PlistValue::add(std::string key, PlistValue value) {
    // Must run before key is moved from; a repeated key is dropped here together with its value.
    if (find(key)) return;
    _members.emplace_back(std::move(key), std::move(value));
}

void PlistValue::push(PlistValue value) {
    _items.push_back(std::move(value));
}

} // namespace eng
