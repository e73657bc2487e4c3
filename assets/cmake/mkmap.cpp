// Builds the binary home city map "map.md" from its readable source: a first line "W H", then H rows
// of W cell values (0 empty, 1 to 99999 a landform kind). The file holds W, H, a first layer of
// W x H zeros and the cell layer, every number a 32-bit little-endian integer.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

void put(std::vector<unsigned char>& out, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(u >> (8 * i)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <map source> <map.md>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    int32_t width = 0;
    int32_t height = 0;
    if (!(in >> width >> height) || width <= 0 || height <= 0 || width * height > 8190) {
        std::fprintf(stderr, "%s: bad grid size\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> out;
    put(out, width);
    put(out, height);
    for (int32_t i = 0; i < width * height; ++i)
        put(out, 0);
    for (int32_t i = 0; i < width * height; ++i) {
        int32_t cell = 0;
        if (!(in >> cell)) {
            std::fprintf(stderr, "%s: %d cells expected, %d found\n", argv[1], width * height, i);
            return 1;
        }
        put(out, cell);
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return file ? 0 : 1;
}
