// A battle report of any size in the server's form: a JSON reply whose member holds the report
// object, with armies and rounds written in the compact nested text. Shared by the report tests and
// the decode benchmark so both read the same shape.
#pragma once

#include <string>

namespace ReportSample {

// Units keyed by their index; every fourth one is the general's own figure.
inline std::string units(int army, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += ':';
        text += std::to_string(i) + "|" + std::to_string(army * 1000 + i) + "," + std::to_string(i % 8) +
                "&" + std::to_string(i / 8) + "," + (i % 4 == 0 ? "1" : "0") + "," + (army % 2 ? "1" : "2") +
                "," + std::to_string(1 + i % 2);
    }
    return text;
}

inline std::string army(const std::string& name, int index, int generalId, int soldierId, int unitCount) {
    return "[\"" + name + "\"," + std::to_string(generalId) + ",2,3,4,5,6,7," + std::to_string(soldierId) +
           ",[" + std::to_string(100 + index) + ",1,2],\"0\",[300,3,4],12,13,\"" + units(index, unitCount) +
           "\"," + std::to_string(index + 1) + ",500]";
}

// Two casts at the start, then actions with buffs, moves and an attack; the last one holds the mana.
inline std::string round(int number, int actions) {
    std::string text =
        "[[\"a|" + std::to_string(number) + ":d|2*3&101&x^1^2^3^4*y^5^6^7^8,array&102&z^9^9^9^9*w^1^1^1^1\"]";
    for (int i = 0; i < actions; ++i) {
        text += ",\"a|" + std::to_string(i) + ":b|1&20,2&30:e|2&3,4&5:f|1&2,10&20&30&1&2\"";
    }
    text += ",\"a|99:b|atk&50,dfd&60\"]";
    return text;
}

inline std::string armies(const char* side, int count, int unitCount) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        if (i) text += ',';
        text += army(std::string(side) + std::to_string(i), i, 101 + i, 201 + i, unitCount);
    }
    return text + "]";
}

// The report object; extra members (already written as "key":value pairs) go in front.
inline std::string report(int armyCount, int unitCount, int rounds, int actions,
                          const std::string& extra = "") {
    std::string text = "{" + extra + (extra.empty() ? "" : ",") +
                       "\"atk_name\":\"Attacker\",\"dfd_name\":\"Defender\",\"bg_id\":3,"
                       "\"atk_army\":" +
                       armies("atk", armyCount, unitCount) +
                       ",\"dfd_army\":" + armies("dfd", armyCount, unitCount) + ",\"report\":[";
    for (int r = 0; r < rounds; ++r) {
        if (r) text += ',';
        text += round(r + 1, actions);
    }
    return text + "],\"result\":{\"atk\":1}}";
}

inline std::string reply(const std::string& member, const std::string& reportObject) {
    return "{\"state\":1,\"" + member + "\":" + reportObject + "}";
}

} // namespace ReportSample
