// The side windows as a user meets them: opened by their buttons on the main window, used, closed and
// opened again with what was typed; presses write into the window's own editor; the editor's snippets
// come back with one Ctrl+Z; the editor takes the height its column leaves; its font can be changed.
#include <algorithm>
#include <string>

#include "WinTestSupport.hpp"
#include "forms/main_frame.hpp"
#include "forms/press.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

constexpr std::string_view kEditor = "RouterOS官方脚本编辑器", kRoutes = "路由表生成器";

RECT screen_rect(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

TEST(SideWindow, EachOpensFromItsButtonStaysUnmodalAndCloseOnlyHidesIt) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    ASSERT_EQ(registry().windows().size(), 3U);
    for (const PageEntry& entry : registry().windows()) {
        SCOPED_TRACE(entry.spec->window);
        HWND opener = window.control(entry.spec->opener);
        ASSERT_NE(opener, nullptr);
        EXPECT_EQ(text_of(opener), main_frame_spec().find(entry.spec->opener)->text);
        EXPECT_TRUE(IsWindowVisible(opener));
        click(opener);
        win::SideWindow* side = window.side_window(entry.spec->window);
        ASSERT_NE(side, nullptr);
        HWND hwnd = side->window();
        EXPECT_TRUE(IsWindowVisible(hwnd));
        EXPECT_EQ(text_of(hwnd), entry.spec->caption);
        // Its own top-level window that the main window owns, and the main window still takes input.
        EXPECT_EQ(GetAncestor(hwnd, GA_ROOT), hwnd);
        EXPECT_EQ(GetWindow(hwnd, GW_OWNER), window.window());
        EXPECT_TRUE(IsWindowEnabled(window.window()));
        ASSERT_NE(side->page(), nullptr);
        EXPECT_EQ(&side->page()->spec(), entry.spec);
        EXPECT_TRUE(IsWindowVisible(side->page()->window()));

        // Something typed in its first edit box survives the close box and the next opening.
        const ControlSpec* first = nullptr;
        for (const ControlSpec& c : entry.spec->controls)
            if (c.kind == ControlKind::edit && first == nullptr) first = &c;
        HWND edit = first != nullptr ? side->page()->control(first->name) : side->scriptPane()->edit();
        ASSERT_NE(edit, nullptr);
        type_into(edit, "10");
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
        win::pump_messages();
        EXPECT_TRUE(IsWindow(hwnd));
        EXPECT_FALSE(IsWindowVisible(hwnd));
        EXPECT_TRUE(IsWindow(window.window())) << "closing a side window must not close the program";
        click(opener);
        EXPECT_EQ(window.side_window(entry.spec->window), side);
        EXPECT_TRUE(IsWindowVisible(hwnd));
        EXPECT_EQ(text_of(edit), "10");
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.side_window("没有这个窗口"), nullptr);
}

TEST(SideWindow, APressWritesIntoItsOwnEditorNotTheMainPane) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::SideWindow* side = window.side_window(kRoutes);
    ASSERT_NE(side, nullptr);
    ASSERT_NE(side->scriptPane(), nullptr);
    const std::string main_before = window.script_pane()->script();
    click(side->page()->control("按钮_生成"));
    SeededRandom random(1);
    Env env{random, *fixed_settings().now, ""};
    const Outcome want = press(side->page()->entry(), side->page()->collect(), "按钮_生成", env);
    ASSERT_TRUE(want.script.has_value());
    EXPECT_EQ(side->scriptPane()->script(), *want.script);
    EXPECT_EQ(window.script_pane()->script(), main_before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(SideWindow, ASnippetGoesInAsOneStepThatUndoTakesBack) {
    struct Case {
        const char* why;
        std::string_view button;
        DWORD caret;  // where the caret stands before the press
        const char* want;
    };
    const Case cases[] = {
        {"at the caret, between two words", "按钮_相加", 1, "a + b"},
        {"on a new line at the end, wherever the caret is", "按钮_beep", 0, "ab\r\n:beep length=300ms frequency=1000"},
    };
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::SideWindow* side = window.side_window(kEditor);
    ASSERT_NE(side, nullptr);
    HWND edit = side->scriptPane()->edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        side->scriptPane()->set_script("ab");
        SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
        SendMessageW(edit, EM_SETSEL, c.caret, c.caret);
        click(side->page()->control(c.button));
        EXPECT_EQ(side->scriptPane()->script(), c.want);
        ASSERT_TRUE(SendMessageW(edit, EM_CANUNDO, 0, 0));
        SendMessageW(edit, EM_UNDO, 0, 0);
        EXPECT_EQ(side->scriptPane()->script(), "ab");
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The editor beside the column of snippet buttons grows down to that column's bottom instead of
// keeping the few lines it needs: the page's height is the buttons' anyway.
TEST(SideWindow, TheEditorTakesTheHeightItsColumnLeaves) {
    win::MainWindow window(fixed_settings());
    win::SideWindow* side = window.side_window(kEditor);
    ASSERT_NE(side, nullptr);
    side->present();
    win::pump_messages();
    const RECT editor = screen_rect(side->scriptPane()->window());
    const RECT last_button = screen_rect(side->page()->control("按钮_time"));
    RECT client{};
    GetClientRect(side->window(), &client);
    EXPECT_GT(editor.bottom - editor.top, client.bottom / 2);
    EXPECT_GT(editor.bottom, last_button.top - 6 * win::fonts(96).line);
}

TEST(SideWindow, TheChosenFontReachesTheEditorAndItsGutter) {
    win::MainWindow window(fixed_settings());
    win::SideWindow* side = window.side_window(kEditor);
    ASSERT_NE(side, nullptr);
    side->present();
    win::ScriptPane& pane = *side->scriptPane();
    pane.set_script("1\r\n2\r\n3");
    win::pump_messages();
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(pane.edit(), WM_GETFONT, 0, 0)), sizeof font, &font);
    font.lfHeight = -40;
    win::set_editor_font(pane, font);
    InvalidateRect(pane.gutter(), nullptr, TRUE);
    UpdateWindow(pane.gutter());
    win::pump_messages();
    LOGFONTW now{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(pane.edit(), WM_GETFONT, 0, 0)), sizeof now, &now);
    EXPECT_EQ(now.lfHeight, -40);
    // The gutter's numbers stand as far apart as the new lines.
    const auto& painted = pane.painted();
    ASSERT_GE(painted.size(), 2U);
    EXPECT_GE(painted[1].top - painted[0].top, 40);
}

// The font dialog opens over the window; its OK gives the editor the font it shows, Cancel keeps the
// font the editor had.
TEST(SideWindow, TheFontDialogAnswersOkAndCancel) {
    win::MainWindow window(fixed_settings());
    win::SideWindow* side = window.side_window(kEditor);
    ASSERT_NE(side, nullptr);
    side->present();
    win::ScriptPane& pane = *side->scriptPane();
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        static int pressed;
        pressed = answer;
        const auto before = SendMessageW(pane.edit(), WM_GETFONT, 0, 0);
        // The dialog runs its own message loop: a timer there finds it and presses its button.
        const UINT_PTR timer = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) {
            HWND dialog = FindWindowW(L"#32770", nullptr);
            if (dialog != nullptr) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(pressed, BN_CLICKED), 0);
        });
        const bool chosen = win::choose_editor_font(pane, side->window());
        KillTimer(nullptr, timer);
        EXPECT_EQ(chosen, answer == IDOK);
        const auto after = SendMessageW(pane.edit(), WM_GETFONT, 0, 0);
        if (answer == IDOK)
            EXPECT_NE(after, before);
        else
            EXPECT_EQ(after, before);
    }
}

}  // namespace
}  // namespace vorlix::test
