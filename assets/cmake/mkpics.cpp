// kv_mkpics: writes the sample pictures, tiny files whose headers carry the sizes the game lays
// out with: "<name>.png WxH" makes a blank RGBA PNG, "<name>.jpg WxH" a baseline JPEG header and
// end marker (the engine reads only the header), "<name>.pvr.ccz WxH" a zlib-packed version 3 PVR
// header without pixels. Usage: kv_mkpics <out dir> <name> <WxH> ...
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds each picture in memory as a string of bytes, then writes it out in one go. main walks the
// name and size pairs and picks png, jpg or pvrCcz by the ending of the name. PNG, JPEG and the
// outer CCZ header want the high byte first, the inner PVR header the low byte first, so the two
// integer writers cannot stand in for each other.
void putBe32(std::string& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<char>(v >> s));
}

// The length counts the body alone, while the checksum covers type and body, so start is taken
// only after the length is written. An empty body, as in IEND, still gets a checksum over its four
// type bytes.
void chunk(std::string& b, const char* type, const std::string& body) {
    putBe32(b, static_cast<std::uint32_t>(body.size()));
    std::size_t start = b.size();
    b.append(type, 4);
    b += body;
    putBe32(b, static_cast<std::uint32_t>(
                   crc32(0L, reinterpret_cast<const Bytef*>(b.data() + start), static_cast<uInt>(4 + body.size()))));
}

std::string png(std::uint32_t w, std::uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBe32(header, w);
    putBe32(header, h);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(b, "IHDR", header);
    // A row is one filter byte, 0 for none, then four bytes per pixel: 2x3 needs 3 * (1 + 8) = 27
    // zero bytes.
    std::string raw(static_cast<std::size_t>(h) * (1 + 4 * w), '\0');
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(length, '\0');
    // length goes in as the room available and comes back as the packed size, to which the buffer
    // is then cut.
    compress(reinterpret_cast<Bytef*>(&packed[0]), &length, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(length);
    chunk(b, "IDAT", packed);
    chunk(b, "IEND", "");
    return b;
}

std::string jpg(std::uint32_t w, std::uint32_t h) {
    std::string b = "\xFF\xD8";
    // SOF0: length 11, precision 8, height, width, one component.
    b += std::string("\xFF\xC0\x00\x0B\x08", 5);
    // Height comes before width, high byte first: 480x320 is stored as 01 40 01 E0.
    b.push_back(static_cast<char>(h >> 8));
    b.push_back(static_cast<char>(h & 0xFF));
    b.push_back(static_cast<char>(w >> 8));
    b.push_back(static_cast<char>(w & 0xFF));
    b += std::string("\x01\x01\x11\x00", 4);
    b += "\xFF\xD9";
    return b;
}

void putLe32(std::string& b, std::uint32_t v) {
    for (int s = 0; s <= 24; s += 8)
        b.push_back(static_cast<char>(v >> s));
}

std::string pvrCcz(std::uint32_t w, std::uint32_t h) {
    std::string pvr;
    for (std::uint32_t v : {0x03525650u, 0u, 0x61626772u, 0x08080808u, 0u, 0u, h, w, 1u, 1u, 1u, 1u, 0u})
        putLe32(pvr, v);
    // The explicit 12 keeps the zero bytes, at which a plain literal would end. The unpacked size
    // follows, 52 for the 13 words above.
    std::string b = std::string("CCZ!\x00\x00\x00\x02\x00\x00\x00\x00", 12);
    putBe32(b, static_cast<std::uint32_t>(pvr.size()));
    uLongf length = compressBound(static_cast<uLong>(pvr.size()));
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &length, reinterpret_cast<const Bytef*>(pvr.data()),
             static_cast<uLong>(pvr.size()));
    packed.resize(length);
    return b + packed;
}

bool endsWith(const std::string& name, const char* tail) {
    std::string t = tail;
    // The size test comes first so that the subtraction cannot wrap; a name that is nothing but
    // the ending does not match.
    return name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr, "usage: kv_mkpics <out dir> <name> <WxH> ...\n");
        return 2;
    }
    std::string dir = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        unsigned w = 0, h = 0;
        // The 4096 limit also keeps both sides within the two bytes a JPEG header has for each.
        if (std::sscanf(argv[i + 1], "%ux%u", &w, &h) != 2 || w == 0 || h == 0 || w > 4096 || h > 4096) {
            std::fprintf(stderr, "kv_mkpics: bad size %s\n", argv[i + 1]);
            return 2;
        }
        std::string body = endsWith(name, ".jpg") ? jpg(w, h) : endsWith(name, ".pvr.ccz") ? pvrCcz(w, h) : png(w, h);
        std::ofstream out(dir + "/" + name, std::ios::binary);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        if (!out) {
            std::fprintf(stderr, "kv_mkpics: cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
