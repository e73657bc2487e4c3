/*
 * Builds the home windows' registry on first use and shares it.
 */
#include "home/KvHomeSeams.h"

#include "engine/Node.h"

namespace Korvane {

KvHomeSeams::Windows& KvHomeSeams::windows() {
    static auto* s_registry = new Windows("KvHomeSeams windows");
    return *s_registry;
}

} // namespace Korvane
