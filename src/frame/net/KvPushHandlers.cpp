/*
 * Creates the push handler registry on first use and never deletes it.
 */
#include "frame/net/KvPushHandlers.h"

#include "frame/net/KvPushMessage.h"

namespace Korvane {

KvPushHandlers::Registry& KvPushHandlers::registry() {
    static auto* s_registry = new Registry("KvPushHandlers");
    return *s_registry;
}

} // namespace Korvane
