#pragma once
// What the parts of a page share: how a child control is made.
#include <windows.h>

#include <string>

namespace vorlix::win {

// A child control of `parent`, clipped by its siblings, not shown until the page shows it.
HWND create_child(HWND parent, DWORD ex, const wchar_t* cls, const std::wstring& text, DWORD style, int id);

}  // namespace vorlix::win
