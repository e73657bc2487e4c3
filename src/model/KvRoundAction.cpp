// Reads one action from its JSON object text, members in the order "a", "b", "e", "d", "f". The
// small arrays are read into lists kept for the next action, so a report costs few heap calls.
#include "model/KvRoundAction.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"

#include <algorithm>
#include <type_traits>

namespace Korvane {

namespace {

// A number of at most nine digits with an optional minus, as the reply readers would read it.
bool plainNumber(std::string_view text, int32_t& out) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == i || text.size() - i > 9) return false;
    int32_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = text[0] == '-' ? -value : value;
    return true;
}

// Exactly count numbers joined by '&'.
bool plainNumbers(std::string_view text, int32_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = i + 1 < count ? text.find('&') : std::string_view::npos;
        if (i + 1 < count && end == std::string_view::npos) return false;
        if (!plainNumber(text.substr(0, end), out[i])) return false;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return true;
}

// Two or more pairs of numbers joined by ','. One pair alone is left to the converter: the compact
// text writes a one-element list like the element itself.
template <typename Pair> bool plainPairs(std::string_view text, std::vector<Pair>& out) {
    if (text.find(',') == std::string_view::npos) return false;
    out.reserve(out.size() + 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')));
    while (true) {
        const std::size_t end = text.find(',');
        int32_t numbers[2];
        if (!plainNumbers(text.substr(0, end), numbers, 2)) return false;
        if constexpr (std::is_same_v<Pair, KvMovePos>)
            out.push_back({static_cast<uint8_t>(numbers[0]), static_cast<uint8_t>(numbers[1])});
        else
            out.push_back({numbers[0], numbers[1]});
        if (end == std::string_view::npos) return true;
        text = text.substr(end + 1);
    }
}

} // namespace

bool KvRoundAction::readCompact(std::string_view record) {
    KvRoundAction read;
    bool seen[5] = {false, false, false, false, false}; // a, b, e, f, d
    while (true) {
        const std::size_t end = record.find(':');
        const std::string_view piece = record.substr(0, end);
        const std::size_t bar = piece.find('|');
        if (bar != 1 || piece.find('|', bar + 1) != std::string_view::npos) return false;
        const std::string_view value = piece.substr(2);
        for (char c : value)
            if ((c < '0' || c > '9') && c != '-' && c != ',' && c != '&') return false;
        const char key = piece[0];
        const int slot = key == 'a' ? 0 : key == 'b' ? 1 : key == 'e' ? 2 : key == 'f' ? 3 : -1;
        if (slot < 0 || seen[slot]) return false; // casts, other or repeated keys: the converter's
        seen[slot] = true;
        if (key == 'a') {
            if (!plainNumber(value, read.actor)) return false;
        } else if (key == 'b') {
            if (!plainPairs(value, read.buffs)) return false;
        } else if (key == 'e') {
            if (!plainPairs(value, read.moves)) return false;
        } else {
            const std::size_t comma = value.find(',');
            if (comma == std::string_view::npos || value.find(',', comma + 1) != std::string_view::npos)
                return false;
            int32_t at[2], hit[5];
            if (!plainNumbers(value.substr(0, comma), at, 2) ||
                !plainNumbers(value.substr(comma + 1), hit, 5))
                return false;
            KvActionAttack attack;
            attack.first = static_cast<uint8_t>(at[0]);
            attack.second = static_cast<uint8_t>(at[1]);
            for (int i = 0; i < 3; ++i)
                attack.numbers[i] = hit[i];
            attack.bytes[0] = static_cast<uint8_t>(hit[3]);
            attack.bytes[1] = static_cast<uint8_t>(hit[4]);
            read.attack.push_back(attack);
        }
        if (end == std::string_view::npos) break;
        record = record.substr(end + 1);
    }
    if (!seen[0]) return false;
    *this = std::move(read);
    return true;
}

void KvRoundAction::read(const char* text) {
    thread_local KvJsonTexts list;
    thread_local KvJsonTexts pair;
    eng::Dictionary* object = KvJsonParser::readJsonObject(text);
    actor = ReportFields::number(object, "a");
    if (const KvString* b = ReportFields::member(object, "b")) {
        KvJsonParser::readJsonArray(b->getCString(), list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ReportFields::array(list, i, pair);
            buffs.push_back({ReportFields::number(pair, 0), ReportFields::number(pair, 1)});
        }
    }
    if (const KvString* e = ReportFields::member(object, "e")) {
        KvJsonParser::readJsonArray(e->getCString(), list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ReportFields::array(list, i, pair);
            moves.push_back({ReportFields::byte(pair, 0), ReportFields::byte(pair, 1)});
        }
    }
    if (const KvString* d = ReportFields::member(object, "d")) {
        KvJsonParser::readJsonArray(d->getCString(), list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            KvActionSkill skill;
            skill.read(list.text(i));
            skills.push_back(skill);
        }
    }
    if (const KvString* f = ReportFields::member(object, "f")) {
        KvJsonParser::readJsonArray(f->getCString(), list);
        KvActionAttack hit;
        ReportFields::array(list, 0, pair);
        hit.first = ReportFields::byte(pair, 0);
        hit.second = ReportFields::byte(pair, 1);
        ReportFields::array(list, 1, pair);
        for (int i = 0; i < 3; ++i)
            hit.numbers[i] = ReportFields::number(pair, static_cast<std::size_t>(i));
        for (int i = 0; i < 2; ++i)
            hit.bytes[i] = ReportFields::byte(pair, static_cast<std::size_t>(3 + i));
        attack.push_back(hit);
    }
}

} // namespace Korvane
