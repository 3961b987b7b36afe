#pragma once
// The windows of one page, laid out as the page's layout plan says, each control a standard control
// (PageControls.cpp) whose window text is its control name's caption and whose place in `controls_` is
// by control name. The view maps the controls to a Form and back and hands each press to the one
// definition of a press (forms/press.hpp, run in PagePress.cpp). A page taller or wider than its area
// scrolls.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/language_pack.hpp"
#include "forms/layout.hpp"
#include "forms/page_entry.hpp"
#include "script/ros_date.hpp"
#include "win/Layout.hpp"

namespace vorlix::win {

class ScriptPane;

// What a press draws on besides the form. Left empty, the operating system's random numbers and the
// local time; tests fix them so that a press gives the bytes `vorlix-cli --seed --now` gives.
struct PressSettings {
    std::optional<std::uint32_t> seed;
    std::optional<DateTime> now;
};

class PageView {
public:
    // With a language pack, the page's labels, hints and captions are its texts.
    // Laid out for `dpi`, or for the DPI of the monitor `parent` is on when it is 0.
    PageView(HWND parent, const PageEntry& entry, const PressSettings& settings, const LanguagePack* pack = nullptr,
             int dpi = 0);
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    HWND window() const { return window_; }
    const PageEntry& entry() const { return entry_; }
    const PageSpec& spec() const { return *entry_.spec; }
    // The window of a control, or null.
    HWND control(std::string_view name) const;
    // The page's own editor, or null (its scripts then go to `on_script`).
    ScriptPane* scriptPane() const { return pane_; }
    std::function<void(const std::string&)> on_script;
    // After a press, what it left in that editor: the script's length, or why there is none.
    std::function<void(const std::string&)> on_status;

    void move(int x, int y, int width, int height);
    // The content's height at the current width, and the scroll position.
    int content_height() const;
    int scroll_position() const { return scroll_; }
    void scroll_to(int y);
    // The content's width (never less than the page's least width), and the horizontal scroll position,
    // 0 while the page fits its area's width.
    int content_width() const;
    int horizontal_position() const { return hscroll_; }
    void scroll_across(int x);

    Form collect() const;
    void apply(const std::vector<ControlUpdate>& updates);
    // What the page does when the user acts on control `name` (a button pressed, a box clicked, a
    // row selected, a box left or changed): its binding, through press().
    void press(std::string_view name);
    // The focus to a control (a message names it): its tab page brought forward, the page scrolled to
    // show it, an edit box's text selected.
    void focus(std::string_view name);
    // The same without the focus: the control's tab page forward and the control in view.
    void reveal(std::string_view name);
    // A button that acts on an editor or a label without a binding.
    void run_command(const ControlSpec& button);
    // Button `name` clicked, as its own click does, unless it is disabled.
    void click_button(std::string_view name);
    // The bar below a long page, and the stand-in there of generate button `name` (null for a button
    // the page has no stand-in for). A stand-in shows while its button is out of view and the box the
    // button belongs to (or the page) is in view.
    HWND button_bar() const { return bar_; }
    HWND stand_in(std::string_view name) const;
    // The height of the page's area above the bar.
    int view_height() const;
    // The tooltips of the page's fields: what a field whose text cannot be right expects, and the whole
    // text of a row label shown shortened (null while there is none); whether field `name` is marked now.
    HWND field_tips() const { return tips_; }
    bool marked(std::string_view name) const;

private:
    struct Control {
        const ControlSpec* spec = nullptr;
        HWND hwnd = nullptr;
    };
    static LRESULT CALLBACK proc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK line_input_proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    static LRESULT CALLBACK box_proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    // Keys of the page's own boxes: Ctrl+A in a multi-line box, Enter in a box that acts when it is left.
    void watch_keys(const ControlSpec& c, HWND box);
    // A box that acts when it is left was left, or Enter was pressed in it.
    void box_done(const ControlSpec& c, HWND box, bool by_enter);
    void watch_enter(const layout::Row& unit, const std::string& button);
    bool combo_open(HWND input) const;  // `input` is an editable combo's box and its list is open
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    // A field that takes the focus (Tab, a click, a message naming it) is brought into view, down and
    // across, as a scrolled page must for the user to see where the typing goes.
    static bool takes_focus(const ControlSpec& c, WORD code);
    void keep_in_view(HWND control);
    void build();
    void relayout();
    void place_page();
    // Scrolls across so that a control at `r` (page coordinates) shows, its left edge first.
    void show_across(const RECT& r);
    // Building the bar and following the scroll with it (PageBar.cpp).
    void build_bar(const layout::Plan& plan);
    // Shows the stand-ins the page needs now and places the bar: true when its height changed.
    bool update_bar();
    // Marks or clears a typed field after its text changed to `text` (PageMarks.cpp).
    void watch_value(const ControlSpec& c, HWND field, const std::wstring& text);
    void clear_marks();
    // A field's tooltip: its own text (a shortened label's whole text), then what it expects while
    // it is marked; none when both are empty.
    void set_own_tip(HWND field, const std::wstring& text);
    void update_tip(HWND field);
    HWND tip_target(HWND field) const;
    void follow_checks();
    void deliver(const Outcome& outcome);
    const ControlSpec* spec_of(HWND hwnd) const;

    // Building (PageControls.cpp and PageView.cpp).
    HWND create_control(const ControlSpec& c, int cells, layout_box::Leaf& size);
    void read_control(const Control& c, FieldValue& v) const;
    void write_control(const Control& c, const FieldValue& v);
    std::unique_ptr<layout_box::Column> render_rows(const std::vector<layout::Row>& rows);
    layout_box::NodePtr render_fields(const layout::Row& row, std::size_t from);
    std::unique_ptr<layout_box::Leaf> make_label(const std::string& text, bool hint);
    std::unique_ptr<layout_box::Box> render_box(const layout::Box& box);
    std::unique_ptr<layout_box::Leaf> leaf_for(const ControlSpec& c, int cells);
    void fit_label(layout_box::Leaf& leaf);  // sized for its text

    PageEntry entry_;
    PressSettings settings_;
    const LanguagePack* pack_ = nullptr;  // while the page is built
    HWND window_ = nullptr;
    int dpi_ = 96;
    std::map<std::string, Control, std::less<>> controls_;
    std::map<HWND, std::string> names_;
    std::vector<HWND> hints_;
    struct StandIn {
        layout_box::Box* box = nullptr;  // null: the page
        std::string button;
        HWND stand_in = nullptr;
        HWND title = nullptr;  // the box's title before its first stand-in, or null
    };
    std::vector<StandIn> stand_ins_;
    HWND bar_ = nullptr;
    HWND tips_ = nullptr;
    std::map<HWND, std::wstring> marked_;  // a marked field, and what it expects
    std::map<HWND, std::wstring> own_tips_;
    std::set<HWND> tipped_;  // the windows that tips_ has a tool for
    // Boxes that act when they are left, with their text when Enter last acted (leaving the box after
    // that acts again only when the text changed since).
    std::map<HWND, std::optional<std::wstring>> acted_on_enter_;
    std::vector<HICON> icons_;
    HBRUSH mark_brush_ = nullptr;
    // The background of a marked field: a light red that dark text still reads on.
    static constexpr COLORREF kMarkColour = RGB(255, 222, 222);
    int bar_height_ = 0;  // while it shows, else 0
    // The inputs of a line list's line, and the button that Enter in them presses.
    std::map<HWND, std::string> enter_presses_;
    // The labels, check boxes and radio buttons on tab pages, drawn on the tab control's background.
    std::set<HWND> tab_page_controls_;
    bool on_tab_page_ = false;
    std::vector<layout_box::Leaf*> row_labels_;
    std::map<HWND, layout_box::Leaf*> label_leaves_;  // the page's label controls, laid out by their text
    std::map<std::string, layout_box::Tabs*, std::less<>> tab_sets_;
    std::map<std::string, layout_box::Node*, std::less<>> boxes_;
    std::map<std::string, bool, std::less<>> was_checked_;
    std::vector<std::unique_ptr<ScriptPane>> panes_;
    ScriptPane* pane_ = nullptr;
    std::unique_ptr<layout_box::Column> root_;
    int label_width_ = 0;
    bool fills_height_ = false;
    layout_box::Leaf* stretch_ = nullptr;  // the list or text box that takes the height left
    int scroll_ = 0;
    int hscroll_ = 0;
    int next_id_ = 100;
    bool applying_ = false;
};

}  // namespace vorlix::win
