// The language switch ends the program and starts it again; what the user filled in comes back: the
// pages' values and line lists, the side windows, the script panes and the page shown.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <string>

#include "WinTestSupport.hpp"
#include "forms/form_file.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "script/files.hpp"
#include "version.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

constexpr std::string_view kPage = "多线固定IP叠加NTH+PCC负载", kSide = "路由表生成器";

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string form_text(const win::PageView& page) {
    return form_file_text(page.spec(), page.collect(), kVersion);
}

TEST(Session, TheLanguageSwitchKeepsWhatWasFilledIn) {
    Folder dir(L"vorlix-会话-");
    Messages messages;
    std::string page_form, side_form, script;
    int rows = 0;
    {
        win::MainWindow window(fixed_settings(), dir.utf8());
        win::PageView* page = open_page(window, kPage);
        ASSERT_NE(page, nullptr);
        HWND list = page->control("超级列表框_13");
        ASSERT_NE(list, nullptr);
        rows = ListView_GetItemCount(list);
        type_into(page->control("编辑框_13配置IP"), "10.0.0.2");
        type_into(page->control("编辑框_13配置网关"), "10.0.0.1");
        click(page->control("按钮_13添加账号"));
        ASSERT_EQ(ListView_GetItemCount(list), rows + 1);
        type_into(page->control("编辑框_13MSS值"), "1400");
        win::SideWindow* side = window.side_window(kSide);
        ASSERT_NE(side, nullptr);
        type_into(side->page()->control("编辑框_1"), "10.9.0.0/16");
        ASSERT_NE(side->scriptPane(), nullptr);
        side->scriptPane()->set_script("/ip route print\n");
        side->present();
        window.script_pane()->set_script("/system identity set name=\"甲 a\\\"b\"\n/ip address print\n");
        page_form = form_text(*page);
        side_form = form_text(*side->page());
        script = window.script_pane()->script();
        // Sent, not pumped: a pump would take the WM_QUIT of the end.
        SendMessageW(window.control(frame::language), BM_CLICK, 0, 0);
        ASSERT_FALSE(IsWindow(window.window()));
        MSG msg;
        PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    ASSERT_EQ(read_setting(dir.utf8(), setting::language), "1");
    ASSERT_TRUE(exists(dir.file(L"session.json")));

    // The program as it starts again.
    win::MainWindow window(fixed_settings(), dir.utf8());
    ASSERT_TRUE(window.restore_session());
    EXPECT_FALSE(exists(dir.file(L"session.json")));
    const std::optional<PagePlace> place = registry().place_of(kPage);
    ASSERT_TRUE(place);
    win::PageView* page = window.page_view(place->outer, place->inner);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window.current_page(), page);
    EXPECT_EQ(ListView_GetItemCount(page->control("超级列表框_13")), rows + 1);
    EXPECT_EQ(text_of(page->control("编辑框_13MSS值")), "1400");
    EXPECT_EQ(form_text(*page), page_form);
    EXPECT_EQ(window.script_pane()->script(), script);
    win::SideWindow* side = window.side_window(kSide);
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(IsWindowVisible(side->window()));
    EXPECT_EQ(text_of(side->page()->control("编辑框_1")), "10.9.0.0/16");
    EXPECT_EQ(form_text(*side->page()), side_form);
    EXPECT_EQ(side->scriptPane()->script(), "/ip route print\r\n");
    // Taken up once: the next start is a plain one.
    EXPECT_FALSE(window.restore_session());
}

TEST(Session, ASessionThatCannotBeSavedSwitchesNothing) {
    Folder dir(L"vorlix-会话-");
    // A folder where the file goes: it cannot be written.
    ASSERT_TRUE(CreateDirectoryW(dir.file(L"session.json").c_str(), nullptr));
    Messages messages;
    win::MainWindow window(fixed_settings(), dir.utf8());
    SendMessageW(window.control(frame::language), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindow(window.window()));
    EXPECT_EQ(read_setting(dir.utf8(), setting::language), "");
    ASSERT_EQ(messages.shown.size(), 2U);
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::error);
    EXPECT_NE(messages.shown[1].text.find("界面语言未切换"), std::string::npos) << messages.shown[1].text;
    MSG msg;
    EXPECT_EQ(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE), 0);
    RemoveDirectoryW(dir.file(L"session.json").c_str());
}

// A file that is not a session, or parts of one that fit no page, are passed over: the window starts
// as without one, and the file is gone.
TEST(Session, ADamagedSessionIsIgnoredAndDeleted) {
    struct Case {
        const char* why;
        const char* text;
        bool restored;  // taken as a session (its usable parts, if any, restored)
    };
    const Case cases[] = {
        {"not JSON", "{\"pages\": [", false},
        {"not an object", "[1, 2]", false},
        {"empty", "", false},
        {"parts of the wrong types", R"({"outer": "x", "pages": 7, "windows": [{"caption": 5}, 3], "script": 1})",
         true},
        {"places and windows that do not exist",
         R"({"outer": 999, "inner": -4, "pages": [{"outer": 999, "inner": 0, "form": {}}, {"outer": 0, "inner": 99999}],
             "windows": [{"caption": "没有这个窗口", "shown": true}]})",
         true},
        {"a form that is not the page's", R"({"pages": [{"outer": 0, "inner": 0, "form": {"page": 12}, "editor": 5}]})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Folder dir(L"vorlix-会话-");
        ASSERT_FALSE(write_file_atomically(win::narrow(dir.file(L"session.json")), c.text));
        Messages messages;
        win::MainWindow window(fixed_settings(), dir.utf8());
        const win::PageView* before = window.current_page();
        const std::string script = window.script_pane()->script();
        EXPECT_EQ(window.restore_session(), c.restored);
        EXPECT_FALSE(exists(dir.file(L"session.json")));
        EXPECT_EQ(window.current_page(), before);
        EXPECT_EQ(window.script_pane()->script(), script);
        EXPECT_TRUE(messages.shown.empty());
    }
}

}  // namespace
}  // namespace vorlix::test
