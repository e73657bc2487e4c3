/*
 * Maps ids 1 to 5 onto a fixed table of RGB colours; any other id leaves the colour unchanged.
 */
#include "model/KvShipRes.h"

namespace Korvane {

void KvShipRes::setColourById(int colourId) {
    static const std::uint8_t colours[5][3] = {
        {255, 255, 255}, {0, 255, 0}, {46, 123, 229}, {255, 0, 255}, {255, 0, 0}};
    if (colourId < 1 || colourId > 5) return;
    r = colours[colourId - 1][0];
    g = colours[colourId - 1][1];
    b = colours[colourId - 1][2];
}

} // namespace Korvane
