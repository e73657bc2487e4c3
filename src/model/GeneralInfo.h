// One row of the general sheet `general_list`, the static description of a general type, and the
// class-level colour table by quality. A plain value; an empty record (id 0) stands for a missing row.
#pragma once

#include <string>

namespace Korvane {

class GeneralInfo {
public:
    static constexpr int QUALITY_COUNT = 7;
    // Colours by quality 0..6, red in bits 16-23, green in bits 8-15, blue in bits 0-7.
    static constexpr int QUALITY_COLOR[QUALITY_COUNT] = {0x000000, 0xFFFFFF, 0x1CB004, 0x0066FF,
                                                         0xFF48F9, 0xE80000, 0xFF7200};
    // The colour of a quality; a quality outside the table gets the colour of quality 0.
    static int qualityColor(int quality);

    int id = 0;
    std::string name;
    // 0..6, the index of the quality tables.
    int quality = 0;
};

} // namespace Korvane
