#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "script/encoding.hpp"

namespace vorlix {
namespace {

using namespace std::string_literals;

TEST(Encoding, DroppedFileIsUtf8WhenValidElseGbkCutAtZero) {
    struct Case {
        std::string_view why;
        std::string in, want;
    };
    const Case cases[] = {
        {"GBK, as the program saves", "/system reboot \xD6\xD0\xCE\xC4\r\n", "/system reboot 中文\r\n"},
        {"UTF-8 without BOM", "# 中文注释\r\n/ip address print", "# 中文注释\r\n/ip address print"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF# 中文", "# 中文"},
        {"ASCII with a zero byte", "ab\0cd"s, "ab"},
        {"GBK with a zero byte", "\xD6\xD0\0\xCE\xC4"s, "中"},
        {"UTF-8 with a zero byte", "中\0文"s, "中"},
        {"zero byte first", "\0abc"s, ""},
        {"empty file", "", ""},
        // A character cut short at the end of the file does not make it UTF-8.
        {"GBK cut short", "\xD6\xD0\xCE", "中\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(decode_dropped_file(c.in), c.want);
    }
}

// Text for a file is converted whole or refused, never saved with "?" for what GBK lacks; the refusal
// says which character and where, counted as an editor counts.
TEST(Encoding, TextForAFileIsConvertedWholeOrRefused) {
    struct Case {
        std::string_view why;
        std::string in;
        std::optional<std::string> bytes, error;
    };
    const Case cases[] = {
        {"Chinese and ASCII", "# 中文\r\n/system reboot", "# \xD6\xD0\xCE\xC4\r\n/system reboot", {}},
        {"a question mark of its own is no loss", "x?y", "x?y", {}},
        {"empty", "", "", {}},
        {"an emoji", "e😀e", {}, "第1行第2个字符「😀」(U+1F600)无法用GBK表示"},
        {"CR LF is one line break", "a\r\n中文\r\nab😀", {}, "第3行第3个字符「😀」(U+1F600)无法用GBK表示"},
        {"a lone CR and a lone LF break lines too", "a\rb\nc😀", {}, "第3行第2个字符「😀」(U+1F600)无法用GBK表示"},
        {"the first of several", "😀x🙂", {}, "第1行第1个字符「😀」(U+1F600)无法用GBK表示"},
        {"a Korean syllable", "中한", {}, "第1行第2个字符「한」(U+D55C)无法用GBK表示"},
        {"a byte that is not UTF-8", "中a\xFF", {}, "第1行第3个字符处的字节0xFF不是UTF-8文字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const GbkText got = to_gbk(c.in);
        EXPECT_EQ(got.error, c.error);
        EXPECT_EQ(got.bytes, c.bytes.value_or(""));
        EXPECT_EQ(first_non_gbk(c.in).has_value(), c.error.has_value());
    }
    EXPECT_EQ(first_non_gbk("a\r\n中😀文"), "😀");
}

}  // namespace
}  // namespace vorlix
