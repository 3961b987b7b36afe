// The page's controls as the user sees them change: texts a press writes, in the interface's language;
// the warning on buttons whose scripts reboot, stop or reset; line-list columns that fit their cells.
#include <windows.h>
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>

#include <string>
#include <vector>

#include "forms/settings.hpp"
#include "win/Language.hpp"

#include "WinTestSupport.hpp"

namespace vorlix::test {
namespace {

constexpr std::string_view kMacTools = "MAC相关工具";
constexpr std::string_view kVendor = "标签_81厂商", kLookUpMac = "编辑框_81查询mac", kLookUp = "按钮_81查询";

// What the lookup leaves in the vendor label of a window: the lookup of a group address, whose answer
// (no registry, or a group address) is the program's own Chinese text either way.
std::string vendor_after_lookup(win::MainWindow& window) {
    win::PageView* page = open_page(window, kMacTools);
    if (page == nullptr) return {};
    type_into(page->control(kLookUpMac), "01:00:5E:00:00:01");
    click(page->control(kLookUp));
    return text_of(page->control(kVendor));
}

// A label a press fills in shows in the Traditional interface what the Simplified one shows, converted,
// as every text the page started with is.
TEST(PageTexts, APressesLabelSpeaksTheInterfacesLanguage) {
    Messages messages;
    std::string simplified;
    {
        win::MainWindow window(fixed_settings());
        simplified = vendor_after_lookup(window);
    }
    ASSERT_FALSE(simplified.empty());
    Folder dir(L"vorlix-语言-");
    ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
    win::MainWindow window(fixed_settings(), dir.utf8());
    const std::string traditional = vendor_after_lookup(window);
    EXPECT_EQ(traditional, win::shown_text(simplified));
    EXPECT_NE(traditional, simplified);
    EXPECT_TRUE(messages.shown.empty());
}

// The width `w`'s text takes in its font, on one line.
int one_line_width(HWND w) {
    const std::wstring text = win::window_text(w);
    HDC dc = GetDC(w);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(w, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(w, dc);
    return size.cx;
}

// A label that starts empty and that a press fills in (the lookup's answer) is laid out again for its
// new text: it shows the text whole, and goes back to nothing when emptied.
TEST(PageTexts, ALabelAPressFillsInShowsItsText) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    ASSERT_FALSE(vendor_after_lookup(window).empty());
    win::PageView* page = open_page(window, kMacTools);
    ASSERT_NE(page, nullptr);
    HWND vendor = page->control(kVendor);
    RECT r{};
    GetWindowRect(vendor, &r);
    EXPECT_GE(r.right - r.left, one_line_width(vendor)) << text_of(vendor);
    // A longer text in a label that had a shorter one.
    page->apply({{std::string(kVendor), FieldValue{.text = "未查到该地址的厂商,请检查地址是否完整"}}});
    win::pump_messages();
    GetWindowRect(vendor, &r);
    EXPECT_GE(r.right - r.left, one_line_width(vendor));
    EXPECT_TRUE(messages.shown.empty());
}

// Whatever a binding writes into a label, a button or a group box is converted, and a button's or a
// box's '&' stays a character, not a mnemonic.
TEST(PageTexts, RewrittenCaptionsAreConvertedAndKeepTheirAmpersand) {
    Folder dir(L"vorlix-语言-");
    ASSERT_FALSE(write_setting(dir.utf8(), setting::language, "1"));
    win::MainWindow window(fixed_settings(), dir.utf8());
    win::PageView* page = open_page(window, kMacTools);
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* why;
        std::string_view name;
        const char* written;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {"a label", kVendor, "查询&复制", L"查詢&複製"},
        {"a button", kLookUp, "查询&复制", L"查詢&&複製"},
        {"a group box", "分组框86", "厂商查询", L"廠商查詢"},
        {"a text without Chinese", kLookUp, "OK", L"OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HWND w = page->control(c.name);
        ASSERT_NE(w, nullptr);
        page->apply({{std::string(c.name), FieldValue{.text = c.written}}});
        EXPECT_EQ(win::window_text(w), c.shown);
    }
}

// A button whose script reboots, stops or resets the router carries the warning icon; no other does.
TEST(PageButtons, DestructiveButtonsCarryTheWarningIcon) {
    win::MainWindow window(fixed_settings());
    int warned = 0;
    for (const TreeItem& item : registry().tree()) {
        const PageEntry* entry = registry().page_at(item.outer, item.inner);
        if (entry == nullptr || entry->spec->controls.empty()) continue;
        win::PageView* page = open_page(window, item.text);
        ASSERT_NE(page, nullptr);
        for (const ControlSpec& c : page->spec().controls) {
            if (c.kind != ControlKind::button) continue;
            SCOPED_TRACE(c.name);
            const bool icon = SendMessageW(page->control(c.name), BM_GETIMAGE, IMAGE_ICON, 0) != 0;
            EXPECT_EQ(icon, c.destructive);
            warned += icon ? 1 : 0;
        }
    }
    EXPECT_GE(warned, 3);  // reboot, reset, stop at least
}

int column_width(HWND list, int column) {
    return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

int text_width(HWND list, const std::string& text) {
    const std::wstring wide = win::widen(text);
    return static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

// A line-list column widens to show its longest cell whole, wherever the rows came from, and goes back
// to its set width when that cell goes; columns whose cells fit keep their set width.
TEST(PageLists, ColumnsWidenToTheirLongestCell) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::PageView* page = open_page(window, "多线固定IP负载");
    ASSERT_NE(page, nullptr);
    HWND list = page->control("超级列表框_13");
    ASSERT_NE(list, nullptr);
    const int set[] = {column_width(list, 0), column_width(list, 1), column_width(list, 2)};
    const std::string long_address = "10.200.200.200/32 (a gateway's long description)";
    const std::string long_port = "pppoe-out-with-a-really-long-interface-name-1";
    page->apply({{"超级列表框_13",
                  FieldValue{.rows = {{long_address, "10.0.0.1", "ether2"}, {"10.0.0.3/24", "10.0.0.1", long_port}}}}});
    win::pump_messages();
    EXPECT_GT(column_width(list, 0), text_width(list, long_address));
    EXPECT_EQ(column_width(list, 1), set[1]);
    EXPECT_GT(column_width(list, 2), text_width(list, long_port));

    page->apply({{"超级列表框_13", FieldValue{.rows = {{"10.0.0.3/24", "10.0.0.1", "ether2"}}}}});
    win::pump_messages();
    for (int col = 0; col < 3; ++col) EXPECT_EQ(column_width(list, col), set[col]) << col;
}

}  // namespace
}  // namespace vorlix::test
