// The bar below a long page: a stand-in for each generate button scrolled out of view while the box it
// belongs to is still in view, so a button is never out of sight while the fields it uses are. A
// stand-in's click is its button's click, so everything a press does runs as from the page.
#include <windows.h>

#include <algorithm>
#include <utility>

#include "win/PageControls.hpp"
#include "win/PageView.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

constexpr wchar_t kBarClass[] = L"VorlixPageBar";

// The bar hands its buttons' clicks and its title's colours to the page, and draws a line above itself.
LRESULT CALLBACK bar_proc(HWND bar, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
            return SendMessageW(GetParent(bar), message, w, l);
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(bar, &ps);
            RECT r{};
            GetClientRect(bar, &r);
            DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP);
            EndPaint(bar, &ps);
            return 0;
        }
        default:
            return DefWindowProcW(bar, message, w, l);
    }
}

void register_bar_class() {
    register_window_class(kBarClass, bar_proc, WindowClass::child);
}

bool has_style(HWND w, DWORD style) {
    return (static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE)) & style) == style;
}

}  // namespace

HWND PageView::stand_in(std::string_view name) const {
    for (const StandIn& s : stand_ins_)
        if (s.button == name) return s.stand_in;
    return nullptr;
}

void PageView::build_bar(const layout::Plan& plan) {
    std::vector<StandIn> made;
    for (const layout::KeptInView& kept : plan.kept_in_view) {
        layout_box::Box* box = nullptr;
        if (kept.box != nullptr) {
            const auto it = boxes_.find(kept.box->name);
            if (it == boxes_.end()) continue;
            box = dynamic_cast<layout_box::Box*>(it->second);
            if (box == nullptr) continue;
        }
        bool titled = false;
        for (const ControlSpec* c : kept.buttons) {
            if (control(c->name) == nullptr) continue;
            StandIn s{box, c->name};
            if (!titled && box != nullptr && box->frame != nullptr && !kept.box->text.empty()) {
                s.title = box->frame;  // its text is read when the bar shows (a language pack may change it)
                titled = true;
            }
            made.push_back(std::move(s));
        }
    }
    if (made.empty()) return;
    register_bar_class();
    bar_ = CreateWindowExW(WS_EX_CONTROLPARENT, kBarClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 10, 10, window_,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    for (StandIn& s : made) {
        if (s.title != nullptr) {
            s.title = create_child(bar_, 0, L"STATIC", L"", SS_LEFT, 0);
            SendMessageW(s.title, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
        }
        s.stand_in = create_child(bar_, 0, L"BUTTON", L"", WS_TABSTOP | BS_PUSHBUTTON, 0);
        SendMessageW(s.stand_in, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
    }
    stand_ins_ = std::move(made);
}

bool PageView::update_bar() {
    if (bar_ == nullptr) return false;
    RECT client{};
    GetClientRect(window_, &client);
    const int full = client.bottom;
    const auto top_of = [this](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    // Out of view: the button shows on the page (not on a tab in the back, not in a collapsed box) but
    // not wholly above `bottom`, while some of its box is.
    const auto out_of_view = [&](const StandIn& s, int bottom) {
        HWND button = control(s.button);
        if (!has_style(button, WS_VISIBLE)) return false;
        if (s.box != nullptr && (!s.box->visible || s.box->top >= bottom || s.box->top + s.box->placed_height <= 0))
            return false;
        const RECT r = top_of(button);
        return r.top < 0 || r.bottom > bottom;
    };
    const bool needed =
        std::any_of(stand_ins_.begin(), stand_ins_.end(), [&](const StandIn& s) { return out_of_view(s, full); });

    const Fonts& f = fonts(dpi_);
    const int gap = scale(6, dpi_), pad = scale(4, dpi_);
    const int button_h = f.line + scale(12, dpi_);
    const int width = std::max(1, static_cast<int>(client.right));
    int x = 0, y = 0, rows_end = 0;
    // Places one window of the bar in the flow, on a new line where this one has no room left.
    const auto put = [&](HWND w, int item_w, int item_h) {
        if (x > gap && x + item_w > width - gap) {
            x = gap;
            y += button_h + pad;
        }
        SetWindowPos(w, nullptr, x, y + (button_h - item_h) / 2, item_w, item_h, SWP_NOZORDER | SWP_NOACTIVATE);
        x += item_w + gap;
        rows_end = y + button_h;
    };
    // The stand-ins of the buttons out of the area above a bar `view` high, laid out: the bar's height.
    const auto arrange = [&](int view) {
        x = gap;
        y = pad + scale(2, dpi_);
        rows_end = y;
        for (std::size_t i = 0; i < stand_ins_.size(); ++i) {
            const StandIn& s = stand_ins_[i];
            const bool show = needed && out_of_view(s, view);
            if (s.title != nullptr) {
                // A box's title shows before the first of its stand-ins that shows.
                bool any = false;
                for (std::size_t j = i; j < stand_ins_.size() && stand_ins_[j].box == s.box; ++j)
                    any = any || (needed && out_of_view(stand_ins_[j], view));
                if (any) {
                    std::wstring text = window_text(s.box->frame) + L":";
                    SetWindowTextW(s.title, text.c_str());
                    put(s.title, static_cast<int>(text_size(f.ui, text).cx), f.line);
                }
                ShowWindow(s.title, any ? SW_SHOWNA : SW_HIDE);
            }
            if (show) {
                HWND button = control(s.button);
                const std::wstring text = window_text(button);
                SetWindowTextW(s.stand_in, text.c_str());
                EnableWindow(s.stand_in, IsWindowEnabled(button));
                RECT r{};
                GetWindowRect(button, &r);
                put(s.stand_in, static_cast<int>(r.right - r.left), button_h);
            }
            ShowWindow(s.stand_in, show ? SW_SHOWNA : SW_HIDE);
        }
        return needed ? rows_end + pad : 0;
    };
    // A taller bar leaves less of the page in view, which may need more stand-ins: the bar grows until
    // what it shows fits it (it only grows, so this ends).
    int height = 0;
    for (std::size_t round = 0; round <= stand_ins_.size() + 1; ++round) {
        const int next = arrange(full - height);
        if (next <= height) break;
        height = next;
    }
    if (needed) {
        SetWindowPos(bar_, HWND_TOP, 0, full - height, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        InvalidateRect(bar_, nullptr, TRUE);
    } else {
        ShowWindow(bar_, SW_HIDE);
    }
    return std::exchange(bar_height_, height) != height;
}

}  // namespace vorlix::win
