/*
 * Builds and keeps one top-level window for a registered page, with the page view under a bar
 * holding the form's save and load buttons, and the main window's buttons that open these windows.
 * MainWindow::side_window makes each window at its first request and keeps it in side_windows_
 * under its caption. Later requests return the same object. Closing a side window only hides it,
 * so what was typed survives until the owner goes. The editor font helpers make a font from a
 * LOGFONTW and hand it to a ScriptPane at the pane's current DPI.
 */
#include "win/SideWindow.hpp"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "forms/main_frame.hpp"
#include "generators/all_pages.hpp"
#include "generators/language_export.hpp"
#include "win/Language.hpp"
#include "win/MainWindow.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

constexpr wchar_t kSideClass[] = L"VorlixSideWindow";
// WS_EX_CONTROLPARENT lets Tab and dialog navigation move into the page's child controls.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW, kExStyle = WS_EX_CONTROLPARENT;

void register_class() {
    // The class runs DefWindowProcW while the window is being created; SideWindow::proc takes over
    // only once the constructor has stored `this`.
    register_window_class(kSideClass, DefWindowProcW, WindowClass::top_level);
}

}  // namespace

SideWindow::SideWindow(const PageEntry& entry, HWND owner, const PressSettings& settings, const LanguagePack* pack,
                       std::string data_dir)
    : entry_(entry), settings_(settings), data_dir_(std::move(data_dir)) {
    // Copied because side_window passes the address of a local pack, which is gone once the
    // constructor returns.
    if (pack != nullptr) pack_ = *pack;
    register_class();
    window_ = CreateWindowExW(kExStyle, kSideClass, shown(entry.spec->caption).c_str(), kStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, 600, 400, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    dpi_ = window_dpi(window_);
    page_ = std::make_unique<PageView>(window_, entry, settings, pack, dpi_);
    ShowWindow(page_->window(), SW_SHOW);
    form_buttons_ = create_form_buttons(window_, fonts(dpi_).ui);
    if (pack != nullptr) {
        apply_language_pack(form_buttons_.save, frame::save_form, ControlKind::button, *pack);
        apply_language_pack(form_buttons_.load, frame::load_form, ControlKind::button, *pack);
    }
    // The user data is stored before the procedure is swapped in, so the first message proc sees
    // already finds `this`.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SideWindow::proc));
    // The page's size as the client area, a little below and right of the owner's corner, never larger
    // than the work area.
    const int dpi = dpi_;
    const int width = entry.spec->width > 0 ? entry.spec->width : 640;
    const int height = entry.spec->height > 0 ? entry.spec->height : 480;
    RECT want{0, 0, scale(width, dpi), scale(height, dpi)};
    AdjustWindowRectEx(&want, kStyle, FALSE, kExStyle);
    RECT work{}, beside{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Without an owner, or when its rectangle cannot be read, the work area's corner serves as the
    // anchor.
    if (owner == nullptr || !GetWindowRect(owner, &beside)) beside = work;
    const int cx = std::min<int>(want.right - want.left, work.right - work.left);
    const int cy = std::min<int>(want.bottom - want.top, work.bottom - work.top);
    // The clamps keep the window inside the work area, e.g. work 0..1920, cx 800, owner left 1500:
    // min(1500 + offset, 1120) gives x = 1120.
    const int x = std::max<int>(work.left, std::min<int>(beside.left + scale(40, dpi), work.right - cx));
    const int y = std::max<int>(work.top, std::min<int>(beside.top + scale(40, dpi), work.bottom - cy));
    SetWindowPos(window_, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window_, &client);
    layout(client.right, client.bottom);
}

void SideWindow::layout(int width, int height) {
    const int gap = scale(4, dpi_);
    // The bar is the buttons' height plus a gap above and below; the page takes the rest, never a
    // negative height.
    const int bar = form_buttons_size(form_buttons_, fonts(dpi_).ui, dpi_).cy + 2 * gap;
    place_form_buttons(form_buttons_, width - scale(8, dpi_), gap, fonts(dpi_).ui, dpi_);
    page_->move(0, bar, width, std::max(0, height - bar));
}

SideWindow::~SideWindow() {
    // The owner's end destroys this window first; the page then finds its window gone.
    if (window_ != nullptr && IsWindow(window_)) {
        // Cleared first so that messages sent during the teardown fall through to DefWindowProcW
        // instead of reaching a half-destroyed object.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        page_.reset();
        DestroyWindow(window_);
    }
}

void SideWindow::present() {
    // A minimized window is restored first, since SW_SHOW alone would leave it iconic.
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
}

LRESULT CALLBACK SideWindow::proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<SideWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    switch (message) {
        case WM_SIZE:
            // A minimize reports a zero client size, which would squeeze the layout to nothing.
            if (w != SIZE_MINIMIZED) self->layout(LOWORD(l), HIWORD(l));
            return 0;
        case WM_COMMAND:
            if (reinterpret_cast<HWND>(l) == self->form_buttons_.save && HIWORD(w) == BN_CLICKED)
                save_form_asking(*self->page_, window, self->data_dir_);
            else if (reinterpret_cast<HWND>(l) == self->form_buttons_.load && HIWORD(w) == BN_CLICKED)
                load_form_asking(*self->page_, self->form_buttons_.load, self->data_dir_);
            return 0;
        case WM_DPICHANGED: {
            // HIWORD of wParam is the new vertical DPI; the layout is redone after the move
            // because the suggested rectangle changes the client size.
            self->change_dpi(HIWORD(w));
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            RECT client{};
            GetClientRect(window, &client);
            self->layout(client.right, client.bottom);
            return 0;
        }
        case WM_CLOSE:
            // Hidden, not destroyed: what the user entered waits for the next opening.
            ShowWindow(window, SW_HIDE);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            // With window_ null, the destructor does not destroy a window that is already gone.
            self->window_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

void set_editor_font(ScriptPane& pane, const LOGFONTW& font) {
    // Fonts live as long as the program, like the window's own: a pane keeps using the one it was given.
    static std::vector<HFONT> made;
    HFONT f = CreateFontIndirectW(&font);
    // On failure the pane keeps its current font.
    if (f == nullptr) return;
    made.push_back(f);
    pane.set_fonts(f, pane.dpi());
}

bool choose_editor_font(ScriptPane& pane, HWND owner) {
    LOGFONTW font{};
    auto current = reinterpret_cast<HFONT>(SendMessageW(pane.edit(), WM_GETFONT, 0, 0));
    // Falls back to the monospace font for the pane's DPI when the edit has no font or it cannot
    // be read.
    if (current == nullptr || GetObjectW(current, sizeof font, &font) == 0)
        GetObjectW(fonts(pane.dpi()).mono, sizeof font, &font);
    CHOOSEFONTW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpLogFont = &font;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOVERTFONTS;
    if (!ChooseFontW(&choice)) return false;
    set_editor_font(pane, font);
    return true;
}

// The main window's side: its buttons that open the side windows, each window built at its first
// opening and kept for the next.

void MainWindow::add_openers() {
    for (const PageEntry& w : registry().windows())
        if (!w.spec->opener.empty()) add(w.spec->opener, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
}

// Lays out the buttons for one row (above or below) left to right and returns the x after the last
// one, so the caller can go on from there.
int MainWindow::place_openers(bool below, int x, int y, int height) {
    const Fonts& f = fonts(dpi_);
    for (const PageEntry& w : registry().windows()) {
        if (w.spec->opener.empty() || w.spec->opener_below != below) continue;
        HWND button = control(w.spec->opener);
        // Each button is its text width plus padding, but never narrower than the 75-unit minimum.
        const int width = std::max<int>(text_size(f.ui, window_text(button)).cx + scale(24, dpi_), scale(75, dpi_));
        SetWindowPos(button, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        x += width + scale(4, dpi_);
    }
    return x;
}

bool MainWindow::open_side_window_of(HWND button) {
    for (const PageEntry& w : registry().windows()) {
        // True for any opener button, even when its window could not be made, so the click counts
        // as handled.
        if (w.spec->opener.empty() || control(w.spec->opener) != button) continue;
        if (SideWindow* side = side_window(w.spec->window)) side->present();
        return true;
    }
    return false;
}

SideWindow* MainWindow::side_window(std::string_view caption) {
    if (const auto it = side_windows_.find(caption); it != side_windows_.end()) return it->second.get();
    for (const PageEntry& w : registry().windows()) {
        if (w.spec->window != caption) continue;
        // In traditional mode each window gets its own built-in pack; otherwise no pack is passed.
        const LanguagePack pack = traditional_ ? builtin_language_pack(side_window_pack_name(w)) : LanguagePack{};
        auto made = std::make_unique<SideWindow>(w, window_, settings_, traditional_ ? &pack : nullptr, data_dir_);
        SideWindow* side = made.get();
        side_windows_.emplace(std::string(caption), std::move(made));
        return side;
    }
    // Null when no registered window has this caption; restore_session skips such entries.
    return nullptr;
}

}  // namespace vorlix::win
