/*
 * Keeps a notification-area icon on a hidden tool window whose procedure is swapped to Tray::proc
 * after creation; proc finds the Tray through GWLP_USERDATA. Icon clicks arrive as kIconMessage: a
 * left click runs show_window, and a right click opens the popup menu, whose choice goes through
 * run. run forwards to the Actions callbacks or opens the web address. When Explorer restarts, its
 * TaskbarCreated broadcast makes handle add the icon again.
 */
#include "win/Tray.hpp"

#include <shellapi.h>

#include <string>

#include "app/AppInfo.hpp"
#include "win/Language.hpp"
#include "win/Text.hpp"

namespace vorlix::win {
namespace {

constexpr wchar_t kTrayClass[] = L"VorlixTray";
constexpr UINT kIconMessage = WM_APP + 1;
constexpr UINT kIconId = 1;

// Registered once per process with DefWindowProcW, so messages sent during CreateWindowExW, before
// proc is installed, still get default handling.
void register_class() {
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kTrayClass;
    wc.lpfnWndProc = &DefWindowProcW;
    RegisterClassExW(&wc);
}

// Explorer broadcasts it when it starts again: the icons must be added anew.
UINT taskbar_created() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// Every icon call names the same window and kIconId, which is how Shell_NotifyIconW identifies the
// icon for both add and delete.
NOTIFYICONDATAW icon_data(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = kIconId;
    return data;
}

}  // namespace

Tray::Tray(HICON icon, Actions actions)
    : actions_(std::move(actions)), icon_(icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION)) {
    register_class();
    // A hidden top-level window, not a message-only one: only top-level windows hear TaskbarCreated.
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kTrayClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The Tray pointer is stored before the procedure is swapped, so proc never handles a message
    // for this window without finding its Tray.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Tray::proc));
    menu_ = CreatePopupMenu();
    AppendMenuW(menu_, MF_STRING, show_window, shown("显示主窗口").c_str());
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING, visit_site, shown("访问官网").c_str());
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING, quit, shown("退出").c_str());
    SetMenuDefaultItem(menu_, show_window, FALSE);
    added_ = add();
}

Tray::~Tray() {
    if (added_) {
        NOTIFYICONDATAW data = icon_data(window_);
        Shell_NotifyIconW(NIM_DELETE, &data);
    }
    if (menu_ != nullptr) DestroyMenu(menu_);
    if (window_ != nullptr) {
        // Clearing the pointer first sends messages that arrive during DestroyWindow to
        // DefWindowProcW instead of to a Tray being destroyed.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

bool Tray::add() {
    NOTIFYICONDATAW data = icon_data(window_);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kIconMessage;
    data.hIcon = icon_;
    const std::wstring tip = widen(std::string(kProductName) + "\n" + kWebAddress);
    // The copy leaves the last element of szTip as the zeroed struct's terminator; a longer tip is
    // cut.
    wcsncpy(data.szTip, tip.c_str(), sizeof data.szTip / sizeof data.szTip[0] - 1);
    return Shell_NotifyIconW(NIM_ADD, &data) != 0;
}

void Tray::run(UINT command) {
    switch (command) {
        case show_window:
            if (actions_.show_window) actions_.show_window();
            break;
        case visit_site:
            ShellExecuteW(nullptr, L"open", widen(kWebAddress).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
            break;
        case quit:
            if (actions_.quit) actions_.quit();
            break;
        default:
            break;
    }
}

void Tray::show_menu() {
    POINT at{};
    GetCursorPos(&at);
    // The menu closes when the user clicks elsewhere only if its window is in front.
    SetForegroundWindow(window_);
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed, which
    // run ignores through its default case; TPM_NONOTIFY keeps WM_COMMAND from being sent as well.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    // The empty message follows the documented pattern for notification-icon menus, so that the
    // next opening of the menu is not dismissed at once.
    PostMessageW(window_, WM_NULL, 0, 0);
    run(chosen);
}

LRESULT CALLBACK Tray::proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<Tray*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    return self->handle(message, w, l);
}

LRESULT Tray::handle(UINT message, WPARAM w, LPARAM l) {
    if (message == kIconMessage) {
        // The mouse message in l, as icons without a version set report.
        switch (static_cast<UINT>(l)) {
            case WM_LBUTTONUP:
                run(show_window);
                break;
            case WM_RBUTTONUP:
            case WM_CONTEXTMENU:
                show_menu();
                break;
            default:
                break;
        }
        return 0;
    }
    // If adding fails here, added_ stays false and the destructor skips NIM_DELETE.
    if (message == taskbar_created()) {
        added_ = add();
        return 0;
    }
    return DefWindowProcW(window_, message, w, l);
}

}  // namespace vorlix::win
