// A property list read from its XML form with tinyxml2: dictionaries, arrays and scalars. Scalars
// keep their text (numbers as written, booleans as "1" and "0") so callers read them the way they
// need. Malformed XML, an unknown element or a dictionary key without a value gives no value.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Type { String, Integer, Real, Boolean, Date, Data, Array, Dictionary };

    static std::optional<PlistValue> parse(const char* xml, size_t length);
    static std::optional<PlistValue> parseFile(const std::string& path);

    Type type() const { return _type; }
    bool isDictionary() const { return _type == Type::Dictionary; }
    bool isArray() const { return _type == Type::Array; }
    // The text of a scalar; empty for containers.
    const std::string& text() const { return _text; }
    int asInt() const;
    float asFloat() const;
    bool asBool() const;

    // Dictionary members in document order; a repeated key keeps its first value.
    const std::vector<std::pair<std::string, PlistValue>>& members() const { return _members; }
    // Null when absent or when this is not a dictionary.
    const PlistValue* find(const std::string& key) const;
    const std::vector<PlistValue>& items() const { return _items; }

    static PlistValue scalar(Type type, std::string text);
    static PlistValue dictionary();
    static PlistValue array();
    void add(std::string key, PlistValue value);
    void push(PlistValue value);

private:
    Type _type = Type::String;
    std::string _text;
    std::vector<std::pair<std::string, PlistValue>> _members;
    std::vector<PlistValue> _items;
};

} // namespace eng
