// The screenshot's PNG encoder, read back with an independent reader of stored deflate blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win/Png.hpp"

namespace vorlix::win {
namespace {

// Reads the four bytes at `at` as a big-endian 32-bit value. PNG stores chunk lengths, CRCs, the
// IHDR sizes and the zlib Adler-32 trailer this way. Each char goes through uint8_t first, so
// bytes above 0x7F are not sign-extended into the high bits.
std::uint32_t be32(const std::string& s, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 2])) << 8) |
           static_cast<std::uint8_t>(s[at + 3]);
}

// Bitwise CRC-32 with the reflected polynomial. It starts from all ones and is inverted at the
// end, the checksum PNG writes after each chunk.
std::uint32_t crc_of(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) crc = (crc & 1U) != 0 ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
    }
    return ~crc;
}

struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::string raw;  // the filtered rows
    std::string error;
};

// Walks the chunks, checks each CRC and the zlib trailer, and joins the stored blocks.
Decoded decode(const std::string& png) {
    Decoded d;
    if (png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {.error = "no signature"};
    std::string z;
    // Twelve bytes are the least a chunk takes: length, type and CRC with no data. The walk ends
    // when fewer remain, or at IEND.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = be32(png, at);
        const std::string type = png.substr(at + 4, 4);
        const std::string data = png.substr(at + 8, length);
        // The CRC covers the type and the data but not the length field.
        if (crc_of(type + data) != be32(png, at + 8 + length)) return {.error = "bad CRC in " + type};
        if (type == "IHDR") {
            d.width = be32(data, 0);
            d.height = be32(data, 4);
            // The five bytes after width and height must be bit depth 8, colour type 2, and zero
            // compression, filter and interlace.
            if (data.substr(8) != std::string("\x08\x02\x00\x00\x00", 5)) return {.error = "not 8-bit RGB"};
        }
        // IDAT payloads are joined before reading, since one zlib stream may be split over several
        // chunks.
        if (type == "IDAT") z += data;
        if (type == "IEND") break;
        at += 12 + length;
    }
    // Skips the two-byte zlib header unread. The loop below accepts only stored blocks: a header
    // byte whose low bit marks the last block, then the length and its complement, both
    // little-endian.
    std::size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size()) return {.error = "stored block cut short"};
        last = (z[at] & 1) != 0;
        const std::size_t n = static_cast<std::uint8_t>(z[at + 1]) | (static_cast<std::uint8_t>(z[at + 2]) << 8);
        const std::size_t nn = static_cast<std::uint8_t>(z[at + 3]) | (static_cast<std::uint8_t>(z[at + 4]) << 8);
        if ((n ^ 0xFFFFU) != nn) return {.error = "block length and its complement disagree"};
        d.raw += z.substr(at + 5, n);
        at += 5 + n;
    }
    // Adler-32 over the rows, with sums modulo 65521 starting at 1 and 0. For a single zero byte,
    // a=1 and b=1, giving 0x00010001.
    std::uint32_t a = 1, b = 0;
    for (const char c : d.raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521U;
        b = (b + a) % 65521U;
    }
    if (be32(z, at) != ((b << 16) | a)) d.error = "bad Adler-32";
    return d;
}

TEST(Png, PicturesReadBackPixelForPixel) {
    struct Case {
        const char* why;
        int width, height;
    };
    // A picture whose rows take more than one stored block (65535 bytes) is where a length is
    // easily written wrong.
    for (const Case c : {Case{"one pixel", 1, 1}, Case{"a few rows", 3, 2}, Case{"several blocks", 300, 100}}) {
        SCOPED_TRACE(c.why);
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(c.width * c.height * 3));
        // The byte pattern makes neighbouring bytes differ, so a shifted or dropped byte shows in
        // the comparison.
        for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
        const Decoded d = decode(encode_png(c.width, c.height, rgb));
        ASSERT_EQ(d.error, "");
        EXPECT_EQ(d.width, static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(d.height, static_cast<std::uint32_t>(c.height));
        std::string want;
        // Each expected row is filter byte 0 followed by the row's width*3 bytes, unchanged.
        for (int y = 0; y < c.height; ++y) {
            want += '\0';
            want.append(reinterpret_cast<const char*>(rgb.data()) + y * c.width * 3,
                        static_cast<std::size_t>(c.width * 3));
        }
        EXPECT_EQ(d.raw, want);
    }
}

TEST(Png, NoPictureFromNoPixelsOrTheWrongBuffer) {
    EXPECT_EQ(encode_png(0, 5, {}), "");
    // Two by two pixels need 12 bytes; 11 is one short.
    EXPECT_EQ(encode_png(2, 2, std::vector<std::uint8_t>(11)), "");
}

TEST(Png, BlankPicturesHaveOneColour) {
    EXPECT_EQ(distinct_colours(std::vector<std::uint8_t>(300, 0), 16), 1);
    // The nine bytes are the pixels (1,2,3), (1,2,3) and (3,2,1): two colours.
    EXPECT_EQ(distinct_colours({1, 2, 3, 1, 2, 3, 3, 2, 1}, 16), 2);
}

}  // namespace
}  // namespace vorlix::win
