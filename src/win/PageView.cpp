#include "win/PageView.hpp"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "forms/control_kind.hpp"
#include "win/Language.hpp"
#include "win/RouterOsChoice.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

constexpr wchar_t kPageClass[] = L"VorlixPage";

void register_class() {
    register_window_class(kPageClass, DefWindowProcW, WindowClass::child);
}

}  // namespace

PageView::PageView(HWND parent, const PageEntry& entry, const PressSettings& settings, const LanguagePack* pack,
                   int dpi)
    : entry_(entry), settings_(settings), pack_(pack) {
    register_class();
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, widen(entry.spec->caption).c_str(),
                              WS_CHILD | WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 100, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PageView::proc));
    dpi_ = dpi > 0 ? dpi : window_dpi(window_);
    build();
    if (pack_ != nullptr) apply_language_pack(*this, *pack_);
    pack_ = nullptr;
    // The captions name 5.X/6.X; the generate buttons say which version the window writes for.
    follow_routeros(window_);
}

PageView::~PageView() {
    clear_marks();
    for (HICON icon : icons_) DestroyIcon(icon);
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

HWND PageView::control(std::string_view name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.hwnd;
}

const ControlSpec* PageView::spec_of(HWND hwnd) const {
    const auto it = names_.find(hwnd);
    if (it == names_.end()) return nullptr;
    return controls_.find(it->second)->second.spec;
}

void PageView::click_button(std::string_view name) {
    HWND button = control(name);
    if (button == nullptr || !IsWindowEnabled(button)) return;
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void PageView::build() {
    const layout::Plan plan = layout::plan(entry_, pack_);
    fills_height_ = plan.fills_height;
    root_ = render_rows(plan.rows);
    // Every row label takes the width of the longest (up to the plan's cap; a longer one wraps), so
    // that the fields start in one column in every box.
    const Fonts& f = fonts(dpi_);
    const int cap = text_size(f.ui, std::wstring(layout::kLabelCapCells / 2, L'国')).cx;
    int widest = 0;
    for (const layout_box::Leaf* label : row_labels_) widest = std::max(widest, label->width);
    label_width_ = std::min(widest + 2, cap);
    for (layout_box::Leaf* label : row_labels_) label->width = label_width_;
    // Group boxes and tab controls lie under the controls they hold.
    for (const auto& [name, node] : boxes_)
        if (const auto* box = dynamic_cast<layout_box::Box*>(node); box != nullptr && box->frame != nullptr)
            SetWindowPos(box->frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (const auto& [name, tabs] : tab_sets_)
        SetWindowPos(tabs->tab, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The tab of a check box or radio button checked at the start comes first.
    for (const ControlSpec& c : spec().controls)
        if (!c.tab_follows.empty()) was_checked_[c.tab_follows] = false;
    follow_checks();
    root_->show(true);
    follow_checks();
    build_bar(plan);
}

// Follows what the check boxes and radio buttons say now, whoever set them: a collapsing box shows
// while its check box is checked, a tab comes forward when the box it follows becomes checked, and a
// password box shows its text while its unmasking check box is checked.
void PageView::follow_checks() {
    bool changed = false;
    for (const ControlSpec& c : spec().controls) {
        if (!c.collapse_with.empty()) {
            const auto box = boxes_.find(c.name);
            HWND check = control(c.collapse_with);
            if (box != boxes_.end() && check != nullptr) {
                const bool collapsed = SendMessageW(check, BM_GETCHECK, 0, 0) != BST_CHECKED;
                if (box->second->collapsed != collapsed) {
                    box->second->collapsed = collapsed;
                    box->second->show(!collapsed);
                    changed = true;
                }
            }
        }
        if (!c.tab_follows.empty() && !c.tab_set.empty()) {
            const auto tabs = tab_sets_.find(c.tab_set);
            HWND follows = control(c.tab_follows);
            if (tabs != tab_sets_.end() && follows != nullptr) {
                const bool checked = SendMessageW(follows, BM_GETCHECK, 0, 0) == BST_CHECKED;
                bool& was = was_checked_[c.tab_follows];
                if (checked && !was) {
                    for (std::size_t i = 0; i < tabs->second->pages.size(); ++i)
                        if (tabs->second->pages[i].get() == boxes_[c.name]) tabs->second->select(static_cast<int>(i));
                }
                was = checked;
            }
        }
        if (!c.unmasked_box.empty()) {
            HWND check = control(c.name), edit = control(c.unmasked_box);
            if (check != nullptr && edit != nullptr) {
                const bool clear = SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED;
                SendMessageW(edit, EM_SETPASSWORDCHAR, clear ? 0 : 0x25CF, 0);
                InvalidateRect(edit, nullptr, TRUE);
            }
        }
    }
    if (changed) relayout();
}

// Whether notification `code` from a field says it took the focus. The codes are the control class's own
// (a list box's LBN_SETFOCUS is a combo box's CBN_KILLFOCUS), so the field's kind decides.
bool PageView::takes_focus(const ControlSpec& c, WORD code) {
    switch (c.kind) {
        case ControlKind::edit:
        case ControlKind::password:
        case ControlKind::multi_line_edit:
            return code == EN_SETFOCUS;
        case ControlKind::editable_combo:
        case ControlKind::drop_down:
            return code == CBN_SETFOCUS;
        case ControlKind::list_box:
            return code == LBN_SETFOCUS;
        default:
            return false;
    }
}

LRESULT CALLBACK PageView::proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* view = reinterpret_cast<PageView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view == nullptr) return DefWindowProcW(window, message, w, l);
    return view->handle(message, w, l);
}

LRESULT PageView::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_SIZE:
            relayout();
            return 0;
        case WM_HSCROLL:
            if (l != 0) {
                // A slider's move.
                const ControlSpec* c = spec_of(reinterpret_cast<HWND>(l));
                if (c != nullptr && c->kind == ControlKind::slider && !applying_) press(c->name);
                return 0;
            }
            [[fallthrough]];
        case WM_VSCROLL: {
            const bool across = message == WM_HSCROLL;
            SCROLLINFO si{};
            si.cbSize = sizeof si;
            si.fMask = SIF_ALL;
            GetScrollInfo(window_, across ? SB_HORZ : SB_VERT, &si);
            const int line = across ? fonts(dpi_).digit * 4 : fonts(dpi_).line * 2;
            int pos = si.nPos;
            switch (LOWORD(w)) {
                case SB_LINEUP:
                    pos -= line;
                    break;
                case SB_LINEDOWN:
                    pos += line;
                    break;
                case SB_PAGEUP:
                    pos -= static_cast<int>(si.nPage);
                    break;
                case SB_PAGEDOWN:
                    pos += static_cast<int>(si.nPage);
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    pos = si.nTrackPos;
                    break;
                case SB_TOP:
                    pos = 0;
                    break;
                case SB_BOTTOM:
                    pos = si.nMax;
                    break;
                default:
                    break;
            }
            if (across)
                scroll_across(pos);
            else
                scroll_to(pos);
            return 0;
        }
        case WM_MOUSEWHEEL:
            // With Shift, the wheel scrolls across a page that is wider than its area, as in most
            // programs; a page that fits scrolls down as without Shift.
            if ((GET_KEYSTATE_WPARAM(w) & MK_SHIFT) != 0 && (GetWindowLongPtrW(window_, GWL_STYLE) & WS_HSCROLL) != 0)
                scroll_across(hscroll_ - GET_WHEEL_DELTA_WPARAM(w) * fonts(dpi_).digit * 12 / WHEEL_DELTA);
            else
                scroll_to(scroll_ - GET_WHEEL_DELTA_WPARAM(w) * fonts(dpi_).line * 3 / WHEEL_DELTA);
            return 0;
        case WM_MOUSEHWHEEL:
            scroll_across(hscroll_ + GET_WHEEL_DELTA_WPARAM(w) * fonts(dpi_).digit * 12 / WHEEL_DELTA);
            return TRUE;
        case WM_CTLCOLORSTATIC: {
            // Hints are muted, so the fields and their labels stand out.
            auto* dc = reinterpret_cast<HDC>(w);
            const bool hint = std::find(hints_.begin(), hints_.end(), reinterpret_cast<HWND>(l)) != hints_.end();
            const int back = tab_page_controls_.count(reinterpret_cast<HWND>(l)) != 0 ? COLOR_WINDOW : COLOR_BTNFACE;
            SetTextColor(dc, GetSysColor(hint ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
            SetBkColor(dc, GetSysColor(back));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
        }
        case WM_CTLCOLOREDIT:
            // An editable combo hands on the colour query of its own edit box.
            if (mark_brush_ != nullptr && (marked_.count(reinterpret_cast<HWND>(l)) != 0 ||
                                           marked_.count(GetParent(reinterpret_cast<HWND>(l))) != 0)) {
                SetBkColor(reinterpret_cast<HDC>(w), kMarkColour);
                return reinterpret_cast<LRESULT>(mark_brush_);
            }
            break;
        case WM_COMMAND: {
            HWND from = reinterpret_cast<HWND>(l);
            for (const StandIn& s : stand_ins_)
                if (s.stand_in == from && from != nullptr) {
                    if (HIWORD(w) == BN_CLICKED) click_button(s.button);
                    return 0;
                }
            const ControlSpec* c = spec_of(from);
            if (c == nullptr) break;
            const WORD code = HIWORD(w);
            const Binding* binding = entry_.binding(c->name);
            if (takes_focus(*c, code)) keep_in_view(from);
            switch (c->kind) {
                case ControlKind::button:
                    if (code != BN_CLICKED) break;
                    if (c->command != PaneCommand::none)
                        run_command(*c);
                    else
                        press(c->name);
                    break;
                case ControlKind::check_box:
                    if (code != BN_CLICKED) break;
                    follow_checks();
                    press(c->name);
                    break;
                case ControlKind::radio_button:
                    if (code != BN_CLICKED) break;
                    // The set is this page's radio set, wherever its buttons stand.
                    for (const ControlSpec& other : spec().controls)
                        if (other.kind == ControlKind::radio_button && radio_set(other) == radio_set(*c))
                            SendMessageW(control(other.name), BM_SETCHECK,
                                         other.name == c->name ? BST_CHECKED : BST_UNCHECKED, 0);
                    follow_checks();
                    press(c->name);
                    break;
                case ControlKind::edit:
                case ControlKind::password:
                    // Whoever set the text (the user, a reaction, a form file), a text that cannot be
                    // right shows as such.
                    if (code == EN_CHANGE && c->type != ValueType::text) watch_value(*c, from, window_text(from));
                    if (binding == nullptr || applying_) break;
                    if (binding->kind == BindingKind::change && code == EN_CHANGE)
                        press(c->name);
                    else if (binding->kind != BindingKind::change && code == EN_KILLFOCUS)
                        box_done(*c, from, false);
                    break;
                case ControlKind::editable_combo:
                    // Typed or picked from the list, a text that cannot be right is marked as in an edit box.
                    if (c->type == ValueType::text) break;
                    if (code == CBN_EDITCHANGE) {
                        watch_value(*c, from, window_text(from));
                    } else if (code == CBN_SELCHANGE) {
                        // The box takes the item's text only after this notification.
                        const auto index = SendMessageW(from, CB_GETCURSEL, 0, 0);
                        if (index < 0) break;
                        std::wstring text(static_cast<std::size_t>(SendMessageW(from, CB_GETLBTEXTLEN, index, 0)) + 1,
                                          L'\0');
                        SendMessageW(from, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
                        text.resize(text.find(L'\0'));
                        watch_value(*c, from, text);
                    }
                    break;
                case ControlKind::list_box:
                    if (code == LBN_SELCHANGE && !applying_) press(c->name);
                    break;
                default:
                    break;
            }
            return 0;
        }
        case WM_NOTIFY: {
            const auto* hdr = reinterpret_cast<const NMHDR*>(l);
            if (hdr->code == TCN_SELCHANGE) {
                for (const auto& [set, tabs] : tab_sets_) {
                    if (tabs->tab != hdr->hwndFrom) continue;
                    const int page = static_cast<int>(SendMessageW(tabs->tab, TCM_GETCURSEL, 0, 0));
                    tabs->select(page);
                    // Bringing a page forward by its tab checks the radio button it follows, so that
                    // what the page's buttons write matches the page in view.
                    for (const ControlSpec& c : spec().controls) {
                        if (c.tab_set != set || c.tab_follows.empty()) continue;
                        const auto box = boxes_.find(c.name);
                        if (box == boxes_.end() || box->second != tabs->pages[static_cast<std::size_t>(page)].get())
                            continue;
                        const ControlSpec* follows = spec().find(c.tab_follows);
                        HWND radio = control(c.tab_follows);
                        if (follows != nullptr && follows->kind == ControlKind::radio_button && radio != nullptr &&
                            SendMessageW(radio, BM_GETCHECK, 0, 0) != BST_CHECKED)
                            SendMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(radio), BN_CLICKED),
                                         reinterpret_cast<LPARAM>(radio));
                    }
                    relayout();
                }
                return 0;
            }
            const ControlSpec* c = spec_of(hdr->hwndFrom);
            if (c == nullptr) break;
            if (hdr->code == NM_SETFOCUS && c->kind == ControlKind::line_list) keep_in_view(hdr->hwndFrom);
            if (c->kind == ControlKind::line_list && hdr->code == LVN_ITEMCHANGED && !applying_) {
                const auto* change = reinterpret_cast<const NMLISTVIEW*>(l);
                if ((change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0)
                    press(c->name);
            } else if (c->kind == ControlKind::hyperlink && (hdr->code == NM_CLICK || hdr->code == NM_RETURN)) {
                ShellExecuteW(window_, L"open", widen(c->hint).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
            }
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

}  // namespace vorlix::win
