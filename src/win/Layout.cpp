/*
 * Implements the page geometry declared in Layout.hpp: each node reports its least width and its
 * height at a given width, then places and shows its windows. A parent asks its children for these
 * measures before it places them, and each place recomputes the same widths and heights that
 * height used, so the measuring and the placing agree. Collapsed children are skipped in every sum
 * and never placed. Showing passes down the tree, and a collapsed node hides everything under it.
 */
#include "win/Layout.hpp"

#include <commctrl.h>

#include <algorithm>

#include "win/Ui.hpp"

namespace vorlix::win::layout_box {

// A growing leaf still reports only its fixed width; the extra room comes from HRow::widths.
int Leaf::least() const {
    return width;
}

int Leaf::height(int w) const {
    // A wrapping text is measured at the width it is given and is never shorter than `tall`;
    // `extra` is not added in this case.
    if (wrap_font != nullptr) return std::max(tall, wrapped_height(wrap_font, text, w));
    return tall + extra;
}

void Leaf::place(int x, int y, int w) {
    // The window is sized with height(w), so a wrapped text gets the height its width needs.
    SetWindowPos(hwnd, nullptr, x, y, w, height(w), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Leaf::show(bool shown) {
    // SW_SHOWNA shows the window without activating it. A collapsed leaf stays hidden even when
    // its parent shows.
    ShowWindow(hwnd, shown && !collapsed ? SW_SHOWNA : SW_HIDE);
}

int HRow::least() const {
    int sum = 0, n = 0;
    for (const NodePtr& item : items) {
        if (item->collapsed) continue;
        sum += item->least();
        ++n;
    }
    // The gap counts only between visible items: three visible items with gap 6 add 12.
    return sum + gap * std::max(0, n - 1);
}

bool HRow::grows() const {
    return std::any_of(items.begin(), items.end(), [](const NodePtr& i) { return !i->collapsed && i->grows(); });
}

std::vector<int> HRow::widths(int w) const {
    // The result is aligned with `items`, and a collapsed item keeps 0.
    std::vector<int> out(items.size(), 0);
    int growers = 0, used = 0, n = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->collapsed) continue;
        ++n;
        out[i] = items[i]->least();
        used += out[i];
        if (items[i]->grows()) ++growers;
    }
    used += gap * std::max(0, n - 1);
    // The room left goes to the growers in equal shares, each up to its most; what one cannot take
    // goes round again to the others.
    int left = w - used;
    // Example: w 300 and used 200 leave 100 for two growers, A at 100 with most 130 and B
    // unbounded. The share is 50: A takes 30 and is full, B takes 50. That leaves 20, which B
    // alone takes in the next round.
    while (left > 0 && growers > 0) {
        // The max(1, …) lets each grower take 1 when less room is left than there are growers;
        // `given < left` stops the round once it is all given.
        const int share = std::max(1, left / growers);
        int given = 0, still = 0;
        for (std::size_t i = 0; i < items.size() && given < left; ++i) {
            if (items[i]->collapsed || !items[i]->grows()) continue;
            const auto* leaf = dynamic_cast<const Leaf*>(items[i].get());
            // Only a Leaf carries a `most`. Other nodes, and a leaf with most 0, are treated as
            // unbounded.
            const int most = leaf != nullptr && leaf->most > 0 ? leaf->most : 1 << 30;
            const int add = std::min({share, most - out[i], left - given});
            if (add <= 0) continue;
            out[i] += add;
            given += add;
            if (out[i] < most) ++still;
        }
        // When every grower is at its most, the rest of the room stays unused.
        if (given == 0) break;
        left -= given;
        growers = still;
    }
    // Too narrow: the growers give back first (a wrapping hint becomes taller).
    if (left < 0) {
        // Growers give width back from the last one, each down to 40 px. Example: left -30 and the
        // last grower at 60 gives 20, and the one before gives 10. If that is not enough, the row
        // runs past w.
        for (std::size_t i = items.size(); i-- > 0 && left < 0;) {
            if (items[i]->collapsed || !items[i]->grows()) continue;
            const int take = std::min(-left, std::max(0, out[i] - 40));
            out[i] -= take;
            left += take;
        }
    }
    return out;
}

int HRow::height(int w) const {
    // The same widths as place uses, so a wrapping child's height matches its placement.
    const std::vector<int> ws = widths(w);
    int h = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i]->collapsed) h = std::max(h, items[i]->height(ws[i]));
    return h;
}

void HRow::place(int x, int y, int w) {
    const std::vector<int> ws = widths(w);
    const int h = height(w);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->collapsed) continue;
        const int ih = items[i]->height(ws[i]);
        // When not `top`, a child is centred: a row 30 high and a child 20 high puts it at y+5.
        items[i]->place(x, top ? y : y + (h - ih) / 2, ws[i]);
        x += ws[i] + gap;
    }
}

void HRow::show(bool shown) {
    for (const NodePtr& item : items) item->show(shown && !collapsed);
}

int Column::least() const {
    int w = 0;
    for (const NodePtr& item : items)
        if (!item->collapsed) w = std::max(w, item->least());
    return w;
}

int Column::height(int w) const {
    int h = 0, n = 0;
    for (const NodePtr& item : items) {
        if (item->collapsed) continue;
        h += item->height(w);
        ++n;
    }
    return h + gap * std::max(0, n - 1);
}

void Column::place(int x, int y, int w) {
    for (const NodePtr& item : items) {
        if (item->collapsed) continue;
        item->place(x, y, w);
        // Advancing by height(w) keeps the positions in step with Column::height.
        y += item->height(w) + gap;
    }
}

void Column::show(bool shown) {
    for (const NodePtr& item : items) item->show(shown && !collapsed);
}

int FormRow::least() const {
    // label_width points at the page's shared label column, so every FormRow reads the same value.
    // It must be set for any row that is not `whole` or that has a label.
    return (whole ? 0 : *label_width + gap) + fields->least();
}

int FormRow::height(int w) const {
    const int field_w = whole ? w : w - *label_width - gap;
    int h = fields->height(field_w);
    if (label) h = std::max(h, label->height(*label_width));
    return h;
}

void FormRow::place(int x, int y, int w) {
    const int h = height(w);
    if (label) {
        const int lh = label->height(*label_width);
        // The label is centred vertically on the row's height.
        label->place(x, y + (h - lh) / 2, *label_width);
    }
    const int fx = whole ? x : x + *label_width + gap;
    const int fw = whole ? w : w - *label_width - gap;
    const int fh = fields->height(fw);
    fields->place(fx, y + (h - fh) / 2, fw);
}

void FormRow::show(bool shown) {
    if (label) label->show(shown && !collapsed);
    fields->show(shown && !collapsed);
}

int Box::least() const {
    return inner->least() + 2 * pad;
}

int Box::height(int w) const {
    // The inner column gets the width inside both pads; the title strip and the bottom margin add
    // to its height.
    return title + inner->height(w - 2 * pad) + bottom;
}

void Box::place(int x, int y, int w) {
    // The last position and height are kept for readers outside the layout.
    top = y;
    placed_height = height(w);
    if (frame != nullptr) SetWindowPos(frame, nullptr, x, y, w, placed_height, SWP_NOZORDER | SWP_NOACTIVATE);
    inner->place(x + pad, y + title, w - 2 * pad);
}

void Box::show(bool shown) {
    visible = shown && !collapsed;
    if (frame != nullptr) ShowWindow(frame, shown && !collapsed ? SW_SHOWNA : SW_HIDE);
    inner->show(shown && !collapsed);
}

int Tabs::least() const {
    int w = 0;
    for (const auto& page : pages) w = std::max(w, page->least());
    // The 8 is 4 px of inset on each side, matching place's x+4 and w-8. The height adds the
    // header and 6 below.
    return w + 8;
}

int Tabs::height(int w) const {
    int h = 0;
    for (const auto& page : pages) h = std::max(h, page->height(w - 8));
    return header + h + 6;
}

void Tabs::place(int x, int y, int w) {
    SetWindowPos(tab, nullptr, x, y, w, height(w), SWP_NOZORDER | SWP_NOACTIVATE);
    // Every page is placed at the same spot; show lets only the current one appear.
    for (const auto& page : pages) page->place(x + 4, y + header, w - 8);
}

void Tabs::show(bool visible) {
    shown = visible && !collapsed;
    ShowWindow(tab, shown ? SW_SHOWNA : SW_HIDE);
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->show(shown && static_cast<int>(i) == current);
}

void Tabs::select(int page) {
    // An index out of range is ignored. show(shown) applies the new page using the stored
    // visibility.
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    current = page;
    SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    show(shown);
}

int Grid::least() const {
    int w = 0;
    for (const auto& row : rows) {
        int cell = 0;
        for (const auto& leaf : row) cell = std::max(cell, leaf->least());
        w = std::max(w, static_cast<int>(row.size()) * (cell + gap));
    }
    return w;
}

// The grid's height does not depend on its width: each row is as tall as its tallest `tall`.
int Grid::height(int) const {
    int h = 0;
    for (const auto& row : rows) {
        int rh = 0;
        for (const auto& leaf : row) rh = std::max(rh, leaf->tall);
        h += rh + gap;
    }
    return std::max(0, h - gap);
}

void Grid::place(int x, int y, int w) {
    std::size_t columns = 1;
    for (const auto& row : rows) columns = std::max(columns, row.size());
    // Equal cells: w 200, 3 columns and gap 6 give (200-12)/3 = 62.
    const int cell = (w - gap * static_cast<int>(columns - 1)) / static_cast<int>(columns);
    for (const auto& row : rows) {
        int rh = 0;
        for (std::size_t c = 0; c < row.size(); ++c) {
            row[c]->place(x + static_cast<int>(c) * (cell + gap), y, cell);
            rh = std::max(rh, row[c]->tall);
        }
        y += rh + gap;
    }
}

void Grid::show(bool shown) {
    for (const auto& row : rows)
        for (const auto& leaf : row) leaf->show(shown && !collapsed);
}

int Flow::least() const {
    int w = 0;
    for (const auto& unit : units) w = std::max(w, unit->least());
    return w;
}

int Flow::height(int w) const {
    int h = 0, line = 0, x = 0;
    for (const auto& unit : units) {
        const int uw = unit->least();
        // A unit moves to the next line only if it is not first on its line, so a unit wider than
        // w still gets a line of its own.
        if (x > 0 && x + uw > w) {
            h += line + line_gap;
            x = 0;
            line = 0;
        }
        line = std::max(line, unit->height(uw));
        x += uw + gap;
    }
    return h + line;
}

void Flow::place(int x0, int y, int w) {
    int line = 0, x = 0;
    for (const auto& unit : units) {
        const int uw = unit->least();
        // The same wrapping rule as height, so the lines are placed where they were measured.
        if (x > 0 && x + uw > w) {
            y += line + line_gap;
            x = 0;
            line = 0;
        }
        unit->place(x0 + x, y, uw);
        line = std::max(line, unit->height(uw));
        x += uw + gap;
    }
}

void Flow::show(bool shown) {
    for (const auto& unit : units) unit->show(shown && !collapsed);
}

}  // namespace vorlix::win::layout_box
