/*
 * Recognises a picture by its first bytes and takes width, height and the alpha flag from it once
 * the data has passed the format's checks. readFile loads the whole file, since the readers look
 * beyond the header, and read picks the reader by signature. Sizes go through sideOk before an
 * ImageInfo is returned. A failure gives an empty optional.
 */
#include "engine/ImageHeader.h"

#include "engine/Log.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>
#include <zlib.h>

namespace eng {

namespace {

// Larger textures cannot be made by the phones' GL and their byte size would not fit 32 bits.
constexpr uint32_t kMaxSide = 16384;

// The casts come before the shifts because a byte of 0x80 or more moved up 24 bits would overflow
// int. Bytes 00 00 01 00 give 256.
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t be16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

bool sideOk(uint32_t w, uint32_t h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

} // namespace

std::optional<ImageInfo> ImageHeader::readPng(const uint8_t* data, size_t size) {
    // The least is 8 bytes of signature plus the IHDR chunk of 25: length 4, type 4, data 13,
    // checksum 4. Width and height open the chunk's data, at offsets 16 and 20.
    if (size < 8 + 25 || std::memcmp(data, kPngSignature, 8) != 0) return std::nullopt;
    if (be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    uint32_t w = be32(data + 16);
    uint32_t h = be32(data + 20);
    if (!sideOk(w, h)) return std::nullopt;
    // Walk every chunk up to IEND so that a file cut anywhere, or with a damaged chunk, is refused.
    size_t pos = 8;
    bool ended = false;
    while (!ended) {
        // pos never exceeds size, so the subtraction cannot wrap. A chunk without data takes 12
        // bytes: length, type and checksum.
        if (size - pos < 12) return std::nullopt;
        uint32_t len = be32(data + pos);
        if (len > size - pos - 12) return std::nullopt;
        const uint8_t* type = data + pos + 4;
        // The checksum covers type and data but not the length. For IHDR that is 17 bytes, and pos
        // then moves from 8 to 8 + 12 + 13 = 33.
        uint32_t crc = uint32_t(crc32(0L, type, uInt(4 + len)));
        if (crc != be32(data + pos + 8 + len)) return std::nullopt;
        ended = std::memcmp(type, "IEND", 4) == 0;
        pos += 12 + size_t(len);
    }
    ImageInfo info;
    info.format = ImageInfo::Format::Png;
    info.width = int(w);
    info.height = int(h);
    // The loader premultiplies PNG pixels as it uploads them.
    info.premultipliedAlpha = true;
    return info;
}

// Steps from marker to marker until a frame header gives the size. The data must also end with ff
// d9 behind that header, so a picture with extra bytes after its end marker is refused too.
std::optional<ImageInfo> ImageHeader::readJpeg(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8) return std::nullopt;
    size_t pos = 2;
    while (pos < size) {
        if (data[pos] != 0xff) return std::nullopt;
        while (pos < size && data[pos] == 0xff)
            ++pos; // fill bytes
        if (pos >= size) return std::nullopt;
        uint8_t marker = data[pos++];
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue; // no length
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;          // no frame header
        if (size - pos < 2) return std::nullopt;
        // The length counts its own two bytes, so less than 2 is malformed, and adding it to pos
        // lands on the next marker.
        uint16_t len = be16(data + pos);
        if (len < 2 || len > size - pos) return std::nullopt;
        // c4, c8 and cc fall inside the range of frame headers but are not frame headers
        // themselves.
        bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (sof) {
            // Length 2, precision 1, height 2, width 2 and component count 1 make 8 bytes; height
            // comes before width.
            if (len < 8) return std::nullopt;
            uint32_t h = be16(data + pos + 3);
            uint32_t w = be16(data + pos + 5);
            if (!sideOk(w, h)) return std::nullopt;
            // A file cut short loses its end-of-image marker.
            if (data[size - 2] != 0xff || data[size - 1] != 0xd9 || size - 2 < pos + len) return std::nullopt;
            ImageInfo info;
            info.format = ImageInfo::Format::Jpeg;
            info.width = int(w);
            info.height = int(h);
            return info;
        }
        pos += len;
    }
    return std::nullopt;
}

std::optional<ImageInfo> ImageHeader::readPvrCcz(const uint8_t* data, size_t size) {
    constexpr size_t kCczHeader = 16;
    constexpr size_t kPvrHeader = 52;
    if (size <= kCczHeader || std::memcmp(data, "CCZ!", 4) != 0) return std::nullopt;
    if (be16(data + 4) != 0 || be16(data + 6) > 2) return std::nullopt; // zlib only, known versions
    uint32_t declared = be32(data + 12);
    // Keeps the later declared - kPvrHeader from wrapping and, with the check of total, ensures
    // that header gets filled completely.
    if (declared < kPvrHeader) return std::nullopt;

    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(data + kCczHeader);
    zs.avail_in = uInt(size - kCczHeader);
    uint8_t header[kPvrHeader] = {};
    uint8_t chunk[16384];
    uint64_t total = 0;
    int rc = Z_OK;
    // Each round overwrites chunk; only the first 52 bytes are gathered in header, even if they
    // arrive in pieces of, say, 20 and 32. Output beyond the declared length ends the loop, which
    // bounds the work.
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        size_t got = sizeof chunk - zs.avail_out;
        if (total < kPvrHeader) std::memcpy(header + total, chunk, std::min<size_t>(got, kPvrHeader - total));
        total += got;
        if (total > declared) break;
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) break; // input used up before the end
    }
    inflateEnd(&zs);
    // Errors, input that ends early and a length mismatch are all refused here, after inflateEnd
    // has released the stream.
    if (rc != Z_STREAM_END || total != declared) return std::nullopt;

    ImageInfo info;
    info.format = ImageInfo::Format::PvrCcz;
    uint32_t w = 0;
    uint32_t h = 0;
    if (le32(header) == 0x03525650) { // version 3: 'P' 'V' 'R' 3
        uint32_t metadata = le32(header + 48);
        if (metadata > declared - kPvrHeader) return std::nullopt;
        h = le32(header + 24);
        w = le32(header + 28);
        info.premultipliedAlpha = (le32(header + 4) & 0x02) != 0;
    } else if (le32(header) == kPvrHeader && std::memcmp(header + 44, "PVR!", 4) == 0) {
        // The older header begins with its own size, 52, and carries its tag at offset 44.
        uint32_t dataLength = le32(header + 20);
        if (dataLength > declared - kPvrHeader) return std::nullopt;
        h = le32(header + 4);
        w = le32(header + 8);
        info.premultipliedAlpha = (le32(header + 16) & 0x8000) != 0;
    } else {
        return std::nullopt;
    }
    if (!sideOk(w, h)) return std::nullopt;
    info.width = int(w);
    info.height = int(h);
    return info;
}

std::optional<ImageInfo> ImageHeader::read(const uint8_t* data, size_t size) {
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return readPng(data, size);
    if (size >= 2 && data[0] == 0xff && data[1] == 0xd8) return readJpeg(data, size);
    if (size >= 4 && std::memcmp(data, "CCZ!", 4) == 0) return readPvrCcz(data, size);
    return std::nullopt;
}

std::optional<ImageInfo> ImageHeader::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // data() may be null for an empty file; read tests the size before it touches a byte.
    auto info = read(bytes.data(), bytes.size());
    if (!info)
        logWarning("ImageHeader", "image header: %s is not a readable png, jpg or pvr.ccz", path.c_str());
    return info;
}

} // namespace eng
