// 保存表单 and 载入表单 as the user meets them: a tooltip saying what each does, in the interface's
// language, and the menu of recent files, where one that is gone cannot be picked.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <string>

#include "WinTestSupport.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "script/files.hpp"
#include "win/FormFiles.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

// The tooltip text a button shows: from the tooltip controls its window owns.
std::string tip_of(HWND button) {
    struct Search {
        HWND button;
        std::wstring text;
    } search{button, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM l) -> BOOL {
            auto* s = reinterpret_cast<Search*>(l);
            wchar_t cls[64] = {};
            GetClassNameW(w, cls, 64);
            if (std::wstring(cls) != TOOLTIPS_CLASSW) return TRUE;
            wchar_t text[512] = {};
            TOOLINFOW tool{};
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            tool.hwnd = GetParent(s->button);
            tool.uId = reinterpret_cast<UINT_PTR>(s->button);
            tool.lpszText = text;
            SendMessageW(w, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
            s->text = text;
            return s->text.empty();
        },
        reinterpret_cast<LPARAM>(&search));
    return win::narrow(search.text);
}

TEST(FormButtons, EachSaysWhatItDoesInTheInterfacesLanguage) {
    const std::string save = "把本页填写的内容保存为表单文件, 以后可再载入, 或交给 vorlix-cli --form";
    const std::string load = "用表单文件填写本页";
    {
        Messages messages;
        win::MainWindow window(fixed_settings());
        EXPECT_EQ(tip_of(window.control(frame::save_form)), save);
        EXPECT_EQ(tip_of(window.control(frame::load_form)), load);
    }
    Folder dir(L"vorlix-表单-");
    ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
    Messages messages;
    win::MainWindow window(fixed_settings(), dir.utf8());
    EXPECT_EQ(tip_of(window.control(frame::save_form)),
              "把本頁填寫的內容保存為表單文件, 以後可再載入, 或交給 vorlix-cli --form");
    EXPECT_EQ(tip_of(window.control(frame::load_form)), "用表單文件填寫本頁");
}

TEST(FormButtons, ARecentFileThatIsGoneIsGreyedInTheMenu) {
    Folder files(L"vorlix-表单-");
    const std::wstring kept = files.file(L"留下.json"), gone = files.file(L"已删除.json");
    ASSERT_FALSE(write_file_atomically(win::narrow(kept), "{}"));
    const std::vector<RecentFormFile> recent = {{win::narrow(gone), "添加管理账户"},
                                                {win::narrow(kept), "添加管理账户"}};
    constexpr UINT kBrowse = 1000;
    HMENU menu = win::recent_form_menu(recent, kBrowse);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 4);  // the two files, a separator, 浏览...
    struct Case {
        const char* why;
        UINT command;
        bool greyed;
    } cases[] = {
        {"a file no longer there", 1, true},
        {"a file still there", 2, false},
        {"the file dialog", kBrowse, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ((GetMenuState(menu, c.command, MF_BYCOMMAND) & MF_GRAYED) != 0, c.greyed) << c.why;
    wchar_t text[MAX_PATH * 2] = {};
    GetMenuStringW(menu, 1, text, MAX_PATH * 2, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), gone);  // still listed, in its place
    DestroyMenu(menu);
}

}  // namespace
}  // namespace vorlix::test
