#include "forms/traditional_table.hpp"

#include <algorithm>

#include "data/embedded.hpp"

namespace vorlix {
namespace {

// Bytes of the UTF-8 character at the start of `text`; a byte that starts none counts as one.
std::size_t character_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

TraditionalTable TraditionalTable::parse(std::string_view text) {
    TraditionalTable table;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        table.add(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    return table;
}

void TraditionalTable::add(std::string simplified, std::string traditional) {
    if (simplified.empty() || traditional.empty()) return;
    longest_ = std::max(longest_, simplified.size());
    entries_.insert_or_assign(std::move(simplified), std::move(traditional));
}

std::string TraditionalTable::convert(std::string_view utf8) const {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t own = character_length(utf8.substr(at));
        // Longest first; a candidate ending inside a character never equals an entry, which is whole text.
        bool matched = false;
        for (std::size_t n = std::min(longest_, utf8.size() - at); n >= own && n > 0; --n) {
            const auto found = entries_.find(utf8.substr(at, n));
            if (found == entries_.end()) continue;
            out += found->second;
            at += n;
            matched = true;
            break;
        }
        if (!matched) {
            out.append(utf8.substr(at, own));
            at += own;
        }
    }
    return out;
}

std::string TraditionalTable::text(std::string_view header) const {
    std::string out(header);
    for (const auto& [simplified, traditional] : entries_) out += simplified + '\t' + traditional + '\n';
    return out;
}

TraditionalTable builtin_traditional_table() {
    return TraditionalTable::parse(embedded_file("language/traditional.txt"));
}

}  // namespace vorlix
