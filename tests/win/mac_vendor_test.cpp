// The MAC page's vendor lookup in the window reads the IEEE registry from the folder ieee-data beside the
// program, where the zip and the installer put it (here: beside the test program), after a registry
// that $VORLIX_IEEE_DATA names; without one it says what a Windows user has to do.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/mac_vendor.hpp"

#include "WinTestSupport.hpp"

namespace vorlix::test {
namespace {

void write_file(const std::wstring& path, std::string_view bytes) {
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << win::narrow(path);
}

std::wstring program_folder() {
    wchar_t path[4096];
    const DWORD length = GetModuleFileNameW(nullptr, path, 4096);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

// The folder ieee-data beside this program while a test runs, and $VORLIX_IEEE_DATA cleared, so that
// the lookup reads nothing else; both as they were afterwards.
class RegistryBesideProgram {
public:
    RegistryBesideProgram() : folder_(program_folder() + L"\\ieee-data") {
        if (const wchar_t* named = _wgetenv(L"VORLIX_IEEE_DATA")) saved_ = named;
        _wputenv_s(L"VORLIX_IEEE_DATA", L"");
    }
    ~RegistryBesideProgram() {
        remove();
        _wputenv_s(L"VORLIX_IEEE_DATA", saved_ ? saved_->c_str() : L"");
    }
    RegistryBesideProgram(const RegistryBesideProgram&) = delete;
    RegistryBesideProgram& operator=(const RegistryBesideProgram&) = delete;

    void write(const std::wstring& name, std::string_view bytes) {
        CreateDirectoryW(folder_.c_str(), nullptr);
        write_file(folder_ + L"\\" + name, bytes);
    }
    void remove() {
        for (const wchar_t* name : {L"oui.csv", L"oui36.csv", L"copyright.txt"})
            DeleteFileW((folder_ + L"\\" + name).c_str());
        RemoveDirectoryW(folder_.c_str());
    }

private:
    std::wstring folder_;
    std::optional<std::wstring> saved_;
};

// A registry in the layout of the real listings: a header, CR LF rows, a quoted name with a comma and a
// quoted address broken over two lines.
constexpr std::string_view kOui =
    "Registry,Assignment,Organization Name,Organization Address\r\n"
    "MA-L,00016C,\"样例铸造, Inc.\",\"105 Sample St.\r\nBrea CA US 92821\"\r\n"
    "MA-L,70B3D5,IEEE Registration Authority,445 Hoes Lane Piscataway NJ US 08554\r\n";
constexpr std::string_view kOui36 =
    "Registry,Assignment,Organization Name,Organization Address\r\n"
    "MA-S,70B3D5F2F,Small Block Oy,Katu 3/1 Helsinki FI 00100\r\n";

struct Shown {
    std::string mac, vendor, address;
};

// Types the address into the lookup box of the MAC page and presses 查询: what the three labels show.
Shown look_up(win::PageView& page, std::string_view mac) {
    type_into(page.control("编辑框_81查询mac"), mac);
    click(page.control("按钮_81查询"));
    return {text_of(page.control("标签_81mac")), text_of(page.control("标签_81厂商")),
            text_of(page.control("标签_81厂址"))};
}

TEST(MacVendorWindow, FindsTheVendorInTheFolderBesideTheProgram) {
    RegistryBesideProgram registry;
    registry.write(L"oui.csv", kOui);
    registry.write(L"oui36.csv", kOui36);
    registry.write(L"copyright.txt", "Public Domain\n");
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, "MAC相关工具");
    ASSERT_NE(page, nullptr);

    struct Case {
        std::string_view why, typed, mac, vendor, address;
    };
    const Case cases[] = {
        {"a 24-bit block, a Chinese name", "00-01-6c-06-a6-29", "00:01:6C:06:A6:29", "样例铸造, Inc.",
         "105 Sample St. Brea CA US 92821"},
        {"a 36-bit block of the folder's other listing", "70B3D5F2F001", "70:B3:D5:F2:F0:01", "Small Block Oy",
         "Katu 3/1 Helsinki FI 00100"},
        {"listed nowhere, locally administered", "02:11:22:33:44:55", "02:11:22:33:44:55", kLocalAddress, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Shown shown = look_up(*page, c.typed);
        EXPECT_EQ(shown.mac, c.mac);
        EXPECT_EQ(shown.vendor, c.vendor);
        EXPECT_EQ(shown.address, c.address);
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

// A zip unpacked without the folder, or with the folder but not its listing, finds no registry (and not
// one of the paths a Linux system keeps it in): the texts say to install or unpack the program again.
TEST(MacVendorWindow, WithoutTheFolderSaysHowToGetIt) {
    RegistryBesideProgram registry;
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, "MAC相关工具");
    ASSERT_NE(page, nullptr);

    Shown shown = look_up(*page, "00:01:6C:06:A6:29");
    EXPECT_EQ(shown.mac, "00:01:6C:06:A6:29");
    EXPECT_EQ(shown.vendor, kNoRegistryVendor);
    EXPECT_EQ(shown.address, kNoRegistryHintWindows);
    EXPECT_EQ(shown.address.find("apt"), std::string::npos);

    registry.write(L"copyright.txt", "Public Domain\n");
    shown = look_up(*page, "70:B3:D5:F2:F0:01");
    EXPECT_EQ(shown.vendor, kNoRegistryVendor);
    EXPECT_EQ(shown.address, kNoRegistryHintWindows);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

// A registry the user names in $VORLIX_IEEE_DATA (a newer one) is read before the program's own.
TEST(MacVendorWindow, TheNamedRegistryComesFirst) {
    RegistryBesideProgram registry;
    registry.write(L"oui.csv", kOui);
    Folder named;
    write_file(named.file(L"oui.csv"), "MA-L,00016C,Renamed Foundry,Elsewhere\r\n");
    _wputenv_s(L"VORLIX_IEEE_DATA", win::widen(named.utf8()).c_str());
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::PageView* page = open_page(window, "MAC相关工具");
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(look_up(*page, "00:01:6C:06:A6:29").vendor, "Renamed Foundry");
    // Not in the named registry: the program's own is not read in its place.
    EXPECT_EQ(look_up(*page, "70:B3:D5:F2:F0:01").vendor, kVendorNotListed);
}

}  // namespace
}  // namespace vorlix::test
