// Where a page sits in its area: its size, the button bar below a long page, and scrolling down and
// across so that the field in use is in view.
#include <windows.h>

#include <algorithm>

#include "win/PageView.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {

void PageView::move(int x, int y, int width, int height) {
    MoveWindow(window_, x, y, width, height, TRUE);
    relayout();
}

int PageView::content_width() const {
    RECT r{};
    GetClientRect(window_, &r);
    return std::max(root_->least(), static_cast<int>(r.right) - 2 * scale(6, dpi_));
}

int PageView::content_height() const {
    return root_->height(content_width()) + 2 * scale(4, dpi_);
}

// The page placed in the area above the bar, then the bar following what the page shows; a bar that
// comes, goes or changes its height changes that area, so the page is placed again (a few rounds at most:
// whether the bar is needed is judged without it, so it never keeps itself up).
void PageView::relayout() {
    for (int round = 0; round < 3; ++round) {
        place_page();
        if (!update_bar()) break;
    }
    InvalidateRect(window_, nullptr, TRUE);
}

int PageView::view_height() const {
    RECT r{};
    GetClientRect(window_, &r);
    return std::max(0, static_cast<int>(r.bottom) - bar_height_);
}

void PageView::place_page() {
    RECT r{};
    GetClientRect(window_, &r);
    const int margin = scale(6, dpi_);
    const int width = content_width();
    // A page narrower than its least width (a small screen, a large font) scrolls across. The
    // horizontal bar shows only then; the vertical one always does, so the client width and with it
    // the need for the horizontal bar do not depend on each other.
    const int across = width + 2 * margin;
    hscroll_ = std::clamp(hscroll_, 0, std::max(0, across - static_cast<int>(r.right)));
    SCROLLINFO hi{};
    hi.cbSize = sizeof hi;
    hi.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    hi.nMin = 0;
    hi.nMax = across - 1;
    hi.nPage = static_cast<UINT>(std::max(0, static_cast<int>(r.right)));
    hi.nPos = hscroll_;
    SetScrollInfo(window_, SB_HORZ, &hi, TRUE);
    GetClientRect(window_, &r);  // the horizontal bar, come or gone, changes the height
    r.bottom = view_height();
    // A page with a list or a text box lets it take the height the area has to spare.
    if (stretch_ != nullptr) {
        stretch_->extra = 0;
        if (fills_height_ && !stretch_->collapsed) {
            // As tall as it can be without making the page taller than the area, or than a taller
            // column beside it makes the page anyway: the most extra height that keeps the page's height.
            const int room = std::max(static_cast<int>(r.bottom), content_height());
            int low = 0, high = room;
            while (low < high) {
                stretch_->extra = (low + high + 1) / 2;
                if (content_height() <= room)
                    low = stretch_->extra;
                else
                    high = stretch_->extra - 1;
            }
            stretch_->extra = low;
        }
    }
    const int total = content_height();
    scroll_ = std::clamp(scroll_, 0, std::max(0, total - static_cast<int>(r.bottom)));
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // The scroll bar stays (greyed when the page fits), so that the page's width does not change with
    // its height and the layout settles at once.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = total - 1;
    si.nPage = static_cast<UINT>(r.bottom);
    si.nPos = scroll_;
    SetScrollInfo(window_, SB_VERT, &si, TRUE);
    root_->place(margin - hscroll_, scale(4, dpi_) - scroll_, width);
}

void PageView::scroll_to(int y) {
    scroll_ = y;
    relayout();
}

void PageView::scroll_across(int x) {
    hscroll_ = x;
    relayout();
}

void PageView::show_across(const RECT& r) {
    RECT client{};
    GetClientRect(window_, &client);
    const int margin = scale(8, dpi_);
    if (r.left < 0)
        scroll_across(hscroll_ + r.left - margin);
    else if (r.right > client.right)
        scroll_across(hscroll_ +
                      std::min(static_cast<int>(r.left) - margin, static_cast<int>(r.right - client.right) + margin));
}

// The least scroll that shows the whole control (its top and left edge first where it is larger than
// the area), so that a field the focus moves to by Tab or a click does not jump to the top.
void PageView::keep_in_view(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
    show_across(r);
    const int margin = scale(8, dpi_), bottom = view_height();
    if (r.top < 0)
        scroll_to(scroll_ + r.top - margin);
    else if (r.bottom > bottom)
        scroll_to(scroll_ + std::min(static_cast<int>(r.top) - margin, static_cast<int>(r.bottom) - bottom + margin));
}

}  // namespace vorlix::win
