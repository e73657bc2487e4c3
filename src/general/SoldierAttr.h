// One level of a soldier type's science as the configuration table gives it: its name, what it costs
// and which effects it adds and gives in all. Type 0 means that the table has no such level. A plain
// value owned by the science page.
#pragma once

#include <map>
#include <string>

namespace Korvane {

class SoldierAttr {
public:
    // Empty: type 0, level 0, no name, no entries.
    void init();
    // Empties the record, then reads that level; it stays empty without a row.
    void setData(unsigned char type, unsigned char level);
    bool hasRow() const { return type != 0; }

    unsigned char type = 0;
    unsigned char level = 0;
    std::string name;
    // Resource id -> amount.
    std::map<int, int> cost;
    // Effect id -> value.
    std::map<int, int> addValue;
    std::map<int, int> allValue;
};

} // namespace Korvane
