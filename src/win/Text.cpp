/*
 * Adapts text for Win32 controls: widen hands UTF-8 to the shared encoding routine, with_crlf
 * normalises line ends, and the other two read a window's or a tab's caption into a std::wstring.
 */
#include "win/Text.hpp"

#include <commctrl.h>

#include <vector>

namespace vorlix::win {

std::wstring widen(std::string_view utf8) {
    return utf8_to_wide(utf8);
}

std::wstring with_crlf(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // A lone CR and a CR LF pair each become one CR LF; for example "a\rb\r\nc\nd" gives
        // "a\r\nb\r\nc\r\nd", with no doubled line end.
        if (c == L'\r') {
            out += L"\r\n";
            if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else if (c == L'\n') {
            out += L"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::wstring window_text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int got = GetWindowTextW(window, buffer.data(), length + 1);
    return std::wstring(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

std::wstring tab_text(HWND tabs, int index) {
    wchar_t text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    if (SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == 0) return {};
    return text;
}

}  // namespace vorlix::win
