// Display texts of the union's fixed values. Stateless; main thread only.
#pragma once

#include <string>

namespace Korvane {

class UnionDef {
public:
    // Leader (1), deputy (9) and elite (10); empty for every other rank.
    static std::string getOfficerName(int rank);
};

} // namespace Korvane
