/*
 * Builds each of its five registries on the first call of its accessor and returns the same object
 * from then on. The objects are allocated with new and not deleted here, so code that uses an
 * entry during static start-up or shutdown still finds a live registry.
 */
#include "home/KvLegionSeams.h"

#include "engine/Node.h"

namespace Korvane {

KvLegionSeams::Pickers& KvLegionSeams::pickers() {
    static auto* s_registry = new Pickers("KvLegionSeams pickers");
    return *s_registry;
}

KvLegionSeams::SkillSlots& KvLegionSeams::skillSlots() {
    static auto* s_registry = new SkillSlots("KvLegionSeams skill slots");
    return *s_registry;
}

KvLegionSeams::SkillSlotShows& KvLegionSeams::skillSlotShows() {
    static auto* s_registry = new SkillSlotShows("KvLegionSeams skill slot shows");
    return *s_registry;
}

KvLegionSeams::GeneralCells& KvLegionSeams::generalCells() {
    static auto* s_registry = new GeneralCells("KvLegionSeams general cells");
    return *s_registry;
}

KvLegionSeams::GeneralCellShows& KvLegionSeams::generalCellShows() {
    static auto* s_registry = new GeneralCellShows("KvLegionSeams general cell shows");
    return *s_registry;
}

} // namespace Korvane
