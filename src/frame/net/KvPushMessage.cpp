/*
 * Turns one push text into typed values in two steps. parse() splits the text and stores the
 * fields and the type, then the accessor for that type converts the fields it needs through
 * toInt(). No accessor looks at the stored type, so the caller must pick the one that matches
 * getType(). A second parse() replaces the fields of the first.
 */
#include "frame/net/KvPushMessage.h"

#include "engine/Log.h"
#include "frame/KvString.h"
#include "frame/KvTextFormat.h"

#include <climits>
#include <cstdlib>

namespace Korvane {

bool KvPushMessage::toInt(const std::string& text, int& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Checked at every digit, so value cannot overflow however long the text is. The extra 1
        // lets 2147483648 through, which "-2147483648" needs; without a minus sign the range check
        // below rejects it.
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool KvPushMessage::parse(const char* text) {
    m_fields.clear();
    // Reset first, so a failed parse leaves None and not the type of an earlier push.
    m_type = Type::None;
    spliteStr(text ? text : "", m_fields, '|');
    int type = 0;
    if (m_fields.empty() || !toInt(m_fields[0], type)) {
        eng::logWarning("KvPushMessage", "[Net push] push without a type, dropped");
        return false;
    }
    // The enum has int as its underlying type, so a number without an enumerator, such as 42, is
    // kept as it is.
    m_type = static_cast<Type>(type);
    return true;
}

bool KvPushMessage::field(std::size_t index, int& out) const {
    return index < m_fields.size() && toInt(m_fields[index], out);
}

bool KvPushMessage::tributeShip(std::string& text) const {
    std::vector<std::string> parts;
    if (m_fields.size() >= 2) spliteStr(m_fields[1].c_str(), parts, ':');
    // Only a target for the checks; the caller gets the field's text unsplit.
    int n = 0;
    if (parts.size() < 3 || !toInt(parts[0], n) || !toInt(parts[1], n) || !toInt(parts[2], n)) {
        eng::logWarning("KvPushMessage", "[Net push] tribute ship push is malformed, dropped");
        return false;
    }
    text = m_fields[1];
    return true;
}

bool KvPushMessage::topUp(int& userId, int& gold, int& vipMoney) const {
    std::vector<std::string> parts;
    if (m_fields.size() >= 2) spliteStr(m_fields[1].c_str(), parts, ':');
    // The outputs are filled from left to right, so on failure the first ones may already be
    // overwritten. Use them only after true.
    if (parts.size() < 3 || !toInt(parts[0], userId) || !toInt(parts[1], gold) ||
        !toInt(parts[2], vipMoney)) {
        eng::logWarning("KvPushMessage", "[Net push] top-up push is malformed, dropped");
        return false;
    }
    return true;
}

bool KvPushMessage::cityCaptured(int& city, int& newCountry, int& oldCountry) const {
    // Field 3 is skipped, but it must be present for field 4 to be found.
    if (!field(1, city) || !field(2, newCountry) || !field(4, oldCountry)) {
        eng::logWarning("KvPushMessage", "[Net push] city push is malformed, dropped");
        return false;
    }
    return true;
}

bool KvPushMessage::ownHp(int& userId, int& value) const {
    if (!field(1, userId) || !field(2, value)) {
        eng::logWarning("KvPushMessage", "[Net push] HP push is malformed, dropped");
        return false;
    }
    return true;
}

bool KvPushMessage::marquee(int& group, int& kind, std::string& data, std::vector<std::string>& list) const {
    if (!field(1, group) || !field(2, kind) || m_fields.size() < 4) {
        eng::logWarning("KvPushMessage", "[Net push] marquee push is malformed, dropped");
        return false;
    }
    data = m_fields[3];
    list.clear();
    spliteStr(data.c_str(), list, ':');
    return true;
}

std::string KvPushMessage::fillText(const std::string& format, const std::vector<std::string>& args) {
    return kvFormatText(format.c_str(), args);
}

} // namespace Korvane
