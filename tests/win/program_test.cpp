// vorlix.exe as a program: what its command line answers (help, version, mistakes) and how a start
// meets one already running, also while that one waits on a message box.
#include <cstdlib>
#include <string>

#include "WinTestSupport.hpp"
#include "version.hpp"
#include "win/SingleInstance.hpp"

namespace vorlix::test {
namespace {

std::wstring vorlix_exe() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring exe(self);
    return exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"..\\..\\vorlix.exe";
}

struct Finished {
    DWORD code = 0;
    std::string out, err;
    bool ended = false;
};

std::string drain(HANDLE pipe) {
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return bytes;
}

// Runs vorlix.exe with `arguments`, its standard output and error in pipes of their own.
Finished run_vorlix(const std::wstring& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE out_read = nullptr, out_write = nullptr, err_read = nullptr, err_write = nullptr;
    CreatePipe(&out_read, &out_write, &inherit, 1 << 16);
    CreatePipe(&err_read, &err_write, &inherit, 1 << 16);
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);
    PROCESS_INFORMATION process{};
    Finished run;
    const bool started = start_with_output(vorlix_exe(), arguments, out_write, err_write, process);
    CloseHandle(out_write);
    CloseHandle(err_write);
    if (started) {
        run.ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
        if (!run.ended) TerminateProcess(process.hProcess, 1);
        GetExitCodeProcess(process.hProcess, &run.code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        run.out = drain(out_read);
        run.err = drain(err_read);
    }
    CloseHandle(out_read);
    CloseHandle(err_read);
    return run;
}

bool have_vorlix_exe() {
    return GetFileAttributesW(vorlix_exe().c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(Program, HelpAndVersionAnswerOnStandardOutput) {
    if (!have_vorlix_exe()) GTEST_SKIP() << "no vorlix.exe beside the tests";
    for (const wchar_t* asked : {L"--version", L"-v"}) {
        const Finished run = run_vorlix(asked);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.code, 0U);
        EXPECT_EQ(run.out, std::string("vorlix ") + kVersion + "\n");  // as the Linux program prints it
        EXPECT_EQ(run.err, "");
    }
    for (const wchar_t* asked : {L"--help", L"-h"}) {
        const Finished run = run_vorlix(asked);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.code, 0U);
        EXPECT_EQ(run.out.rfind("Usage: vorlix.exe [options]\n", 0), 0U) << run.out;
        for (const char* option :
             {"--version", "--screenshot", "--page", "--tree-item", "--form", "--window", "--press", "--smoke"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
        EXPECT_EQ(run.err, "");
    }
    // A mistake is still one: told on standard error, with the usage error's code.
    const Finished wrong = run_vorlix(L"--helpme");
    EXPECT_EQ(wrong.code, 2U);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, "vorlix: unknown argument --helpme\n");
}

TEST(Program, AnUnknownSideWindowNamesTheOnesThereAre) {
    if (!have_vorlix_exe()) GTEST_SKIP() << "no vorlix.exe beside the tests";
    Folder dir(L"vorlix-程序-");
    const Finished run = run_vorlix(L"--screenshot \"" + dir.file(L"x.png") + L"\" --window 没有这个窗口");
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.code, 2U);
    EXPECT_NE(run.err.find("no side window \"没有这个窗口\"; there are: "), std::string::npos) << run.err;
    for (const PageEntry& w : registry().windows()) EXPECT_NE(run.err.find(w.spec->window), std::string::npos);
    EXPECT_EQ(GetFileAttributesW(dir.file(L"x.png").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The smoke run brings up a window of its own even while the program runs: it neither gives way to the
// running one (raising it and checking nothing) nor takes its key.
TEST(Program, TheSmokeRunIgnoresARunningProgram) {
    if (!have_vorlix_exe()) GTEST_SKIP() << "no vorlix.exe beside the tests";
    Folder dir(L"vorlix-程序-");
    _wputenv_s(L"VORLIX_DATA_DIR", win::widen(dir.utf8()).c_str());
    HWND first_window = CreateWindowExW(0, L"STATIC", L"first", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    {
        win::SingleInstance first(win::SingleInstance::default_name());
        ASSERT_TRUE(first.claim());
        first.publish(first_window);
        const Finished run = run_vorlix(L"--smoke");
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.code, 0U);
        MSG msg;
        EXPECT_FALSE(PeekMessageW(&msg, first_window, win::SingleInstance::show_request(),
                                  win::SingleInstance::show_request(), PM_REMOVE))
            << "the smoke run asked the running program forward instead of starting";
    }
    _wputenv_s(L"VORLIX_DATA_DIR", L"");
    DestroyWindow(first_window);
}

// A later start asks the window forward while the exit question is open: the box's own message loop
// hands the request to the window, which must act on it there.
TEST(Program, ALaterStartWhileABoxIsOpenBringsTheWindowForward) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    ShowWindow(window.window(), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window.window()));
    bool came_forward = false;
    win::set_message_hook([&](const Message&) {
        PostMessageW(window.window(), win::SingleInstance::show_request(), 0, 0);
        win::pump_messages();
        came_forward = !IsIconic(window.window()) && IsWindowVisible(window.window());
        return IDNO;
    });
    SendMessageW(window.window(), WM_CLOSE, 0, 0);
    win::set_message_hook({});
    EXPECT_TRUE(came_forward);
    EXPECT_TRUE(IsWindow(window.window()));
}

}  // namespace
}  // namespace vorlix::test
