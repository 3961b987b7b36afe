#include "cli/console.hpp"

#include <iostream>
#include <streambuf>
#include <string>

#ifdef _WIN32
#include <windows.h>
// _fileno
#include <io.h>

#include <algorithm>

#include "script/encoding.hpp"
#endif

namespace vorlix::cli {

#ifdef _WIN32
namespace {

// The console behind `stream`, or null when it goes to a file, a pipe or nowhere.
HANDLE console_of(std::FILE* stream) {
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    if (stream != stdout && stream != stderr) return nullptr;
    HANDLE h = GetStdHandle(which);
    DWORD mode = 0;
    if (h == nullptr || h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return nullptr;
    return h;
}

// The length of the longest prefix of `bytes` that does not end inside a UTF-8 sequence.
std::size_t whole_characters(std::string_view bytes) {
    std::size_t end = bytes.size();
    // Back over at most three continuation bytes to the lead byte of the last sequence.
    std::size_t back = 0;
    while (back < 3 && back < end && (static_cast<unsigned char>(bytes[end - 1 - back]) & 0xC0) == 0x80) ++back;
    if (back == end) return end;
    const auto lead = static_cast<unsigned char>(bytes[end - 1 - back]);
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return need > back + 1 ? end - 1 - back : end;
}

bool write_console(HANDLE console, std::string_view utf8) {
    const std::wstring text = utf8_to_wide(utf8);
    const wchar_t* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 8192));
        if (!WriteConsoleW(console, at, chunk, &written, nullptr) || written == 0) return false;
        at += written;
        left -= written;
    }
    return true;
}

// A stream buffer that keeps what is written until a flush, then shows the whole characters of it on
// the console; a character split between two writes waits for its end.
class ConsoleBuffer final : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pending_ += static_cast<char>(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        const std::size_t whole = whole_characters(pending_);
        const bool ok = write_console(console_, std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        return ok ? 0 : -1;
    }

private:
    HANDLE console_;
    std::string pending_;
};

}  // namespace

void use_console_text() {
    static ConsoleBuffer* out = nullptr;
    static ConsoleBuffer* err = nullptr;
    if (HANDLE c = console_of(stdout); c != nullptr && out == nullptr) {
        out = new ConsoleBuffer(c);
        std::cout.rdbuf(out);
        std::cout.setf(std::ios::unitbuf);
    }
    if (HANDLE c = console_of(stderr); c != nullptr && err == nullptr) {
        err = new ConsoleBuffer(c);
        std::cerr.rdbuf(err);
    }
}

bool write_out(std::FILE* stream, std::string_view bytes) {
    if (HANDLE console = console_of(stream)) {
        (stream == stderr ? std::cerr : std::cout).flush();
        return write_console(console, bytes);
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

#else

void use_console_text() {}

bool write_out(std::FILE* stream, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

#endif

}  // namespace vorlix::cli
