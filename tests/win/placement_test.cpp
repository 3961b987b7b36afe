// The main window opens where the user left it: its size and place, maximised or not, and the script
// pane's height, kept in config.ini of the data directory; a place that cannot be used now is passed over.
#include <string>

#include "WinTestSupport.hpp"
#include "forms/settings.hpp"
#include "win/WindowPlacement.hpp"

namespace vorlix::test {
namespace {

RECT normal_place(HWND window) {
    WINDOWPLACEMENT p{};
    p.length = sizeof p;
    GetWindowPlacement(window, &p);
    return p.rcNormalPosition;
}

std::string text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Closes the window as the user does, answering yes to the question.
void close_confirmed(win::MainWindow& window) {
    Messages yes(IDYES);
    SendMessageW(window.window(), WM_CLOSE, 0, 0);
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // the loop this test has not
}

TEST(WindowPlacement, ThePlaceTextIsReadOnlyWhenWhole) {
    const std::optional<win::WindowPlace> read = win::parse_window_place("-1200,30,-100,900,1");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(text(read->normal), "-1200,30,-100,900");
    EXPECT_TRUE(read->maximised);
    EXPECT_EQ(win::window_place_text(*read), "-1200,30,-100,900,1");
    struct Case {
        const char* why;
        const char* in;
    } cases[] = {
        {"nothing kept yet", ""},
        {"cut off", "10,20,1000"},
        {"a part too many", "10,20,1000,800,0,5"},
        {"maximised neither 0 nor 1", "10,20,1000,800,2"},
        {"not a number", "10,twenty,1000,800,0"},
        {"a number with more after it", "10,20x,1000,800,0"},
        {"an empty part", "10,,1000,800,0"},
        {"spaces", "10, 20,1000,800,0"},
        {"inside out", "1000,20,10,800,0"},
        {"no height", "10,800,1000,800,0"},
        {"far beyond any desktop", "10,20,99999999999,800,0"},
    };
    for (const Case& c : cases) EXPECT_FALSE(win::parse_window_place(c.in).has_value()) << c.why << ": " << c.in;
}

// Moved, sized and closed; the next start opens there, with the pane at the height it was dragged to.
TEST(WindowPlacement, TheDefaultPlaceKeepsTheWholeWindowOnTheWorkArea) {
    struct Case {
        const char* why;
        RECT work;
        SIZE want;
        RECT place;
    };
    const Case cases[] = {
        {"room to spare: a little off the corner", {0, 0, 1920, 1040}, {981, 779}, {20, 20, 1001, 799}},
        {"1366x768 with a task bar: as high as the work area, from its top",
         {0, 0, 1366, 728},
         {981, 779},
         {20, 0, 1001, 728}},
        {"only a few pixels to spare", {0, 0, 990, 790}, {981, 779}, {9, 11, 990, 790}},
        {"a task bar at the top or left moves the work area", {60, 40, 1426, 808}, {981, 779}, {80, 40, 1061, 808}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const RECT got = win::default_window_rect(c.work, c.want);
        EXPECT_EQ(got.left, c.place.left);
        EXPECT_EQ(got.top, c.place.top);
        EXPECT_EQ(got.right, c.place.right);
        EXPECT_EQ(got.bottom, c.place.bottom);
    }
}

TEST(WindowPlacement, TheNextStartOpensWhereTheLastOneWasLeft) {
    Folder dir(L"vorlix-位置-");
    RECT want{};
    int pane = 0;
    {
        win::MainWindow window(fixed_settings(), dir.utf8());
        ShowWindow(window.window(), SW_SHOWNA);
        SetWindowPos(window.window(), nullptr, 37, 41, 1100, 860, SWP_NOZORDER | SWP_NOACTIVATE);
        // The band between the pages and the script pane dragged up by 60 pixels.
        const RECT band = window.splitter();
        const int x = (band.left + band.right) / 2, y = (band.top + band.bottom) / 2;
        const int before = window.script_pane()->height();
        SendMessageW(window.window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(window.window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y - 60));
        SendMessageW(window.window(), WM_LBUTTONUP, 0, MAKELPARAM(x, y - 60));
        pane = window.script_pane()->height();
        ASSERT_EQ(pane, before + 60);
        want = normal_place(window.window());
        close_confirmed(window);
    }
    EXPECT_EQ(read_setting(dir.utf8(), win::kWindowPlaceKey), text(want) + ",0");

    win::MainWindow again(fixed_settings(), dir.utf8());
    EXPECT_NE(text(normal_place(again.window())), text(want)) << "opened there before being asked to";
    EXPECT_EQ(again.restore_placement(SW_SHOWNORMAL), SW_SHOWNORMAL);
    EXPECT_EQ(text(normal_place(again.window())), text(want));
    EXPECT_EQ(again.script_pane()->height(), pane);
}

// Windows shutting down or the user signing out ends the program without a close: the place is kept then.
TEST(WindowPlacement, TheEndOfTheSessionKeepsThePlace) {
    Folder dir(L"vorlix-位置-");
    win::MainWindow window(fixed_settings(), dir.utf8());
    ShowWindow(window.window(), SW_SHOWNA);
    SetWindowPos(window.window(), nullptr, 31, 33, 1020, 810, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(window.window(), WM_ENDSESSION, FALSE, 0);  // the shutdown was called off
    EXPECT_EQ(read_setting(dir.utf8(), win::kWindowPlaceKey), "");
    SendMessageW(window.window(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(read_setting(dir.utf8(), win::kWindowPlaceKey), text(normal_place(window.window())) + ",0");
}

TEST(WindowPlacement, AMaximisedWindowOpensMaximisedAndKeepsItsNormalPlace) {
    Folder dir(L"vorlix-位置-");
    RECT normal{};
    {
        win::MainWindow window(fixed_settings(), dir.utf8());
        ShowWindow(window.window(), SW_SHOWNA);
        SetWindowPos(window.window(), nullptr, 25, 30, 1010, 800, SWP_NOZORDER | SWP_NOACTIVATE);
        normal = normal_place(window.window());
        // Read before the next messages: with no window manager on the test's display, the X11 driver
        // takes the window back from maximised as soon as it handles the display's events.
        ShowWindow(window.window(), SW_MAXIMIZE);
        ASSERT_TRUE(IsZoomed(window.window()));
        close_confirmed(window);
    }
    win::MainWindow again(fixed_settings(), dir.utf8());
    const int show = again.restore_placement(SW_SHOWNORMAL);
    EXPECT_EQ(show, SW_SHOWMAXIMIZED);
    // Started minimised by its shortcut, it stays so.
    EXPECT_EQ(again.restore_placement(SW_SHOWMINNOACTIVE), SW_SHOWMINNOACTIVE);
    ShowWindow(again.window(), show);
    EXPECT_TRUE(IsZoomed(again.window()));
    // Restored from maximised, it goes back to where it was before.
    ShowWindow(again.window(), SW_RESTORE);
    EXPECT_EQ(text(normal_place(again.window())), text(normal));
}

// What cannot be used falls back to the default place, and is not shown maximised either: a screen that
// is no longer there, a size below the least the window takes, a value that is not one.
TEST(WindowPlacement, APlaceThatCannotBeUsedNowGivesTheDefault) {
    struct Case {
        const char* why;
        std::string value;
    } cases[] = {
        {"on a monitor that was removed", "5000,40,6010,820,1"},
        {"above every screen", "40,-3000,1050,-2200,1"},
        {"smaller than the window can be", "40,40,340,240,1"},
        {"damaged", "40,40,1050,8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Folder dir(L"vorlix-位置-");
        ASSERT_FALSE(write_setting(dir.utf8(), win::kWindowPlaceKey, c.value));
        win::MainWindow window(fixed_settings(), dir.utf8());
        const RECT first = normal_place(window.window());
        EXPECT_EQ(window.restore_placement(SW_SHOWNORMAL), SW_SHOWNORMAL);
        EXPECT_EQ(text(normal_place(window.window())), text(first));
    }
    // A place that is on a screen and large enough is taken (the cases above fail for their reason).
    Folder dir(L"vorlix-位置-");
    ASSERT_FALSE(write_setting(dir.utf8(), win::kWindowPlaceKey, "40,40,1050,820,0"));
    win::MainWindow window(fixed_settings(), dir.utf8());
    window.restore_placement(SW_SHOWNORMAL);
    EXPECT_EQ(text(normal_place(window.window())), "40,40,1050,820");
}

// The pane's height is kept in pixels at 96 DPI, so that it opens as high in points on a screen of
// another DPI; a value that is not a number leaves the default, and a pane never dragged keeps none.
TEST(WindowPlacement, ThePaneHeightIsKeptOnlyOnceDraggedAndAGarbledOneIsPassedOver) {
    Folder dir(L"vorlix-位置-");
    {
        win::MainWindow window(fixed_settings(), dir.utf8());
        close_confirmed(window);
    }
    EXPECT_EQ(read_setting(dir.utf8(), win::kScriptPaneKey), "");
    win::MainWindow window(fixed_settings(), dir.utf8());
    const int default_height = window.script_pane()->height();
    ASSERT_FALSE(write_setting(dir.utf8(), win::kScriptPaneKey, "abc"));
    window.restore_placement(SW_SHOWNORMAL);
    EXPECT_EQ(window.script_pane()->height(), default_height);
    const std::string taller = std::to_string(MulDiv(default_height, 96, window.dpi()) + 50);
    ASSERT_FALSE(write_setting(dir.utf8(), win::kScriptPaneKey, taller));
    window.restore_placement(SW_SHOWNORMAL);
    EXPECT_NEAR(window.script_pane()->height(), default_height + MulDiv(50, window.dpi(), 96), 1);
    close_confirmed(window);
    EXPECT_EQ(read_setting(dir.utf8(), win::kScriptPaneKey), taller);
}

}  // namespace
}  // namespace vorlix::test
