#include "forms/traditional_table.hpp"

#include <gtest/gtest.h>

namespace vorlix {
namespace {

// A character with a default and a word that overrides it, as in the real table.
const TraditionalTable kSmall = TraditionalTable::parse(
    "# a comment\n"
    "复\t復\r\n"
    "复制\t複製\n"
    "\n"
    "发\t發\n"
    "头\t頭\n"
    "头发\t頭髮\n"
    "no tab here\n"
    "\t空\n"
    "空\t\n");

TEST(TraditionalTable, ConvertsByLongestMatch) {
    struct Case {
        std::string_view why, text, converted;
    };
    const Case cases[] = {
        {"a character alone", "恢复", "恢復"},
        {"a word before its characters", "复制脚本", "複製脚本"},
        {"a word, then the next character alone", "头发发", "頭髮發"},
        {"no word across a line end or a letter", "复\r\n制 复x制", "復\r\n制 復x制"},
        {"Latin, digits and unknown characters as they are", "RouterOS 7 的配置", "RouterOS 7 的配置"},
        {"nothing", "", ""},
        {"a byte that is no UTF-8 is kept", "\xff复", "\xff復"},
        {"and so is a sequence cut short", "复\xe5\xa4", "復\xe5\xa4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(kSmall.convert(c.text), c.converted);
    }
}

TEST(TraditionalTable, SkipsLinesThatAreNoEntryAndWritesWhatItReads) {
    EXPECT_EQ(kSmall.size(), 5U);  // the comment, the blank line and the three broken lines are skipped
    EXPECT_EQ(kSmall.convert("空"), "空");
    const std::string text = kSmall.text("# header\n");
    EXPECT_TRUE(text.starts_with("# header\n"));
    EXPECT_EQ(TraditionalTable::parse(text).text("# header\n"), text);
}

TEST(TraditionalTable, TheBuiltInTableConvertsTheProgramsTexts) {
    const TraditionalTable table = builtin_traditional_table();
    EXPECT_EQ(table.convert("已复制到剪切板"), "已複製到剪切板");
    EXPECT_EQ(table.convert("确认将Vorlix切换为繁体界面?"), "確認將Vorlix切換為繁體界面?");
    EXPECT_EQ(table.convert("恢复备份"), "恢復備份");
}

}  // namespace
}  // namespace vorlix
