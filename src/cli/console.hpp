#pragma once
// Text for a Windows console. The program writes UTF-8; a console on a Chinese Windows reads its
// bytes in code page 936 and would show them garbled. When standard output or standard error is a
// console, what goes there is handed over as UTF-16 (WriteConsoleW) instead; a file or a pipe gets the
// bytes unchanged. Elsewhere nothing changes.
#include <cstdio>
#include <string_view>

namespace vorlix::cli {

// Routes std::cout and std::cerr through the console when they write to one. Called once, first thing.
void use_console_text();

// Writes `bytes` to `stream` (stdout or stderr): as text when it is a console, else byte for byte.
// False when the write failed.
bool write_out(std::FILE* stream, std::string_view bytes);

}  // namespace vorlix::cli
