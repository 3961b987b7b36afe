#pragma once
// The notification-area icon with its menu "菜单": 显示主窗口, 访问官网 and 退出; a click on the icon
// shows the main window too. The icon is there from construction and removed by the destructor.
#include <windows.h>

#include <functional>

namespace vorlix::win {

class Tray {
public:
    // The menu's commands, in its order.
    enum Command : UINT { show_window = 1, visit_site = 2, quit = 3 };
    struct Actions {
        std::function<void()> show_window;  // a click on the icon or 显示主窗口
        std::function<void()> quit;         // 退出: the main window asks before anything ends
    };

    // Adds the icon (`icon`, or Windows' application icon when null) with the program's name and web
    // address as its tip. Where Windows has no notification area, added() is false and nothing shows.
    Tray(HICON icon, Actions actions);
    ~Tray();
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    bool added() const { return added_; }
    // The window the icon reports to, and the menu it shows.
    HWND window() const { return window_; }
    HMENU menu() const { return menu_; }
    // What a choice in the menu does.
    void run(UINT command);

private:
    static LRESULT CALLBACK proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    bool add();
    void show_menu();

    Actions actions_;
    HICON icon_ = nullptr;
    HWND window_ = nullptr;
    HMENU menu_ = nullptr;
    bool added_ = false;
};

}  // namespace vorlix::win
