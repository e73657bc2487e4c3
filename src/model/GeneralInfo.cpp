// The general sheet row and its quality colours.
#include "model/GeneralInfo.h"

namespace Korvane {

int GeneralInfo::qualityColor(int quality) {
    // A sheet value is outside input to the table index.
    if (quality < 0 || quality >= QUALITY_COUNT) return QUALITY_COLOR[0];
    return QUALITY_COLOR[quality];
}

} // namespace Korvane
