// What the main window does with its messages: the tree and the tabs choose pages, the buttons around
// the script pane act on it, a dropped file opens, the size and DPI follow the monitor, and closing asks.
#include <windows.h>
// windows.h first: the common controls' headers need its types.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "app/AppInfo.hpp"
#include "forms/main_frame.hpp"
#include "generators/all_pages.hpp"
#include "win/MainWindow.hpp"
#include "win/RouterOsChoice.hpp"
#include "win/ScriptPane.hpp"
#include "win/SingleInstance.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {

LRESULT CALLBACK MainWindow::proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    return self->handle(message, w, l);
}

bool MainWindow::confirm_exit() {
    const Message question{
        .text = exit_question(),
        .icon = MessageIcon::yes_no,
        .caption = "提示",
    };
    return show_message(question, window_) == IDYES;
}

void MainWindow::on_command(HWND from, WORD code) {
    if (on_routeros_command(from, code) || code != BN_CLICKED) return;
    if (const auto link = index_links_.find(from); link != index_links_.end()) {
        show_page(link->second.first, link->second.second);
        return;
    }
    if (open_side_window_of(from)) return;
    if (from == control(frame::language)) return switch_language();
    if (PageView* page = current_page(); page != nullptr && from == form_buttons_.save)
        return save_form_asking(*page, window_, data_dir_);
    if (PageView* page = current_page(); page != nullptr && from == form_buttons_.load)
        return load_form_asking(*page, from, data_dir_);
    if (from == control("按钮_替换"))
        pane_->replace_all(narrow(window_text(control("编辑框_待替换"))),
                           narrow(window_text(control("编辑框_替换为"))));
    else if (from == control("按钮_另存为"))
        pane_->save_as();
    else if (from == control("按钮_复制内容"))
        pane_->copy(true);
}

// The band between the pages and the script pane: the size cursor over it, and a drag that moves
// the pane's top edge. Returns true for a message it handled.
bool MainWindow::on_splitter(UINT message, LPARAM l) {
    const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};  // client coordinates
    switch (message) {
        case WM_LBUTTONDOWN:
            if (!PtInRect(&splitter_, at)) return false;
            drag_from_ = pane_->height();
            drag_y_ = at.y;
            SetCapture(window_);
            return true;
        case WM_MOUSEMOVE:
            if (drag_from_ < 0) return false;
            pane_height_ = std::max(0, drag_from_ + (drag_y_ - static_cast<int>(at.y)));
            layout();
            return true;
        case WM_LBUTTONUP:
            if (drag_from_ < 0) return false;
            drag_from_ = -1;
            ReleaseCapture();
            return true;
        default:
            return false;
    }
}

LRESULT MainWindow::handle(UINT message, WPARAM w, LPARAM l) {
    if (on_splitter(message, l)) return 0;
    // A later start asks this window forward. Handled here and not only in the program's own loop: while
    // a message box or a file dialog is open, theirs runs and hands the request to this procedure.
    if (message == SingleInstance::show_request()) {
        bring_to_front(window_);
        return 0;
    }
    switch (message) {
        case WM_SETCURSOR: {
            POINT at{};
            GetCursorPos(&at);
            ScreenToClient(window_, &at);
            if (reinterpret_cast<HWND>(w) == window_ && PtInRect(&splitter_, at)) {
                SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
                return TRUE;
            }
            break;
        }
        case WM_CAPTURECHANGED:
            drag_from_ = -1;
            break;
        case WM_SIZE:
            layout();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(l);
            const SIZE least = least_size();
            info->ptMinTrackSize.x = least.cx;
            info->ptMinTrackSize.y = least.cy;
            return 0;
        }
        case WM_DPICHANGED: {
            // Moved to a monitor of another DPI: the fonts and pages of that DPI, at the size Windows suggests.
            change_dpi(HIWORD(w));
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            layout();
            return 0;
        }
        case WM_COMMAND:
            on_command(reinterpret_cast<HWND>(l), HIWORD(w));
            return 0;
        case WM_NOTIFY: {
            const auto* hdr = reinterpret_cast<const NMHDR*>(l);
            if (hdr->hwndFrom == tree_ && hdr->code == TVN_SELCHANGEDW) {
                const auto* change = reinterpret_cast<const NMTREEVIEWW*>(l);
                if (!following_tabs_ && change->itemNew.hItem != nullptr)
                    navigate(static_cast<int>(change->itemNew.lParam));
            } else if (hdr->hwndFrom == tree_ && hdr->code == NM_CLICK) {
                // A click on the item that is already selected brings its page back after the tabs were used.
                TVHITTESTINFO hit{};
                GetCursorPos(&hit.pt);
                ScreenToClient(tree_, &hit.pt);
                const auto item =
                    reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
                if (item != nullptr &&
                    item == reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0))) {
                    for (std::size_t i = 0; i < tree_items_.size(); ++i)
                        if (tree_items_[i] == item) navigate(static_cast<int>(i));
                }
            } else if (hdr->code == TCN_SELCHANGE && hdr->hwndFrom == outer_tabs_) {
                show_area(static_cast<int>(SendMessageW(outer_tabs_, TCM_GETCURSEL, 0, 0)));
                follow_tabs();
            } else if (hdr->code == TCN_SELCHANGE) {
                for (std::size_t o = 0; o < inner_tabs_.size(); ++o)
                    if (inner_tabs_[o] == hdr->hwndFrom) {
                        show_area(static_cast<int>(o));
                        follow_tabs();
                    }
            }
            return 0;
        }
        case WM_CTLCOLORSTATIC: {
            auto* dc = reinterpret_cast<HDC>(w);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc,
                         GetSysColor(reinterpret_cast<HWND>(l) == control("标签503") ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_CLOSE:
            if (exit_confirmed_ || confirm_exit()) {
                exit_confirmed_ = true;
                DestroyWindow(window_);
                window_ = nullptr;
            }
            return 0;
        case WM_ENDSESSION:
            // Windows ends (shut down, signed out) with the program running: no close comes, the place
            // is kept now.
            if (w != FALSE) save_placement();
            return 0;
        case WM_DESTROY:
            // Only a close the user confirmed ends the program; a window a test or the screenshot mode
            // made and destroys leaves the message loop to its caller.
            if (exit_confirmed_) {
                // Not being able to keep it costs the user only the window's place next time.
                save_placement();
                PostQuitMessage(0);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

}  // namespace vorlix::win
