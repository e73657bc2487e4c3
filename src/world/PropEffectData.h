// One active war-prop effect: the effect row, its strength and how often it still applies. A plain
// value.
#pragma once

namespace Korvane {

struct PropEffectData {
    int effect_id = 0;
    int addition = 0;
    int remain_times = 0;
};

} // namespace Korvane
