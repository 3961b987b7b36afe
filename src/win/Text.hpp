#pragma once
// Text at the Win32 boundary: the program keeps UTF-8 with CR LF line ends, the window's controls take
// UTF-16. Conversions happen here and nowhere else in the window.
#include <windows.h>

#include <string>
#include <string_view>

#include "script/encoding.hpp"

namespace vorlix::win {

// UTF-16 of a UTF-8 text; a byte that is not UTF-8 becomes U+FFFD.
std::wstring widen(std::string_view utf8);
// UTF-8 of a UTF-16 text; a lone surrogate becomes U+FFFD.
inline std::string narrow(std::wstring_view wide) {
    return wide_to_utf8(wide);
}
// A text with every line end as CR LF, as a multi-line edit control needs them.
std::wstring with_crlf(std::wstring_view text);
// The whole text of a window.
std::wstring window_text(HWND window);
// The caption of tab `index` of a tab control ("" for none).
std::wstring tab_text(HWND tabs, int index);

}  // namespace vorlix::win
