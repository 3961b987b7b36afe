/*
 * Keeps one program-wide RouterOS choice in a function-local record holding the chosen version,
 * the drop-down handle and the data directory. start_routeros_choice fills the drop-down, loads
 * the saved version and subclasses the box. A selection arrives through on_routeros_command, or
 * from code through choose_routeros, and both go through take. take saves the version and relabels
 * the push buttons of every top-level window on the thread. When the box is destroyed, box_proc
 * resets the record, so window_routeros falls back to v6.
 */
#include "win/RouterOsChoice.hpp"

#include <commctrl.h>

#include <algorithm>

#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

struct Choice {
    RouterOs chosen = RouterOs::v6;
    HWND box = nullptr;
    std::string data_dir;
};

Choice& choice() {
    static Choice c;
    return c;
}

// A class name longer than the 16-character buffer is cut short and fails the comparison. The
// style mask excludes check boxes and radio buttons.
bool is_push_button(HWND w) {
    wchar_t cls[16] = {};
    GetClassNameW(w, cls, 16);
    if (lstrcmpiW(cls, L"BUTTON") != 0) return false;
    const LONG_PTR type = GetWindowLongPtrW(w, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

void take(RouterOs v) {
    Choice& c = choice();
    // Picking the current version again neither writes the setting nor relabels any button.
    if (v == c.chosen) return;
    c.chosen = v;
    // Not kept (no data directory, a full disk): the choice still holds for this run.
    if (!c.data_dir.empty()) (void)write_routeros_setting(c.data_dir, v);
    // The main window, its side windows and any other window of the program.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND top, LPARAM) -> BOOL {
            follow_routeros(top);
            return TRUE;
        },
        0);
}

// The drop-down's end is the window's: whatever opens next starts from its own config.ini.
LRESULT CALLBACK box_proc(HWND w, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    // The reset applies only to the box recorded last, so destroying an older drop-down leaves a
    // newer one's state alone.
    if (message == WM_NCDESTROY && choice().box == w) choice() = {};
    return DefSubclassProc(w, message, wp, lp);
}

}  // namespace

RouterOs window_routeros() {
    return choice().chosen;
}

void start_routeros_choice(HWND box, const std::string& data_dir) {
    for (const std::string_view item : kRouterOsItems)
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    choice() = {data_dir.empty() ? RouterOs::v6 : routeros_setting(data_dir), box, data_dir};
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(item_of_routeros(choice().chosen)), 0);
    SetWindowSubclass(box, &box_proc, 1, 0);
}

int routeros_choice_width(HWND label, int dpi) {
    const HFONT font = fonts(dpi).ui;
    int widest = 0;
    for (const std::string_view item : kRouterOsItems)
        widest = std::max(widest, static_cast<int>(text_size(font, widen(item)).cx));
    // The box fits its widest item, plus the drop arrow's width (the scroll-bar metric) and 24
    // scaled pixels.
    const int box_w = widest + GetSystemMetrics(SM_CXVSCROLL) + scale(24, dpi);
    const int label_w = static_cast<int>(text_size(font, window_text(label)).cx) + scale(4, dpi);
    return label_w + scale(4, dpi) + box_w;
}

void place_routeros_choice(HWND label, HWND box, int x, int y, int height, int dpi) {
    const int label_w = static_cast<int>(text_size(fonts(dpi).ui, window_text(label)).cx) + scale(4, dpi);
    // The box width comes from the same total minus the same label width and gap, so both
    // functions agree. A total of 200 with a 60-pixel label leaves 136.
    const int box_w = routeros_choice_width(label, dpi) - label_w - scale(4, dpi);
    SetWindowPos(label, nullptr, x, y, label_w, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // A drop-down's height is that of its open list; its closed field follows the font.
    const int field = static_cast<int>(SendMessageW(box, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 6;
    SetWindowPos(box, nullptr, x + label_w + scale(4, dpi), y + std::max(0, (height - field) / 2), box_w,
                 field + scale(80, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

bool on_routeros_command(HWND from, WORD code) {
    // Every notification from the box is claimed, even though only a selection change acts on it.
    // An index of -1 (nothing selected) is ignored.
    if (from == nullptr || from != choice().box) return false;
    if (code == CBN_SELCHANGE) {
        const auto index = static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0));
        if (index >= 0) take(routeros_of_item(index));
    }
    return true;
}

void choose_routeros(RouterOs v) {
    // IsWindow guards against a handle recorded before its window was gone.
    if (HWND box = choice().box; box != nullptr && IsWindow(box))
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(item_of_routeros(v)), 0);
    take(v);
}

void follow_routeros(HWND root) {
    if (root == nullptr) return;
    const auto one = [](HWND w, LPARAM) -> BOOL {
        if (!is_push_button(w)) return TRUE;
        const std::string text = narrow(window_text(w));
        const std::string shown = routeros_caption(text, window_routeros());
        if (shown != text) SetWindowTextW(w, widen(shown).c_str());
        return TRUE;
    };
    // EnumChildWindows visits only descendants, so root itself is checked first. Text is set only
    // when the caption actually differs.
    one(root, 0);
    EnumChildWindows(root, one, 0);
}

}  // namespace vorlix::win
