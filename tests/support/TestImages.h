// Small fixtures for the engine tests: pictures made in memory (PNG, JPEG, pvr.ccz), a temporary
// folder removed with its contents at the end of the test, and file helpers.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace testimg {

using Bytes = std::vector<uint8_t>;

// Writes the highest byte first, so 0x01020304 is stored as 01 02 03 04. PNG lengths, sizes and
// checksums and the ccz length field all need this order.
inline void putBe32(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(uint8_t(v >> s));
}
// The shift counts up instead of down, so 0x01020304 is stored as 04 03 02 01, the order of the
// pvr header fields.
inline void putLe32(Bytes& b, uint32_t v) {
    for (int s = 0; s < 32; s += 8)
        b.push_back(uint8_t(v >> s));
}

inline Bytes deflateBytes(const Bytes& raw) {
    // compressBound gives the largest size the result can have, so the buffer cannot be too small.
    // compress then replaces len with the size really used, and the resize cuts off the unused
    // tail.
    uLongf len = compressBound(uLong(raw.size()));
    Bytes out(len);
    compress(out.data(), &len, raw.data(), uLong(raw.size()));
    out.resize(len);
    return out;
}

inline void pngChunk(Bytes& b, const char* type, const Bytes& body) {
    putBe32(b, uint32_t(body.size()));
    // Taken after the length is written, because a PNG checksum covers the four type letters and
    // the body but not the length field.
    size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), body.begin(), body.end());
    putBe32(b, uint32_t(crc32(0L, b.data() + start, uInt(4 + body.size()))));
}

inline Bytes makePng(uint32_t w, uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    putBe32(ihdr, w);
    putBe32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    pngChunk(b, "IHDR", ihdr);
    // Each row is one filter byte (0, no filter) followed by four bytes per pixel. A 2 x 3 picture
    // therefore has 3 * (1 + 8) = 27 zero bytes, which read as fully transparent black.
    pngChunk(b, "IDAT", deflateBytes(Bytes(size_t(h) * (1 + 4 * size_t(w)), 0)));
    pngChunk(b, "IEND", {});
    return b;
}

inline Bytes makeJpeg(uint16_t w, uint16_t h) {
    Bytes b = {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    // The frame header holds the height before the width, each with its high byte first: a height
    // of 300 becomes 0x01, 0x2c. There are no quantisation or Huffman tables, so the picture
    // serves for reading its size, not its pixels.
    b.insert(b.end(),
             {0xff, 0xc0, 0, 11, 8, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 1, 1, 0x11, 0});
    b.insert(b.end(), {0xff, 0xda, 0, 8, 1, 1, 0, 0, 0x3f, 0, 0x12, 0x34, 0xff, 0xd9});
    return b;
}

// version 2 writes the legacy 52-byte header, version 3 the current one.
inline Bytes makePvrCcz(uint32_t w, uint32_t h, int version = 3, bool premultiplied = false) {
    Bytes pvr;
    Bytes pixels(size_t(w) * h * 4, 0x7f);
    // Any version other than 3 takes the legacy branch.
    if (version == 3) {
        putLe32(pvr, 0x03525650);
        putLe32(pvr, premultiplied ? 2 : 0);
        putLe32(pvr, 0x61626772); // rgba
        putLe32(pvr, 0x08080808);
        putLe32(pvr, 0);
        putLe32(pvr, 0);
        putLe32(pvr, h);
        putLe32(pvr, w);
        // The closing 0 is the metadata size, so the pixels follow directly after these 13 fields
        // of four bytes, 52 bytes in all.
        for (uint32_t v : {1u, 1u, 1u, 1u, 0u})
            putLe32(pvr, v);
    } else {
        putLe32(pvr, 52);
        putLe32(pvr, h);
        putLe32(pvr, w);
        putLe32(pvr, 0);
        putLe32(pvr, 0x12 | (premultiplied ? 0x8000 : 0));
        putLe32(pvr, uint32_t(pixels.size()));
        putLe32(pvr, 32);
        for (uint32_t v : {0xff000000u, 0xff0000u, 0xff00u, 0xffu})
            putLe32(pvr, v);
        pvr.insert(pvr.end(), {'P', 'V', 'R', '!'});
        putLe32(pvr, 1);
    }
    pvr.insert(pvr.end(), pixels.begin(), pixels.end());
    Bytes b = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    // The length is that of the unpacked pvr, header included, and is big-endian although the pvr
    // inside is little-endian. A 2 x 1 picture gives 52 + 8 = 60.
    putBe32(b, uint32_t(pvr.size()));
    Bytes z = deflateBytes(pvr);
    b.insert(b.end(), z.begin(), z.end());
    return b;
}

inline void writeFile(const std::string& path, const Bytes& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, so the file is flushed and closed before the function returns and
    // can be read at once.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
inline void writeText(const std::string& path, const std::string& text) {
    writeFile(path, Bytes(text.begin(), text.end()));
}
inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct TempDir {
    std::string path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv-eng-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer that ends in a zero
        // byte.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        path = mkdtemp(buf.data());
    }
    ~TempDir() {
        // With an error code remove_all reports failure without a filesystem exception, which must
        // not leave a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

} // namespace testimg
