// Moving between pages: the tree, the two rows of tabs and the frame follow one another; a page is
// built the first time it is shown, and an area without a page of its own shows an index of its pages.
#include <windows.h>

#include <commctrl.h>

#include "forms/registry.hpp"
#include "generators/all_pages.hpp"
#include "win/Language.hpp"
#include "win/MainWindow.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

bool has_no_controls(int outer, int inner) {
    const PageEntry* entry = registry().page_at(outer, inner);
    return entry != nullptr && entry->spec->controls.empty();
}

}  // namespace

void MainWindow::select_tree_item(int index) {
    if (index < 0 || index >= static_cast<int>(tree_items_.size())) return;
    const HTREEITEM item = tree_items_[static_cast<std::size_t>(index)];
    if (reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0)) == item)
        navigate(index);  // already selected: its page comes back after the tabs were used
    else
        SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

void MainWindow::navigate(int index) {
    const std::vector<TreeItem>& items = registry().tree();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const TreeItem& item = items[static_cast<std::size_t>(index)];
    SetWindowTextW(frame_, traditional_ ? tree_item_text(index).c_str() : widen(item.text).c_str());
    SendMessageW(inner_tabs_[static_cast<std::size_t>(item.outer)], TCM_SETCURSEL, static_cast<WPARAM>(item.inner), 0);
    SendMessageW(outer_tabs_, TCM_SETCURSEL, static_cast<WPARAM>(item.outer), 0);
    show_area(item.outer);
}

void MainWindow::follow_tabs() {
    const int outer = static_cast<int>(SendMessageW(outer_tabs_, TCM_GETCURSEL, 0, 0));
    if (outer < 0 || outer >= static_cast<int>(inner_tabs_.size())) return;
    HWND inner_tabs = inner_tabs_[static_cast<std::size_t>(outer)];
    const int inner = static_cast<int>(SendMessageW(inner_tabs, TCM_GETCURSEL, 0, 0));
    // The tree shows the page the tabs chose, and the frame says which; a page only its tab reaches has
    // no item, so none is selected and the frame takes the tab's caption.
    int index = -1;
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size() && index < 0; ++i)
        if (items[i].outer == outer && items[i].inner == inner) index = static_cast<int>(i);
    following_tabs_ = true;
    SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET,
                 reinterpret_cast<LPARAM>(index >= 0 ? tree_items_[static_cast<std::size_t>(index)] : nullptr));
    following_tabs_ = false;
    if (index >= 0) {
        SetWindowTextW(frame_, tree_item_text(index).c_str());
        return;
    }
    SetWindowTextW(frame_, tab_text(inner_tabs, inner).c_str());
}

void MainWindow::show_page(int outer, int inner) {
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].outer == outer && items[i].inner == inner) {
            select_tree_item(static_cast<int>(i));
            return;
        }
    }
    // A page that only its tab reaches: as a click on its tab.
    if (outer < 0 || outer >= static_cast<int>(inner_tabs_.size())) return;
    SendMessageW(inner_tabs_[static_cast<std::size_t>(outer)], TCM_SETCURSEL, static_cast<WPARAM>(inner), 0);
    SendMessageW(outer_tabs_, TCM_SETCURSEL, static_cast<WPARAM>(outer), 0);
    show_area(outer);
    follow_tabs();
}

// Shows outer tab `outer` with its current inner page, built if need be, and hides every other page.
void MainWindow::show_area(int outer) {
    const int inner = static_cast<int>(SendMessageW(inner_tabs_[static_cast<std::size_t>(outer)], TCM_GETCURSEL, 0, 0));
    ensure_page(outer, inner);
    for (std::size_t o = 0; o < inner_tabs_.size(); ++o) {
        ShowWindow(inner_tabs_[o], static_cast<int>(o) == outer ? SW_SHOWNA : SW_HIDE);
        for (std::size_t i = 0; i < pages_[o].size(); ++i) {
            HWND w = pages_[o][i] ? pages_[o][i]->window() : placeholders_[o][i];
            if (w != nullptr)
                ShowWindow(w, static_cast<int>(o) == outer && static_cast<int>(i) == inner ? SW_SHOWNA : SW_HIDE);
        }
    }
    layout();
    // The form-file buttons act on a built page only.
    for (HWND b : {form_buttons_.save, form_buttons_.load}) EnableWindow(b, current_page() != nullptr);
}

HWND MainWindow::first_field() const {
    const PageView* page = current_page();
    if (page == nullptr || !IsWindowVisible(page->window())) return nullptr;
    // The first control of the page in the order Tab walks, as a dialog finds it.
    HWND field = GetNextDlgTabItem(page->window(), nullptr, FALSE);
    return field != nullptr && IsChild(page->window(), field) ? field : nullptr;
}

PageView* MainWindow::page_view(int outer, int inner) const {
    if (outer < 0 || outer >= static_cast<int>(pages_.size())) return nullptr;
    const auto& area = pages_[static_cast<std::size_t>(outer)];
    return inner >= 0 && inner < static_cast<int>(area.size()) ? area[static_cast<std::size_t>(inner)].get() : nullptr;
}

PageView* MainWindow::current_page() const {
    const int outer = static_cast<int>(SendMessageW(outer_tabs_, TCM_GETCURSEL, 0, 0));
    if (outer < 0 || outer >= static_cast<int>(inner_tabs_.size())) return nullptr;
    return page_view(outer,
                     static_cast<int>(SendMessageW(inner_tabs_[static_cast<std::size_t>(outer)], TCM_GETCURSEL, 0, 0)));
}

void MainWindow::ensure_page(int outer, int inner) {
    if (outer < 0 || outer >= static_cast<int>(pages_.size())) return;
    auto& area = pages_[static_cast<std::size_t>(outer)];
    if (inner < 0 || inner >= static_cast<int>(area.size())) return;
    if (area[static_cast<std::size_t>(inner)] ||
        placeholders_[static_cast<std::size_t>(outer)][static_cast<std::size_t>(inner)])
        return;
    const PageEntry* entry = registry().page_at(outer, inner);
    if (entry == nullptr) return;
    if (entry->spec->controls.empty()) {
        HWND stand_in = inner == 0 ? create_area_index(outer)
                                   : CreateWindowExW(0, L"STATIC", shown("此页尚未完成,以后的版本会加上。").c_str(),
                                                     WS_CHILD | SS_CENTER | SS_CENTERIMAGE | WS_DISABLED, 0, 0, 10, 10,
                                                     window_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(stand_in, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
        placeholders_[static_cast<std::size_t>(outer)][static_cast<std::size_t>(inner)] = stand_in;
        return;
    }
    auto view = std::make_unique<PageView>(window_, *entry, settings_, traditional_ ? &pack_ : nullptr, dpi_);
    view->on_script = [this](const std::string& script) { pane_->set_script(script); };
    view->on_status = [this](const std::string& status) { pane_->show_status(status); };
    area[static_cast<std::size_t>(inner)] = std::move(view);
}

// The first page of an area that has none of its own: the area's other pages in two columns, each a
// command link with what the page is for.
HWND MainWindow::create_area_index(int outer) {
    HWND holder = CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD | WS_CLIPCHILDREN | SS_NOTIFY, 0, 0, 10,
                                  10, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
    const std::vector<PageEntry>& pages = registry().areas()[static_cast<std::size_t>(outer)].pages;
    const int entries = static_cast<int>(pages.size()) - 1;
    if (entries <= 0) return holder;
    const int rows = (entries + 1) / 2;
    const int link_h = scale(52, dpi_), link_w = scale(330, dpi_);
    for (int n = 0; n < entries; ++n) {
        const int inner = n + 1;
        const PageSpec& spec = *pages[static_cast<std::size_t>(inner)].spec;
        const std::wstring note = shown(has_no_controls(outer, inner) ? "(尚未完成) " + spec.summary : spec.summary);
        // Command links report to their parent: the main window, so that the clicks reach it.
        HWND link = CreateWindowExW(0, L"BUTTON", shown(spec.tree_text()).c_str(),
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_COMMANDLINK,
                                    scale(8, dpi_) + (n / rows) * (link_w + scale(8, dpi_)),
                                    scale(6, dpi_) + (n % rows) * (link_h + scale(2, dpi_)), link_w, link_h, holder,
                                    nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
        SendMessageW(link, BCM_SETNOTE, 0, reinterpret_cast<LPARAM>(note.c_str()));
        index_links_[link] = {outer, inner};
    }
    // The holder passes its links' clicks on to the main window.
    SetWindowSubclass(
        holder,
        [](HWND w, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR main) -> LRESULT {
            if (message == WM_COMMAND) return SendMessageW(reinterpret_cast<HWND>(main), message, wp, lp);
            if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN)
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            return DefSubclassProc(w, message, wp, lp);
        },
        1, reinterpret_cast<DWORD_PTR>(window_));
    return holder;
}

}  // namespace vorlix::win
