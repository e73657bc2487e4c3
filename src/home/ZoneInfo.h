// One zone (game server) of the server list, with the role the player keeps there when it is the
// zone last used. Plain data, copied by value.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

class ZoneInfo {
public:
    // Reads one list entry: "id", "name", "url", "status"; the other fields are the panel's.
    void read(const char* text);
    // Makes this the chosen zone: its id, name and address stored in SetFile and saved.
    void store() const;

    std::uint16_t id = 0;
    std::string name;
    std::string roleName;
    std::uint8_t officer = 0;
    bool hasRole = false;
    bool lastUsed = false;
    std::string address;
    std::int32_t status = 0;
};

} // namespace Korvane
