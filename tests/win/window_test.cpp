// The main window driven as a user drives it: pages opened from the tree, fields typed, buttons
// clicked, the script read back from the ScriptPane; and every generate button against the bytes the
// Linux build's vorlix-cli prints.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "WinTestSupport.hpp"
#include "forms/press.hpp"
#include "script/files.hpp"
#include "version.hpp"

namespace vorlix::test {
namespace {

// Windows swallows a fault in a window procedure that runs inside a system call (as WM_SIZE does while
// the window is made), so a crash there shows as nothing at all; the first-chance handler still sees it.
LONG faults = 0;
LONG CALLBACK count_faults(EXCEPTION_POINTERS* e) {
    if (e->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) ++faults;
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST(MainWindow, IsMadeShownAndResizedWithoutAFault) {
    faults = 0;
    void* handler = AddVectoredExceptionHandler(1, &count_faults);
    {
        win::MainWindow window(fixed_settings());
        ShowWindow(window.window(), SW_SHOWNA);
        SetWindowPos(window.window(), nullptr, 0, 0, 1200, 900, SWP_NOMOVE | SWP_NOZORDER);
        win::pump_messages();
    }
    RemoveVectoredExceptionHandler(handler);
    EXPECT_EQ(faults, 0);
}

TEST(MainWindow, EveryTreeItemShowsItsPageUnderItsTitle) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    const std::vector<TreeItem>& items = registry().tree();
    ASSERT_FALSE(items.empty());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(std::string(items[i].text));
        window.select_tree_item(static_cast<int>(i));
        win::pump_messages();
        EXPECT_EQ(win::narrow(window.frame_title()), items[i].text);
        const PageEntry* entry = registry().page_at(items[i].outer, items[i].inner);
        ASSERT_NE(entry, nullptr);
        win::PageView* view = window.current_page();
        if (entry->spec->controls.empty()) {
            EXPECT_EQ(view, nullptr);  // an area's index or a notice stands in its place
            continue;
        }
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(&view->spec(), entry->spec);
        EXPECT_TRUE(IsWindowVisible(view->window()));
    }
}

TEST(MainWindow, TypedValuesReachTheScriptQuoted) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, "添加管理账户");
    ASSERT_NE(page, nullptr);
    type_into(page->control("编辑框_01密码"), "pa$word");
    type_into(page->control("编辑框_01备注"), "定时 中文");
    click(page->control("按钮_01生成"));
    EXPECT_TRUE(messages.shown.empty());
    const std::string script = window.script_pane()->script();
    // What the one definition of a press gives for the form the window collected, byte for byte.
    SeededRandom random(1);
    Env env{random, *fixed_settings().now, ""};
    const Outcome want = press(page->entry(), page->collect(), "按钮_01生成", env);
    ASSERT_TRUE(want.script.has_value());
    EXPECT_EQ(script, *want.script);
    EXPECT_NE(script.find(R"(password="pa\$word")"), std::string::npos) << script;
    // The pane says what the press left there.
    EXPECT_EQ(window.script_pane()->status_text(),
              "已生成 " + std::to_string(window.script_pane()->line_count()) + " 行");
}

TEST(MainWindow, ARefusalNamesTheFieldAndPutsTheFocusThere) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, "添加管理账户");
    ASSERT_NE(page, nullptr);
    const std::string before = window.script_pane()->script();
    click(page->control("按钮_01生成"));  // no password typed
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_NE(messages.shown[0].text.find("密码"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(GetFocus(), page->control("编辑框_01密码"));
    EXPECT_EQ(window.script_pane()->script(), before);
    EXPECT_EQ(window.script_pane()->status_text(), messages.shown[0].text);
}

TEST(MainWindow, ClosingAsksAndNoKeepsTheWindow) {
    win::MainWindow window(fixed_settings());
    HWND hwnd = window.window();
    {
        Messages no(IDNO);
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
        ASSERT_EQ(no.shown.size(), 1U);
        EXPECT_EQ(no.shown[0].icon, MessageIcon::yes_no);
        EXPECT_TRUE(IsWindow(hwnd));
    }
    Messages yes(IDYES);
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    // The confirmed close ends the message loop.
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The bottom row shows the version --version reports (it once showed a text of its own, "beta V1.2").
TEST(MainWindow, TheBottomRowShowsTheVersionTheProgramReports) {
    win::MainWindow window(fixed_settings());
    EXPECT_EQ(text_of(window.control("标签_版本")), kVersion);
}

// A line list's buttons as on Linux: 修改 with no row selected says so and hands the focus to the list;
// 删除 asks first, and "no" keeps the row.
TEST(MainWindow, ALineListAsksBeforeDeletingAndNeedsARowToModify) {
    Messages no(IDNO);
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, "多线固定IP叠加NTH+PCC负载");
    ASSERT_NE(page, nullptr);
    HWND list = page->control("超级列表框_13");
    ASSERT_NE(list, nullptr);
    click(page->control("按钮_13添加账号"));
    ASSERT_EQ(ListView_GetItemCount(list), 1);
    click(page->control("按钮_13修改账号"));
    ASSERT_EQ(no.shown.size(), 1U);
    EXPECT_EQ(no.shown[0].text, "请先在列表中选中要修改的一行");
    EXPECT_EQ(GetFocus(), list);

    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    no.shown.clear();
    click(page->control("按钮_13删除账号"));
    ASSERT_EQ(no.shown.size(), 1U);
    EXPECT_EQ(no.shown[0].icon, MessageIcon::yes_no);
    EXPECT_EQ(ListView_GetItemCount(list), 1);
}

// Every generate button of the main window's pages, clicked on the page's defaults, leaves in the
// ScriptPane the bytes that `vorlix-cli generate BUTTON --seed 1 --now 2020-03-05T07:08:09` prints on
// Linux; where the press writes no script (a password to type first), the pane keeps its text. The
// expected files come from the Linux build (tests/win/run_window_tests.sh writes them).
TEST(MainWindow, EveryGenerateButtonGivesTheLinuxBytes) {
    const char* dir = std::getenv("VORLIX_EXPECTED_DIR");
    if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "VORLIX_EXPECTED_DIR is not set (run_window_tests.sh sets it)";
    Messages messages;
    win::MainWindow window(fixed_settings());
    int compared = 0;
    for (const Area& area : registry().areas()) {
        for (const PageEntry& page : area.pages) {
            for (const Binding& binding : page.bindings) {
                if (binding.kind != BindingKind::generate) continue;
                SCOPED_TRACE(page.spec->caption + " / " + binding.control);
                const std::string base = std::string(dir) + "/" + binding.control;
                const FileText bytes = read_whole_file(base + ".out");
                const FileText code = read_whole_file(base + ".rc");
                ASSERT_FALSE(bytes.error) << *bytes.error;
                ASSERT_FALSE(code.error) << *code.error;
                win::PageView* view = open_page(window, page.spec->caption);
                ASSERT_NE(view, nullptr);
                const std::string sentinel = "-- before " + binding.control + " --";
                window.script_pane()->set_script(sentinel);
                HWND button = view->control(binding.control);
                ASSERT_NE(button, nullptr);
                // A button greyed out on the defaults is pressed as the command line presses it.
                if (IsWindowEnabled(button))
                    click(button);
                else
                    view->press(binding.control);
                const std::string shown = window.script_pane()->script();
                // A press that writes no script (a refusal, a web page opened, nothing to write) leaves
                // the pane as it was.
                SeededRandom random(1);
                Env env{random, *fixed_settings().now, ""};
                const bool scripted = press(page, Form::defaults(*page.spec), binding.control, env).script.has_value();
                if (scripted) {
                    EXPECT_EQ(code.bytes.substr(0, 1), "0");
                    EXPECT_EQ(shown, bytes.bytes);
                } else {
                    EXPECT_EQ(shown, sentinel) << "no script on the defaults";
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 50);
}

}  // namespace
}  // namespace vorlix::test
