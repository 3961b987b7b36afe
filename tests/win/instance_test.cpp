// One program per user: a later start finds the first, asks its window forward and ends; and the
// notification-area icon, its menu, and its removal.
#include <string>
#include <vector>

#include "WinTestSupport.hpp"
// After windows.h, which WinTestSupport.hpp brings.
#include <shellapi.h>
#include "win/SingleInstance.hpp"
#include "win/Tray.hpp"

namespace vorlix::test {
namespace {

// A window that only stands in for the first program's main window.
HWND stand_in() {
    return CreateWindowExW(0, L"STATIC", L"first", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

bool show_request_waits(HWND window) {
    MSG msg;
    return PeekMessageW(&msg, window, win::SingleInstance::show_request(), win::SingleInstance::show_request(),
                        PM_REMOVE) != 0;
}

TEST(SingleInstance, TheSecondClaimAsksTheFirstWindowAndGivesWay) {
    const std::wstring name = L"Local\\vorlix-test-" + std::to_wstring(GetCurrentProcessId());
    HWND first_window = stand_in();
    {
        win::SingleInstance first(name);
        ASSERT_TRUE(first.claim());
        first.publish(first_window);
        win::SingleInstance second(name);
        EXPECT_FALSE(second.claim());
        EXPECT_TRUE(show_request_waits(first_window));
        // Another key never meets this one.
        win::SingleInstance other(name + L"-other");
        EXPECT_TRUE(other.claim());
    }
    // The first one ended: the next start is the first again.
    win::SingleInstance next(name);
    EXPECT_TRUE(next.claim());
    EXPECT_FALSE(show_request_waits(first_window));
    DestroyWindow(first_window);
}

// The real vorlix.exe started while this process holds the program's key: it must end at once with
// success and bring this process's window forward, instead of opening a second window.
TEST(SingleInstance, ASecondVorlixExeRaisesTheFirstAndEnds) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring exe(self);
    exe = exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"..\\..\\vorlix.exe";
    if (GetFileAttributesW(exe.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no vorlix.exe beside the tests";
    HWND first_window = stand_in();
    win::SingleInstance first(win::SingleInstance::default_name());
    ASSERT_TRUE(first.claim()) << "a vorlix.exe is already running";
    first.publish(first_window);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + exe + L"\"";
    ASSERT_TRUE(
        CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    const DWORD waited = WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "the second vorlix.exe kept running";
    EXPECT_EQ(code, 0U);
    EXPECT_TRUE(show_request_waits(first_window));
    DestroyWindow(first_window);
}

TEST(Tray, TheIconIsThereWithItsMenuAndGoneAfterwards) {
    int shown = 0, quit = 0;
    HWND reporter = nullptr;
    {
        win::Tray tray(nullptr, {.show_window = [&] { ++shown; }, .quit = [&] { ++quit; }});
        reporter = tray.window();
        ASSERT_TRUE(tray.added());
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = reporter;
        data.uID = 1;
        data.uFlags = NIF_TIP;
        wcscpy(data.szTip, L"Vorlix");
        EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data)) << "the icon is not in the notification area";

        const std::vector<std::wstring> want = {L"显示主窗口", L"", L"访问官网", L"", L"退出"};
        ASSERT_EQ(GetMenuItemCount(tray.menu()), static_cast<int>(want.size()));
        for (std::size_t i = 0; i < want.size(); ++i) {
            wchar_t text[64] = {};
            GetMenuStringW(tray.menu(), static_cast<UINT>(i), text, 64, MF_BYPOSITION);
            EXPECT_EQ(std::wstring(text), want[i]);
        }
        // A click on the icon shows the window; the menu's 显示主窗口 and 退出 do what they say.
        SendMessageW(reporter, WM_APP + 1, 1, WM_LBUTTONUP);
        EXPECT_EQ(shown, 1);
        tray.run(win::Tray::show_window);
        tray.run(win::Tray::quit);
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(quit, 1);
    }
    // Removed with the program: nothing is left in the notification area.
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = reporter;
    data.uID = 1;
    data.uFlags = NIF_TIP;
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &data));
    EXPECT_FALSE(IsWindow(reporter));
}

}  // namespace
}  // namespace vorlix::test
