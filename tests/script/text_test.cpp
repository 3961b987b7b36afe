#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "script/encoding.hpp"
#include "script/random.hpp"
#include "script/script_builder.hpp"
#include "script/text.hpp"

namespace vorlix {
namespace {

TEST(Encoding, RoundTripsAndReplacesWhatGbkCannotHold) {
    EXPECT_EQ(utf8_to_gbk_lossy("中文"), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(gbk_to_utf8("\xD6\xD0\xCE\xC4"), "中文");
    EXPECT_EQ(gbk_to_utf8(utf8_to_gbk_lossy("无线网络 ether1 定时关机，。！")), "无线网络 ether1 定时关机，。！");
    EXPECT_EQ(utf8_to_gbk_lossy(""), "");
    EXPECT_EQ(utf8_to_gbk_lossy("a😀b"), "a?b");  // no GBK code for it
    EXPECT_EQ(utf8_to_gbk_lossy("a\xFF"
                                "b"),
              "a?b");  // not UTF-8
    EXPECT_EQ(gbk_to_utf8("a\x81"), "a\xEF\xBF\xBD");
}

TEST(Encoding, Utf8Validity) {
    EXPECT_TRUE(is_valid_utf8("中文 ascii"));
    EXPECT_TRUE(is_valid_utf8(""));
    EXPECT_FALSE(is_valid_utf8("\xD6\xD0\xCE\xC4"));  // GBK bytes
    EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));          // overlong slash
    EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(is_valid_utf8("\xE4\xB8"));          // cut short
    EXPECT_EQ(strip_utf8_bom("\xEF\xBB\xBFtrue"), "true");
    EXPECT_EQ(strip_utf8_bom("true"), "true");
    EXPECT_EQ(strip_utf8_bom("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF");
}

TEST(Text, LeadingInteger) {
    EXPECT_EQ(leading_integer("12ab"), 12);
    EXPECT_EQ(leading_integer("abc"), 0);
    EXPECT_EQ(leading_integer(""), 0);
    EXPECT_EQ(leading_integer("-3"), -3);
    EXPECT_EQ(leading_integer(" 5"), 0);
    EXPECT_EQ(leading_integer("999999999999999999999999"), std::numeric_limits<long long>::max());
    EXPECT_EQ(leading_integer("-999999999999999999999999"), std::numeric_limits<long long>::min());
}

TEST(Text, ReplaceAll) {
    EXPECT_EQ(replace_all("ether1 ether10 ether11", "ether1", "ether9"), "ether9 ether90 ether91");
    EXPECT_EQ(replace_all("ether1", "Ether1", "x"), "ether1");  // case-sensitive
    EXPECT_EQ(replace_all("aaa", "a", "aa"), "aaaaaa");         // no rescanning
    EXPECT_EQ(replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(replace_all("a-b-c", "-", ""), "abc");
}

TEST(Text, FillPlaceholdersInOnePass) {
    struct Fill {
        std::string_view why, text, want;
    };
    const Fill cases[] = {
        {"every occurrence", "{a}+{a}={b}", "1+1=2"},
        {"a value holding another name is not searched again", "interval={b} time={a}", "interval=2 time=1"},
        {"unknown braces stay", "{c} {a", "{c} {a"},
        {"empty text", "", ""},
        {"Chinese around a name", "前{a}后", "前1后"},
    };
    for (const Fill& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(fill_placeholders(c.text, {{"{a}", "1"}, {"{b}", "2"}}), c.want);
    }
    // A typed value that reads like a placeholder stays as typed, whichever name is filled first.
    EXPECT_EQ(
        fill_placeholders("i={执行周期} t={执行时间}", {{"{执行周期}", "{执行时间}"}, {"{执行时间}", "02:00:00"}}),
        "i={执行时间} t=02:00:00");
    EXPECT_EQ(
        fill_placeholders("i={执行周期} t={执行时间}", {{"{执行时间}", "02:00:00"}, {"{执行周期}", "{执行时间}"}}),
        "i={执行时间} t=02:00:00");
    // Where one name starts another, the first listed wins at that place.
    EXPECT_EQ(fill_placeholders("{ab}", {{"{a", "x"}, {"{ab}", "y"}}), "xb}");
}

TEST(Text, SplitLinesAndDns) {
    EXPECT_EQ(split_lines("a\r\nb\r\n"), (std::vector<std::string_view>{"a", "b"}));
    EXPECT_EQ(split_lines("a\r\n\r\nb"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_TRUE(split_lines("").empty());
    EXPECT_EQ(dns_servers("1.1.1.1", "8.8.8.8"), "1.1.1.1,8.8.8.8");
    EXPECT_EQ(dns_servers("1.1.1.1", ""), "1.1.1.1");
    EXPECT_EQ(dns_servers("", "8.8.8.8"), "8.8.8.8");
    EXPECT_EQ(dns_servers("", ""), "");
    EXPECT_EQ(line_numbers(3), "1\r\n2\r\n3");
    EXPECT_EQ(line_numbers(1), "1");
}

TEST(Random, RemainderMapping) {
    ScriptedRandom source({7, 0xFFFFFFFFu, 12});
    EXPECT_EQ(random_in_range(source, 1, 5), 3);  // 1 + 7 % 5
    EXPECT_EQ(random_in_range(source, 0, 9), 5);  // 4294967295 % 10
    EXPECT_EQ(random_in_range(source, 5, 5), 5);
    EXPECT_EQ(random_in_range(source, 9, 0), 0);      // empty range, nothing drawn
    EXPECT_EQ(random_in_range(source, -10, -1), -3);  // -10 + 7 % 10
    SeededRandom a(42), b(42);
    EXPECT_EQ(a.next(), b.next());
}

// What someone holding 624 consecutive values of a Mersenne Twister says the following ones are: its
// state, read back from those values, run forward.
std::vector<std::uint32_t> mt_predicted(const std::vector<std::uint32_t>& seen, std::size_t count) {
    const auto untemper = [](std::uint32_t y) {
        y ^= y >> 18;
        y ^= (y << 15) & 0xefc60000u;
        std::uint32_t x = y;
        for (int i = 0; i < 5; ++i) x = y ^ ((x << 7) & 0x9d2c5680u);
        y = x;
        for (int i = 0; i < 3; ++i) x = y ^ (x >> 11);
        return x;
    };
    const auto temper = [](std::uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    };
    std::vector<std::uint32_t> state;
    for (const std::uint32_t v : seen) state.push_back(untemper(v));
    std::vector<std::uint32_t> out;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = state.size() - 624;
        const std::uint32_t y = (state[at] & 0x80000000u) | (state[at + 1] & 0x7fffffffu);
        const std::uint32_t next = state[at + 397] ^ (y >> 1) ^ ((y & 1u) != 0 ? 0x9908b0dfu : 0u);
        state.push_back(next);
        out.push_back(temper(next));
    }
    return out;
}

std::size_t predicted_values(RandomSource& source) {
    std::vector<std::uint32_t> seen(624);
    for (std::uint32_t& v : seen) v = source.next();
    std::size_t hits = 0;
    for (const std::uint32_t want : mt_predicted(seen, 16)) hits += source.next() == want ? 1 : 0;
    return hits;
}

// Without a seed the passwords come from the operating system: the values a user sees (the accounts
// of one batch) tell nothing about the others. With one, the sequence is the repeatable one that
// scripts and tests rely on.
TEST(Random, UnseededValuesCannotBePredictedFromEarlierOnes) {
    const std::unique_ptr<RandomSource> seeded = random_source(42);
    EXPECT_EQ(predicted_values(*seeded), 16u);  // the attack works where it should
    EXPECT_EQ(random_source(42)->next(), 1608637542u);
    EXPECT_EQ(random_source(5489)->next(), 3499211612u);

    const std::unique_ptr<RandomSource> system = random_source(std::nullopt);
    EXPECT_EQ(predicted_values(*system), 0u);
    SystemRandom a, b;
    std::set<std::uint32_t> values;
    for (int i = 0; i < 200; ++i) values.insert({a.next(), b.next()});
    EXPECT_GT(values.size(), 395u);  // two sources never replay one sequence
}

TEST(ScriptBuilder, JoinsWithCrLfAndKeepsExplicitBlanks) {
    ScriptBuilder s;
    EXPECT_TRUE(s.empty());
    s.line("a").blank().line("b");
    EXPECT_EQ(s.str(), "a\r\n\r\nb");
    ScriptBuilder t;
    t.blank();
    EXPECT_EQ(t.str(), "");
    t.line("x");
    EXPECT_EQ(t.str(), "\r\nx");
}

}  // namespace
}  // namespace vorlix
