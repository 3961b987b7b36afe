// The Traditional interface: chosen in config.ini, the built-in packs give the main window, its pages
// and the side windows their texts; the language button writes the choice and ends the program.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "WinTestSupport.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "script/files.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

// Whether a window below `root` shows exactly `text`.
bool shows(HWND root, const std::wstring& text) {
    struct Search {
        const std::wstring* text;
        bool found = false;
    } search{&text};
    EnumChildWindows(
        root,
        [](HWND w, LPARAM l) -> BOOL {
            auto* s = reinterpret_cast<Search*>(l);
            if (win::window_text(w) == *s->text) s->found = true;
            return !s->found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(Language, ATraditionalStartShowsThePacksTextsEverywhere) {
    Folder dir(L"vorlix-语言-");
    ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
    Messages messages;
    win::MainWindow window(fixed_settings(), dir.utf8());
    // The window's own controls, the tree and the frame above the pages.
    EXPECT_EQ(text_of(window.control(frame::subnet_calculator)), "子網計算工具");
    EXPECT_EQ(text_of(window.control(frame::language)), "切換為簡體");
    EXPECT_EQ(win::narrow(window.frame_title()), "系統");
    win::PageView* page = open_page(window, "添加管理账户");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(win::narrow(window.frame_title()), "添加管理員賬戶");
    // A page: a button's caption, and a row label and a hint that its layout plan made from the pack.
    EXPECT_EQ(text_of(page->control("按钮_01生成")), "5.X/6.X系列腳本生成");
    EXPECT_TRUE(shows(page->window(), L"備註:"));
    EXPECT_TRUE(shows(page->window(), L"(支持中文備註)"));
    EXPECT_FALSE(shows(page->window(), L"(支持中文备注)"));
    // A side window, from its own pack.
    win::SideWindow* side = window.side_window("路由表生成器");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(text_of(side->page()->control("编辑框_1")), "路由表裡的地址,自動分配");
    EXPECT_TRUE(messages.shown.empty());
}

// The texts no pack lists (tabs, columns, messages, the status line, window titles) are converted with
// the table built into the program.
TEST(Language, ATraditionalStartConvertsTheProgramsOwnTexts) {
    Folder dir(L"vorlix-语言-");
    ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
    Messages messages;
    win::MainWindow window(fixed_settings(), dir.utf8());
    EXPECT_EQ(win::narrow(win::tab_text(window.control("选择夹1"), 0)), "系統");
    EXPECT_EQ(win::narrow(win::tab_text(window.control("选择夹2"), 1)), "添加管理賬戶");

    // A refusal, in its box and in the status line; a word whose characters alone would come out wrong.
    win::PageView* page = open_page(window, "添加管理账户");
    ASSERT_NE(page, nullptr);
    click(page->control("按钮_01生成"));  // no password typed
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_NE(messages.shown[0].text.find("密碼"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].caption.value_or(""), "信息：");
    EXPECT_EQ(window.script_pane()->status_text(), messages.shown[0].text);
    window.script_pane()->set_script("/system identity print");
    click(window.control("按钮_复制内容"));
    EXPECT_EQ(window.script_pane()->status_text(), "已複製到剪切板");

    // A list's columns, and a side window's title.
    page = open_page(window, "多线固定IP负载");
    ASSERT_NE(page, nullptr);
    wchar_t column[64] = {};
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT;
    col.pszText = column;
    col.cchTextMax = 64;
    ASSERT_TRUE(SendMessageW(page->control("超级列表框_13"), LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&col)));
    EXPECT_EQ(win::narrow(column), "網關地址");
    win::SideWindow* side = window.side_window("RouterOS官方脚本编辑器");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(win::narrow(win::window_text(side->window())), "RouterOS官方腳本編輯器");

    // A link, which no pack lists.
    page = open_page(window, "f3322");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(text_of(page->control("超级链接框_60f3322")).find("服務商網站: https://"), std::string::npos);
}

// What the window leaves behind: a Simplified window after a Traditional one is Simplified throughout.
TEST(Language, ASimplifiedWindowAfterATraditionalOneSpeaksSimplified) {
    {
        Folder dir(L"vorlix-语言-");
        ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
        win::MainWindow traditional(fixed_settings(), dir.utf8());
    }
    Messages messages;
    win::MainWindow window(fixed_settings());
    click(open_page(window, "添加管理账户")->control("按钮_01生成"));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_NE(messages.shown[0].text.find("密码"), std::string::npos) << messages.shown[0].text;
}

TEST(Language, TheSwitchWritesTheChoiceOnlyWhenConfirmed) {
    struct Case {
        const char* why;
        const char* before;  // the language key at the start, "" for no file
        int answer;
        const char* after;
        bool ends;
    };
    const Case cases[] = {
        {"to Traditional", "", IDOK, "1", true},
        {"back to Simplified", "1", IDOK, "0", true},
        {"cancelled: nothing written, the program goes on", "", IDCANCEL, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Folder dir(L"vorlix-语言-");
        if (*c.before != '\0') {
            ASSERT_FALSE(write_setting(dir.utf8(), setting::language, c.before));
        }
        Messages messages(c.answer);
        win::MainWindow window(fixed_settings(), dir.utf8());
        HWND hwnd = window.window();
        // Sent, not pumped: a pump would take the WM_QUIT this test looks for.
        SendMessageW(window.control(frame::language), BM_CLICK, 0, 0);
        EXPECT_EQ(read_setting(dir.utf8(), setting::language), c.after);
        EXPECT_EQ(IsWindow(hwnd) == FALSE, c.ends);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::ok_cancel);
        // A confirmed switch says to start again and ends the message loop.
        MSG msg;
        EXPECT_EQ(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0, c.ends);
        EXPECT_EQ(messages.shown.size(), c.ends ? 2U : 1U);
    }
}

TEST(Language, WithoutADataDirectoryTheWindowIsSimplifiedAndHasNoSwitch) {
    win::MainWindow window(fixed_settings());
    EXPECT_EQ(text_of(window.control(frame::subnet_calculator)), "子网计算工具");
    EXPECT_FALSE(IsWindowEnabled(window.control(frame::language)));
}

}  // namespace
}  // namespace vorlix::test
