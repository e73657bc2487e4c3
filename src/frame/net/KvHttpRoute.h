// The route of every numbered game-server command: "/index.php?c=<controller>&a=<action>", spelled
// exactly as the server expects. Ids without a route go to the bare host.
#pragma once

#include <string>

namespace Korvane {

class KvHttpRoute {
public:
    static constexpr int kCommandCount = 325;

    // Null for an id that has no route.
    static const char* path(int cmdId);
    // The zone's address as a URL base: the scheme it was given with ("https://" stays), else "http://".
    static std::string zoneBase(const std::string& address);
};

} // namespace Korvane
