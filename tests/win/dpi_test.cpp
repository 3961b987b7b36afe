// A window moved to a monitor of another DPI: fonts of that DPI everywhere, pages built again at it, and
// nothing the user filled in lost. Under Wine every monitor has one DPI, so the move is the message
// Windows sends for it.
#include <windows.h>

#include <string>

#include "WinTestSupport.hpp"
#include "forms/main_frame.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

HFONT font_of(HWND w) {
    return reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0));
}

int height_of(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r.bottom - r.top;
}

// What Windows sends a window moved to a monitor of `dpi`, with the size it suggests.
void move_to_dpi(HWND window, int dpi, int from) {
    RECT r{};
    GetWindowRect(window, &r);
    RECT suggested{r.left, r.top, r.left + MulDiv(r.right - r.left, dpi, from),
                   r.top + MulDiv(r.bottom - r.top, dpi, from)};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    win::pump_messages();
}

TEST(Dpi, TheMainWindowTakesTheNewDpiAndKeepsWhatWasFilledIn) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    const int from = window.dpi();
    const int to = from * 3 / 2;
    // Two pages filled in, one of them shown, and the script pane.
    win::PageView* other = open_page(window, "多线固定IP负载");
    ASSERT_NE(other, nullptr);
    type_into(other->control("编辑框_13内网网关"), "10.9.8.1");
    win::PageView* page = open_page(window, "添加管理账户");
    ASSERT_NE(page, nullptr);
    type_into(page->control("编辑框_01用户名"), "值班员");
    type_into(page->control("编辑框_01密码"), "pa$word");
    window.script_pane()->set_script("/system identity print");
    const int button_before = height_of(page->control("按钮_01生成"));

    move_to_dpi(window.window(), to, from);
    EXPECT_EQ(window.dpi(), to);
    page = window.current_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->spec().caption, "添加管理账户");
    EXPECT_EQ(text_of(page->control("编辑框_01用户名")), "值班员");
    EXPECT_EQ(text_of(page->control("编辑框_01密码")), "pa$word");
    EXPECT_EQ(text_of(open_page(window, "多线固定IP负载")->control("编辑框_13内网网关")), "10.9.8.1");
    EXPECT_EQ(window.script_pane()->script(), "/system identity print");
    // Fonts of the new DPI on the page, on the window's own controls and in the script pane.
    page = open_page(window, "添加管理账户");
    EXPECT_EQ(font_of(page->control("按钮_01生成")), win::fonts(to).ui);
    EXPECT_EQ(font_of(window.control(frame::language)), win::fonts(to).ui);
    EXPECT_EQ(font_of(window.script_pane()->edit()), win::fonts(to).mono);
    EXPECT_GT(height_of(page->control("按钮_01生成")), button_before * 5 / 4);
    // The page still generates from what it keeps.
    click(page->control("按钮_01生成"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(window.script_pane()->script().find(R"(name="\D6\B5\B0\E0\D4\B1")"), std::string::npos)
        << window.script_pane()->script();
}

TEST(Dpi, ASideWindowKeepsItsFormItsEditorAndTheFontChosenForIt) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::SideWindow* routes = window.side_window("路由表生成器");
    ASSERT_NE(routes, nullptr);
    type_into(routes->page()->control("编辑框_6"), "40");
    win::SideWindow* editor = window.side_window("RouterOS官方脚本编辑器");
    ASSERT_NE(editor, nullptr);
    editor->scriptPane()->set_script(":log info \"x\"");
    LOGFONTW chosen{};
    chosen.lfHeight = -20;
    wcscpy(chosen.lfFaceName, L"SimSun");
    win::set_editor_font(*editor->scriptPane(), chosen);
    const int from = editor->dpi();

    move_to_dpi(routes->window(), from * 2, from);
    move_to_dpi(editor->window(), from * 2, from);
    EXPECT_EQ(text_of(routes->page()->control("编辑框_6")), "40");
    EXPECT_EQ(font_of(routes->page()->control("编辑框_6")), win::fonts(from * 2).ui);
    EXPECT_EQ(font_of(routes->form_buttons().save), win::fonts(from * 2).ui);
    EXPECT_EQ(editor->scriptPane()->script(), ":log info \"x\"");
    LOGFONTW now{};
    ASSERT_NE(GetObjectW(font_of(editor->scriptPane()->edit()), sizeof now, &now), 0);
    EXPECT_EQ(now.lfHeight, -40);
    EXPECT_EQ(std::wstring(now.lfFaceName), L"SimSun");
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vorlix::test
