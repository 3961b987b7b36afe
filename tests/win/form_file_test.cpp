// Form files on Windows: a page's set-up saved and loaded back, the same bytes as the Linux program
// writes (so a file saved on one loads on the other), refusals that leave the page as it was, the
// recent list, and the buttons of the main window and the side windows.
#include <cstdlib>
#include <string>

#include "WinTestSupport.hpp"
#include "forms/form_file.hpp"
#include "forms/main_frame.hpp"
#include "script/files.hpp"
#include "win/FormFiles.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

constexpr std::string_view kPage = "添加管理账户", kNote = "编辑框_01备注", kUser = "编辑框_01用户名";

TEST(FormFiles, ASavedPageComesBackAndJoinsTheRecentList) {
    Messages messages;
    Folder data, files;
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, kPage);
    ASSERT_NE(page, nullptr);
    type_into(page->control(kUser), "a\"b");
    type_into(page->control(kNote), "定时 中文");
    const std::wstring path = files.file(L"管理账户.json");
    ASSERT_EQ(win::save_form(*page, path, data.utf8()), "");
    type_into(page->control(kUser), "changed");
    type_into(page->control(kNote), "");
    const win::FormLoad loaded = win::load_form(*page, path, data.utf8());
    EXPECT_EQ(loaded.error, "");
    EXPECT_TRUE(loaded.ignored.empty());
    EXPECT_EQ(text_of(page->control(kUser)), "a\"b");
    EXPECT_EQ(text_of(page->control(kNote)), "定时 中文");
    const std::vector<RecentFormFile> recent = win::recent_form_files(data.utf8(), std::string(kPage));
    ASSERT_EQ(recent.size(), 1U);
    EXPECT_EQ(recent[0].path, win::narrow(path));
    EXPECT_TRUE(win::recent_form_files(data.utf8(), "另一页").empty());
    EXPECT_TRUE(messages.shown.empty());
}

// The Linux program's file of the page's defaults (vorlix-cli form) is what the Windows program saves
// byte for byte, and it loads here over a page the user changed.
TEST(FormFiles, TheLinuxProgramsFileIsTheSameBytesAndLoads) {
    const char* dir = std::getenv("VORLIX_EXPECTED_DIR");
    if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "VORLIX_EXPECTED_DIR is not set (run_window_tests.sh sets it)";
    const std::wstring linux_file = win::widen(std::string(dir) + "/form-" + std::string(kPage) + ".json");
    const FileText linux_bytes = read_whole_file(win::narrow(linux_file));
    ASSERT_FALSE(linux_bytes.error) << *linux_bytes.error;
    Folder files(L"vorlix-表单-");
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, kPage);
    ASSERT_NE(page, nullptr);
    const std::wstring saved = files.file(L"defaults.json");
    ASSERT_EQ(win::save_form(*page, saved, ""), "");
    EXPECT_EQ(read_whole_file(win::narrow(saved)).bytes, linux_bytes.bytes);
    const std::string user = text_of(page->control(kUser));
    type_into(page->control(kUser), "changed");
    EXPECT_EQ(win::load_form(*page, linux_file, "").error, "");
    EXPECT_EQ(text_of(page->control(kUser)), user);
}

TEST(FormFiles, ARefusedFileLeavesThePageAsItWas) {
    struct Case {
        const char* why;
        std::string bytes;
        const char* want;  // in the message
    };
    const Case cases[] = {
        {"cut short", R"({"vorlix-form": 1, "page": "添加管理账户", "values": {)", "不是完整的表单文件"},
        {"another page's file", R"({"vorlix-form": 1, "page": "禁止Ping", "values": {}})", "「禁止Ping」"},
        {"a value of the wrong kind", R"({"编辑框_01用户名": true})", "的值不正确"},
        {"larger than any form", std::string(kFormFileBytes + 10, ' '), "文件太大"},
    };
    Folder files(L"vorlix-表单-");
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, kPage);
    ASSERT_NE(page, nullptr);
    type_into(page->control(kUser), "kept");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::wstring path = files.file(L"bad.json");
        ASSERT_FALSE(write_file_atomically(win::narrow(path), c.bytes));
        const win::FormLoad loaded = win::load_form(*page, path, "");
        EXPECT_NE(loaded.error.find(c.want), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(win::narrow(path)), std::string::npos) << "the message names the file";
        EXPECT_EQ(text_of(page->control(kUser)), "kept");
    }
    EXPECT_NE(win::load_form(*page, files.file(L"none.json"), "").error, "");
}

TEST(FormFiles, TheButtonsStandOnTheMainWindowAndEverySideWindow) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    for (std::string_view name : {frame::save_form, frame::load_form}) {
        HWND button = window.control(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(text_of(button), form_file_buttons_spec().find(name)->text);
    }
    // Greyed while the area's index stands where a page would.
    window.show_page(1, 0);
    win::pump_messages();
    EXPECT_FALSE(IsWindowEnabled(window.control(frame::save_form)));
    ASSERT_NE(open_page(window, kPage), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window.control(frame::save_form)));
    for (const PageEntry& entry : registry().windows()) {
        SCOPED_TRACE(entry.spec->window);
        win::SideWindow* side = window.side_window(entry.spec->window);
        ASSERT_NE(side, nullptr);
        side->present();
        win::pump_messages();
        EXPECT_TRUE(IsWindowVisible(side->form_buttons().save));
        EXPECT_TRUE(IsWindowVisible(side->form_buttons().load));
        // Above the page, not over it.
        RECT button{}, page_rect{};
        GetWindowRect(side->form_buttons().load, &button);
        GetWindowRect(side->page()->window(), &page_rect);
        EXPECT_LE(button.bottom, page_rect.top);
    }
}

}  // namespace
}  // namespace vorlix::test
