#include "script/encoding.hpp"

#include <algorithm>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#endif

namespace vorlix {
namespace {

// Length of the UTF-8 sequence that starts at s[0], or 0 when it is malformed.
std::size_t utf8_sequence_length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    if (b(1) < lo || b(1) > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return n;
}

// The code point of one well-formed UTF-8 sequence.
char32_t code_point(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 1:
            return b(0);
        case 2:
            return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
        case 3:
            return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
        default:
            return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

#ifdef _WIN32
// Windows has no iconv; its own code-page functions do the same work.
std::wstring widen(UINT code_page, std::string_view in) {
    if (in.empty()) return {};
    const int n = MultiByteToWideChar(code_page, 0, in.data(), static_cast<int>(in.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(code_page, 0, in.data(), static_cast<int>(in.size()), out.data(), n);
    return out;
}

std::string narrow(UINT code_page, std::wstring_view wide, bool* unconvertible = nullptr) {
    if (wide.empty()) return {};
    // A character beyond the BMP is two UTF-16 units, which Windows would turn into two "?": as one
    // U+FFFD, which GBK lacks too, it becomes one "?", as iconv makes it.
    std::wstring single;
    if (code_page != CP_UTF8) {
        single.reserve(wide.size());
        for (std::size_t i = 0; i < wide.size(); ++i) {
            const bool pair = wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
                              wide[i + 1] <= 0xDFFF;
            single += pair ? L'\uFFFD' : wide[i];
            if (pair) ++i;
        }
        wide = single;
    }
    const std::wstring_view in = wide;
    // Without WC_NO_BEST_FIT_CHARS Windows writes "e" for "é": a character GBK lacks must become "?" as
    // with iconv, so that it is seen as lost.
    const bool utf8 = code_page == CP_UTF8;
    const char* unmappable = utf8 ? nullptr : "?";
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lost = FALSE;
    BOOL* used_default = utf8 ? nullptr : &lost;
    const int n = WideCharToMultiByte(code_page, flags, in.data(), static_cast<int>(in.size()), nullptr, 0, unmappable,
                                      used_default);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(code_page, flags, in.data(), static_cast<int>(in.size()), out.data(), n, unmappable,
                        used_default);
    if (unconvertible != nullptr) *unconvertible = lost != FALSE;
    return out;
}
#else
// Converts with iconv, replacing each unconvertible input unit (its length given by `unit`) by
// `replacement` and going on. `first_bad`, when given, receives the offset of the first such unit.
template <typename UnitLength>
std::string convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
                    UnitLength unit, std::optional<std::size_t>* first_bad = nullptr) {
    std::string out;
    if (in.empty()) return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    out.reserve(in.size() * 3 / 2 + 16);
    char buffer[4096];
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t rc = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: skip one unit of the input and write the replacement.
        if (first_bad != nullptr && !*first_bad) *first_bad = static_cast<std::size_t>(src - in.data());
        std::size_t skip = unit(std::string_view(src, left));
        if (skip == 0 || skip > left) skip = 1;
        src += skip;
        left -= skip;
        out.append(replacement);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

#endif

}  // namespace

#ifdef _WIN32
namespace {

// The GBK bytes with "?" for what GBK cannot hold; `first_bad`, when given, receives the offset of the
// first character or byte that became "?".
std::string gbk_bytes(std::string_view utf8, std::optional<std::size_t>* first_bad) {
    // Valid runs are converted whole; each malformed byte becomes "?", as on the other systems.
    std::string out;
    std::size_t offset = 0;
    const auto note = [&](std::size_t at) {
        if (first_bad != nullptr && !*first_bad) *first_bad = at;
    };
    while (!utf8.empty()) {
        std::size_t run = 0;
        for (std::size_t n; run < utf8.size() && (n = utf8_sequence_length(utf8.substr(run))) != 0;) run += n;
        bool lost = false;
        out += narrow(936, widen(CP_UTF8, utf8.substr(0, run)), &lost);
        if (lost && first_bad != nullptr && !*first_bad) {
            // Rare: find the character, one at a time.
            for (std::size_t i = 0, n = 0; i < run; i += n) {
                n = utf8_sequence_length(utf8.substr(i));
                bool this_lost = false;
                narrow(936, widen(CP_UTF8, utf8.substr(i, n)), &this_lost);
                if (this_lost) {
                    note(offset + i);
                    break;
                }
            }
        }
        utf8.remove_prefix(run);
        offset += run;
        if (!utf8.empty()) {
            note(offset);
            out += '?';
            utf8.remove_prefix(1);
            ++offset;
        }
    }
    return out;
}

}  // namespace

std::string wide_to_utf8(std::wstring_view wide) {
    return narrow(CP_UTF8, wide);
}

std::wstring utf8_to_wide(std::string_view utf8) {
    return widen(CP_UTF8, utf8);
}

std::string gbk_to_utf8(std::string_view gbk) {
    return narrow(CP_UTF8, widen(936, gbk));
}
#else
namespace {

std::string gbk_bytes(std::string_view utf8, std::optional<std::size_t>* first_bad) {
    return convert(
        "CP936", "UTF-8", utf8, "?",
        [](std::string_view s) {
            const std::size_t n = utf8_sequence_length(s);
            return n == 0 ? std::size_t{1} : n;
        },
        first_bad);
}

}  // namespace

std::string gbk_to_utf8(std::string_view gbk) {
    return convert("UTF-8", "CP936", gbk, "\xEF\xBF\xBD", [](std::string_view s) {
        // A lead byte with a bad trail byte stands for one character; a lone byte for itself.
        const auto c = static_cast<unsigned char>(s[0]);
        if (c >= 0x81 && c <= 0xFE && s.size() >= 2 && static_cast<unsigned char>(s[1]) >= 0x40) return std::size_t{2};
        return std::size_t{1};
    });
}

#endif

std::string utf8_to_gbk_lossy(std::string_view utf8) {
    return gbk_bytes(utf8, nullptr);
}

std::optional<std::string> first_non_gbk(std::string_view utf8) {
    std::optional<std::size_t> bad;
    gbk_bytes(utf8, &bad);
    if (!bad) return std::nullopt;
    const std::string_view rest = utf8.substr(*bad);
    return std::string(rest.substr(0, std::max<std::size_t>(1, utf8_sequence_length(rest))));
}

GbkText to_gbk(std::string_view utf8) {
    std::optional<std::size_t> bad;
    std::string bytes = gbk_bytes(utf8, &bad);
    if (!bad) {
        if (bytes.empty() && !utf8.empty()) return {{}, "系统无法转换为 GBK"};
        return {std::move(bytes), std::nullopt};
    }
    // Where it stands, as an editor counts: lines from 1, characters within the line from 1.
    std::size_t line = 1, column = 1;
    for (std::string_view before = utf8.substr(0, *bad); !before.empty();) {
        const std::size_t n = std::max<std::size_t>(1, utf8_sequence_length(before));
        if (before[0] == '\n' || (before[0] == '\r' && (before.size() == 1 || before[1] != '\n'))) {
            ++line;
            column = 1;
        } else if (before[0] != '\r') {
            ++column;
        }
        before.remove_prefix(std::min(n, before.size()));
    }
    const std::string_view rest = utf8.substr(*bad);
    const std::size_t n = utf8_sequence_length(rest);
    const std::string where = "第" + std::to_string(line) + "行第" + std::to_string(column) + "个字符";
    char hex[16];
    if (n == 0) {
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(rest[0])));
        return {{}, where + "处的字节" + hex + "不是UTF-8文字"};
    }
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code_point(rest.substr(0, n))));
    return {{}, where + "「" + std::string(rest.substr(0, n)) + "」(" + hex + ")无法用GBK表示"};
}

bool is_valid_utf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t n = utf8_sequence_length(bytes);
        if (n == 0) return false;
        bytes.remove_prefix(n);
    }
    return true;
}

std::string_view strip_utf8_bom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

std::string decode_dropped_file(std::string_view bytes) {
    bytes = strip_utf8_bom(bytes);
    bytes = bytes.substr(0, bytes.find('\0'));
    if (is_valid_utf8(bytes)) return std::string(bytes);
    return gbk_to_utf8(bytes);
}

}  // namespace vorlix
