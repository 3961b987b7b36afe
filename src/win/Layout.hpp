#pragma once
// The geometry of a page: boxes that know their least width and their height at a width, and place
// their windows. The page's layout plan (forms/layout.hpp) decides what goes where; these only turn
// it into pixels, as Qt's layouts do on Linux.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace vorlix::win::layout_box {

struct Node {
    virtual ~Node() = default;
    virtual int least() const = 0;  // the least width
    virtual int height(int width) const = 0;
    // Places the windows; `dy` moves everything up by the page's scroll position.
    virtual void place(int x, int y, int width) = 0;
    virtual void show(bool shown) = 0;
    virtual bool grows() const { return false; }
    // Collapsed: hidden and takes no room.
    bool collapsed = false;
};
using NodePtr = std::unique_ptr<Node>;

// One window. Fixed width (`width`), or a width between `width` and `most` (0: unbounded) when it
// grows; a text that wraps has a height that depends on its width.
struct Leaf final : Node {
    HWND hwnd = nullptr;
    int width = 0, most = 0, tall = 0;
    bool grow = false;
    HFONT wrap_font = nullptr;  // set: a wrapping text, its height measured at its width
    std::wstring text;
    int extra = 0;  // height added to `tall`: the room a page that fills its height has left
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override { return grow; }
};

// Side by side; growing children share the room the fixed ones leave.
struct HRow final : Node {
    std::vector<NodePtr> items;
    int gap = 6;
    bool top = false;   // children at the top (boxes), else centred on the row
    bool fill = false;  // a grower takes the whole room left; else the row keeps to the left
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override;
    std::vector<int> widths(int w) const;
};

// One above the other.
struct Column final : Node {
    std::vector<NodePtr> items;
    int gap = 4;
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override { return true; }
};

// A row label in the page's label column (shared width), then the row's fields.
struct FormRow final : Node {
    std::unique_ptr<Leaf> label;  // null: the fields start at the field column
    NodePtr fields;
    const int* label_width = nullptr;
    bool whole = false;  // across both columns
    int gap = 6;
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override { return true; }
};

// A group box's frame with its title, or a frameless panel, around a column.
struct Box final : Node {
    HWND frame = nullptr;
    std::unique_ptr<Column> inner;
    int pad = 8, title = 16, bottom = 6;
    bool grow = true;
    // Where it was placed last (page coordinates, after the scroll) and whether it shows.
    int top = 0, placed_height = 0;
    bool visible = true;
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override { return grow; }
};

// A tab control with one box per page; only the current page's windows show.
struct Tabs final : Node {
    HWND tab = nullptr;
    std::vector<std::unique_ptr<Box>> pages;
    int current = 0;
    bool shown = true;
    int header = 24;
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override { return true; }
    void select(int page);
};

// Rows of buttons in equal cells.
struct Grid final : Node {
    std::vector<std::vector<std::unique_ptr<Leaf>>> rows;
    int gap = 6;
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override { return true; }
};

// Units left to right that wrap as wholes where the width runs out.
struct Flow final : Node {
    std::vector<std::unique_ptr<HRow>> units;
    int gap = 14, line_gap = 4;
    int least() const override;
    int height(int w) const override;
    void place(int x, int y, int w) override;
    void show(bool shown) override;
    bool grows() const override { return true; }
};

}  // namespace vorlix::win::layout_box
