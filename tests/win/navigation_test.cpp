// Moving between pages as the user does: the tree and the two tab rows follow each other whichever is
// used, the frame is titled with the page shown, and Tab from the tree goes into the page.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <string>

#include "WinTestSupport.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"

namespace vorlix::test {
namespace {

// A click on tab `index`: the tab control changes its selection and tells the main window, as a mouse
// click on the tab does.
void click_tab(HWND tabs, int index) {
    SendMessageW(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0);
    win::pump_messages();
}

// The index of the tree item selected now, or -1 when none is.
int selected_tree_item(HWND tree) {
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (item == nullptr) return -1;
    TVITEMW data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    return static_cast<int>(data.lParam);
}

// The tree item of a page, or -1 for a page only its tab reaches.
int tree_item_of(int outer, int inner) {
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].outer == outer && items[i].inner == inner) return static_cast<int>(i);
    return -1;
}

// A tree item of another area than `outer`, to start each click from somewhere else.
int item_elsewhere(int outer) {
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].outer != outer) return static_cast<int>(i);
    return -1;
}

// Every page reached by its tabs, outer then inner: the page shows, the tree selects its item (none for
// a page without one) and the frame carries the item's text, or the tab's caption.
TEST(Navigation, ClickingTabsMovesTheTreeAndTheFrameTitleAlong) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    HWND tree = window.control(frame::tree);
    HWND outer_tabs = window.control("选择夹1");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(outer_tabs, nullptr);
    const std::vector<Area>& areas = registry().areas();
    ASSERT_GT(areas.size(), 1U);
    for (std::size_t o = 0; o < areas.size(); ++o) {
        HWND inner_tabs = window.control(areas[o].tab.tab_set);
        ASSERT_NE(inner_tabs, nullptr);
        for (std::size_t i = 0; i < areas[o].pages.size(); ++i) {
            const PageSpec& spec = *areas[o].pages[i].spec;
            SCOPED_TRACE(spec.caption);
            window.select_tree_item(item_elsewhere(static_cast<int>(o)));
            win::pump_messages();
            click_tab(outer_tabs, static_cast<int>(o));
            click_tab(inner_tabs, static_cast<int>(i));
            const int item = tree_item_of(static_cast<int>(o), static_cast<int>(i));
            EXPECT_EQ(selected_tree_item(tree), item);
            EXPECT_EQ(win::narrow(window.frame_title()),
                      item >= 0 ? std::string(registry().tree()[static_cast<std::size_t>(item)].text) : spec.caption);
            if (win::PageView* view = window.current_page()) {
                EXPECT_EQ(&view->spec(), &spec);
                EXPECT_TRUE(IsWindowVisible(view->window()));
            }
        }
    }
    EXPECT_TRUE(messages.shown.empty());
    // The tree's items and the tabs stay in step after all that: a tree click shows its page again.
    window.select_tree_item(0);
    win::pump_messages();
    EXPECT_EQ(selected_tree_item(tree), 0);
    EXPECT_EQ(win::narrow(window.frame_title()), registry().tree()[0].text);
}

// In the Traditional interface the frame takes the tree's text, which the pack converted, after a tab
// click as after a tree click.
TEST(Navigation, ATabClickTitlesTheFrameInTheInterfacesLanguage) {
    Folder dir(L"vorlix-导航-");
    ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
    Messages messages;
    win::MainWindow window(fixed_settings(), dir.utf8());
    ShowWindow(window.window(), SW_SHOWNA);
    const std::optional<PagePlace> place = registry().place_of("添加管理账户");
    ASSERT_TRUE(place.has_value());
    click_tab(window.control("选择夹1"), place->outer);
    click_tab(window.control(registry().areas()[static_cast<std::size_t>(place->outer)].tab.tab_set), place->inner);
    EXPECT_EQ(win::narrow(window.frame_title()), "添加管理員賬戶");
    EXPECT_EQ(selected_tree_item(window.control(frame::tree)), tree_item_of(place->outer, place->inner));
}

// Tab as the message loop hands it on: through IsDialogMessage of the main window.
void press_tab(HWND from) {
    MSG msg{from, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    if (!IsDialogMessageW(GetAncestor(from, GA_ROOT), &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    win::pump_messages();
}

TEST(Navigation, TabFromTheTreeGoesToThePagesFirstField) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    HWND tree = window.control(frame::tree);
    win::PageView* page = open_page(window, "添加管理账户");
    ASSERT_NE(page, nullptr);
    SetFocus(tree);
    press_tab(tree);
    HWND user = page->control("编辑框_01用户名");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(GetFocus(), user);
    // Its text selected, so that typing replaces it.
    DWORD from = 0, to = 0;
    SendMessageW(user, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0U);
    EXPECT_EQ(to, static_cast<DWORD>(GetWindowTextLengthW(user)));

    // Another page: its own first field, not the one before.
    win::PageView* other = open_page(window, "多线固定IP叠加NTH+PCC负载");
    ASSERT_NE(other, nullptr);
    SetFocus(tree);
    press_tab(tree);
    EXPECT_TRUE(IsChild(other->window(), GetFocus()));
    EXPECT_FALSE(IsChild(page->window(), GetFocus()));
}

// A page with no field of its own (an area's index) leaves Tab to go on as in a dialog.
TEST(Navigation, TabFromTheTreeOverAnIndexPageMovesOnAsUsual) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    HWND tree = window.control(frame::tree);
    int index_item = -1;
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size() && index_item < 0; ++i) {
        const PageEntry* entry = registry().page_at(items[i].outer, items[i].inner);
        if (entry != nullptr && entry->spec->controls.empty()) index_item = static_cast<int>(i);
    }
    if (index_item < 0) GTEST_SKIP() << "no page without fields";
    window.select_tree_item(index_item);
    win::pump_messages();
    ASSERT_EQ(window.current_page(), nullptr);
    SetFocus(tree);
    press_tab(tree);
    EXPECT_NE(GetFocus(), tree);
}

}  // namespace
}  // namespace vorlix::test
