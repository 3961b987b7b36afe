#pragma once
// How a page is laid out, decided once for every front end: which rows it has and in which box or tab,
// the text of each row label and hint, and how many character cells each field and the label column
// take. A front end turns the plan into widgets and turns cells into its own units (pixels of its font);
// it decides nothing about the arrangement itself, so that two front ends show a page alike.
//
// A character cell is the width of one digit; a wide (CJK) character takes two.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/page_entry.hpp"

namespace vorlix {

class LanguagePack;

namespace layout {

// The widest a row label gets before it wraps: about eleven Chinese characters. Every row label of a
// page takes the width of its longest one up to this, so the fields of a page start in one column.
inline constexpr int kLabelCapCells = 22;
// A free-text box shows at least this many cells, and at most the longer bound however wide its row.
inline constexpr int kTextCells = 12, kTextMaxCells = 32;
// A free-text box that starts with a short number or time (an MSS, a VLAN ID, "00:01:00") holds one.
inline constexpr int kNumberCells = 10;
// An interface box shows a dial-up client's name ("pppoe-out1") and longer ones ("pppoe-out-telecom")
// whole.
inline constexpr int kInterfaceCells = 18;
// Rows a line list shows without scrolling, and lines a multi-line box prefers to show.
inline constexpr int kListRows = 5;
inline constexpr int kEditLines = 6;

// The cells a text takes: two for a wide character, one for any other.
int text_cells(std::string_view utf8);

// A label too long for the label column loses its parenthesised qualifier ("(多个服务器请勿重复)
// 拨号网卡接口:" reads "拨号网卡接口:"), which is shown at the start of the hint instead. `qualifier`
// is empty when the label is left whole.
struct SplitLabel {
    std::string shown;
    std::string qualifier;
};
SplitLabel split_label(std::string_view label);

// The cells an input shows, by the type of its value; 0 for free text, which takes the room its row
// leaves (between kTextCells and kTextMaxCells).
int value_cells(ValueType type);
// The same for a control: an edit box of free text that holds a short number is sized for it; other
// kinds than edit boxes and editable combos take no fixed width (0).
int field_cells(const ControlSpec& c);

// Controls that take the whole width of their row instead of sitting in the field column.
bool spans_row(ControlKind kind);
// Controls that take the height they get.
bool grows_down(ControlKind kind);
// Group boxes and panels hold other controls and sit side by side in their row.
bool is_box(ControlKind kind);

// One piece of a row, left to right.
struct Piece {
    enum class What { field, label, hint };
    What what = What::field;
    const ControlSpec* control = nullptr;  // the field, or the field a label stands in front of
    std::string text;                      // a label's or a hint's text
    int cells = 0;                         // a field's fixed width; 0 = its natural width, or the room left
    bool grows = false;                    // takes the room the row leaves (hints do, so they wrap)
};

struct Box;
struct Slot;

struct Row {
    enum class Kind {
        fields,       // pieces, after a label in the label column, in the field column, or across both
        boxes,        // group boxes and panels side by side (`slots`)
        button_grid,  // a box of nothing but buttons: a grid of equal cells (`grid`)
        line_inputs,  // the inputs of one line of a line list, each unit a row that wraps as a whole
    };
    enum class Place { label_column, field_column, whole_width };
    Kind kind = Kind::fields;
    Place place = Place::field_column;
    // fields: the label in the label column (place label_column), and the whole label when the shown
    // one lost its qualifier (a tooltip), else "".
    std::string label, whole_label;
    std::vector<Piece> pieces;
    bool filled = false;  // a piece takes the room left; else the row keeps to the left
    // fields: a list followed by buttons that act on its rows (up, down): the buttons stand in a column at
    // the list's right, so they take none of the width of the row of inputs above the list.
    bool buttons_beside_list = false;
    std::vector<Slot> slots;
    std::vector<std::vector<const ControlSpec*>> grid;
    std::vector<Row> units;  // line_inputs: a unit's label (if any) is its first piece
    // line_inputs: the button that Enter in one of the inputs presses (the list's add button), or "".
    std::string enter_presses;
};

// A group box or panel and what it holds.
struct Box {
    const ControlSpec* control = nullptr;
    std::vector<Row> rows;
    // Takes a share of the row's width (group boxes, and panels holding a script pane or a list); a panel
    // that does not keeps its natural size at the top, and beside a growing panel its least width.
    bool grows = false;
    bool narrow = false;
};

// One place in a row of boxes: a box, or a tab set whose boxes are its pages (placed where its first
// box comes, in the page's order).
struct Slot {
    std::string tab_set;  // "" for a single box
    std::vector<Box> boxes;
};

// Generate buttons that stay in view: a page taller than its window scrolls, and while any part of `box`
// (a group box; null for the page itself) is in view but a button's own place is not, a front end shows
// the button in a bar below the scrolled page. The fields a button uses are in its box, so the button
// never hides while they show.
struct KeptInView {
    const ControlSpec* box = nullptr;
    std::vector<const ControlSpec*> buttons;
};

struct Plan {
    std::vector<Row> rows;
    // Every generate button of the page, by the box it belongs to, in the page's order.
    std::vector<KeptInView> kept_in_view;
    // A page with a list or a text box lets it take the height; any other keeps its rows at the top.
    bool fills_height = false;
    // The label column: the widest shown label in cells, up to kLabelCapCells.
    int label_cells = 0;
};

// The plan of a page. With a language pack, labels and hints are its texts where it has them, so that
// the label column and a long label's shortening measure what is shown.
Plan plan(const PageEntry& entry, const LanguagePack* pack = nullptr);

}  // namespace layout
}  // namespace vorlix
