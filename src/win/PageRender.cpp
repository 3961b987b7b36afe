// The plan's rows turned into the page's boxes (win/Layout.hpp) and its controls, as the layout plan
// says: rows with a label column, boxes side by side, tab sets, grids of buttons, wrapping line inputs.
#include <windows.h>
// windows.h first: the common controls' headers need its types.
#include <commctrl.h>

#include <algorithm>

#include "forms/control_kind.hpp"
#include "win/Language.hpp"
#include "win/PageControls.hpp"
#include "win/PageView.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {

using layout_box::Leaf;

std::unique_ptr<Leaf> PageView::leaf_for(const ControlSpec& c, int cells) {
    auto leaf = std::make_unique<Leaf>();
    create_control(c, cells, *leaf);
    if (stretch_ == nullptr && layout::grows_down(c.kind)) stretch_ = leaf.get();
    if (c.kind == ControlKind::label) {
        fit_label(*leaf);
        leaf->grow = true;
        label_leaves_[leaf->hwnd] = leaf.get();
    }
    return leaf;
}

// A label wraps where its row is too narrow for it, as a hint does: it takes its natural width where the
// row has it, and no less than a few characters where it has not.
void PageView::fit_label(Leaf& leaf) {
    const Fonts& f = fonts(dpi_);
    leaf.wrap_font = f.ui;
    leaf.most = std::max(1, static_cast<int>(text_size(f.ui, leaf.text).cx));
    leaf.width = std::min(leaf.most, f.digit * 10);
}

std::unique_ptr<Leaf> PageView::make_label(const std::string& text, bool hint) {
    const Fonts& f = fonts(dpi_);
    auto leaf = std::make_unique<Leaf>();
    leaf->text = widen(text);
    leaf->hwnd = create_child(window_, 0, L"STATIC", leaf->text, SS_NOPREFIX | (hint ? 0 : SS_RIGHT), 0);
    SendMessageW(leaf->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(f.ui), FALSE);
    leaf->width = text_size(f.ui, leaf->text).cx;
    leaf->tall = f.line;
    leaf->wrap_font = f.ui;
    if (on_tab_page_) tab_page_controls_.insert(leaf->hwnd);
    if (hint) {
        hints_.push_back(leaf->hwnd);
        leaf->grow = true;
        leaf->width = std::min(leaf->width, f.digit * 10);
    }
    return leaf;
}

layout_box::NodePtr PageView::render_fields(const layout::Row& row, std::size_t from) {
    auto line = std::make_unique<layout_box::HRow>();
    line->gap = scale(6, dpi_);
    line->fill = row.filled;
    for (std::size_t i = from; i < row.pieces.size(); ++i) {
        const layout::Piece& piece = row.pieces[i];
        switch (piece.what) {
            case layout::Piece::What::field: {
                auto leaf = leaf_for(*piece.control, piece.cells);
                if (piece.grows) leaf->grow = true;
                line->items.push_back(std::move(leaf));
                break;
            }
            case layout::Piece::What::label: {
                auto label = make_label(piece.text, false);
                label->wrap_font = nullptr;
                line->items.push_back(std::move(label));
                break;
            }
            case layout::Piece::What::hint:
                line->items.push_back(make_label(piece.text, true));
                break;
        }
    }
    return line;
}

std::unique_ptr<layout_box::Box> PageView::render_box(const layout::Box& box) {
    auto node = std::make_unique<layout_box::Box>();
    layout_box::Leaf frame;
    create_control(*box.control, 0, frame);
    node->frame = frame.hwnd;
    node->grow = box.grows;
    if (node->frame != nullptr) {
        node->pad = scale(8, dpi_);
        node->title = fonts(dpi_).line + scale(6, dpi_);
        node->bottom = scale(8, dpi_);
    } else {
        node->pad = 0;
        node->title = 0;
        node->bottom = 0;
    }
    node->inner = render_rows(box.rows);
    boxes_[box.control->name] = node.get();
    return node;
}

std::unique_ptr<layout_box::Column> PageView::render_rows(const std::vector<layout::Row>& rows) {
    auto column = std::make_unique<layout_box::Column>();
    column->gap = scale(4, dpi_);
    for (const layout::Row& row : rows) {
        switch (row.kind) {
            case layout::Row::Kind::boxes: {
                auto line = std::make_unique<layout_box::HRow>();
                line->gap = scale(6, dpi_);
                line->top = true;
                line->fill = true;
                for (const layout::Slot& slot : row.slots) {
                    if (slot.tab_set.empty()) {
                        line->items.push_back(render_box(slot.boxes.front()));
                        continue;
                    }
                    auto tabs = std::make_unique<layout_box::Tabs>();
                    tabs->tab = create_child(window_, 0, WC_TABCONTROL, L"", WS_TABSTOP, next_id_++);
                    SendMessageW(tabs->tab, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
                    tabs->header = fonts(dpi_).line + scale(12, dpi_);
                    for (const layout::Box& box : slot.boxes) {
                        std::wstring title = shown(box.control->tab);
                        TCITEMW item{};
                        item.mask = TCIF_TEXT;
                        item.pszText = title.data();
                        SendMessageW(tabs->tab, TCM_INSERTITEMW, tabs->pages.size(), reinterpret_cast<LPARAM>(&item));
                        // What a tab page holds stands on the tab control's own background.
                        const bool was = on_tab_page_;
                        on_tab_page_ = true;
                        tabs->pages.push_back(render_box(box));
                        on_tab_page_ = was;
                    }
                    tab_sets_[slot.tab_set] = tabs.get();
                    line->items.push_back(std::move(tabs));
                }
                column->items.push_back(std::move(line));
                break;
            }
            case layout::Row::Kind::button_grid: {
                auto grid = std::make_unique<layout_box::Grid>();
                grid->gap = scale(6, dpi_);
                for (const auto& cells : row.grid) {
                    std::vector<std::unique_ptr<Leaf>> leaves;
                    for (const ControlSpec* c : cells) leaves.push_back(leaf_for(*c, 0));
                    grid->rows.push_back(std::move(leaves));
                }
                column->items.push_back(std::move(grid));
                break;
            }
            case layout::Row::Kind::line_inputs: {
                auto flow = std::make_unique<layout_box::Flow>();
                flow->gap = scale(14, dpi_);
                for (const layout::Row& unit : row.units) {
                    auto fields = render_fields(unit, 0);
                    auto* hrow = static_cast<layout_box::HRow*>(fields.release());
                    // A unit keeps its least width: its fields do not stretch.
                    for (auto& item : hrow->items)
                        if (auto* leaf = dynamic_cast<Leaf*>(item.get())) leaf->grow = false;
                    flow->units.emplace_back(hrow);
                    if (!row.enter_presses.empty()) watch_enter(unit, row.enter_presses);
                }
                column->items.push_back(std::move(flow));
                break;
            }
            case layout::Row::Kind::fields: {
                auto form_row = std::make_unique<layout_box::FormRow>();
                form_row->label_width = &label_width_;
                form_row->gap = scale(6, dpi_);
                form_row->fields = render_fields(row, 0);
                if (row.place == layout::Row::Place::label_column) {
                    form_row->label = make_label(row.label, false);
                    row_labels_.push_back(form_row->label.get());
                    if (!row.whole_label.empty()) {
                        // A shortened label: its whole text over the label and over the field it names.
                        HWND label = form_row->label->hwnd;
                        // A static control lets the mouse through to the page unless it notifies.
                        SetWindowLongPtrW(label, GWL_STYLE, GetWindowLongPtrW(label, GWL_STYLE) | SS_NOTIFY);
                        const std::wstring whole = widen(row.whole_label);
                        set_own_tip(label, whole);
                        if (!row.pieces.empty() && row.pieces.front().control != nullptr)
                            set_own_tip(control(row.pieces.front().control->name), whole);
                    }
                } else if (row.place == layout::Row::Place::whole_width) {
                    form_row->whole = true;
                }
                column->items.push_back(std::move(form_row));
                break;
            }
        }
    }
    return column;
}

// Enter in an input of a line list's line presses the button that adds the line. The input asks for the
// key (the dialog navigation would otherwise take it for the window's default button) and swallows the
// character that follows, so neither a beep nor an editable combo's own completion comes after it.
void PageView::watch_enter(const layout::Row& unit, const std::string& button) {
    for (const layout::Piece& piece : unit.pieces) {
        if (piece.what != layout::Piece::What::field) continue;
        HWND input = control(piece.control->name);
        if (input == nullptr) continue;
        if (piece.control->kind == ControlKind::editable_combo)
            input = GetWindow(input, GW_CHILD);  // the combo's own edit box takes the keys
        else if (piece.control->kind != ControlKind::edit && piece.control->kind != ControlKind::password)
            continue;
        if (input == nullptr) continue;
        enter_presses_[input] = button;
        SetWindowSubclass(input, &PageView::line_input_proc, 2, reinterpret_cast<DWORD_PTR>(this));
    }
}

void PageView::watch_keys(const ControlSpec& c, HWND box) {
    const Binding* binding = entry_.binding(c.name);
    if (c.kind == ControlKind::multi_line_edit) {
        SetWindowSubclass(box, &PageView::box_proc, 3, reinterpret_cast<DWORD_PTR>(this));
    } else if (binding != nullptr && binding->kind != BindingKind::change) {
        acted_on_enter_[box] = std::nullopt;
        SetWindowSubclass(box, &PageView::box_proc, 3, reinterpret_cast<DWORD_PTR>(this));
    }
}

// Enter finishes the editing as leaving the box does, and acts at once; leaving the box afterwards acts
// again only when the text changed since, so that one edit does not act twice (a refusal shown twice).
void PageView::box_done(const ControlSpec& c, HWND box, bool by_enter) {
    const auto it = acted_on_enter_.find(box);
    if (it == acted_on_enter_.end()) {
        press(c.name);
        return;
    }
    if (!by_enter && it->second && *it->second == window_text(box)) {
        it->second.reset();
        return;
    }
    it->second.reset();
    press(c.name);
    // The text as the press left it (a reaction may have filled the box in again).
    if (by_enter) {
        const auto after = acted_on_enter_.find(box);
        if (after != acted_on_enter_.end()) after->second = window_text(box);
    }
}

// Ctrl+A selects everything in a multi-line box (a multi-line edit control has no such key), and Enter
// in a box that acts when it is left acts (the dialog navigation would otherwise take it for the
// window's default button).
LRESULT CALLBACK PageView::box_proc(HWND box, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
    auto* view = reinterpret_cast<PageView*>(data);
    const bool acts = view->acted_on_enter_.count(box) != 0;
    switch (message) {
        case WM_GETDLGCODE: {
            const auto* msg = reinterpret_cast<const MSG*>(l);
            if (acts && msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
                return DefSubclassProc(box, message, w, l) | DLGC_WANTMESSAGE;
            break;
        }
        case WM_KEYDOWN:
            if (!acts && w == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0 &&
                GetKeyState(VK_MENU) >= 0) {
                SendMessageW(box, EM_SETSEL, 0, -1);
                return 0;
            }
            if (acts && w == VK_RETURN) {
                if (const ControlSpec* c = view->spec_of(box); c != nullptr && !view->applying_)
                    view->box_done(*c, box, true);
                return 0;
            }
            break;
        case WM_CHAR:
            if (!acts && w == 1) return 0;  // the Ctrl+A character would beep
            if (acts && w == L'\r') return 0;
            break;
        case WM_NCDESTROY:
            view->acted_on_enter_.erase(box);
            RemoveWindowSubclass(box, &PageView::box_proc, 3);
            break;
        default:
            break;
    }
    return DefSubclassProc(box, message, w, l);
}

bool PageView::combo_open(HWND input) const {
    HWND combo = GetParent(input);
    return combo != window_ && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

LRESULT CALLBACK PageView::line_input_proc(HWND input, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
    auto* view = reinterpret_cast<PageView*>(data);
    switch (message) {
        case WM_GETDLGCODE: {
            const auto* msg = reinterpret_cast<const MSG*>(l);
            if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
                return DefSubclassProc(input, message, w, l) | DLGC_WANTMESSAGE;
            break;
        }
        case WM_KEYDOWN:
            // In an editable combo whose list is open, Enter picks the item, as it always does.
            if (w == VK_RETURN && !view->combo_open(input)) {
                const auto it = view->enter_presses_.find(input);
                if (it != view->enter_presses_.end()) view->click_button(it->second);
                return 0;
            }
            break;
        case WM_CHAR:
            if (w == L'\r' && !view->combo_open(input)) return 0;
            break;
        case WM_NCDESTROY:
            view->enter_presses_.erase(input);
            RemoveWindowSubclass(input, &PageView::line_input_proc, 2);
            break;
        default:
            break;
    }
    return DefSubclassProc(input, message, w, l);
}

}  // namespace vorlix::win
