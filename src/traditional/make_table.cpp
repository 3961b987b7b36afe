// vorlix-traditional-table SOURCE_DIR [TABLE]: the Simplified-to-Traditional table the Win32 window
// converts its texts with, made with OpenCC from every run of Chinese characters in the program's sources
// (the language packs left out: they are Traditional already). Without TABLE it prints the table; with
// TABLE it says whether that file is what it would print, and exits 1 when it is not.
// scripts/update-language writes src/data/language/traditional.txt with it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "forms/traditional_table.hpp"
#include "traditional/traditional.hpp"

namespace fs = std::filesystem;
using vorlix::TraditionalTable;

namespace {

constexpr std::string_view kHeader =
    "# Simplified to Traditional (OpenCC s2tw) for the program's own texts, read by longest match: the\n"
    "# characters, and the words that convert otherwise than character by character.\n"
    "# Made by scripts/update-language from the sources; do not edit.\n";

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The code point of the UTF-8 sequence at `text[at]` and its length; 0 for a byte that starts none.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = b(0);
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (n == 0 || at + n > text.size()) return {0, 1};
    if (n == 1) return {lead, 1};
    char32_t c = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return {0, 1};
        c = (c << 6) | (b(i) & 0x3F);
    }
    return {c, n};
}

bool han(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Every maximal run of Chinese characters in the text.
void collect_runs(std::string_view text, std::set<std::string>& runs) {
    std::size_t start = 0, at = 0;
    bool in_run = false;
    while (at <= text.size()) {
        const auto [c, n] = at < text.size() ? decode(text, at) : std::pair<char32_t, std::size_t>{0, 1};
        const bool is_han = at < text.size() && han(c);
        if (is_han && !in_run) start = at;
        if (!is_han && in_run) runs.emplace(text.substr(start, at - start));
        in_run = is_han;
        at += n;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: vorlix-traditional-table SOURCE_DIR [TABLE]\n";
        return 2;
    }
    const fs::path sources = argv[1];
    const auto opencc = vorlix::open_traditional();
    if (opencc.error) {
        std::cerr << *opencc.error << '\n';
        return 2;
    }
    std::set<std::string> runs;
    std::error_code error;
    for (fs::recursive_directory_iterator it(sources, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory() && it->path().filename() == "language") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) collect_runs(read_all(it->path()), runs);
    }
    if (error || runs.empty()) {
        std::cerr << sources.string() << ": no sources with Chinese text" << (error ? ": " + error.message() : "")
                  << '\n';
        return 2;
    }

    // Each character as OpenCC converts it alone, then each run whose conversion the table does not
    // yet give, as a whole, until every run converts exactly as OpenCC converts it in one piece.
    TraditionalTable table;
    for (const std::string& run : runs)
        for (std::size_t at = 0; at < run.size();) {
            const std::size_t n = decode(run, at).second;
            const std::string one = run.substr(at, n);
            if (const std::string converted = opencc.convert(one); converted != one) table.add(one, converted);
            at += n;
        }
    for (bool added = true; added;) {
        added = false;
        for (const std::string& run : runs)
            if (const std::string wanted = opencc.convert(run); table.convert(run) != wanted) {
                table.add(run, wanted);
                added = true;
            }
    }

    const std::string made = table.text(kHeader);
    if (argc == 2) {
        std::cout << made;
        return 0;
    }
    const std::string committed = read_all(argv[2]);
    if (committed == made) return 0;
    std::cerr << argv[2] << " is not what the sources make now; regenerate it with scripts/update-language\n";
    const TraditionalTable old = TraditionalTable::parse(committed);
    for (const std::string& run : runs)
        if (const std::string wanted = opencc.convert(run); old.convert(run) != wanted)
            std::cerr << "  " << run << " becomes " << old.convert(run) << ", not " << wanted << '\n';
    return 1;
}
