#include "win/Screenshot.hpp"

#include <vector>

#include "script/files.hpp"
#include "win/Png.hpp"

namespace vorlix::win {

void pump_messages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::optional<std::string> save_screenshot(HWND window, const std::string& path) {
    // A window's own picture (PrintWindow) comes out blank under some systems; the screen's copy of the
    // area holds what the user sees, children included, once the window is in front and painted.
    ShowWindow(window, SW_SHOWNORMAL);
    // At the screen's top left corner: the screen's copy has nothing of a window that reaches past its edge.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE);
    SetForegroundWindow(window);
    for (int round = 0; round < 10; ++round) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        pump_messages();
        Sleep(30);
    }
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return "the window has no size";
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::optional<std::string> error;
    std::vector<std::uint8_t> rgb;
    if (bitmap == nullptr || bits == nullptr) {
        error = "cannot make a bitmap of the window's size";
    } else {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (!BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY | CAPTUREBLT))
            error = "cannot copy the screen";
        GdiFlush();
        const auto* px = static_cast<const std::uint8_t*>(bits);
        rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        for (std::size_t i = 0, n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height); i < n; ++i) {
            rgb[i * 3] = px[i * 4 + 2];
            rgb[i * 3 + 1] = px[i * 4 + 1];
            rgb[i * 3 + 2] = px[i * 4];
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (error) return error;
    // A window with text, frames and buttons has many colours; one or two mean nothing was drawn.
    if (distinct_colours(rgb, 16) < 16) return "the picture is blank: the window did not paint";
    if (auto failed = write_file_atomically(path, encode_png(width, height, rgb))) return failed;
    return std::nullopt;
}

}  // namespace vorlix::win
