/*
 * Creates the shared icon registry on first use and never deletes it.
 */
#include "ui/KvTacticIcons.h"

namespace Korvane {

KvTacticIcons::Icons& KvTacticIcons::icons() {
    static auto* s_icons = new Icons("KvTacticIcons icons");
    return *s_icons;
}

} // namespace Korvane
