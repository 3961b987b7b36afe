#pragma once
// Text inside the program is UTF-8. GBK (code page 936) exists only at the edges: saved and opened
// files, and the bytes that RouterOS stores for escaped comments.
#include <optional>
#include <string>
#include <string_view>

namespace vorlix {

// The GBK bytes of a UTF-8 text, for a file or anything else that keeps them. When the text holds a
// character GBK cannot hold (an emoji, a rare character) or a byte that is not UTF-8, there are no
// bytes and `error` says which character it is and where it stands, so that nothing is saved as "?".
// Example: to_gbk("中文").bytes == "\xD6\xD0\xCE\xC4"
//          *to_gbk("a\r\ne😀").error == "第2行第2个字符「😀」(U+1F600)无法用GBK表示"
struct GbkText {
    std::string bytes;
    std::optional<std::string> error;
};
GbkText to_gbk(std::string_view utf8);

// The GBK bytes of a UTF-8 text with "?" for each character GBK cannot hold and each byte that is not
// valid UTF-8, as the system's own conversion does. Only for text already checked with first_non_gbk
// (the values a press reads) or built from the program's own constants; what is written to a file
// goes through to_gbk, which refuses instead of losing a character.
// Example: utf8_to_gbk_lossy("中文😀") == "\xD6\xD0\xCE\xC4?"
std::string utf8_to_gbk_lossy(std::string_view utf8);

// The first character of a UTF-8 text that GBK cannot hold (an emoji, a rare character), or a byte that
// is not UTF-8, or nothing.
// Example: first_non_gbk("中文😀x") == "😀", first_non_gbk("中文") == std::nullopt
std::optional<std::string> first_non_gbk(std::string_view utf8);

// The UTF-8 text of GBK bytes. A byte sequence that is not GBK becomes U+FFFD.
// Example: gbk_to_utf8("\xD6\xD0\xCE\xC4") == "中文"
std::string gbk_to_utf8(std::string_view gbk);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool is_valid_utf8(std::string_view bytes);

// The text without a leading UTF-8 byte-order mark (EF BB BF); a later one is left alone.
// Example: strip_utf8_bom("\xEF\xBB\xBFtrue") == "true"
std::string_view strip_utf8_bom(std::string_view text);

// The text of a file dropped on an editor, as UTF-8. Everything from the first zero byte on is
// dropped (an edit box cannot show it). What is left is taken as UTF-8 when it is valid UTF-8, a
// leading byte-order mark removed; otherwise as GBK, the encoding of files the program saves.
// Example: decode_dropped_file("\xD6\xD0\xCE\xC4") == "中文"
//          decode_dropped_file("\xEF\xBB\xBF中文") == "中文"
//          decode_dropped_file(std::string("ab\0cd", 5)) == "ab"
std::string decode_dropped_file(std::string_view bytes);

#ifdef _WIN32
// A text of Windows' wide (UTF-16) interfaces, such as the command line or the environment, as UTF-8.
std::string wide_to_utf8(std::wstring_view wide);
// UTF-8 as Windows' wide interfaces take it; a byte that is not UTF-8 becomes U+FFFD.
std::wstring utf8_to_wide(std::string_view utf8);
#endif

}  // namespace vorlix
