/*
 * Builds a PNG file in memory from top-down 8-bit RGB pixels, and counts a picture's distinct
 * colours up to a limit. encode_png puts a zero filter byte before each row, wraps the rows in a
 * zlib stream made only of stored deflate blocks followed by their Adler-32, then writes the PNG
 * signature and the IHDR, IDAT and IEND chunks. Each chunk is framed by chunk(), which writes a
 * big-endian length and a CRC-32 computed over the type and data.
 */
#include "win/Png.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace vorlix::win {
namespace {

// The lookup table is built once, on the first call. Because crc is complemented on entry and on
// return, passing an earlier result as crc continues the checksum over the joined bytes.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (const char b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFFU] ^ (crc >> 8);
    return ~crc;
}

// Writes big-endian, most significant byte first: 13 becomes 00 00 00 0D.
void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFFU);
}

// The length counts only the data, while the CRC covers the four type bytes and the data.
void chunk(std::string& out, std::string_view type, std::string_view data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    out += body;
    put32(out, crc32(body));
}

}  // namespace

std::string encode_png(int width, int height, const std::vector<std::uint8_t>& rgb) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    // A 2×1 picture needs exactly 6 bytes; any other size yields an empty result.
    if (rgb.size() != w * h * 3) return {};
    // The filtered rows: a filter byte (0, none) in front of each.
    std::string raw;
    raw.reserve(h * (w * 3 + 1));
    for (std::size_t y = 0; y < h; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(rgb.data() + y * w * 3), w * 3);
    }
    // zlib: header, stored blocks of at most 65535 bytes, Adler-32 of the raw bytes.
    std::string z = "\x78\x01";
    std::size_t at = 0;
    // raw is never empty, since each row has its filter byte. For 70000 raw bytes this writes
    // blocks of 65535 and 4465 bytes, and only the second sets the final-block bit. LEN is
    // little-endian and NLEN is its complement.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFFU);
        z += static_cast<char>((n >> 8) & 0xFFU);
        z += static_cast<char>(~n & 0xFFU);
        z += static_cast<char>((~n >> 8) & 0xFFU);
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521U;
        b = (b + a) % 65521U;
    }
    put32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filter 0, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

int distinct_colours(const std::vector<std::uint8_t>& rgb, int enough) {
    std::set<std::uint32_t> seen;
    // Packs each pixel into one 24-bit key and stops once enough keys are seen. A trailing partial
    // pixel is ignored, and enough <= 0 gives 0.
    for (std::size_t i = 0; i + 2 < rgb.size() && static_cast<int>(seen.size()) < enough; i += 3)
        seen.insert((static_cast<std::uint32_t>(rgb[i]) << 16) | (static_cast<std::uint32_t>(rgb[i + 1]) << 8) |
                    rgb[i + 2]);
    return static_cast<int>(seen.size());
}

}  // namespace vorlix::win
