// What the contest, arena and ranking screens repeat when they read a reply or fill a table text:
// the member tried as written and then lower-cased, lists of objects that skip anything else (also
// as records that decode themselves), reward items of three numbers, server names decoded, and table
// formats filled without handing data to printf. Stateless; main thread only.
#pragma once

#include "model/ItemInfo.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class ContestReply {
public:
    // The object member, tried as given and then lower-cased; null when absent.
    static eng::Dictionary* member(const eng::Dictionary* reply, const std::string& name);
    // Each object of the array member in order; other elements are logged (under tag) and skipped.
    static void objects(const eng::Dictionary* dict, const char* key, const char* tag,
                        const std::function<void(const eng::Dictionary*)>& each);
    // The records of the array member in order, each read by its own decode(entry); elements that
    // are no objects are logged (under tag) and skipped.
    template <class Record>
    static std::vector<Record> records(const eng::Dictionary* dict, const char* key, const char* tag) {
        std::vector<Record> out;
        objects(dict, key, tag, [&out](const eng::Dictionary* entry) {
            Record record;
            record.decode(entry);
            out.push_back(record);
        });
        return out;
    }
    // The array of [type, id, count] arrays; an element short of a number is logged and skipped.
    static std::vector<ItemInfo> items(const eng::Dictionary* dict, const char* key, const char* tag);
    // The member as a number, 0 when absent or not a number.
    static int number(const eng::Dictionary* dict, const char* key);
    // The member's text decoded for display, empty when absent.
    static std::string name(const eng::Dictionary* dict, const char* key);
    // format with each "%s" or "%d" (in order) replaced by the next value; other '%' stay.
    static std::string fill(const std::string& format, const std::vector<std::string>& values);
    // The message box of a reply without its member.
    static void badData();
};

} // namespace Korvane
