/*
 * Creates the shared banner slot on first use and never deletes it.
 */
#include "frame/KvMarqueeSink.h"

namespace Korvane {

KvSeamSlot<KvMarqueeSink>& KvMarqueeSink::slot() {
    static auto* s_slot = new KvSeamSlot<KvMarqueeSink>("KvMarqueeSink");
    return *s_slot;
}

} // namespace Korvane
