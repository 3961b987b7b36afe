// What Windows shows of the programs before they run: their icon (in Explorer, the taskbar, the tray)
// and their version (in the file's properties), both from the build.
#include <string>

#include "WinTestSupport.hpp"
#include "version.hpp"

namespace vorlix::test {
namespace {

// Builds a path two folders above the test executable's own folder. The +1 keeps the last
// separator.
std::wstring beside_tests(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring path(self);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"..\\..\\" + name;
}

TEST(Resources, BothProgramsCarryTheIconAndTheVersion) {
    for (const wchar_t* name : {L"vorlix.exe", L"vorlix-cli.exe"}) {
        SCOPED_TRACE(win::narrow(name));
        const std::wstring path = beside_tests(name);
        HMODULE module =
            LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << "cannot open " << win::narrow(path);
        // The icon at the sizes Windows asks for, drawn from pictures of those sizes.
        for (const int side : {16, 32, 48, 256}) {
            // Asks for icon resource 1 at each size Windows commonly requests.
            auto icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, side, side, 0));
            ASSERT_NE(icon, nullptr) << side;
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon, &info));
            BITMAP bitmap{};
            // Uses the colour bitmap's width, or the mask's when the icon has no colour bitmap.
            // GetIconInfo creates both bitmaps for the caller, which is why each is deleted
            // afterwards.
            GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, side);
            if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
            if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
            DestroyIcon(icon);
        }
        FreeLibrary(module);

        DWORD ignored = 0;
        // A size of zero means the file carries no version resource.
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0U);
        std::string data(size, '\0');
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
        wchar_t* text = nullptr;
        UINT length = 0;
        // Reads the ProductVersion string from that single string-table block. It must equal
        // kVersion exactly.
        ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\080404B0\\ProductVersion",
                                   reinterpret_cast<void**>(&text), &length));
        EXPECT_EQ(win::narrow(text), kVersion);
        VS_FIXEDFILEINFO* fixed = nullptr;
        ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(HIWORD(fixed->dwFileVersionLS));
        EXPECT_EQ(numbers, kVersion);
    }
}

}  // namespace
}  // namespace vorlix::test
