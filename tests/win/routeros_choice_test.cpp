// The RouterOS version in the Windows main window: one drop-down beside the language button whose pick
// reaches every press and loaded form file, relabels the generate buttons of pages built before and
// after, and is kept in config.ini for the next start.
#include <string>

#include "WinTestSupport.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "script/files.hpp"
#include "win/FormFiles.hpp"
#include "win/RouterOsChoice.hpp"

namespace vorlix::test {
namespace {

constexpr std::string_view kLoadPage = "多线固定IP负载", kPcc = "按钮_13PCC生成";
constexpr std::string_view kAdminPage = "添加管理账户", kAdmin = "按钮_01生成";
// Two lines, so that the PCC button writes a script; the file names no version.
constexpr std::string_view kTwoLines =
    R"({"超级列表框_13": [["218.85.167.150/24", "218.85.167.1", "ether2"], ["10.0.0.2/30", "10.0.0.1", "ether3"]]})";

// A pick in the drop-down as the user makes it: the selection moves and the main window is told.
void pick(win::MainWindow& window, int index) {
    HWND box = window.control(frame::routeros);
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(window.window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
    win::pump_messages();
}

int picked(const win::MainWindow& window) {
    return static_cast<int>(SendMessageW(window.control(frame::routeros), CB_GETCURSEL, 0, 0));
}

TEST(RouterOsChoice, SevenPickedWritesForSevenRelabelsTheButtonsAndIsKept) {
    Messages messages;
    Folder data(L"vorlix-版本-");
    const std::wstring lines = data.file(L"两条线路.json"), saved = data.file(L"saved.json");
    ASSERT_FALSE(write_file_atomically(win::narrow(lines), kTwoLines));
    {
        win::MainWindow window(fixed_settings(), data.utf8());
        ASSERT_NE(window.control(frame::routeros), nullptr);
        EXPECT_EQ(text_of(window.control(frame::routeros_label)), "RouterOS 版本");
        EXPECT_EQ(picked(window), 0) << "no config.ini: 5.x/6.x";
        win::PageView* load = open_page(window, kLoadPage);
        ASSERT_NE(load, nullptr);
        ASSERT_EQ(win::load_form(*load, lines, "").error, "");
        EXPECT_EQ(text_of(load->control(kPcc)), "5.X/6.X系列 PCC 叠加脚本");

        pick(window, 1);
        EXPECT_EQ(win::window_routeros(), RouterOs::v7);
        EXPECT_EQ(text_of(load->control(kPcc)), "7.X系列 PCC 叠加脚本") << "a page built before the pick";
        EXPECT_EQ(read_setting(data.utf8(), setting::routeros), "7");
        click(load->control(kPcc));
        const std::string script = window.script_pane()->script();
        EXPECT_NE(script.find("routing-table=ip_route_1"), std::string::npos) << script;
        EXPECT_EQ(script.find(" routing-mark="), std::string::npos) << script;
        // A form saved now says it was made for 7.x.
        ASSERT_EQ(win::save_form(*load, saved, ""), "");
        EXPECT_NE(read_whole_file(win::narrow(saved)).bytes.find("\"routeros\": 7,"), std::string::npos);
        win::PageView* admin = open_page(window, kAdminPage);
        ASSERT_NE(admin, nullptr);
        EXPECT_EQ(text_of(admin->control(kAdmin)), "7.X系列脚本生成") << "a page built after the pick";

        // A file that names no version was made for 5.x/6.x; the one saved for 7.x switches back to it.
        ASSERT_EQ(win::load_form(*load, lines, "").error, "");
        EXPECT_EQ(picked(window), 0);
        EXPECT_EQ(text_of(admin->control(kAdmin)), "5.X/6.X系列脚本生成");
        EXPECT_EQ(read_setting(data.utf8(), setting::routeros), "6");
        ASSERT_EQ(win::load_form(*load, saved, "").error, "");
        EXPECT_EQ(picked(window), 1);
        EXPECT_EQ(text_of(load->control(kPcc)), "7.X系列 PCC 叠加脚本");
        EXPECT_EQ(read_setting(data.utf8(), setting::routeros), "7");
    }
    {
        win::MainWindow again(fixed_settings(), data.utf8());
        EXPECT_EQ(picked(again), 1) << "kept in config.ini";
        EXPECT_EQ(win::window_routeros(), RouterOs::v7);
    }
    // A window without a data directory keeps nothing and starts at 5.x/6.x.
    win::MainWindow other(fixed_settings());
    EXPECT_EQ(picked(other), 0);
    EXPECT_EQ(win::window_routeros(), RouterOs::v6);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vorlix::test
