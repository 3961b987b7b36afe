#include "win/WindowPlacement.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

#include "forms/settings.hpp"
#include "win/MainWindow.hpp"
#include "win/ScriptPane.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

// Far beyond any desktop: what lies outside is not a place a window was left at.
constexpr long kFarthest = 1'000'000;

std::optional<long> number(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -kFarthest || value > kFarthest)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string window_place_text(const WindowPlace& place) {
    const RECT& r = place.normal;
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "," + (place.maximised ? "1" : "0");
}

std::optional<WindowPlace> parse_window_place(std::string_view text) {
    const std::vector<std::string_view> parts = split(text);
    if (parts.size() != 5) return std::nullopt;
    long values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::optional<long> v = number(parts[static_cast<std::size_t>(i)]);
        if (!v) return std::nullopt;
        values[i] = *v;
    }
    if (parts[4] != "0" && parts[4] != "1") return std::nullopt;
    WindowPlace place{{values[0], values[1], values[2], values[3]}, parts[4] == "1"};
    if (place.normal.right <= place.normal.left || place.normal.bottom <= place.normal.top) return std::nullopt;
    return place;
}

bool on_a_monitor(const RECT& normal) {
    // Workspace coordinates are measured from the primary monitor's work area, screen coordinates from
    // the monitor itself: they differ where a task bar lies at the top or the left.
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
    const long dx = primary.rcWork.left - primary.rcMonitor.left, dy = primary.rcWork.top - primary.rcMonitor.top;
    // The title bar is what the user takes the window by: it must be on a screen.
    const RECT title{normal.left + dx, normal.top + dy, normal.right + dx,
                     normal.top + dy + GetSystemMetrics(SM_CYCAPTION)};
    return MonitorFromRect(&title, MONITOR_DEFAULTTONULL) != nullptr;
}

RECT default_window_rect(const RECT& work, SIZE want) {
    const long room_w = work.right - work.left, room_h = work.bottom - work.top;
    const long w = std::min<long>(want.cx, room_w), h = std::min<long>(want.cy, room_h);
    constexpr long kOffset = 20;
    const long left = work.left + std::clamp<long>(room_w - w, 0, kOffset);
    const long top = work.top + std::clamp<long>(room_h - h, 0, kOffset);
    return {left, top, left + w, top + h};
}

SIZE MainWindow::least_size() const {
    // Never smaller than the default size (or the screen's room, where that is less).
    RECT least{0, 0, scale(kDefaultWidth, dpi_), scale(kDefaultHeight, dpi_)};
    AdjustWindowRectEx(&least, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {std::min(least.right - least.left, work.right - work.left),
            std::min(least.bottom - least.top, work.bottom - work.top)};
}

int MainWindow::restore_placement(int show) {
    if (data_dir_.empty()) return show;
    if (const std::optional<long> pane = number(read_setting(data_dir_, kScriptPaneKey)); pane && *pane >= 0) {
        pane_height_ = scale(static_cast<int>(*pane), dpi_);
        layout();
    }
    const std::optional<WindowPlace> place = parse_window_place(read_setting(data_dir_, kWindowPlaceKey));
    // A place on a screen that is gone, or smaller than the window can be: the default one instead.
    if (!place || !on_a_monitor(place->normal)) return show;
    const SIZE least = least_size();
    if (place->normal.right - place->normal.left < least.cx || place->normal.bottom - place->normal.top < least.cy)
        return show;
    WINDOWPLACEMENT p{};
    p.length = sizeof p;
    p.showCmd = IsWindowVisible(window_) ? SW_SHOWNOACTIVATE : SW_HIDE;  // the caller shows it
    p.rcNormalPosition = place->normal;
    SetWindowPlacement(window_, &p);
    // Maximised as it was left, unless the program is started minimised or hidden.
    const bool minimised = show == SW_HIDE || show == SW_MINIMIZE || show == SW_SHOWMINIMIZED ||
                           show == SW_SHOWMINNOACTIVE || show == SW_FORCEMINIMIZE;
    return place->maximised && !minimised ? SW_SHOWMAXIMIZED : show;
}

std::optional<std::string> MainWindow::save_placement() const {
    if (data_dir_.empty() || window_ == nullptr) return "没有数据目录";
    WINDOWPLACEMENT p{};
    p.length = sizeof p;
    if (!GetWindowPlacement(window_, &p)) return "无法取得窗口位置";
    // A window closed while minimised keeps whether it was maximised before.
    const bool maximised =
        p.showCmd == SW_SHOWMAXIMIZED || (p.showCmd == SW_SHOWMINIMIZED && (p.flags & WPF_RESTORETOMAXIMIZED) != 0);
    if (auto error = write_setting(data_dir_, kWindowPlaceKey, window_place_text({p.rcNormalPosition, maximised})))
        return error;
    return write_setting(data_dir_, kScriptPaneKey,
                         pane_height_ >= 0 ? std::to_string(MulDiv(pane_height_, 96, dpi_)) : std::string());
}

}  // namespace vorlix::win
