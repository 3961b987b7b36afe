#include "win/ScriptPane.hpp"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <windowsx.h>

#include <algorithm>
#include <cwchar>
#include <optional>

#include "script/encoding.hpp"
#include "script/files.hpp"
#include "script/text.hpp"
#include "win/Language.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

constexpr wchar_t kFrameClass[] = L"VorlixScriptPane";
constexpr wchar_t kGutterClass[] = L"VorlixGutter";

void register_classes() {
    register_window_class(kFrameClass, DefWindowProcW, WindowClass::child);
    // The gutter paints all of itself.
    register_window_class(kGutterClass, DefWindowProcW, WindowClass::unpainted_child);
}

ScriptPane* pane_of(HWND window) {
    return reinterpret_cast<ScriptPane*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// What a message to the edit control may change the text as: typing, another change, or nothing.
std::optional<ChangeSource> source_of(UINT message, WPARAM w) {
    switch (message) {
        case WM_CHAR:
        case WM_IME_CHAR:
        case WM_IME_COMPOSITION:
        case WM_IME_ENDCOMPOSITION:
            return ChangeSource::typing;
        case WM_KEYDOWN:
            // Delete; Backspace arrives as a character. (Shift+Delete is a cut, sent on as WM_CUT.)
            return w == VK_DELETE ? std::optional(ChangeSource::typing) : std::nullopt;
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case EM_REPLACESEL:
            return ChangeSource::other;
        default:
            return std::nullopt;
    }
}

// The keys that move the caret, which end a run of typing.
bool moves_caret(WPARAM key) {
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
            return true;
        default:
            return false;
    }
}

}  // namespace

ScriptPane* ScriptPane::create(HWND parent) {
    return new ScriptPane(parent);
}

ScriptPane::ScriptPane(HWND parent) {
    register_classes();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    frame_ = CreateWindowExW(0, kFrameClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 10, 10, parent,
                             nullptr, instance, nullptr);
    SetWindowLongPtrW(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ScriptPane::frame_proc));
    gutter_ = CreateWindowExW(0, kGutterClass, L"编辑框_行号", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, frame_, nullptr,
                              instance, nullptr);
    SetWindowLongPtrW(gutter_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(gutter_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ScriptPane::gutter_proc));
    edit_ = CreateWindowExW(WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_WANTRETURN,
                            0, 0, 10, 10, frame_, nullptr, instance, nullptr);
    // An edit control holds 32 KB unless told otherwise; scripts of whole address lists are larger.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    SetWindowSubclass(edit_, &ScriptPane::edit_proc, 1, reinterpret_cast<DWORD_PTR>(this));
}

void ScriptPane::set_fonts(HFONT mono, int dpi) {
    font_ = mono;
    dpi_ = dpi;
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(mono), TRUE);
    layout();
}

void ScriptPane::move(int x, int y, int width, int height) {
    MoveWindow(frame_, x, y, width, height, TRUE);
    layout();
}

int ScriptPane::height() const {
    RECT r{};
    GetWindowRect(frame_, &r);
    return r.bottom - r.top;
}

int ScriptPane::gutter_width() const {
    // Room for the digits of the largest number, at least three.
    int digits = 3;
    for (int n = line_count(); n >= 1000; n /= 10) ++digits;
    const SIZE one = text_size(font_ != nullptr ? font_ : fonts(dpi_).mono, L"0");
    return one.cx * digits + scale(10, dpi_);
}

// The status line, while it is up, takes a strip below the text instead of covering its last lines.
void ScriptPane::layout() {
    RECT r{};
    GetClientRect(frame_, &r);
    const bool up = status_ != nullptr && (GetWindowLongW(status_, GWL_STYLE) & WS_VISIBLE) != 0;
    const int strip = up ? std::min(status_height(), static_cast<int>(r.bottom)) : 0;
    const int height = r.bottom - strip;
    const int gutter = gutter_width();
    MoveWindow(gutter_, 0, 0, gutter, height, TRUE);
    MoveWindow(edit_, gutter, 0, r.right - gutter > 0 ? r.right - gutter : 0, height, TRUE);
    if (up) MoveWindow(status_, 0, height, r.right, strip, TRUE);
    InvalidateRect(gutter_, nullptr, TRUE);
}

int ScriptPane::status_height() const {
    return text_size(fonts(dpi_).ui, L"0").cy + scale(6, dpi_);
}

std::string ScriptPane::generated_status(std::string_view utf8) {
    // Lines as the pane shows them: a line end after the last line starts no line of its own here.
    std::size_t lines = 0;
    if (!utf8.empty()) lines = static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\n')) + 1;
    if (utf8.ends_with('\n')) --lines;
    return "已生成 " + std::to_string(lines) + " 行";
}

void ScriptPane::show_status(std::string_view utf8, unsigned msec) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = frame_;
    if (status_ == nullptr) {
        // SS_NOTIFY: the line takes the mouse, so that its tooltip sees it come.
        status_ =
            CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_NOPREFIX | SS_ENDELLIPSIS | SS_CENTERIMAGE | SS_NOTIFY, 0,
                            0, 10, 10, frame_, nullptr, GetModuleHandleW(nullptr), nullptr);
        // A long line is cut with "…"; the whole text shows when the mouse rests on it.
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, frame_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        tool.uId = reinterpret_cast<UINT_PTR>(status_);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // One line: a refusal's text may run over several.
    std::string line;
    bool blank = false;
    for (const char c : utf8) {
        const bool space = c == '\r' || c == '\n' || c == ' ' || c == '\t';
        if (space) {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    status_line_ = line;
    SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
    SetWindowTextW(status_, widen(status_line_).c_str());
    // The tooltip keeps the text's own lines, wrapped where one is wider than the screen can take.
    std::wstring whole = with_crlf(widen(utf8));
    tool.uId = reinterpret_cast<UINT_PTR>(status_);
    tool.lpszText = whole.data();
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, scale(480, dpi_));
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    ShowWindow(status_, SW_SHOWNA);
    layout();
    SetTimer(frame_, 1, msec, nullptr);
}

std::string ScriptPane::status_text() const {
    // Its own flag: a pane in a window not shown yet still has its status up.
    const bool up = status_ != nullptr && (GetWindowLongW(status_, GWL_STYLE) & WS_VISIBLE) != 0;
    return up ? status_line_ : std::string();
}

std::string ScriptPane::status_tip() const {
    if (tip_ == nullptr) return {};
    std::wstring text(4096, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = frame_;
    tool.uId = reinterpret_cast<UINT_PTR>(status_);
    tool.lpszText = text.data();
    SendMessageW(tip_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    text.resize(std::wcslen(text.c_str()));
    return narrow(text);
}

std::string ScriptPane::script() const {
    return narrow(window_text(edit_));
}

int ScriptPane::line_count() const {
    return static_cast<int>(SendMessageW(edit_, EM_GETLINECOUNT, 0, 0));
}

int ScriptPane::first_visible_line() const {
    return static_cast<int>(SendMessageW(edit_, EM_GETFIRSTVISIBLELINE, 0, 0));
}

// The gutter is repainted whenever the first visible line or the number of lines changed, whatever
// moved them: the scroll bar, the wheel, the keys, a caret out of view, new text.
void ScriptPane::follow_scroll() {
    // The questions asked here are messages to the edit control too, which come back here.
    if (following_) return;
    following_ = true;
    const int first = first_visible_line(), lines = line_count();
    if (first != shown_first_ || lines != shown_lines_) {
        RECT g{};
        GetClientRect(gutter_, &g);
        const bool resize = lines != shown_lines_ && g.right != gutter_width();
        shown_first_ = first;
        shown_lines_ = lines;
        if (resize)
            layout();
        else
            InvalidateRect(gutter_, nullptr, TRUE);
    }
    following_ = false;
}

void ScriptPane::paint_gutter() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(gutter_, &ps);
    RECT r{};
    GetClientRect(gutter_, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, font_ != nullptr ? font_ : fonts(dpi_).mono);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // Each number on the level of its line: the line's top as the edit control reports it, moved into
    // the gutter's coordinates (the two windows start at the same height).
    RECT edit_rect{};
    SendMessageW(edit_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&edit_rect));
    POINT origin{0, 0};
    MapWindowPoints(edit_, gutter_, &origin, 1);
    painted_.clear();
    const int lines = line_count();
    const int length = GetWindowTextLengthW(edit_);
    for (int line = first_visible_line(); line < lines; ++line) {
        const LRESULT index = SendMessageW(edit_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        int top = 0;
        if (index < length) {
            const LRESULT pos = SendMessageW(edit_, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
            top = static_cast<short>(HIWORD(pos));
        } else {
            // The empty last line: one line below the line before it.
            const LRESULT prev = SendMessageW(edit_, EM_LINEINDEX, static_cast<WPARAM>(line > 0 ? line - 1 : 0), 0);
            const LRESULT pos = SendMessageW(edit_, EM_POSFROMCHAR, static_cast<WPARAM>(prev), 0);
            top = static_cast<short>(HIWORD(pos)) + (line > 0 ? fonts(dpi_).mono_line : 0);
            if (length == 0) top = edit_rect.top;
        }
        if (top > edit_rect.bottom) break;
        painted_.push_back({line + 1, top});
        const std::wstring number = std::to_wstring(line + 1);
        RECT cell{0, top + origin.y, r.right - scale(5, dpi_), top + origin.y + fonts(dpi_).mono_line * 2};
        DrawTextW(dc, number.c_str(), static_cast<int>(number.size()), &cell, DT_RIGHT | DT_TOP | DT_SINGLELINE);
    }
    SelectObject(dc, old);
    EndPaint(gutter_, &ps);
}

LRESULT CALLBACK ScriptPane::frame_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    ScriptPane* pane = pane_of(window);
    if (pane != nullptr && message == WM_SIZE) pane->layout();
    if (pane != nullptr && message == WM_COMMAND && reinterpret_cast<HWND>(l) == pane->edit_) {
        if (HIWORD(w) == EN_CHANGE) pane->text_changed();
        pane->follow_scroll();
    }
    if (pane != nullptr && message == WM_DESTROY && pane->tip_ != nullptr) {
        // The tooltip belongs to the top window, which may outlive the pane.
        DestroyWindow(pane->tip_);
        pane->tip_ = nullptr;
    }
    if (pane != nullptr && message == WM_TIMER && w == 1) {
        KillTimer(window, 1);
        if (pane->status_ != nullptr) ShowWindow(pane->status_, SW_HIDE);
        pane->layout();
        return 0;
    }
    if (pane != nullptr && message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(l) == pane->status_) {
        auto* dc = reinterpret_cast<HDC>(w);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        SetBkColor(dc, GetSysColor(COLOR_INFOBK));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
    }
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLOREDIT)
        return SendMessageW(GetParent(window), message, w, l);
    return DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK ScriptPane::gutter_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    ScriptPane* pane = pane_of(window);
    if (pane != nullptr && message == WM_PAINT) {
        pane->paint_gutter();
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK ScriptPane::edit_proc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self) {
    auto* pane = reinterpret_cast<ScriptPane*>(self);
    switch (message) {
        case WM_KEYDOWN: {
            const bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0,
                       alt = GetKeyState(VK_MENU) < 0;
            // Ctrl+A alone selects everything (a multi-line edit control does not by itself).
            if (w == 'A' && control && !shift && !alt) {
                SendMessageW(window, EM_SETSEL, 0, -1);
                return 0;
            }
            if (w == 'Z' && control && !alt) {
                if (shift)
                    pane->redo();
                else
                    pane->undo();
                return 0;
            }
            if (w == 'Y' && control && !shift && !alt) {
                pane->redo();
                return 0;
            }
            if (moves_caret(w)) pane->history_.end_run();
            break;
        }
        case WM_CHAR:
            // The characters of Ctrl+A, Ctrl+Z and Ctrl+Y: their keys did their work (Ctrl+Z's
            // character would have the control take back its own single step).
            if (w == 1 || w == 0x1A || w == 0x19) return 0;
            break;
        case WM_UNDO:
        case EM_UNDO:
            // Alt+Backspace, and whoever asks the control: the pane's history, not the control's.
            return pane->undo() ? TRUE : FALSE;
        case EM_CANUNDO:
            return pane->can_undo() ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            pane->history_.clear();
            break;
        case WM_CONTEXTMENU:
            pane->show_context_menu(l);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_KILLFOCUS:
        case EM_SETSEL:
            pane->history_.end_run();
            break;
        case WM_SETTEXT: {
            // A whole new text: the steps recorded belong to the one it replaces.
            pane->applying_ = true;
            const LRESULT result = DefSubclassProc(window, message, w, l);
            pane->applying_ = false;
            pane->history_.clear();
            pane->recorded_ = window_text(window);
            pane->follow_scroll();
            return result;
        }
        case WM_DROPFILES: {
            auto* drop = reinterpret_cast<HDROP>(w);
            const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
            std::wstring path(length, L'\0');
            if (length > 0) DragQueryFileW(drop, 0, path.data(), length + 1);
            DragFinish(drop);
            if (!path.empty()) pane->open_file(path);
            return 0;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, &ScriptPane::edit_proc, 1);
            break;
        default:
            break;
    }
    // A message that may change the text says, for the change it makes, what made it and where the
    // selection started; a message sent on inside it (Ctrl+V's paste) says it for itself.
    const ChangeSource outer_source = pane->source_;
    const std::size_t outer_start = pane->change_start_;
    if (const std::optional<ChangeSource> source = source_of(message, w)) {
        DWORD start = 0;
        SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        pane->source_ = *source;
        pane->change_start_ = start;
    }
    const LRESULT result = DefSubclassProc(window, message, w, l);
    pane->source_ = outer_source;
    pane->change_start_ = outer_start;
    pane->follow_scroll();
    return result;
}

}  // namespace vorlix::win
