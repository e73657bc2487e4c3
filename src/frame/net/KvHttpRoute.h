// The route of every numbered game-server command: "/index.php?c=<controller>&a=<action>", spelled
// exactly as the server expects. Ids without a route go to the bare host.
#pragma once

namespace Korvane {

class KvHttpRoute {
public:
    static constexpr int kCommandCount = 325;

    // Null for an id that has no route.
    static const char* path(int cmdId);
};

} // namespace Korvane
