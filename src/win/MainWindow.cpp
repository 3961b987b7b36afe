/*
 * Builds and lays out the main window. The constructor reads the language choice, creates the
 * window and then swaps in its own window procedure, sizes it to the scaled default, creates every
 * child, shows the first page, applies the language pack and lays out. Each child made by add is
 * kept in controls_ under its control name; control() looks it up there, and layout sizes captions
 * from their current text. layout works from the bottom up: the bottom row, the script pane, the
 * replace bar, then the tree and the page area in the height left.
 */
#include "win/MainWindow.hpp"

#include <commctrl.h>

#include <algorithm>

#include "app/AppInfo.hpp"
#include "data/embedded.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "generators/all_pages.hpp"
#include "generators/language_export.hpp"
#include "version.hpp"
#include "win/Language.hpp"
#include "win/RouterOsChoice.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"
#include "win/WindowPlacement.hpp"

namespace vorlix::win {
namespace {

constexpr wchar_t kMainClass[] = L"VorlixMainWindow";

// The class is registered with DefWindowProcW; MainWindow::proc is swapped in after creation.
void register_class() {
    register_window_class(kMainClass, DefWindowProcW, WindowClass::top_level);
}

// The caption of one of the window's own controls, from the table the language packs are written from.
std::wstring frame_caption(std::string_view name) {
    // An unknown name gives an empty caption.
    const ControlSpec* c = main_frame_spec().find(name);
    return c != nullptr ? widen(c->text) : std::wstring();
}

}  // namespace

MainWindow::MainWindow(const PressSettings& settings, std::string data_dir)
    : settings_(settings), data_dir_(std::move(data_dir)) {
    register_class();
    // Without a data directory the window is always Simplified.
    traditional_ = !data_dir_.empty() && traditional_chosen(data_dir_);
    // This is set before any child is created, so shown() in create_children already gives
    // Traditional captions.
    set_traditional_interface(traditional_);
    if (traditional_) pack_ = builtin_language_pack(main_window_pack_name());
    const std::wstring title = widen(std::string(kProductName) + "  " + kWebAddress);
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kMainClass, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, kDefaultWidth, kDefaultHeight, nullptr, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
    // The object pointer is stored before the procedure is replaced. Messages sent during
    // CreateWindowExW went to DefWindowProcW.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::proc));
    // The DPI is read from the created window, so scaling follows its monitor.
    dpi_ = window_dpi(window_);
    // The default size in this monitor's pixels, as the client area; never larger than the work area.
    RECT want{0, 0, scale(kDefaultWidth, dpi_), scale(kDefaultHeight, dpi_)};
    AdjustWindowRectEx(&want, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const RECT place = default_window_rect(work, {want.right - want.left, want.bottom - want.top});
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    create_children();
    show_page(0, 0);
    if (traditional_) {
        apply_language(pack_);
        // The tree was measured in create_children with the texts before the pack; it is measured
        // again with the texts as the pack left them.
        measure_tree();
    }
    // Layout comes last, once every child exists.
    layout();
}

MainWindow::~MainWindow() {
    // Page views are released first, while the main window and its children still exist.
    for (auto& area : pages_)
        for (auto& page : area) page.reset();
    if (window_ != nullptr) {
        // GWLP_USERDATA is cleared so the window is detached from this object before DestroyWindow
        // sends its messages.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    delete pane_;
    // The run-wide flag is set back to Simplified for whatever runs after this window.
    set_traditional_interface(false);
}

HWND MainWindow::control(std::string_view name) const {
    // The transparent comparator lets a string_view be looked up without building a string; an
    // unknown name gives null.
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

HWND MainWindow::add(std::string_view name, const wchar_t* cls, DWORD style, DWORD ex) {
    // Every child starts at 10x10 and is positioned by layout. Its caption is the written
    // Simplified one, which apply_language replaces in Traditional.
    HWND w = CreateWindowExW(ex, cls, frame_caption(name).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0,
                             0, 10, 10, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
    // emplace keeps the first control made under a name; a duplicate name does not replace it.
    controls_.emplace(std::string(name), w);
    return w;
}

void MainWindow::create_children() {
    const Fonts& f = fonts(dpi_);
    const std::vector<TreeItem>& items = registry().tree();
    // The frame first, so that it lies under the tabs it holds.
    frame_ = add(frame::page_frame, L"BUTTON", BS_GROUPBOX);
    SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(f.bold), FALSE);

    tree_ = add(frame::tree, WC_TREEVIEWW,
                WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_FULLROWSELECT,
                WS_EX_CLIENTEDGE);
    HTREEITEM heading = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::wstring text = widen(items[i].text);
        TVINSERTSTRUCTW ins{};
        // Level-1 items are roots. Any other item goes under the last root made, or to the root
        // when none has been made yet.
        ins.hParent = items[i].level == 1 || heading == nullptr ? TVI_ROOT : heading;
        ins.hInsertAfter = TVI_LAST;
        ins.item.mask = TVIF_TEXT | TVIF_PARAM;
        ins.item.pszText = text.data();
        // lParam holds the item's index in the registry's tree, so an item leads back to its
        // entry.
        ins.item.lParam = static_cast<LPARAM>(i);
        HTREEITEM item =
            reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
        if (ins.hParent == TVI_ROOT) heading = item;
        tree_items_.push_back(item);
    }
    // Every item is expanded, so the whole tree shows from the start.
    for (HTREEITEM item : tree_items_) SendMessageW(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    measure_tree();
    // Tab from the tree goes to the page it shows, not through the tab rows and the buttons beside them:
    // the tree asks for the key where the page has a field to take the focus.
    SetWindowSubclass(
        tree_,
        [](HWND w, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self) -> LRESULT {
            auto* main = reinterpret_cast<MainWindow*>(self);
            // GetKeyState is negative while a key is down, so `plain` means no Shift, Ctrl or Alt.
            const bool plain = GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
            // The tree claims Tab only when the page has a field to take it; otherwise Tab moves
            // the focus as usual.
            if (message == WM_GETDLGCODE && wp == VK_TAB && plain && main->first_field() != nullptr)
                return DefSubclassProc(w, message, wp, lp) | DLGC_WANTTAB;
            if (message == WM_KEYDOWN && wp == VK_TAB && plain) {
                if (HWND field = main->first_field()) {
                    // As a Tab in a dialog does: the focus there and an edit box's text selected.
                    SetFocus(field);
                    if ((SendMessageW(field, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
                        SendMessageW(field, EM_SETSEL, 0, -1);
                    return 0;
                }
            }
            // The WM_CHAR that follows the handled WM_KEYDOWN is dropped.
            if (message == WM_CHAR && wp == L'\t') return 0;  // the Tab above, not a character
            return DefSubclassProc(w, message, wp, lp);
        },
        1, reinterpret_cast<DWORD_PTR>(this));

    outer_tabs_ = add("选择夹1", WC_TABCONTROLW, WS_TABSTOP);
    const std::vector<Area>& areas = registry().areas();
    // Pages and placeholders are indexed (outer, inner) in the registry's order; the inner sizes
    // are set in the loop.
    pages_.resize(areas.size());
    placeholders_.resize(areas.size());
    for (std::size_t o = 0; o < areas.size(); ++o) {
        std::wstring caption = shown(areas[o].tab.caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(outer_tabs_, TCM_INSERTITEMW, o, reinterpret_cast<LPARAM>(&item));
        HWND inner = add(areas[o].tab.tab_set, WC_TABCONTROLW, WS_TABSTOP);
        // Every inner tab row starts hidden.
        ShowWindow(inner, SW_HIDE);
        for (std::size_t p = 0; p < areas[o].pages.size(); ++p) {
            std::wstring page = shown(areas[o].pages[p].spec->caption);
            // The same TCITEMW is reused, since only its mask and text matter.
            item.pszText = page.data();
            SendMessageW(inner, TCM_INSERTITEMW, p, reinterpret_cast<LPARAM>(&item));
        }
        inner_tabs_.push_back(inner);
        pages_[o].resize(areas[o].pages.size());
        // Placeholders stay null until a page is shown.
        placeholders_[o].resize(areas[o].pages.size(), nullptr);
    }

    add_openers();
    form_buttons_ = create_form_buttons(window_, f.ui);
    // The form buttons are made outside add and are entered in controls_ so that control() finds
    // them.
    controls_.emplace(std::string(frame::save_form), form_buttons_.save);
    controls_.emplace(std::string(frame::load_form), form_buttons_.load);
    // The replace bar above the script pane.
    add("标签455", L"STATIC", SS_CENTERIMAGE | SS_NOPREFIX);
    add("编辑框_待替换", L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    add("标签456", L"STATIC", SS_CENTERIMAGE | SS_NOPREFIX);
    add("编辑框_替换为", L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    add("按钮_替换", L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    add(frame::language, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    // Without a data directory there is nowhere to write the choice, so the switch is disabled.
    if (data_dir_.empty()) EnableWindow(control(frame::language), FALSE);
    add(frame::routeros_label, L"STATIC", SS_CENTERIMAGE | SS_NOPREFIX);
    start_routeros_choice(add(frame::routeros, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST), data_dir_);

    pane_ = ScriptPane::create(window_);
    pane_->set_fonts(f.mono, dpi_);
    pane_->set_script(embedded_file("welcome.txt"));

    // The bottom row.
    add("标签56", L"STATIC", SS_CENTERIMAGE | SS_NOPREFIX);
    add("标签_版本", L"STATIC", SS_CENTERIMAGE | SS_NOPREFIX);
    // The version the program reports with --version, not a text of its own.
    SetWindowTextW(control("标签_版本"), widen(kVersion).c_str());
    add("标签503", L"STATIC", SS_CENTERIMAGE | SS_NOPREFIX | SS_ENDELLIPSIS);
    add("按钮_另存为", L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    add("按钮_复制内容", L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
}

std::wstring MainWindow::frame_title() const {
    return window_text(frame_);
}

void MainWindow::layout() {
    // Sizing the window while it is made sends WM_SIZE before its children exist.
    if (pane_ == nullptr) return;
    RECT client{};
    GetClientRect(window_, &client);
    const Fonts& f = fonts(dpi_);
    const int m = scale(6, dpi_), gap = scale(4, dpi_);
    const int button_h = f.line + scale(12, dpi_);
    const int width = client.right, height = client.bottom;
    // Widths are measured from the control's current text, so Traditional captions are sized by
    // what they show.
    const auto text_w = [&](std::string_view name) {
        return static_cast<int>(text_size(f.ui, window_text(control(name))).cx) + scale(4, dpi_);
    };
    const auto button_w = [&](std::string_view name) {
        // A button is never narrower than 75 px at 96 DPI.
        return std::max(text_w(name) + scale(20, dpi_), scale(75, dpi_));
    };
    const auto put = [](HWND w, int x, int y, int cx, int cy) {
        // Negative sizes in a very small window are clamped to 0.
        SetWindowPos(w, nullptr, x, y, std::max(cx, 0), std::max(cy, 0), SWP_NOZORDER | SWP_NOACTIVATE);
    };

    // The bottom row: the version on the left, the save and copy buttons on the right, the hint between.
    const int bottom_y = height - m - button_h;
    int x = m;
    put(control("标签56"), x, bottom_y, text_w("标签56"), button_h);
    x += text_w("标签56");
    put(control("标签_版本"), x, bottom_y, text_w("标签_版本"), button_h);
    x += text_w("标签_版本") + scale(12, dpi_);
    // The openers go in the bottom row after the version; the hint starts after them.
    x = place_openers(true, x, bottom_y, button_h) + scale(8, dpi_);
    int right = width - m;
    right -= button_w("按钮_复制内容");
    put(control("按钮_复制内容"), right, bottom_y, button_w("按钮_复制内容"), button_h);
    right -= gap + button_w("按钮_另存为");
    put(control("按钮_另存为"), right, bottom_y, button_w("按钮_另存为"), button_h);
    // The hint takes what lies between the openers and the buttons, possibly 0.
    put(control("标签503"), x, bottom_y, right - gap - x, button_h);

    // The script pane: the welcome text's lines and its frame, or the height the user dragged it to,
    // never less than three lines nor so much that the pages lose their room.
    const int chrome = GetSystemMetrics(SM_CYHSCROLL) + scale(8, dpi_);
    // By default the pane is six monospace lines plus the chrome (a scroll bar and 8 scaled px).
    int pane_h = pane_height_ >= 0 ? pane_height_ : 6 * f.mono_line + chrome;
    pane_h = std::min(pane_h, bottom_y - 2 * gap - button_h - scale(kSplitter + kLeastPageArea, dpi_));
    // The minimum is applied after the maximum, so in a short window the pane keeps three lines
    // even when the pages get less than kLeastPageArea.
    pane_h = std::max(pane_h, 3 * f.mono_line + chrome);
    const int pane_y = bottom_y - gap - pane_h;
    pane_->move(m, pane_y, width - 2 * m, pane_h);

    // The replace bar: two equal edit boxes between their labels, the button after them.
    const int tool_y = pane_y - gap - button_h;
    // The openers start the replace bar at the left margin.
    x = place_openers(false, m, tool_y, button_h) + scale(8, dpi_);
    const int fixed = text_w("标签455") + text_w("标签456") + button_w("按钮_替换") + 4 * gap + scale(12, dpi_) +
                      button_w(frame::language) + gap + routeros_choice_width(control(frame::routeros_label), dpi_);
    // The two edit boxes share the rest equally, each at least 80 px at 96 DPI.
    const int edit_w = std::max(scale(80, dpi_), (width - m - x - fixed) / 2);
    const int edit_h = f.line + scale(8, dpi_);
    // The edit boxes are centred vertically in the button-high row.
    const int edit_y = tool_y + (button_h - edit_h) / 2;
    put(control("标签455"), x, tool_y, text_w("标签455"), button_h);
    x += text_w("标签455") + gap;
    put(control("编辑框_待替换"), x, edit_y, edit_w, edit_h);
    x += edit_w + gap;
    put(control("标签456"), x, tool_y, text_w("标签456"), button_h);
    x += text_w("标签456") + gap;
    put(control("编辑框_替换为"), x, edit_y, edit_w, edit_h);
    x += edit_w + gap;
    put(control("按钮_替换"), x, tool_y, button_w("按钮_替换"), button_h);
    x += button_w("按钮_替换") + scale(12, dpi_);
    put(control(frame::language), x, tool_y, button_w(frame::language), button_h);
    x += button_w(frame::language) + gap;
    place_routeros_choice(control(frame::routeros_label), control(frame::routeros), x, tool_y, button_h, dpi_);

    // The tree and the frame take the height above.
    const int area_bottom = tool_y - scale(kSplitter, dpi_);
    // The splitter is the band between the page area's bottom and the replace bar's top.
    splitter_ = {m, area_bottom, width - m, tool_y};
    put(tree_, m, m, tree_width_, area_bottom - m);
    const RECT area{m + tree_width_ + gap, m, width - m, area_bottom};
    place_page_area(area);
}

void MainWindow::place_page_area(const RECT& area) {
    const Fonts& f = fonts(dpi_);
    SetWindowPos(frame_, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const int pad = scale(6, dpi_);
    // The outer tabs sit inside the frame, below its title line.
    RECT outer{area.left + pad, area.top + f.line + scale(4, dpi_), area.right - pad, area.bottom - pad};
    // The outer tabs go to the bottom and then the frame below them, so the group box lies under
    // the tabs. The inner rows and the pages go to the top, above both.
    SetWindowPos(outer_tabs_, HWND_BOTTOM, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOACTIVATE);
    SetWindowPos(frame_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    place_form_buttons(form_buttons_, outer.right, outer.top, f.ui, dpi_);
    RECT inner = outer;
    // TCM_ADJUSTRECT with FALSE turns the tab control's rectangle into its display area.
    SendMessageW(outer_tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inner));
    for (HWND tabs : inner_tabs_)
        SetWindowPos(tabs, HWND_TOP, inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top,
                     SWP_NOACTIVATE);
    RECT page = inner;
    // Every inner row has the same rectangle, so the first one's display area serves for all of
    // them.
    if (!inner_tabs_.empty()) SendMessageW(inner_tabs_.front(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    for (std::size_t o = 0; o < pages_.size(); ++o) {
        for (std::size_t i = 0; i < pages_[o].size(); ++i) {
            // A page that is built gives its window, else its placeholder; neither yet means
            // nothing to place.
            HWND w = pages_[o][i] ? pages_[o][i]->window() : placeholders_[o][i];
            if (w == nullptr) continue;
            SetWindowPos(w, HWND_TOP, page.left, page.top, page.right - page.left, page.bottom - page.top,
                         SWP_NOACTIVATE);
        }
    }
}

}  // namespace vorlix::win
