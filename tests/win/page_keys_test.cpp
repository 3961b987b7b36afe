// What a page does beyond its controls' own behaviour: Enter in a line's input, the bar of stand-ins
// below a long page, and fields marked while their text cannot be right.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <string>

#include "WinTestSupport.hpp"

namespace vorlix::test {
namespace {

// A key as the message loop delivers it: through the dialog navigation of the main window first.
void key(HWND root, HWND to, WPARAM code) {
    for (const UINT message : {WM_KEYDOWN, WM_CHAR, WM_KEYUP}) {
        if (message == WM_CHAR && code != VK_RETURN) continue;
        MSG msg{to, message, message == WM_CHAR ? static_cast<WPARAM>(L'\r') : code, 0, 0, {}};
        if (!IsDialogMessageW(root, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    win::pump_messages();
}

// Enter in an input of a line adds the line, in an edit box and in an editable combo's box alike, and
// no item is added to the combo.
TEST(PageKeys, EnterInALinesInputPressesItsAddButton) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "多线固定IP叠加NTH+PCC负载");
    ASSERT_NE(page, nullptr);
    HWND list = page->control("超级列表框_13");
    HWND gateway = page->control("编辑框_13配置网关");
    HWND port = page->control("组合框_13配置网卡");
    ASSERT_TRUE(list != nullptr && gateway != nullptr && port != nullptr);
    SetFocus(gateway);
    key(window.window(), gateway, VK_RETURN);
    ASSERT_EQ(ListView_GetItemCount(list), 1);

    type_into(page->control("编辑框_13配置IP"), "10.0.0.2");
    HWND port_edit = GetWindow(port, GW_CHILD);
    ASSERT_NE(port_edit, nullptr);
    SetWindowTextW(port, L"ether3");
    const LRESULT items = SendMessageW(port, CB_GETCOUNT, 0, 0);
    SetFocus(port_edit);
    key(window.window(), port_edit, VK_RETURN);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(ListView_GetItemCount(list), 2);
    EXPECT_EQ(SendMessageW(port, CB_GETCOUNT, 0, 0), items);

    // Another key in the input is typing, and presses nothing.
    key(window.window(), gateway, VK_END);
    EXPECT_EQ(ListView_GetItemCount(list), 2);
}

}  // namespace
}  // namespace vorlix::test
