#pragma once
// The main window: the navigation tree, the frame with the two rows of page tabs, the page area, the
// replace bar above the script pane, the script pane, and the bottom row with the version and the
// script's save and copy buttons. Pages are built the first time they are shown.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/language_pack.hpp"
#include "win/FormFiles.hpp"
#include "win/PageView.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::win {

class ScriptPane;

class MainWindow {
public:
    // The window, not shown yet. With a data directory, its config.ini chooses the language and the
    // language button writes the choice there; without one the window is Simplified and has no switch.
    explicit MainWindow(const PressSettings& settings = {}, std::string data_dir = {});
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND window() const { return window_; }
    ScriptPane* script_pane() const { return pane_; }
    // The window's own controls around the pages, by control name (编辑框_待替换, 按钮_复制内容 ...).
    HWND control(std::string_view name) const;

    // Selects item `index` of the navigation tree, as a click on it does.
    void select_tree_item(int index);
    // Shows page `inner` of outer tab `outer`: by its tree item where it has one, else by its tab.
    void show_page(int outer, int inner);
    // The page at (outer, inner) once shown, else null; the page shown now.
    PageView* page_view(int outer, int inner) const;
    PageView* current_page() const;
    // The field of the page shown that Tab from the tree goes to: its first in the order Tab walks;
    // null where the page has none (an area's index, a page not built).
    HWND first_field() const;
    // The text of the frame around the tabs: the selected tree item's.
    std::wstring frame_title() const;

    // The side window with that caption, built at its first use (not shown); null for an unknown one.
    SideWindow* side_window(std::string_view caption);

    // What the user filled in, kept over the restart of a language switch (Session.cpp): every built
    // page's form and its editor, the side windows' forms and whether they show, the script pane and the
    // page shown, in session.json of the data directory. save_session returns what went wrong ("" when
    // saved); restore_session takes the file up once and deletes it, also when it cannot be used, and
    // returns whether it restored one.
    std::string session_file() const;
    std::string save_session() const;
    bool restore_session();
    // The language was switched: the program ends and should start again.
    bool restart_requested() const { return restart_; }

    // The size and place the window was left at last time (maximised or not) and the script pane's height,
    // from config.ini of the data directory; a place on no monitor now, or smaller than the window can be,
    // is passed over. Returns the command to show the window with: `show`, or SW_SHOWMAXIMIZED for a
    // window left maximised. Nothing is restored without a data directory.
    int restore_placement(int show);
    // Keeps them there for the next start (a close the user confirmed does this itself). Returns what
    // went wrong, or nothing.
    std::optional<std::string> save_placement() const;

    // Asks "是否退出...?"; true when the user says yes.
    bool confirm_exit();

    // The DPI the window is laid out for.
    int dpi() const { return dpi_; }

    // The window's size at first start, at 96 DPI.
    static constexpr int kDefaultWidth = 965, kDefaultHeight = 740;
    // The band between the pages and the replace bar that the user drags to share the height between
    // them, and the least height the pages keep, at 96 DPI.
    static constexpr int kSplitter = 6, kLeastPageArea = 200;
    // Where that band is now, in client coordinates.
    RECT splitter() const { return splitter_; }

private:
    static LRESULT CALLBACK proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void create_children();
    // Sets the tree's width from its longest item.
    void measure_tree();
    // Moved to a monitor of another DPI (DpiChange.cpp): its fonts everywhere, and every page built again
    // at it with what the user filled in.
    void change_dpi(int dpi);
    HWND add(std::string_view name, const wchar_t* cls, DWORD style, DWORD ex = 0);
    void layout();
    // The least size the user can give the window: the default one, or the screen's room where that is less.
    SIZE least_size() const;
    void place_page_area(const RECT& area);
    void navigate(int index);
    void show_area(int outer);
    // After a click on a tab: the tree selects the page shown and the frame is titled with it.
    void follow_tabs();
    void ensure_page(int outer, int inner);
    HWND create_area_index(int outer);
    void on_command(HWND from, WORD code);
    bool on_splitter(UINT message, LPARAM l);
    // The side windows' openers (SideWindow.cpp): made, placed in a row from x (returns the x after
    // them), and pressed.
    void add_openers();
    int place_openers(bool below, int x, int y, int height);
    bool open_side_window_of(HWND button);
    // The language (Language.cpp): the pack's texts on the window's own controls, and the switch.
    void apply_language(const LanguagePack& pack);
    void switch_language();
    std::wstring tree_item_text(int index) const;

    PressSettings settings_;
    HWND window_ = nullptr;
    HWND tree_ = nullptr;
    HWND frame_ = nullptr;
    HWND outer_tabs_ = nullptr;
    std::vector<HWND> inner_tabs_;
    std::vector<HTREEITEM> tree_items_;
    // Per page: its view once built, or the window shown in its place (an area's index, a notice).
    std::vector<std::vector<std::unique_ptr<PageView>>> pages_;
    std::vector<std::vector<HWND>> placeholders_;
    std::map<HWND, std::pair<int, int>> index_links_;
    ScriptPane* pane_ = nullptr;
    std::map<std::string, HWND, std::less<>> controls_;
    int dpi_ = 96;
    int tree_width_ = 175;
    RECT splitter_{};
    int pane_height_ = -1;  // -1: the default
    int drag_from_ = -1;    // the pane's top when a drag started, or -1
    int drag_y_ = 0;
    bool following_tabs_ = false;  // the tree selects what the tabs show: no navigation of its own
    bool exit_confirmed_ = false;
    bool restart_ = false;
    std::map<std::string, std::unique_ptr<SideWindow>, std::less<>> side_windows_;
    std::string data_dir_;
    FormButtons form_buttons_;
    bool traditional_ = false;
    LanguagePack pack_;
};

}  // namespace vorlix::win
