/*
 * Builds the interface resources every window shares. Fonts are chosen from lists of faces, made
 * once per DPI and cached together with their measured line heights and digit width. The DPI comes
 * from GetDpiForWindow where the system has it, and from the screen otherwise. Text is measured by
 * drawing into a screen DC with DT_CALCRECT. Every message box passes through show_message, which
 * translates its texts and can let a hook answer in place of the box. The clipboard receives a
 * UTF-16 copy and a GBK copy, and window classes are registered with shared defaults.
 */
#include "win/Ui.hpp"

#include <commctrl.h>

#include <cstring>
#include <map>
#include <vector>

#include "script/encoding.hpp"
#include "win/Language.hpp"
#include "win/Text.hpp"

namespace vorlix::win {
namespace {

bool font_exists(const wchar_t* face) {
    HDC dc = GetDC(nullptr);
    LOGFONTW want{};
    want.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(want.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    // The callback stops the enumeration at the first match by returning 0, after setting the flag
    // passed in lParam; a face with no installed family leaves the flag false.
    EnumFontFamiliesExW(
        dc, &want,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

HFONT make_font(const wchar_t* face, int points, int dpi, int weight, bool fixed) {
    LOGFONTW lf{};
    // A negative height asks for the character height rather than the cell height; for example, 9
    // points at 144 DPI gives MulDiv(9, 144, 72) = 18, so lfHeight is -18.
    lf.lfHeight = -MulDiv(points, dpi, 72);
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = CLEARTYPE_QUALITY;
    lf.lfPitchAndFamily = static_cast<BYTE>((fixed ? FIXED_PITCH : VARIABLE_PITCH) | FF_DONTCARE);
    if (face != nullptr) lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

const wchar_t* first_face(std::initializer_list<const wchar_t*> faces) {
    for (const wchar_t* face : faces)
        if (font_exists(face)) return face;
    // Null when none of the faces is installed; make_font then leaves lfFaceName empty and lets
    // GDI pick a face by pitch and family.
    return nullptr;
}

MessageHook& hook() {
    static MessageHook h;
    return h;
}

}  // namespace

void init_common_controls() {
    INITCOMMONCONTROLSEX icc{};
    icc.dwSize = sizeof icc;
    icc.dwICC = ICC_WIN95_CLASSES | ICC_LINK_CLASS | ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES |
                ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&icc);
}

const Fonts& fonts(int dpi) {
    // The fonts are never deleted. Callers keep references into this map, and std::map keeps those
    // references valid when entries for other DPIs are added.
    static std::map<int, Fonts> made;
    auto it = made.find(dpi);
    if (it != made.end()) return it->second;
    // Faces are looked up once: a Windows without YaHei (or a Wine prefix) falls back to a CJK font it has.
    static const wchar_t* ui_face =
        first_face({L"Microsoft YaHei UI", L"Microsoft YaHei", L"WenQuanYi Micro Hei", L"SimSun", L"Tahoma"});
    static const wchar_t* mono_face = first_face({L"NSimSun", L"WenQuanYi Micro Hei Mono", L"SimSun", L"Courier New"});
    Fonts f;
    f.dpi = dpi;
    f.ui = make_font(ui_face, 9, dpi, FW_NORMAL, false);
    f.bold = make_font(ui_face, 9, dpi, FW_BOLD, false);
    f.mono = make_font(mono_face, 10, dpi, FW_NORMAL, true);
    HDC dc = GetDC(nullptr);
    TEXTMETRICW tm{};
    HGDIOBJ old = SelectObject(dc, f.ui);
    GetTextMetricsW(dc, &tm);
    f.line = tm.tmHeight + tm.tmExternalLeading;
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    f.digit = digit.cx;
    SelectObject(dc, f.mono);
    GetTextMetricsW(dc, &tm);
    f.mono_line = tm.tmHeight + tm.tmExternalLeading;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return made.emplace(dpi, f).first->second;
}

int window_dpi(HWND window) {
    // GetDpiForWindow exists from Windows 10 1607 on; looked up so that older systems still start.
    using GetDpi = UINT(WINAPI*)(HWND);
    static const auto get = reinterpret_cast<GetDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (get != nullptr && window != nullptr) {
        // A zero result falls through to the screen's LOGPIXELSX, and to 96 when that is not
        // positive either.
        const UINT dpi = get(window);
        if (dpi != 0) return static_cast<int>(dpi);
    }
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : 96;
}

SIZE text_size(HFONT font, std::wstring_view text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    // With DT_CALCRECT nothing is drawn: the empty rectangle grows to fit the single line.
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {r.right - r.left, r.bottom - r.top};
}

int wrapped_height(HFONT font, std::wstring_view text, int width) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    // The width is clamped to at least 1 so that DT_WORDBREAK has a width to break at; the bottom
    // edge then grows to the height of the wrapped text.
    RECT r{0, 0, width > 1 ? width : 1, 0};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return r.bottom - r.top;
}

int show_message(const Message& asked, HWND owner) {
    // In the interface's language, as the hook sees it too: the Traditional interface speaks Traditional
    // in its messages. An empty caption would show the program's file name instead of saying what it is.
    Message message = asked;
    message.caption = shown_text(asked.caption && !asked.caption->empty() ? *asked.caption : "信息：");
    message.text = shown_text(asked.text);
    // When a hook is set, its return value stands in for the box's answer and no box appears.
    if (hook()) return hook()(message);
    // The icon codes are Windows' own: the value is handed over, with the buttons it implies.
    UINT type = MB_OK;
    switch (message.icon) {
        case MessageIcon::error:
            type = MB_OK | MB_ICONERROR;
            break;
        case MessageIcon::question:
            type = MB_OK | MB_ICONQUESTION;
            break;
        case MessageIcon::ok_cancel:
            type = MB_OKCANCEL | MB_ICONQUESTION;
            break;
        case MessageIcon::yes_no:
            type = MB_YESNO | MB_ICONQUESTION;
            break;
        case MessageIcon::warning:
            type = MB_OK | MB_ICONWARNING;
            break;
        case MessageIcon::information:
            type = MB_OK | MB_ICONINFORMATION;
            break;
        case MessageIcon::none:
            break;
    }
    const std::wstring caption = widen(*message.caption);
    return MessageBoxW(owner, with_crlf(widen(message.text)).c_str(), caption.c_str(), type);
}

void set_message_hook(MessageHook h) {
    hook() = std::move(h);
}

namespace {

// On success the clipboard takes ownership of the memory, so it is freed here only when locking or
// SetClipboardData fails.
bool put_clipboard(UINT format, const void* data, std::size_t bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    void* target = GlobalLock(memory);
    if (target == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, data, bytes);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

}  // namespace

bool copy_to_clipboard(HWND owner, std::string_view utf8) {
    const std::wstring wide = with_crlf(widen(utf8));
    const std::string gbk = utf8_to_gbk_lossy(narrow(wide));
    // Another program may hold the clipboard for a moment.
    bool opened = false;
    // Up to 10 tries 20 ms apart; the assignment inside the condition ends the loop at the first
    // success.
    for (int attempt = 0; attempt < 10 && !(opened = OpenClipboard(owner) != 0); ++attempt) Sleep(20);
    if (!opened) return false;
    EmptyClipboard();
    // Both sizes include the terminator: (size + 1) * 2 bytes for UTF-16 and size + 1 bytes for
    // GBK. The function reports success only when both formats were placed.
    const bool unicode = put_clipboard(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    const bool ansi = put_clipboard(CF_TEXT, gbk.c_str(), gbk.size() + 1);
    CloseClipboard();
    return unicode && ansi;
}

void register_window_class(const wchar_t* name, WNDPROC proc, WindowClass kind) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    if (kind == WindowClass::top_level) wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    // COLOR_BTNFACE + 1 is Win32's way of naming a system colour as a class brush; an unpainted
    // child gets no brush, so its background is never erased before it paints.
    if (kind != WindowClass::unpainted_child) wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    wc.lpfnWndProc = proc;
    RegisterClassExW(&wc);  // fails, harmlessly, for a name already registered
}

}  // namespace vorlix::win
