// The item-quality names and colours the bag, the equipment screens and the reward lines share.
// Colours are 0xRRGGBB. A singleton for the names (read from "pack_CN.json" on first use); the
// colour tables are class-level. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

class PackColorConfig {
public:
    static constexpr int kQualityColorCount = 7;
    static constexpr int kGeneralColorCount = 6;
    // By item quality 0..6.
    static constexpr int QUALITY_COLOR[kQualityColorCount] = {0xF1D76F, 0xFFFFFF, 0x1CB004, 0x0066FF,
                                                              0xFF48F9, 0xE80000, 0xFE9700};
    // By general quality 0..5.
    static constexpr int general[kGeneralColorCount] = {0xF1D76F, 0xF7EFFF, 0x80FF00,
                                                        0x00E0FF, 0xD43EFF, 0xF80401};

    static PackColorConfig* instance();

    // The name of a quality 0..5; empty for 0, 1 and a quality outside the table.
    std::string getQualityName(int quality) const;

    // By quality 0..5.
    std::vector<std::string> qualityNames;

private:
    PackColorConfig();
};

} // namespace Korvane
