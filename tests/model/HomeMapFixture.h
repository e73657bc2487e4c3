// Small map files for the home city tests: W, H, a first layer and a cell layer of 32-bit
// little-endian integers, written in memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace HomeMapFixture {

inline void putInt(std::string& out, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(u >> (8 * i)));
}

// Every cell empty except those given as (column, row) -> value; the first layer is filled with
// noise that a reader must skip.
inline std::string mapFile(int width, int height, const std::map<std::pair<int, int>, int32_t>& cells = {}) {
    std::string out;
    putInt(out, width);
    putInt(out, height);
    for (int i = 0; i < width * height; ++i)
        putInt(out, 7000 + i);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            auto it = cells.find({col, row});
            putInt(out, it == cells.end() ? 0 : it->second);
        }
    }
    return out;
}

} // namespace HomeMapFixture
