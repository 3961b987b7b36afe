#pragma once
// Simplified to Traditional Chinese from a table, for a front end without a conversion library (the
// Win32 window). The table holds the characters of the program's own texts and the words among them
// whose conversion depends on their neighbours (复制 is 複製, 恢复 is 恢復), so the program's texts come
// out as the Linux window shows them. A text is converted by longest match: at each place the longest
// entry that starts there, otherwise the character as it is.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace vorlix {

class TraditionalTable {
public:
    // One entry a line, "simplified<TAB>traditional" in UTF-8; blank lines and lines starting with '#'
    // are skipped, and so is a line without a tab or with an empty side.
    static TraditionalTable parse(std::string_view text);

    // Adds or replaces one entry (neither side empty).
    void add(std::string simplified, std::string traditional);
    // Example: a table holding 复→復 and 复制→複製 makes "恢复 复制" into "恢復 複製".
    std::string convert(std::string_view utf8) const;

    // The table in the form parse() reads, entries in byte order, after `header` (lines of its own).
    std::string text(std::string_view header) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::size_t longest_ = 0;  // in bytes
};

// The table built into the program (src/data/language/traditional.txt).
TraditionalTable builtin_traditional_table();

}  // namespace vorlix
