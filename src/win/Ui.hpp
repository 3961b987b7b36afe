#pragma once
// What every part of the window shares: its fonts and their measures at the window's DPI, the one
// function that shows a message, and the clipboard.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "forms/outcome.hpp"

namespace vorlix::win {

// Registers the common controls the window uses (tree, tabs, list view, trackbar, SysLink). Their
// version 6 comes from the program's manifest.
void init_common_controls();

// The fonts of one DPI: the interface font (Microsoft YaHei UI where Windows has it, else the system's
// message font), its bold for group box titles, and a CJK monospaced font for scripts (NSimSun, the
// code page 936 default, else the system's fixed font).
struct Fonts {
    HFONT ui = nullptr;
    HFONT bold = nullptr;
    HFONT mono = nullptr;
    int dpi = 96;
    int line = 16;  // the interface font's line height in pixels
    int digit = 7;  // the width of a digit: one character cell
    int mono_line = 16;
};
// The fonts for `dpi`, made once per DPI and kept for the program's life.
const Fonts& fonts(int dpi);
// The DPI of a window's monitor (96 where Windows cannot say).
int window_dpi(HWND window);
// `pixels` at 96 DPI, scaled to `dpi`.
inline int scale(int pixels, int dpi) {
    return MulDiv(pixels, dpi, 96);
}
// The width and height of a text drawn on one line in `font`.
SIZE text_size(HFONT font, std::wstring_view text);
// The height of a text wrapped at `width` pixels in `font`.
int wrapped_height(HFONT font, std::wstring_view text, int width);

// The answer a message box gave: IDOK, IDCANCEL, IDYES or IDNO.
using MessageHook = std::function<int(const Message&)>;
// Every message of the window goes through here: the icon codes and captions map onto MessageBoxW.
int show_message(const Message& message, HWND owner);
// Tests answer messages without a box; an empty hook shows boxes again.
void set_message_hook(MessageHook hook);

// Puts a script on the clipboard as Unicode text (CF_UNICODETEXT) and, for programs that read only the
// ANSI text, as its GBK bytes (CF_TEXT); characters GBK lacks become "?" there. Lines end in CR LF.
// Returns false when the clipboard could not be had.
bool copy_to_clipboard(HWND owner, std::string_view utf8);

// What a window class of the program draws before its window paints: a top-level window carries the
// program's icon; an unpainted child clears nothing (it paints every pixel itself).
enum class WindowClass { top_level, child, unpainted_child };

// Registers a window class: the arrow cursor and the dialog background. Registering a name again does
// nothing.
void register_window_class(const wchar_t* name, WNDPROC proc, WindowClass kind);

}  // namespace vorlix::win
