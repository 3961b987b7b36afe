#pragma once
// A picture of a window as the screen shows it, saved as a PNG.
#include <windows.h>

#include <optional>
#include <string>

namespace vorlix::win {

// Shows `window` in front, lets it paint, copies the screen area it covers and writes it to `path`
// (UTF-8). Returns what went wrong, or nothing; a picture of a single colour (a window that did not
// paint) is refused rather than saved.
std::optional<std::string> save_screenshot(HWND window, const std::string& path);

// Handles the messages waiting for the thread's windows, without waiting for more.
void pump_messages();

}  // namespace vorlix::win
