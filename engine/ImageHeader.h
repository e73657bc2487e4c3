// Reads the pixel size of a picture from its header: PNG (IHDR), JPEG (first SOF marker) and
// pvr.ccz (the zlib container, then the PVR header inside it). Never reads past the given bytes;
// a truncated, foreign or inconsistent file gives no value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct ImageInfo {
    enum class Format { Png, Jpeg, PvrCcz };
    Format format = Format::Png;
    int width = 0;
    int height = 0;
    bool premultipliedAlpha = false;
};

class ImageHeader {
public:
    static std::optional<ImageInfo> readPng(const uint8_t* data, size_t size);
    static std::optional<ImageInfo> readJpeg(const uint8_t* data, size_t size);
    // Inflates the whole container so that a cut-off stream is refused, but keeps only the header.
    static std::optional<ImageInfo> readPvrCcz(const uint8_t* data, size_t size);
    // Chooses the reader from the file's first bytes.
    static std::optional<ImageInfo> read(const uint8_t* data, size_t size);
    static std::optional<ImageInfo> readFile(const std::string& path);
};

} // namespace eng
