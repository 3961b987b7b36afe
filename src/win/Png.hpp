#pragma once
// A picture as a PNG file's bytes, without a codec library: 8-bit RGB rows, filter 0, in stored
// (uncompressed) deflate blocks. Screenshots are taken rarely, so the size does not matter and the
// encoder stays a few lines that a test can check byte for byte.
#include <cstdint>
#include <string>
#include <vector>

namespace vorlix::win {

// `rgb` holds width * height pixels, three bytes each, row after row from the top. Empty for a picture
// without pixels or a buffer of the wrong size.
std::string encode_png(int width, int height, const std::vector<std::uint8_t>& rgb);

// How many different colours a picture holds, counted up to `enough`: a screenshot of a window that
// drew nothing has one or two.
int distinct_colours(const std::vector<std::uint8_t>& rgb, int enough);

}  // namespace vorlix::win
