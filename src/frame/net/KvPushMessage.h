// A system push: the text of a chat line from sender 0, split at "|" into fields, the first naming
// the push. Every accessor checks the field count and the numbers before anything is used, and fails
// (logging one line) on a push that does not carry what its type needs. Plain data; any thread.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

class KvPushMessage {
public:
    // The server's number in the first field; any other number is a type nobody handles.
    enum class Type : int {
        None = 0,
        TributeShip = 1,
        TopUp = 2,
        Unused = 3,
        CityCaptured = 4,
        OwnHp = 5,
        MarqueeNotice = 6
    };

    // False, with a log line, when the first field is not a number.
    bool parse(const char* text);

    Type getType() const { return m_type; }
    const std::vector<std::string>& getFields() const { return m_fields; }

    // f1 as "user id:ship type:end time".
    bool tributeShip(std::string& text) const;
    // f1 as "user id:gold:vip money".
    bool topUp(int& userId, int& gold, int& vipMoney) const;
    // f1 city, f2 new country, f4 old country.
    bool cityCaptured(int& city, int& newCountry, int& oldCountry) const;
    // f1 user id, f2 value.
    bool ownHp(int& userId, int& value) const;
    // f1 group, f2 kind, f3 data and its pieces split at ":".
    bool marquee(int& group, int& kind, std::string& data, std::vector<std::string>& list) const;

    // Fills the first "%s" or "%d" of format with the first argument and so on ("%%" gives "%", any
    // other "%" stays). A text from a table or a server never becomes a printf format.
    static std::string fillText(const std::string& format, const std::vector<std::string>& args);
    // A whole decimal int with an optional sign; false for empty text, other characters or overflow.
    static bool toInt(const std::string& text, int& out);

private:
    bool field(std::size_t index, int& out) const;

    Type m_type = Type::None;
    std::vector<std::string> m_fields;
};

} // namespace Korvane
