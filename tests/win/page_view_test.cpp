// What a page does beyond its controls' own behaviour: Enter in a line's input or in a box that acts
// when it is left, the bar of stand-ins below a long page, fields marked while their text cannot be
// right, the whole text of shortened labels, and a page wider than its area.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "forms/checks.hpp"
#include "forms/layout.hpp"
#include "win/SideWindow.hpp"

#include "WinTestSupport.hpp"

namespace vorlix::test {
namespace {

// A key as the message loop delivers it: through the dialog navigation of the main window first.
void key(HWND root, HWND to, WPARAM code) {
    for (const UINT message : {WM_KEYDOWN, WM_CHAR, WM_KEYUP}) {
        if (message == WM_CHAR && code != VK_RETURN) continue;
        MSG msg{to, message, message == WM_CHAR ? static_cast<WPARAM>(L'\r') : code, 0, 0, {}};
        if (!IsDialogMessageW(root, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    win::pump_messages();
}

// Enter in an input of a line adds the line, in an edit box and in an editable combo's box alike, and
// no item is added to the combo.
TEST(PageKeys, EnterInALinesInputPressesItsAddButton) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "多线固定IP叠加NTH+PCC负载");
    ASSERT_NE(page, nullptr);
    HWND list = page->control("超级列表框_13");
    HWND gateway = page->control("编辑框_13配置网关");
    HWND port = page->control("组合框_13配置网卡");
    ASSERT_TRUE(list != nullptr && gateway != nullptr && port != nullptr);
    SetFocus(gateway);
    key(window.window(), gateway, VK_RETURN);
    ASSERT_EQ(ListView_GetItemCount(list), 1);

    type_into(page->control("编辑框_13配置IP"), "10.0.0.2");
    HWND port_edit = GetWindow(port, GW_CHILD);
    ASSERT_NE(port_edit, nullptr);
    SetWindowTextW(port, L"ether3");
    const LRESULT items = SendMessageW(port, CB_GETCOUNT, 0, 0);
    SetFocus(port_edit);
    key(window.window(), port_edit, VK_RETURN);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(ListView_GetItemCount(list), 2);
    EXPECT_EQ(SendMessageW(port, CB_GETCOUNT, 0, 0), items);

    // With the combo's list open, Enter picks from the list and adds nothing.
    SendMessageW(port, CB_SHOWDROPDOWN, TRUE, 0);
    win::pump_messages();
    ASSERT_NE(SendMessageW(port, CB_GETDROPPEDSTATE, 0, 0), 0);
    key(window.window(), port_edit, VK_RETURN);
    EXPECT_EQ(ListView_GetItemCount(list), 2);
    EXPECT_EQ(SendMessageW(port, CB_GETDROPPEDSTATE, 0, 0), 0);

    // Another key in the input is typing, and presses nothing.
    key(window.window(), gateway, VK_END);
    EXPECT_EQ(ListView_GetItemCount(list), 2);
}

// Enter in a box that acts when it is left acts at once, as leaving it does, and is no press of the
// window's default button: the route table's emptied scope box shows its default again. Left after
// that, the box acts again once its text changed.
TEST(PageKeys, EnterInABoxThatActsWhenLeftActs) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::SideWindow* side = window.side_window("路由表生成器");
    ASSERT_NE(side, nullptr);
    win::PageView* page = side->page();
    HWND scope = page->control("编辑框_6");
    HWND distance = page->control("编辑框_5");
    ASSERT_TRUE(scope != nullptr && distance != nullptr);
    const std::string script = page->scriptPane()->script();
    const std::string default_scope = text_of(scope);
    ASSERT_FALSE(default_scope.empty());

    SetFocus(scope);
    type_into(scope, "");
    key(side->window(), scope, VK_RETURN);
    EXPECT_EQ(text_of(scope), default_scope);
    EXPECT_EQ(GetFocus(), scope);
    EXPECT_EQ(page->scriptPane()->script(), script);

    type_into(scope, "");
    SetFocus(distance);
    win::pump_messages();
    EXPECT_EQ(text_of(scope), default_scope);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

RECT rect_in(HWND w, HWND page) {
    RECT r{};
    GetWindowRect(w, &r);
    MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Every page of the main window, at its default size and a larger one, scrolled to the top and to the
// bottom: a generate button whose box shows is on screen, in its place above the bar or as its stand-in
// in the bar, which bears the button's caption.
TEST(PageBar, EveryGenerateButtonShowsWhileItsBoxDoes) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    RECT first{};
    GetWindowRect(window.window(), &first);
    const SIZE sizes[] = {{first.right - first.left, first.bottom - first.top}, {1200, 1000}};
    int stand_ins = 0;
    for (const SIZE size : sizes) {
        SetWindowPos(window.window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        win::pump_messages();
        for (const TreeItem& item : registry().tree()) {
            const PageEntry* entry = registry().page_at(item.outer, item.inner);
            if (entry == nullptr || entry->spec->controls.empty()) continue;
            SCOPED_TRACE(std::string(item.text) + " at " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
            win::PageView* page = open_page(window, item.text);
            ASSERT_NE(page, nullptr);
            const layout::Plan plan = layout::plan(*entry);
            for (const int position : {0, page->content_height()}) {
                page->scroll_to(position);
                win::pump_messages();
                const int bottom = page->view_height();
                for (const layout::KeptInView& kept : plan.kept_in_view) {
                    if (kept.box != nullptr) {
                        HWND box = page->control(kept.box->name);
                        ASSERT_NE(box, nullptr);
                        const RECT r = rect_in(box, page->window());
                        if (!IsWindowVisible(box) || r.bottom <= 0 || r.top >= bottom) continue;
                    }
                    for (const ControlSpec* b : kept.buttons) {
                        SCOPED_TRACE(b->name);
                        HWND button = page->control(b->name);
                        if (!IsWindowVisible(button)) continue;  // on a tab in the back
                        const RECT r = rect_in(button, page->window());
                        const bool in_place = r.top >= 0 && r.bottom <= bottom;
                        HWND stand_in = page->stand_in(b->name);
                        ASSERT_NE(stand_in, nullptr);
                        EXPECT_TRUE(in_place || IsWindowVisible(stand_in));
                        if (!in_place && IsWindowVisible(stand_in)) {
                            ++stand_ins;
                            EXPECT_EQ(text_of(stand_in), text_of(button));
                            // The bar lies below the page's area, not over the fields.
                            EXPECT_GE(rect_in(stand_in, page->window()).top, bottom);
                        }
                    }
                }
            }
            page->scroll_to(0);
        }
    }
    // The long pages (PPPoE server, port mapping, ...) lean on the bar.
    EXPECT_GE(stand_ins, 6);
}

// A field that the bar covers is out of view: the focus sent there (a message names it) scrolls the
// page until it shows above the bar.
TEST(PageBar, AFieldUnderTheBarIsScrolledIntoViewForTheFocus) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PPPoE服务器设置");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(IsWindowVisible(page->button_bar()));
    RECT client{};
    GetClientRect(page->window(), &client);
    std::string covered;
    for (const ControlSpec& c : page->spec().controls) {
        HWND w = page->control(c.name);
        if (c.kind == ControlKind::group_box || c.kind == ControlKind::panel || w == nullptr || !IsWindowVisible(w))
            continue;
        const RECT r = rect_in(w, page->window());
        if (r.top < page->view_height() && r.bottom > page->view_height() && r.top >= 0) covered = c.name;
    }
    ASSERT_FALSE(covered.empty()) << "no field lies under the bar";
    page->focus(covered);
    win::pump_messages();
    const RECT r = rect_in(page->control(covered), page->window());
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.bottom, page->view_height());
}

// A stand-in presses its button: the page's script comes out as from the button itself; scrolled to
// the button, the bar goes; a page that fits has none showing.
TEST(PageBar, AStandInPressesItsButtonAndGoesWhenTheButtonShows) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PPPoE服务器设置");
    ASSERT_NE(page, nullptr);
    HWND stand_in = page->stand_in("按钮_21生成");
    ASSERT_NE(stand_in, nullptr);
    ASSERT_TRUE(IsWindowVisible(stand_in));
    ASSERT_TRUE(IsWindowVisible(page->button_bar()));
    click(stand_in);
    const std::string by_stand_in = window.script_pane()->script();
    EXPECT_NE(by_stand_in.find("/interface pppoe-server server"), std::string::npos) << by_stand_in;

    page->scroll_to(page->content_height());
    win::pump_messages();
    EXPECT_FALSE(IsWindowVisible(page->button_bar()));
    click(page->control("按钮_21生成"));
    EXPECT_EQ(window.script_pane()->script(), by_stand_in);

    win::PageView* short_page = open_page(window, "添加管理账户");
    ASSERT_NE(short_page, nullptr);
    EXPECT_TRUE(short_page->button_bar() == nullptr || !IsWindowVisible(short_page->button_bar()));
}

// The tooltip a page shows over a field, "" when it has none.
std::string tip_of(win::PageView& page, HWND field) {
    if (page.field_tips() == nullptr) return {};
    std::wstring text(1024, L'\0');
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = page.window();
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    tool.lpszText = text.data();
    if (SendMessageW(page.field_tips(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) == 0) return {};
    SendMessageW(page.field_tips(), TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    return win::narrow(text.c_str());
}

// The background the page gives a field as it paints.
COLORREF background_of(win::PageView& page, HWND field) {
    HDC dc = GetDC(field);
    SetBkColor(dc, RGB(1, 2, 3));
    SendMessageW(page.window(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field));
    const COLORREF colour = GetBkColor(dc);
    ReleaseDC(field, dc);
    return colour;
}

// The field is marked, with the problem as its tooltip and a background other than `plain`, exactly when
// its text is wrong for it; `shown_in` is the window that shows the text (a combo's own edit box).
void expect_marked_as(win::PageView& page, const ControlSpec& spec, HWND shown_in, const std::string& text, bool wrong,
                      COLORREF plain) {
    EXPECT_EQ(page.marked(spec.name), wrong);
    const std::optional<std::string> problem = value_problem(spec, text);
    ASSERT_EQ(problem.has_value(), wrong);
    EXPECT_EQ(tip_of(page, shown_in), wrong ? *problem : std::string());
    if (wrong)
        EXPECT_NE(background_of(page, shown_in), plain);
    else
        EXPECT_EQ(background_of(page, shown_in), plain);
}

// A field is marked while its text cannot be right, with a tooltip saying what it expects, and cleared
// as soon as the text can be right again; free text is never marked.
TEST(PageMarks, AFieldIsMarkedWhileItsTextCannotBeRight) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PPPoE服务器设置");
    ASSERT_NE(page, nullptr);
    const ControlSpec* dns = page->spec().find("编辑框_21首选DNS");
    ASSERT_NE(dns, nullptr);
    HWND field = page->control(dns->name);
    const COLORREF plain = background_of(*page, field);
    struct Case {
        const char* why;
        const char* text;
        bool wrong;
    };
    const Case cases[] = {
        {"an octet over 255", "192.168.1.300", true},
        {"right again", "192.168.1.30", false},
        {"a word", "dns", true},
        {"another wrong text: the tooltip stays one", "1.2.3", true},
        {"empty: nothing typed yet", "", false},
        {"a Chinese character", "誠", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        type_into(field, c.text);
        win::pump_messages();
        expect_marked_as(*page, *dns, field, c.text, c.wrong, plain);
    }
    // A text box of free text takes anything.
    const ControlSpec* service = page->spec().find("编辑框_21pppoe服务名称");
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->type, ValueType::text);
    type_into(page->control(service->name), "1.2.3.999");
    win::pump_messages();
    EXPECT_FALSE(page->marked(service->name));
    EXPECT_EQ(tip_of(*page, page->control(service->name)), "");
}

// An editable combo is marked as an edit box is, however its text came: typed, picked from its list,
// or set by the page (a form file, a reaction); its tooltip shows over its edit box.
TEST(PageMarks, AnEditableComboIsMarkedAsAnEditBoxIs) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PCQ高级动态限速");
    ASSERT_NE(page, nullptr);
    const ControlSpec* rate = page->spec().find("组合框_33总上传带宽");
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(rate->kind, ControlKind::editable_combo);
    HWND combo = page->control(rate->name);
    HWND edit = GetWindow(combo, GW_CHILD);
    ASSERT_NE(edit, nullptr);
    const COLORREF plain = background_of(*page, edit);
    enum class How { typed, picked, set };
    struct Case {
        const char* why;
        How how;
        const char* text;
        bool wrong;
    };
    const Case cases[] = {
        {"a rate with a stray letter", How::typed, "12x", true},
        {"an item picked from the list", How::picked, "8M", false},
        {"set by the page", How::set, "1.5.5M", true},
        {"set right by the page", How::set, "100M", false},
        {"typed right", How::typed, "20M", false},
        {"a Chinese character", How::typed, "誠", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        switch (c.how) {
            case How::typed:
                type_into(edit, c.text);
                break;
            case How::picked: {
                // As the list does: the item selected, then the notification.
                const auto index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(win::widen(c.text).c_str()));
                ASSERT_GE(index, 0);
                SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
                SendMessageW(page->window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(combo));
                break;
            }
            case How::set:
                page->apply({{rate->name, FieldValue{.text = c.text}}});
                break;
        }
        win::pump_messages();
        expect_marked_as(*page, *rate, edit, c.text, c.wrong, plain);
    }
}

// The rows of a plan, those in its boxes included.
void every_row(const std::vector<layout::Row>& rows, std::vector<const layout::Row*>& out) {
    for (const layout::Row& row : rows) {
        out.push_back(&row);
        for (const layout::Slot& slot : row.slots)
            for (const layout::Box& box : slot.boxes) every_row(box.rows, out);
    }
}

// The static control of the page that shows `text` on the same line as `field` (a page may show one
// shortened label twice), or null.
HWND label_showing(HWND page, const std::string& text, HWND field) {
    RECT f{};
    GetWindowRect(field, &f);
    HWND best = nullptr;
    long distance = 0;
    for (HWND w = GetWindow(page, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (text_of(w) != text) continue;
        RECT r{};
        GetWindowRect(w, &r);
        const long d = std::labs((r.top + r.bottom) - (f.top + f.bottom));
        if (best == nullptr || d < distance) {
            best = w;
            distance = d;
        }
    }
    return best;
}

// A row label shown shortened has its whole text as the tooltip of the label and of its field; that
// field, once marked, shows what it expects after it. Labels shown whole have none.
TEST(PageMarks, AShortenedLabelShowsItsWholeTextOverTheLabelAndItsField) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    int shortened = 0;
    bool marked_after = false;
    for (const TreeItem& item : registry().tree()) {
        const PageEntry* entry = registry().page_at(item.outer, item.inner);
        if (entry == nullptr || entry->spec->controls.empty()) continue;
        std::vector<const layout::Row*> rows;
        const layout::Plan plan = layout::plan(*entry);
        every_row(plan.rows, rows);
        win::PageView* page = nullptr;
        for (const layout::Row* row : rows) {
            if (row->kind != layout::Row::Kind::fields || row->place != layout::Row::Place::label_column) continue;
            if (page == nullptr) page = open_page(window, item.text);
            ASSERT_NE(page, nullptr);
            SCOPED_TRACE(std::string(item.text) + ": " + row->label);
            const ControlSpec& first = *row->pieces.front().control;
            HWND field = page->control(first.name);
            if (first.kind == ControlKind::editable_combo) field = GetWindow(field, GW_CHILD);
            HWND label = label_showing(page->window(), row->label, field);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(tip_of(*page, label), row->whole_label);
            EXPECT_EQ(tip_of(*page, field), row->whole_label);
            if (row->whole_label.empty()) continue;
            ++shortened;
            const bool typed = first.kind == ControlKind::edit || first.kind == ControlKind::editable_combo;
            std::optional<std::string> problem;
            std::string wrong;
            for (const char* text : {"誠", "12x", "1.2.3.999", "a b\"c"})
                if (!problem && (problem = value_problem(first, text))) wrong = text;
            if (!marked_after && typed && problem) {
                type_into(field, wrong);
                win::pump_messages();
                EXPECT_EQ(tip_of(*page, field), row->whole_label + "\n" + *problem);
                type_into(field, first.text);
                win::pump_messages();
                EXPECT_EQ(tip_of(*page, field), row->whole_label);
                marked_after = true;
            }
        }
    }
    EXPECT_GE(shortened, 3);
    EXPECT_TRUE(marked_after);
}

bool has_horizontal_bar(HWND page) {
    return (GetWindowLongPtrW(page, GWL_STYLE) & WS_HSCROLL) != 0;
}

// A page narrower than its least width scrolls across: the bar shows only then, the far right control
// comes into view by the bar, by the wheel with Shift, and by the focus sent there; wide enough again,
// the bar goes and the page starts at its left edge.
TEST(PageScroll, APageNarrowerThanItsLeastWidthScrollsAcross) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PCQ高级动态限速");
    ASSERT_NE(page, nullptr);
    HWND view = page->window();
    EXPECT_FALSE(has_horizontal_bar(view));
    EXPECT_EQ(page->horizontal_position(), 0);

    page->move(0, 0, 300, 400);
    win::pump_messages();
    ASSERT_TRUE(has_horizontal_bar(view));
    RECT client{};
    GetClientRect(view, &client);
    // The control that reaches farthest right lies beyond the area.
    std::string far_name;
    int rightmost = 0;
    for (const ControlSpec& c : page->spec().controls) {
        HWND w = page->control(c.name);
        if (w == nullptr || !IsWindowVisible(w) || c.kind == ControlKind::group_box) continue;
        const RECT r = rect_in(w, view);
        if (r.right > rightmost) {
            rightmost = r.right;
            far_name = c.name;
        }
    }
    ASSERT_GT(rightmost, client.right);
    HWND far_control = page->control(far_name);

    SendMessageW(view, WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_GT(page->horizontal_position(), 0);
    EXPECT_LE(rect_in(far_control, view).right, client.right);
    SendMessageW(view, WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(page->horizontal_position(), 0);

    // The wheel with Shift scrolls across, without it down.
    SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_GT(page->horizontal_position(), 0);
    const int across = page->horizontal_position();
    SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(page->horizontal_position(), across);
    SendMessageW(view, WM_HSCROLL, SB_LEFT, 0);

    page->focus(far_name);
    win::pump_messages();
    const RECT r = rect_in(far_control, view);
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, client.right);

    page->move(0, 0, page->content_width() * 3, 250);
    win::pump_messages();
    EXPECT_FALSE(has_horizontal_bar(view));
    EXPECT_EQ(page->horizontal_position(), 0);
    // Where there is nothing to scroll across, Shift leaves the wheel scrolling down.
    page->scroll_to(0);
    SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_GT(page->scroll_position(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

// The focus moved to a field out of view, as Tab moves it, brings the field into view, down and
// across, by the least scroll: a field just below the area ends at its bottom, not at its top.
TEST(PageScroll, AFieldTakingTheFocusComesIntoView) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "PCQ高级动态限速");
    ASSERT_NE(page, nullptr);
    HWND view = page->window();
    page->move(0, 0, 300, 200);
    win::pump_messages();
    RECT client{};
    GetClientRect(view, &client);
    // The typed fields farthest right and farthest down.
    HWND right = nullptr, low = nullptr;
    for (const ControlSpec& c : page->spec().controls) {
        HWND w = page->control(c.name);
        if (w == nullptr || !IsWindowVisible(w) ||
            (c.kind != ControlKind::edit && c.kind != ControlKind::editable_combo))
            continue;
        if (right == nullptr || rect_in(w, view).right > rect_in(right, view).right) right = w;
        if (low == nullptr || rect_in(w, view).bottom > rect_in(low, view).bottom) low = w;
    }
    ASSERT_TRUE(right != nullptr && low != nullptr);
    ASSERT_GT(rect_in(right, view).right, client.right);
    ASSERT_GT(rect_in(low, view).bottom, page->view_height());

    for (HWND field : {right, low}) {
        SetFocus(field);
        win::pump_messages();
        const RECT r = rect_in(field, view);
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, client.right);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.bottom, page->view_height());
    }
    // Scrolled down just enough: the low field stands near the bottom of the area, not at its top.
    EXPECT_GT(rect_in(low, view).top, page->view_height() / 2);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vorlix::test
