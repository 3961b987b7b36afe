// vorlix-cli.exe in a console: Chinese reaches the console as characters, on standard output and on
// standard error, however the console's code page would read the UTF-8 bytes. (A file or a pipe gets
// the bytes unchanged: cli_bytes.sh compares them with the Linux build's.)
#include <string>

#include "WinTestSupport.hpp"

namespace vorlix::test {
namespace {

// What vorlix-cli.exe with `arguments` leaves on a fresh console screen buffer, as its characters.
std::wstring console_text_of(const std::wstring& arguments) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring exe(self);
    exe = exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"..\\..\\vorlix-cli.exe";
    if (GetFileAttributesW(exe.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ADD_FAILURE() << "no vorlix-cli.exe beside the tests";
        return {};
    }
    // A console of this process's own, whatever Wine or the caller gave it.
    static const bool console = [] {
        FreeConsole();
        return AllocConsole() != 0;
    }();
    if (!console) {
        ADD_FAILURE() << "no console: " << GetLastError();
        return {};
    }
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE screen = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              &inherit, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (screen == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "no console screen buffer: " << GetLastError();
        return {};
    }
    // The code page of a Chinese console: the bytes of UTF-8 written to it would show garbled.
    SetConsoleOutputCP(936);
    PROCESS_INFORMATION process{};
    std::wstring shown;
    if (start_with_output(exe, arguments, screen, screen, process)) {
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen, &info);
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwCursorPosition.Y + 1);
        shown.assign(cells, L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, shown.data(), cells, COORD{0, 0}, &read);
        shown.resize(read);
    } else {
        ADD_FAILURE() << "cannot start vorlix-cli.exe";
    }
    CloseHandle(screen);
    return shown;
}

TEST(Console, ChineseShowsAsCharactersOnStandardOutputAndError) {
    struct Case {
        const char* why;
        std::wstring arguments;
        std::wstring want;
    };
    const Case cases[] = {
        {"standard output: the list of buttons", L"list", L"按钮_01生成"},
        {"standard error: a refusal naming what was typed", L"generate 没有这个按钮", L"unknown button 没有这个按钮"},
        {"--help through the command-line parser's own output", L"generate --help", L"按钮"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::wstring shown = console_text_of(c.arguments);
        EXPECT_NE(shown.find(c.want), std::wstring::npos) << win::narrow(shown.substr(0, 400));
    }
}

}  // namespace
}  // namespace vorlix::test
