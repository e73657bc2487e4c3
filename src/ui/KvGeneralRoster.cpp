/*
 * Gives access to two registries, each made on the first call and kept until the process ends.
 */
#include "ui/KvGeneralRoster.h"

namespace Korvane {

KvGeneralRoster::Rosters& KvGeneralRoster::rosters() {
    static auto* s_rosters = new Rosters("KvGeneralRoster rosters");
    return *s_rosters;
}

KvGeneralRoster::Windows& KvGeneralRoster::windows() {
    static auto* s_windows = new Windows("KvGeneralRoster windows");
    return *s_windows;
}

} // namespace Korvane
