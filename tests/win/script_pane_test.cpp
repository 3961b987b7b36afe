// The ScriptPane under the pages: its gutter while scrolling, the clipboard's two formats, saving as GBK,
// a dropped file, the replace bar, the status line, and its texts in the Traditional interface.
#include <shlobj.h>

#include <cstring>
#include <functional>

#include "WinTestSupport.hpp"
#include "forms/settings.hpp"
#include "script/files.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

std::string temp_path(const std::string& name) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    return win::narrow(dir) + name;
}

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "\r\n" : "") + std::string("/ip address print #") + std::to_string(i);
    return text;
}

TEST(ScriptPane, GutterNumbersFollowTheTextWhenItScrolls) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::ScriptPane* pane = window.script_pane();
    pane->set_script(numbered_lines(200));
    struct Case {
        const char* why;
        int scroll;  // lines scrolled by, from where the last case left it
    };
    for (const Case c : {Case{"at the top", 0}, Case{"scrolled down", 57}, Case{"back up part of the way", -20}}) {
        SCOPED_TRACE(c.why);
        SendMessageW(pane->edit(), EM_LINESCROLL, 0, c.scroll);
        UpdateWindow(pane->gutter());
        win::pump_messages();
        const int first = pane->first_visible_line();
        ASSERT_FALSE(pane->painted().empty());
        EXPECT_EQ(pane->painted().front().number, first + 1);
        // Each number on its line's level.
        for (const auto& p : pane->painted()) {
            const LRESULT index = SendMessageW(pane->edit(), EM_LINEINDEX, static_cast<WPARAM>(p.number - 1), 0);
            const LRESULT pos = SendMessageW(pane->edit(), EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
            EXPECT_EQ(p.top, static_cast<short>(HIWORD(pos))) << "line " << p.number;
        }
    }
    EXPECT_EQ(pane->line_count(), 200);
}

TEST(ScriptPane, CopyPutsUnicodeAndGbkTextOnTheClipboard) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    window.script_pane()->set_script("中文\nx😀");
    click(window.control("按钮_复制内容"));
    // Said in the status line, not in a box to close.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.script_pane()->status_text(), "已复制到剪切板");
    ASSERT_TRUE(OpenClipboard(window.window()));
    const auto* unicode = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
    ASSERT_NE(unicode, nullptr);
    EXPECT_EQ(std::wstring(unicode), L"中文\r\nx😀");
    GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    const auto* ansi = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    ASSERT_NE(ansi, nullptr);
    EXPECT_EQ(std::string(ansi), "\xD6\xD0\xCE\xC4\r\nx?");
    GlobalUnlock(GetClipboardData(CF_TEXT));
    CloseClipboard();
}

TEST(ScriptPane, SavesGbkBytesAndRefusesWhatGbkCannotHold) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::ScriptPane* pane = window.script_pane();
    const std::string path = temp_path("vorlix-save-test.rsc");
    pane->set_script("/system identity set name=中文\n:put 1");
    ASSERT_TRUE(pane->save_to(win::widen(path)));
    EXPECT_EQ(read_whole_file(path).bytes, "/system identity set name=\xD6\xD0\xCE\xC4\r\n:put 1");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(pane->status_text(), "已保存到 " + path);
    // A character GBK lacks: nothing is written, the file keeps what it held, and the user is told.
    pane->set_script("x😀");
    EXPECT_FALSE(pane->save_to(win::widen(path)));
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_NE(messages.shown[0].text.find("😀"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(read_whole_file(path).bytes, "/system identity set name=\xD6\xD0\xCE\xC4\r\n:put 1");
    DeleteFileW(win::widen(path).c_str());
}

// Drops a file on the edit control as Explorer does: a DROPFILES block with the wide path.
void drop(HWND target, const std::string& path) {
    const std::wstring wide = win::widen(path);
    const std::size_t bytes = sizeof(DROPFILES) + (wide.size() + 2) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), wide.c_str(), wide.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    SendMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

TEST(ScriptPane, ADroppedFileOpensAsGbkAndAHugeOneIsRefused) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::ScriptPane* pane = window.script_pane();
    const std::string path = temp_path("vorlix-drop-test.rsc");
    ASSERT_FALSE(write_file_atomically(path, "# \xD6\xD0\xCE\xC4\r\n/ip dns set servers=1.1.1.1"));
    drop(pane->edit(), path);
    EXPECT_EQ(pane->script(), "# 中文\r\n/ip dns set servers=1.1.1.1");
    EXPECT_TRUE(messages.shown.empty());
    // One byte past the bound: refused unread, and the pane keeps its script.
    HANDLE big = CreateFileW(win::widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(big, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = static_cast<LONGLONG>(win::ScriptPane::kLargestScript) + 1;
    SetFilePointerEx(big, size, nullptr, FILE_BEGIN);
    SetEndOfFile(big);
    CloseHandle(big);
    drop(pane->edit(), path);
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::warning);
    EXPECT_EQ(pane->script(), "# 中文\r\n/ip dns set servers=1.1.1.1");
    DeleteFileW(win::widen(path).c_str());
}

TEST(ScriptPane, CtrlASelectsEverything) {
    win::MainWindow window(fixed_settings());
    win::ScriptPane* pane = window.script_pane();
    pane->set_script("/ip dns\r\nset servers=1.1.1.1");
    SendMessageW(pane->edit(), EM_SETSEL, 3, 3);
    // Ctrl held, as the thread's keyboard state says it.
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(pane->edit(), WM_KEYDOWN, 'A', 0);
    SendMessageW(pane->edit(), WM_CHAR, 1, 0);  // the character Ctrl+A makes: no text of its own
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    DWORD start = 0, end = 0;
    SendMessageW(pane->edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(pane->edit())));
    EXPECT_EQ(pane->script(), "/ip dns\r\nset servers=1.1.1.1");
}

TEST(ScriptPane, DraggingTheBandAboveItSharesTheHeightWithThePages) {
    win::MainWindow window(fixed_settings());
    const int before = window.script_pane()->height();
    const RECT band = window.splitter();
    const int x = (band.left + band.right) / 2;
    const auto mouse = [&](UINT message, int to_y) { SendMessageW(window.window(), message, 0, MAKELPARAM(x, to_y)); };
    struct Case {
        const char* why;
        int by;    // pixels dragged upwards
        int want;  // the pane's height after
    };
    RECT client{};
    GetClientRect(window.window(), &client);
    for (const Case c :
         {Case{"up by 80", 80, before + 80}, Case{"back down", -80, before},
          Case{"far down: three lines stay", -2000, -1}, Case{"far up: the pages keep room", 4000, -2}}) {
        SCOPED_TRACE(c.why);
        const RECT from = window.splitter();
        const int start = (from.top + from.bottom) / 2;
        mouse(WM_LBUTTONDOWN, start);
        mouse(WM_MOUSEMOVE, start - c.by);
        mouse(WM_LBUTTONUP, start - c.by);
        const int height = window.script_pane()->height();
        if (c.want >= 0) {
            EXPECT_EQ(height, c.want);
        } else if (c.want == -1) {
            EXPECT_GT(height, 0);
            EXPECT_LT(height, before);
        } else {
            EXPECT_LT(window.splitter().top, client.bottom);
            EXPECT_GE(window.splitter().top, 200);  // the least page area and the margin above it
        }
    }
}

TEST(ScriptPane, TheReplaceBarReplacesEveryOccurrence) {
    win::MainWindow window(fixed_settings());
    window.script_pane()->set_script("ether1 ether10\r\nether1");
    type_into(window.control("编辑框_待替换"), "ether1");
    type_into(window.control("编辑框_替换为"), "以太网9");
    click(window.control("按钮_替换"));
    win::ScriptPane* pane = window.script_pane();
    EXPECT_EQ(pane->script(), "以太网9 以太网90\r\n以太网9");
    EXPECT_EQ(pane->status_text(), "已将 3 处“ether1”替换为“以太网9”");
    // One step that Ctrl+Z takes back.
    SendMessageW(pane->edit(), EM_UNDO, 0, 0);
    EXPECT_EQ(pane->script(), "ether1 ether10\r\nether1");
    type_into(window.control("编辑框_待替换"), "ether7");
    click(window.control("按钮_替换"));
    EXPECT_EQ(pane->status_text(), "未找到“ether7”,没有替换");
    EXPECT_EQ(pane->script(), "ether1 ether10\r\nether1");
}

// The status line takes a strip below the text while it shows, so it never covers the last lines, and
// gives the strip back when it goes.
TEST(ScriptPane, TheStatusLineSitsBelowTheTextAndGivesItsRoomBack) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::ScriptPane* pane = window.script_pane();
    const auto rect_of = [](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    };
    const RECT before = rect_of(pane->edit());
    pane->show_status("已生成 3 行", 100);
    const RECT during = rect_of(pane->edit());
    EXPECT_LT(during.bottom, before.bottom);
    EXPECT_EQ(during.top, before.top);
    Sleep(200);
    win::pump_messages();
    EXPECT_EQ(pane->status_text(), "");
    EXPECT_EQ(rect_of(pane->edit()).bottom, before.bottom);
}

// The line is one line, cut to the pane's width; the tooltip keeps the whole text with its lines.
TEST(ScriptPane, ALongStatusKeepsItsWholeTextInTheTooltip) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::ScriptPane* pane = window.script_pane();
    const std::string tail(400, 'x');
    pane->show_status("无法生成脚本:\n  地址 " + tail + " 不对");
    EXPECT_EQ(pane->status_text(), "无法生成脚本: 地址 " + tail + " 不对");
    EXPECT_EQ(pane->status_tip(), "无法生成脚本:\r\n  地址 " + tail + " 不对");
    // The next status replaces it.
    pane->show_status("已生成 3 行");
    EXPECT_EQ(pane->status_tip(), "已生成 3 行");
}

// The title of the save dialog that `save` opens, read from the dialog itself, which is then cancelled.
std::string save_dialog_title(const std::function<void()>& save) {
    static std::wstring title;
    title.clear();
    // The dialog runs its own message loop: a timer there finds it, reads its title and cancels it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = FindWindowW(L"#32770", nullptr);
        if (dialog == nullptr) return;
        if (title.empty()) title = win::window_text(dialog);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    save();
    KillTimer(nullptr, timer);
    return win::narrow(title);
}

// The program's own words in the status line and the save dialog's title are converted; what the user
// typed or chose (a path, the words replaced) is shown as it is: converted, the folder 用户 would read
// 用戶, which does not exist.
TEST(ScriptPane, TheTraditionalInterfaceConvertsOnlyTheProgramsOwnWords) {
    Folder dir(L"vorlix-语言-");
    ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
    Messages messages;
    win::MainWindow window(fixed_settings(), dir.utf8());
    ShowWindow(window.window(), SW_SHOWNA);
    win::ScriptPane* pane = window.script_pane();
    pane->set_script("网络 用户");

    Folder folder(L"用户-");
    const std::string path = folder.utf8() + "\\网络.rsc";
    ASSERT_TRUE(pane->save_to(win::widen(path)));
    EXPECT_EQ(pane->status_text(), "已保存到 " + path);

    type_into(window.control("编辑框_待替换"), "网络");
    type_into(window.control("编辑框_替换为"), "用户");
    click(window.control("按钮_替换"));
    EXPECT_EQ(pane->status_text(), "已將 1 處“网络”替換為“用户”");
    type_into(window.control("编辑框_待替换"), "网络");
    click(window.control("按钮_替换"));
    EXPECT_EQ(pane->status_text(), "未找到“网络”,沒有替換");

    EXPECT_EQ(save_dialog_title([&] { click(window.control("按钮_另存为")); }), "內容另存為");
    win::SideWindow* side = window.side_window("RouterOS官方脚本编辑器");
    ASSERT_NE(side, nullptr);
    side->present();
    EXPECT_EQ(save_dialog_title([&] { click(side->page()->control("按钮_另存为")); }), "腳本另存為");
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vorlix::test
