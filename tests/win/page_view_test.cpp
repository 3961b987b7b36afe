// What a page does beyond its controls' own behaviour: Enter in a line's input, the bar of stand-ins
// below a long page, and fields marked while their text cannot be right.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <string>

#include "forms/checks.hpp"
#include "forms/layout.hpp"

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

    // With the combo's list open, Enter picks from the list and adds nothing.
    SendMessageW(port, CB_SHOWDROPDOWN, TRUE, 0);
    win::pump_messages();
    ASSERT_NE(SendMessageW(port, CB_GETDROPPEDSTATE, 0, 0), 0);
    key(window.window(), port_edit, VK_RETURN);
    EXPECT_EQ(ListView_GetItemCount(list), 2);
    EXPECT_EQ(SendMessageW(port, CB_GETDROPPEDSTATE, 0, 0), 0);

    // Another key in the input is typing, and presses nothing.
    key(window.window(), gateway, VK_END);
    EXPECT_EQ(ListView_GetItemCount(list), 2);
}

RECT rect_in(HWND w, HWND page) {
    RECT r{};
    GetWindowRect(w, &r);
    MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Every page of the main window, at its default size and a larger one, scrolled to the top and to the
// bottom: a generate button whose box shows is on screen, in its place above the bar or as its stand-in
// in the bar, which bears the button's caption.
TEST(PageBar, EveryGenerateButtonShowsWhileItsBoxDoes) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    RECT first{};
    GetWindowRect(window.window(), &first);
    const SIZE sizes[] = {{first.right - first.left, first.bottom - first.top}, {1200, 1000}};
    int stand_ins = 0;
    for (const SIZE size : sizes) {
        SetWindowPos(window.window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        win::pump_messages();
        for (const TreeItem& item : registry().tree()) {
            const PageEntry* entry = registry().page_at(item.outer, item.inner);
            if (entry == nullptr || entry->spec->controls.empty()) continue;
            SCOPED_TRACE(std::string(item.text) + " at " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
            win::PageView* page = open_page(window, item.text);
            ASSERT_NE(page, nullptr);
            const layout::Plan plan = layout::plan(*entry);
            for (const int position : {0, page->content_height()}) {
                page->scroll_to(position);
                win::pump_messages();
                const int bottom = page->view_height();
                for (const layout::KeptInView& kept : plan.kept_in_view) {
                    if (kept.box != nullptr) {
                        HWND box = page->control(kept.box->name);
                        ASSERT_NE(box, nullptr);
                        const RECT r = rect_in(box, page->window());
                        if (!IsWindowVisible(box) || r.bottom <= 0 || r.top >= bottom) continue;
                    }
                    for (const ControlSpec* b : kept.buttons) {
                        SCOPED_TRACE(b->name);
                        HWND button = page->control(b->name);
                        if (!IsWindowVisible(button)) continue;  // on a tab in the back
                        const RECT r = rect_in(button, page->window());
                        const bool in_place = r.top >= 0 && r.bottom <= bottom;
                        HWND stand_in = page->stand_in(b->name);
                        ASSERT_NE(stand_in, nullptr);
                        EXPECT_TRUE(in_place || IsWindowVisible(stand_in));
                        if (!in_place && IsWindowVisible(stand_in)) {
                            ++stand_ins;
                            EXPECT_EQ(text_of(stand_in), text_of(button));
                            // The bar lies below the page's area, not over the fields.
                            EXPECT_GE(rect_in(stand_in, page->window()).top, bottom);
                        }
                    }
                }
            }
            page->scroll_to(0);
        }
    }
    // The long pages (PPPoE server, port mapping, ...) lean on the bar.
    EXPECT_GE(stand_ins, 6);
}

// A field that the bar covers is out of view: the focus sent there (a message names it) scrolls the
// page until it shows above the bar.
TEST(PageBar, AFieldUnderTheBarIsScrolledIntoViewForTheFocus) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PPPoE服务器设置");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(IsWindowVisible(page->button_bar()));
    RECT client{};
    GetClientRect(page->window(), &client);
    std::string covered;
    for (const ControlSpec& c : page->spec().controls) {
        HWND w = page->control(c.name);
        if (c.kind == ControlKind::group_box || c.kind == ControlKind::panel || w == nullptr || !IsWindowVisible(w))
            continue;
        const RECT r = rect_in(w, page->window());
        if (r.top < page->view_height() && r.bottom > page->view_height() && r.top >= 0) covered = c.name;
    }
    ASSERT_FALSE(covered.empty()) << "no field lies under the bar";
    page->focus(covered);
    win::pump_messages();
    const RECT r = rect_in(page->control(covered), page->window());
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.bottom, page->view_height());
}

// A stand-in presses its button: the page's script comes out as from the button itself; scrolled to
// the button, the bar goes; a page that fits has none showing.
TEST(PageBar, AStandInPressesItsButtonAndGoesWhenTheButtonShows) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PPPoE服务器设置");
    ASSERT_NE(page, nullptr);
    HWND stand_in = page->stand_in("按钮_21生成");
    ASSERT_NE(stand_in, nullptr);
    ASSERT_TRUE(IsWindowVisible(stand_in));
    ASSERT_TRUE(IsWindowVisible(page->button_bar()));
    click(stand_in);
    const std::string by_stand_in = window.script_pane()->script();
    EXPECT_NE(by_stand_in.find("/interface pppoe-server server"), std::string::npos) << by_stand_in;

    page->scroll_to(page->content_height());
    win::pump_messages();
    EXPECT_FALSE(IsWindowVisible(page->button_bar()));
    click(page->control("按钮_21生成"));
    EXPECT_EQ(window.script_pane()->script(), by_stand_in);

    win::PageView* short_page = open_page(window, "添加管理账户");
    ASSERT_NE(short_page, nullptr);
    EXPECT_TRUE(short_page->button_bar() == nullptr || !IsWindowVisible(short_page->button_bar()));
}

// The tooltip a page shows over a field, "" when it has none.
std::string tip_of(win::PageView& page, HWND field) {
    if (page.field_tips() == nullptr) return {};
    std::wstring text(1024, L'\0');
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = page.window();
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    tool.lpszText = text.data();
    if (SendMessageW(page.field_tips(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) == 0) return {};
    SendMessageW(page.field_tips(), TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    return win::narrow(text.c_str());
}

// The background the page gives a field as it paints.
COLORREF background_of(win::PageView& page, HWND field) {
    HDC dc = GetDC(field);
    SetBkColor(dc, RGB(1, 2, 3));
    SendMessageW(page.window(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field));
    const COLORREF colour = GetBkColor(dc);
    ReleaseDC(field, dc);
    return colour;
}

// A field is marked while its text cannot be right, with a tooltip saying what it expects, and cleared
// as soon as the text can be right again; free text is never marked.
TEST(PageMarks, AFieldIsMarkedWhileItsTextCannotBeRight) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PPPoE服务器设置");
    ASSERT_NE(page, nullptr);
    const ControlSpec* dns = page->spec().find("编辑框_21首选DNS");
    ASSERT_NE(dns, nullptr);
    HWND field = page->control(dns->name);
    const COLORREF plain = background_of(*page, field);
    struct Case {
        const char* why;
        const char* text;
        bool wrong;
    };
    const Case cases[] = {
        {"an octet over 255", "192.168.1.300", true},
        {"right again", "192.168.1.30", false},
        {"a word", "dns", true},
        {"another wrong text: the tooltip stays one", "1.2.3", true},
        {"empty: nothing typed yet", "", false},
        {"a Chinese character", "誠", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        type_into(field, c.text);
        win::pump_messages();
        EXPECT_EQ(page->marked(dns->name), c.wrong);
        const std::optional<std::string> problem = value_problem(*dns, c.text);
        ASSERT_EQ(problem.has_value(), c.wrong);
        EXPECT_EQ(tip_of(*page, field), c.wrong ? *problem : std::string());
        if (c.wrong)
            EXPECT_NE(background_of(*page, field), plain);
        else
            EXPECT_EQ(background_of(*page, field), plain);
    }
    // A text box of free text takes anything.
    const ControlSpec* service = page->spec().find("编辑框_21pppoe服务名称");
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->type, ValueType::text);
    type_into(page->control(service->name), "1.2.3.999");
    win::pump_messages();
    EXPECT_FALSE(page->marked(service->name));
    EXPECT_EQ(tip_of(*page, page->control(service->name)), "");
}

}  // namespace
}  // namespace vorlix::test
