// The named limits and settings of the configuration database's `config` table. Stateless; main
// thread only. Callers convert the text themselves.
#pragma once

#include <string>

namespace Korvane {

class GlobalConfig {
public:
    // The value of the first row of that name; empty when there is none or the database fails.
    static std::string getValueByName(const std::string& name);
};

} // namespace Korvane
