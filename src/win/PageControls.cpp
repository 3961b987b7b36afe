// The standard control of each control kind: how it is made and sized, read into a Form and set from one.
#include <windows.h>
// windows.h first: the common controls' headers need its types.
#include <commctrl.h>

#include <algorithm>

#include "forms/control_kind.hpp"
#include "win/Language.hpp"
#include "win/PageControls.hpp"
#include "win/PageView.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

using layout_box::Leaf;

// A mnemonic '&' in a caption is shown as it is written.
std::wstring caption(const std::string& text) {
    // Each '&' is written twice, so "A&B" becomes "A&&B" and the button shows "A&B" instead of
    // underlining "B" as a mnemonic.
    std::wstring out;
    for (const wchar_t c : widen(text)) {
        if (c == L'&') out += L'&';
        out += c;
    }
    return out;
}

// The set widths are where the columns start; each widens to show its longest cell whole, with a gap
// before the next column, and narrows to its set width again when that cell goes.
void fit_columns(HWND list, const std::vector<int>& widths, int gap) {
    // Autosizing first lets the list view measure the column's widest cell. The width kept is the
    // larger of the set width and that cell plus the gap. For example, a set width of 80, a cell
    // of 120 and a gap of 8 give 128, while a cell of 50 gives 80.
    for (std::size_t col = 0; col < widths.size(); ++col) {
        SendMessageW(list, LVM_SETCOLUMNWIDTH, col, LVSCW_AUTOSIZE);
        const int content = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, col, 0));
        SendMessageW(list, LVM_SETCOLUMNWIDTH, col, std::max(widths[col], content + gap));
    }
}

// Replaces every row of a report list view. Column 0 of a row inserts the item and each later
// column fills a subitem of it. A `selected` outside the rows leaves no row selected.
void set_rows(HWND list, const Rows& rows, int selected, const std::vector<int>& widths, int gap) {
    // Redrawing is off while the rows are rebuilt, so the list paints once at the end and not once
    // per cell.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t col = 0; col < rows[r].size(); ++col) {
            std::wstring text = widen(rows[r][col]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(r);
            item.iSubItem = static_cast<int>(col);
            item.pszText = text.data();
            // Items are inserted in row order at index r, so row r's subitems can be addressed by
            // r in the same pass.
            SendMessageW(list, col == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, col == 0 ? 0 : r,
                         reinterpret_cast<LPARAM>(&item));
        }
    }
    // Selected and focused together, so the keyboard starts from the same row the highlight shows.
    if (selected >= 0 && selected < static_cast<int>(rows.size())) {
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&state));
    }
    // Columns are fitted only after every row is in, so autosizing measures the new cells.
    fit_columns(list, widths, gap);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint by itself, so the whole list is invalidated.
    InvalidateRect(list, nullptr, TRUE);
}

// Reads one cell of any length. The call returns the number of characters copied, and a text that
// was cut short fills the buffer up to its last slot.
std::wstring list_cell(HWND list, int row, int col) {
    std::wstring buffer(1024, L'\0');
    for (;;) {
        LVITEMW item{};
        item.iSubItem = col;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        const auto n = static_cast<std::size_t>(
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        // If n + 1 equals the size, the text may have been cut. For example, 1023 characters in a
        // 1024 buffer cause a retry with 4096.
        if (n + 1 < buffer.size()) return buffer.substr(0, n);
        buffer.resize(buffer.size() * 4);
    }
}

}  // namespace

// Every child starts at 10 by 10 at the origin. The page's layout gives it its real place and size
// later. The id travels through INT_PTR because a child window's id is passed in the menu
// parameter.
HWND create_child(HWND parent, DWORD ex, const wchar_t* cls, const std::wstring& text, DWORD style, int id) {
    return CreateWindowExW(ex, cls, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 10, 10, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// Makes the window for one spec and fills `size` with its natural width, height and growth for the
// layout. Each call uses a new id, even for a panel, which makes no window.
HWND PageView::create_control(const ControlSpec& c, int cells, Leaf& size) {
    const Fonts& f = fonts(dpi_);
    const int id = next_id_++;
    const int line = f.line;
    const int field_h = line + scale(8, dpi_);
    const int digit = f.digit;
    HWND w = nullptr;
    // Height of a one-line field. Kinds that differ set their own height below.
    size.tall = field_h;
    switch (c.kind) {
        case ControlKind::edit:
        case ControlKind::password: {
            const DWORD style = WS_TABSTOP | ES_AUTOHSCROLL | (c.kind == ControlKind::password ? ES_PASSWORD : 0);
            w = create_child(window_, WS_EX_CLIENTEDGE, L"EDIT", widen(c.text), style, id);
            watch_keys(c, w);
            // As wide as the plan's cells, and never narrower than the default needs, up to 40 digits.
            const int frame = scale(12, dpi_);
            // The default text gets one extra character of room, but a long default adds no more
            // than 40 digits. For example, with digit 8, frame 12, cells 10 and a text 50 wide,
            // needed is 62 and the width is max(62, 92) = 92.
            const int needed = std::min(static_cast<int>(text_size(f.ui, widen(c.text) + L"x").cx), digit * 40) + frame;
            // With no cells from the plan, the field takes the standard text width and may grow up
            // to the maximum text width.
            if (cells == 0) {
                size.width = std::max(needed, digit * layout::kTextCells + frame);
                size.most = std::max(size.width, digit * layout::kTextMaxCells + frame);
                size.grow = true;
            } else {
                size.width = std::max(needed, digit * cells + frame);
            }
            break;
        }
        case ControlKind::multi_line_edit:
            // The text goes through with_crlf here and in write_control alike.
            w = create_child(window_, WS_EX_CLIENTEDGE, L"EDIT", with_crlf(widen(c.text)),
                             WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, id);
            SendMessageW(w, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
            watch_keys(c, w);
            size.width = digit * layout::kTextCells;
            size.tall = layout::kEditLines * line + scale(8, dpi_);
            size.grow = true;
            break;
        case ControlKind::label:
            // SS_NOPREFIX shows '&' as written, so a label skips caption().
            w = create_child(window_, 0, L"STATIC", widen(c.text), SS_NOPREFIX, id);
            // The text is kept with the leaf, so write_control can tell when a new text needs a
            // new size.
            size.text = widen(c.text);
            // At least 1 wide, so an empty label still has a leaf.
            size.width = std::max(1, static_cast<int>(text_size(f.ui, size.text).cx));
            size.tall = line;
            break;
        case ControlKind::hyperlink: {
            // A link has no pack entry (its text names an address): the Traditional interface converts it here.
            const std::wstring text = shown(c.text);
            // The whole text is inside one <a>, so the whole text is the link.
            w = create_child(window_, 0, WC_LINK, L"<a>" + text + L"</a>", WS_TABSTOP, id);
            size.width = text_size(f.ui, text).cx + scale(4, dpi_);
            size.tall = line + scale(2, dpi_);
            break;
        }
        case ControlKind::button: {
            w = create_child(window_, 0, L"BUTTON", caption(c.text), WS_TABSTOP | BS_PUSHBUTTON, id);
            int icon_width = 0;
            if (c.destructive) {
                // A script that reboots, stops or resets the router reads differently from one that looks.
                const int side = scale(16, dpi_);
                // The system's warning icon, taken at the size that suits this DPI from its own images.
                HICON shared = LoadIconW(nullptr, IDI_WARNING);
                // Copying from the resource picks the image made for this size. If that fails, the
                // plain copy stretches the default image instead.
                auto* icon = static_cast<HICON>(CopyImage(shared, IMAGE_ICON, side, side, LR_COPYFROMRESOURCE));
                if (icon == nullptr) icon = static_cast<HICON>(CopyImage(shared, IMAGE_ICON, side, side, 0));
                if (icon != nullptr) {
                    // The copies are kept in icons_, since the button shows the image without
                    // making its own copy.
                    icons_.push_back(icon);
                    SendMessageW(w, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
                    // The button's own margins keep the icon off the text: only the icon's width is added.
                    icon_width = side;
                }
            }
            // Example in scaled units: a text 40 wide with no icon gives 40 + 24 = 64, under the
            // floor of 75, so the button is 75 wide.
            size.width = std::max(static_cast<int>(text_size(f.ui, widen(c.text)).cx) + scale(24, dpi_) + icon_width,
                                  scale(75, dpi_));
            size.tall = line + scale(12, dpi_);
            break;
        }
        case ControlKind::check_box:
        case ControlKind::radio_button:
            // Not an automatic radio button: a set is the page's radio set, wherever its buttons stand.
            w = create_child(window_, 0, L"BUTTON", caption(c.text),
                             WS_TABSTOP | (c.kind == ControlKind::check_box ? BS_AUTOCHECKBOX : BS_RADIOBUTTON), id);
            // The spec's initial check state. A radio button's state later changes only through
            // the page's code.
            SendMessageW(w, BM_SETCHECK, c.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            size.width = text_size(f.ui, widen(c.text)).cx + scale(22, dpi_);
            size.tall = line + scale(4, dpi_);
            break;
        case ControlKind::group_box:
            // A group box keeps the default field height and gets the bold font below. Its room
            // comes from the layout of what it holds.
            w = create_child(window_, WS_EX_TRANSPARENT, L"BUTTON", caption(c.text), BS_GROUPBOX, id);
            break;
        case ControlKind::panel:
            // A panel has no window of its own. It is still recorded in controls_, with a null
            // window.
            break;
        case ControlKind::editable_combo:
        case ControlKind::drop_down: {
            const bool editable = c.kind == ControlKind::editable_combo;
            w = create_child(window_, 0, L"COMBOBOX", L"",
                             WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST),
                             id);
            int widest = 0;
            for (const std::string& item : c.items) {
                const std::wstring text = widen(item);
                // Items are added in the spec's order, so c.index and the index read back refer to
                // the same item.
                SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
                widest = std::max(widest, static_cast<int>(text_size(f.ui, text).cx));
            }
            if (editable)
                SetWindowTextW(w, widen(c.text).c_str());
            else
                SendMessageW(w, CB_SETCURSEL, static_cast<WPARAM>(c.index), 0);
            const int arrow = GetSystemMetrics(SM_CXVSCROLL) + scale(12, dpi_);
            // Width from the plan's cells if given, otherwise from the widest item capped at 40
            // digits, plus room for the arrow. An editable combo also widens to show its starting
            // text.
            size.width = cells > 0 ? digit * cells + arrow : std::min(widest, digit * 40) + arrow;
            if (editable) size.width = std::max<int>(size.width, text_size(f.ui, widen(c.text)).cx + arrow);
            // The open list shows at least 12 items before it scrolls.
            SendMessageW(w, CB_SETMINVISIBLE, 12, 0);
            break;
        }
        case ControlKind::line_list: {
            w = create_child(window_, WS_EX_CLIENTEDGE, WC_LISTVIEW, L"",
                             WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, id);
            SendMessageW(w, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
            int total = 0;
            for (std::size_t i = 0; i < c.columns.size(); ++i) {
                std::wstring title = shown(c.columns[i].title);
                LVCOLUMNW col{};
                col.mask = LVCF_TEXT | LVCF_WIDTH;
                col.cx = scale(c.columns[i].width, dpi_);
                col.pszText = title.data();
                SendMessageW(w, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&col));
                total += col.cx;
            }
            // The columns' set widths are summed, but the starting width is capped at 40 digits. A
            // narrower list scrolls sideways.
            size.width = std::min(total, digit * 40);
            // One row more than kListRows for the header, plus the horizontal scroll bar.
            size.tall =
                (layout::kListRows + 1) * (line + scale(4, dpi_)) + GetSystemMetrics(SM_CYHSCROLL) + scale(6, dpi_);
            size.grow = true;
            break;
        }
        case ControlKind::script_pane: {
            // The page owns each pane through panes_. The first pane made also becomes pane_,
            // which later panes do not replace.
            auto pane = std::unique_ptr<ScriptPane>(ScriptPane::create(window_));
            pane->set_fonts(f.mono, dpi_);
            pane->set_script(c.text);
            w = pane->window();
            // The pane's window gets the id like every other control, so its notifications carry
            // it.
            SetWindowLongPtrW(w, GWLP_ID, id);
            if (pane_ == nullptr) pane_ = pane.get();
            panes_.push_back(std::move(pane));
            size.width = digit * layout::kTextCells;
            size.tall = layout::kEditLines * f.mono_line + scale(8, dpi_);
            size.grow = true;
            break;
        }
        case ControlKind::list_box:
            w = create_child(window_, WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                             WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, id);
            size.width = digit * layout::kTextCells;
            size.tall = layout::kListRows * line + scale(8, dpi_);
            size.grow = true;
            break;
        case ControlKind::slider:
            w = create_child(window_, 0, TRACKBAR_CLASSW, L"", WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS, id);
            SendMessageW(w, TBM_SETRANGEMIN, FALSE, c.minimum);
            SendMessageW(w, TBM_SETRANGEMAX, FALSE, c.maximum);
            SendMessageW(w, TBM_SETLINESIZE, 0, c.step);
            SendMessageW(w, TBM_SETPAGESIZE, 0, c.step);
            // A tick every tenth of the range, at least 1. For example, 0 to 100 puts a tick every
            // 10, and 0 to 5 puts one at every step.
            SendMessageW(w, TBM_SETTICFREQ, static_cast<WPARAM>(std::max(1, (c.maximum - c.minimum) / 10)), 0);
            SendMessageW(w, TBM_SETPOS, TRUE, c.index);
            size.width = scale(200, dpi_);
            size.tall = scale(30, dpi_);
            size.grow = true;
            break;
    }
    // Controls made while a tab page is being built are remembered as belonging to it.
    if (w != nullptr && on_tab_page_) tab_page_controls_.insert(w);
    if (w != nullptr) {
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(c.kind == ControlKind::group_box ? f.bold : f.ui), FALSE);
        if (c.disabled) EnableWindow(w, FALSE);
        // names_ maps a window back to its spec's name. controls_ maps the name to the window.
        names_.emplace(w, c.name);
    }
    // A later control with the same name replaces the earlier one in controls_. A panel is entered
    // here with a null window.
    controls_.insert_or_assign(c.name, Control{&c, w});
    size.hwnd = w;
    return w;
}

// Copies the control's state into `v`. Only the parts of `v` that the kind uses are changed, and a
// label, link, button, group box or panel leaves `v` as it was.
void PageView::read_control(const Control& c, FieldValue& v) const {
    HWND w = c.hwnd;
    switch (c.spec->kind) {
        case ControlKind::edit:
        case ControlKind::password:
        case ControlKind::multi_line_edit:
        case ControlKind::editable_combo:
            v.text = narrow(window_text(w));
            break;
        case ControlKind::script_pane:
            // The pane holding this window gives the script, rather than the text of the window
            // itself.
            for (const auto& pane : panes_)
                if (pane->window() == w) v.text = pane->script();
            break;
        case ControlKind::check_box:
        case ControlKind::radio_button:
            v.checked = SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED;
            break;
        case ControlKind::drop_down: {
            // With nothing selected the index is -1 and the text stays empty.
            v.index = static_cast<int>(SendMessageW(w, CB_GETCURSEL, 0, 0));
            v.text.clear();
            if (v.index >= 0) {
                const auto n =
                    static_cast<std::size_t>(SendMessageW(w, CB_GETLBTEXTLEN, static_cast<WPARAM>(v.index), 0));
                // One more character for the terminator the control writes, then cut back to the
                // length.
                std::wstring text(n + 1, L'\0');
                SendMessageW(w, CB_GETLBTEXT, static_cast<WPARAM>(v.index), reinterpret_cast<LPARAM>(text.data()));
                text.resize(n);
                v.text = narrow(text);
            }
            break;
        }
        case ControlKind::line_list: {
            v.rows.clear();
            const int count = static_cast<int>(SendMessageW(w, LVM_GETITEMCOUNT, 0, 0));
            for (int r = 0; r < count; ++r) {
                Row row;
                // As many cells per row as the spec has columns, whatever the list view shows.
                for (std::size_t col = 0; col < c.spec->columns.size(); ++col)
                    row.push_back(narrow(list_cell(w, r, static_cast<int>(col))));
                v.rows.push_back(std::move(row));
            }
            // Searching from -1 gives the first selected row, or -1 if none is selected.
            v.index = static_cast<int>(SendMessageW(w, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
            break;
        }
        case ControlKind::list_box: {
            v.rows.clear();
            const int count = static_cast<int>(SendMessageW(w, LB_GETCOUNT, 0, 0));
            for (int r = 0; r < count; ++r) {
                const auto n = static_cast<std::size_t>(SendMessageW(w, LB_GETTEXTLEN, static_cast<WPARAM>(r), 0));
                std::wstring text(n + 1, L'\0');
                SendMessageW(w, LB_GETTEXT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(text.data()));
                text.resize(n);
                // A list box row is stored as a row of one cell.
                v.rows.push_back({narrow(text)});
            }
            v.index = static_cast<int>(SendMessageW(w, LB_GETCURSEL, 0, 0));
            break;
        }
        case ControlKind::slider:
            v.index = static_cast<int>(SendMessageW(w, TBM_GETPOS, 0, 0));
            break;
        case ControlKind::label:
        case ControlKind::hyperlink:
        case ControlKind::button:
        case ControlKind::group_box:
        case ControlKind::panel:
            break;
    }
}

void PageView::write_control(const Control& c, const FieldValue& v) {
    HWND w = c.hwnd;
    // A panel, or a control whose window was not made, has nothing to set.
    if (w == nullptr) return;
    switch (c.spec->kind) {
        case ControlKind::edit:
        case ControlKind::password:
            SetWindowTextW(w, widen(v.text).c_str());
            break;
        case ControlKind::editable_combo:
            SetWindowTextW(w, widen(v.text).c_str());
            // No notification comes from a text set this way: the mark follows it here.
            if (c.spec->type != ValueType::text) watch_value(*c.spec, w, window_text(w));
            break;
        case ControlKind::multi_line_edit:
            SetWindowTextW(w, with_crlf(widen(v.text)).c_str());
            break;
        // What a binding writes into a label, a button or a group box is the program's own text (a
        // result, a state), shown in the interface's language like every caption the pack gave them.
        case ControlKind::label: {
            const std::wstring text = shown(v.text);
            SetWindowTextW(w, text.c_str());
            // Its room follows its text (a result filled into a label that started empty).
            const auto leaf = label_leaves_.find(w);
            // Only a changed text resizes the label and lays the page out again, so setting the
            // same result again costs nothing.
            if (leaf != label_leaves_.end() && leaf->second->text != text) {
                leaf->second->text = text;
                fit_label(*leaf->second);
                relayout();
            }
            break;
        }
        case ControlKind::button:
        case ControlKind::group_box:
            // The text is converted to the interface's language first, then its '&' are doubled to
            // show as written.
            SetWindowTextW(w, caption(shown_text(v.text)).c_str());
            break;
        case ControlKind::script_pane:
            for (const auto& pane : panes_)
                if (pane->window() == w) pane->set_script(v.text);
            break;
        case ControlKind::check_box:
        case ControlKind::radio_button:
            SendMessageW(w, BM_SETCHECK, v.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::drop_down: {
            const int count = static_cast<int>(SendMessageW(w, CB_GETCOUNT, 0, 0));
            // An index outside the items becomes -1, which clears the selection rather than
            // keeping the old one.
            SendMessageW(w, CB_SETCURSEL, static_cast<WPARAM>(v.index >= 0 && v.index < count ? v.index : -1), 0);
            break;
        }
        case ControlKind::line_list: {
            std::vector<int> widths;
            for (const ListColumn& column : c.spec->columns) widths.push_back(scale(column.width, dpi_));
            // The columns start at their scaled set widths and widen with a gap of 8, scaled, past
            // their longest cell.
            set_rows(w, v.rows, v.index, widths, scale(8, dpi_));
            break;
        }
        case ControlKind::list_box:
            SendMessageW(w, LB_RESETCONTENT, 0, 0);
            for (const Row& row : v.rows)
                SendMessageW(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(cell_of(row, 0)).c_str()));
            SendMessageW(w, LB_SETCURSEL, static_cast<WPARAM>(v.index), 0);
            break;
        case ControlKind::slider:
            SendMessageW(w, TBM_SETPOS, TRUE, v.index);
            break;
        case ControlKind::hyperlink:
        case ControlKind::panel:
            break;
    }
}

}  // namespace vorlix::win
