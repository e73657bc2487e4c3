/*
 * Checks that a picture's format, size and alpha flag can be read from its bytes, and that cut,
 * foreign or altered bytes give an empty result. Tiny pictures are built in memory by the test
 * helpers and passed either to the general read, which has to recognise the format, or to the
 * reader of one format. The last test goes through a file on disk instead.
 */
#include "engine/ImageHeader.h"

#include "support/TestImages.h"

#include <gtest/gtest.h>

using eng::ImageHeader;
using eng::ImageInfo;
using namespace testimg;

TEST(ImageHeader, ReadsSizeOfEachFormat) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageInfo::Format format;
        int w, h;
        bool premultiplied;
    };
    // Width and height differ in each row, so a reader that swaps the two sides fails.
    Case cases[] = {
        {"png", makePng(3, 5), ImageInfo::Format::Png, 3, 5, true},
        {"jpeg", makeJpeg(640, 480), ImageInfo::Format::Jpeg, 640, 480, false},
        {"pvr v3", makePvrCcz(8, 4, 3, false), ImageInfo::Format::PvrCcz, 8, 4, false},
        {"pvr v3 premultiplied", makePvrCcz(8, 4, 3, true), ImageInfo::Format::PvrCcz, 8, 4, true},
        {"pvr v2", makePvrCcz(16, 2, 2, true), ImageInfo::Format::PvrCcz, 16, 2, true},
    };
    for (const Case& c : cases) {
        auto info = ImageHeader::read(c.bytes.data(), c.bytes.size());
        // An assertion rather than an expectation, because the lines below dereference the result.
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(c.format, info->format) << c.name;
        EXPECT_EQ(c.w, info->width) << c.name;
        EXPECT_EQ(c.h, info->height) << c.name;
        EXPECT_EQ(c.premultiplied, info->premultipliedAlpha) << c.name;
    }
}

TEST(ImageHeader, EveryTruncationOfAPictureIsRefused) {
    for (const Bytes& full : {makePng(2, 2), makeJpeg(4, 4), makePvrCcz(4, 4, 3), makePvrCcz(4, 4, 2)}) {
        // Starting at 0 covers empty input, and stopping before full.size() leaves out the whole
        // picture, which is valid.
        for (size_t cut = 0; cut < full.size(); ++cut) {
            Bytes part(full.begin(), full.begin() + long(cut));
            EXPECT_FALSE(ImageHeader::read(part.data(), part.size()))
                << "cut at " << cut << " of " << full.size();
        }
    }
}

TEST(ImageHeader, RefusesForeignAndDamagedFiles) {
    Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    EXPECT_FALSE(ImageHeader::read(text.data(), text.size()));

    Bytes png = makePng(2, 2);
    png[40] ^= 0x55; // inside IDAT: its checksum no longer matches
    EXPECT_FALSE(ImageHeader::readPng(png.data(), png.size()));

    Bytes zeroWide = makePng(0, 2);
    EXPECT_FALSE(ImageHeader::readPng(zeroWide.data(), zeroWide.size()));

    // A JPEG stores each side in 16 bits, so 40000 can be written in the header; the refusal has
    // to come from a limit on the size.
    Bytes huge = makeJpeg(40000, 2);
    EXPECT_FALSE(ImageHeader::readJpeg(huge.data(), huge.size()));

    Bytes pvr = makePvrCcz(4, 4);
    pvr[15] += 1; // declared length no longer matches the stream
    EXPECT_FALSE(ImageHeader::readPvrCcz(pvr.data(), pvr.size()));

    Bytes encrypted = makePvrCcz(4, 4);
    // The fourth byte ends the CCZ signature, and 'p' there marks the encrypted kind.
    encrypted[3] = 'p';
    EXPECT_FALSE(ImageHeader::read(encrypted.data(), encrypted.size()));
}

TEST(ImageHeader, ReadFileNamesNoSizeForAMissingFile) {
    TempDir dir;
    writeFile(dir / "a.png", makePng(7, 9));
    auto info = ImageHeader::readFile(dir / "a.png");
    ASSERT_TRUE(info);
    EXPECT_EQ(7, info->width);
    EXPECT_FALSE(ImageHeader::readFile(dir / "missing.png"));
}
