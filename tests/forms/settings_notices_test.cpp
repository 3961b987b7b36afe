/*
 * Tests for the settings file and the usage notices. The SettingsDir fixture gives each test its
 * own scratch directory; the tests write keys through write_setting, read them back, and compare
 * the raw file bytes: a [log] section, CRLF line ends and GBK text. FakePage stands in for the
 * network. Its link() returns a NoticeLink whose get records each URL and replies from a list, and
 * whose pause records each wait and says whether to go on. send_notice, usage_report,
 * online_report and offline_report are driven through that link, so attempts, waits and stored
 * counts can all be counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "forms/notices.hpp"
#include "forms/settings.hpp"
#include "script/encoding.hpp"
#include "script/files.hpp"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

class SettingsDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is named after the running test, so no two tests share a settings file.
        dir = fs::temp_directory_path() /
              ("vorlix-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears anything an earlier, interrupted run left behind, so each test starts with no
        // directory at all.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path() const { return dir.string(); }
    // Returns raw bytes rather than decoded text, so the tests can check the on-disk GBK encoding
    // and the CRLF line ends.
    std::string file() const { return read_whole_file(settings_path(path())).bytes; }

    fs::path dir;
};

TEST_F(SettingsDir, KeysRoundTripInAGbkFileThatKeepsOtherKeys) {
    EXPECT_EQ(read_setting(path(), setting::language), "");  // no directory, no file
    EXPECT_FALSE(traditional_chosen(path()));
    ASSERT_EQ(write_setting(path(), setting::language, "1"), std::nullopt);  // creates both
    ASSERT_EQ(write_setting(path(), setting::date, "2015年1月1日"), std::nullopt);
    EXPECT_TRUE(traditional_chosen(path()));
    EXPECT_EQ(read_setting(path(), setting::date), "2015年1月1日");
    // Keys appear in the order they were first written, and the date is held as GBK bytes, not
    // UTF-8.
    EXPECT_EQ(file(), "[log]\r\nlanguage=1\r\ndate=" + utf8_to_gbk_lossy("2015年1月1日") + "\r\n");
}

TEST_F(SettingsDir, TheRouterOsVersionIsKeptBesideTheOtherKeys) {
    // With no key stored, the version reads as v6.
    EXPECT_EQ(routeros_setting(path()), RouterOs::v6);  // nothing kept: 5.x/6.x
    ASSERT_EQ(write_setting(path(), setting::language, "1"), std::nullopt);
    ASSERT_EQ(write_routeros_setting(path(), RouterOs::v7), std::nullopt);
    EXPECT_EQ(routeros_setting(path()), RouterOs::v7);
    EXPECT_EQ(file(), "[log]\r\nlanguage=1\r\nrouteros=7\r\n");
    // Only the value written by write_routeros_setting for v7 reads back as v7; "8", "7.x" and an
    // empty value all fall back to v6.
    for (const char* odd : {"8", "7.x", ""}) {
        ASSERT_EQ(write_setting(path(), setting::routeros, odd), std::nullopt);
        EXPECT_EQ(routeros_setting(path()), RouterOs::v6) << odd;
    }
}

TEST_F(SettingsDir, OnlyExactlyOneMeansTraditional) {
    for (const char* value : {"0", "2", "yes", "11", ""}) {
        SCOPED_TRACE(value);
        ASSERT_EQ(write_setting(path(), setting::language, value), std::nullopt);
        EXPECT_FALSE(traditional_chosen(path()));
    }
}

TEST_F(SettingsDir, AFileThatCannotBeWrittenIsReportedAndReadsAsEmpty) {
    // The data directory's name is taken by a plain file.
    fs::create_directories(dir.parent_path());
    // A plain file now sits where the directory should be, so the settings file can be neither
    // created nor read.
    std::ofstream(dir) << "not a directory";
    EXPECT_NE(write_setting(path(), setting::language, "1"), std::nullopt);
    EXPECT_EQ(read_setting(path(), setting::language), "");
    // An empty directory path is also reported as an error rather than written somewhere.
    EXPECT_NE(write_setting("", setting::language, "1"), std::nullopt);
    fs::remove(dir);
}

// A settings file far larger than the program ever writes is passed over unread, as if there were none.
TEST_F(SettingsDir, AnOversizedFileIsPassedOver) {
    fs::create_directories(dir);
    // About 1 MiB of filler, from 1 << 20 = 1,048,576 bytes, makes the file too large to read. A
    // 1000-byte tail is still read, so the limit lies between the two sizes.
    std::ofstream(settings_path(path()), std::ios::binary)
        << "[log]\r\nlanguage=1\r\n" + std::string(1 << 20, 'x') + "\r\n";
    EXPECT_EQ(read_setting(path(), setting::language), "");
    std::ofstream(settings_path(path()), std::ios::binary) << "[log]\r\nlanguage=1\r\n" + std::string(1000, 'x');
    EXPECT_EQ(read_setting(path(), setting::language), "1");
}

// A value the GBK file cannot hold is refused, not saved as "?".
TEST_F(SettingsDir, AValueGbkCannotHoldIsRefused) {
    ASSERT_EQ(write_setting(path(), setting::stats_url, "http://a/"), std::nullopt);
    // The emoji has no GBK code, so the write fails, the error text quotes the character, and the
    // earlier value stays in place.
    const std::optional<std::string> error = write_setting(path(), setting::stats_url, "http://a/😀");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("😀"), std::string::npos) << *error;
    EXPECT_EQ(read_setting(path(), setting::stats_url), "http://a/");
}

TEST(NoticeAnswer, OnlyExactlyTrueIsAccepted) {
    struct Case {
        std::string_view why, body;
        bool want;
    };
    const Case cases[] = {
        {"the plain answer", "true", true},
        {"a leading UTF-8 byte-order mark is dropped", "\xEF\xBB\xBFtrue", true},
        {"text after a zero byte is not read", std::string_view("true\0junk", 9), true},
        {"case matters", "TRUE", false},
        {"a line end is not dropped", "true\n", false},
        {"blanks are not dropped", " true", false},
        {"a mark elsewhere is not dropped", "tr\xEF\xBB\xBFue", false},
        {"an empty answer", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(notice_accepted(c.body), c.want);
    }
}

// A statistics page that answers from a list, and the pauses asked for.
struct FakePage {
    // The reply index is min(requests so far, answers) - 1. With two answers, the third request
    // gets index 1, so the last answer repeats. This relies on the list holding at least one
    // answer.
    std::vector<std::optional<std::string>> answers;  // one per request; the last repeats
    std::vector<std::string> urls;
    std::vector<std::chrono::milliseconds> pauses;
    // Setting this to false makes pause report that the program is ending, which stops further
    // attempts.
    bool keep_going = true;

    NoticeLink link() {
        return {
            .endpoint = "http://127.0.0.1:9/tongji.php",
            .get =
                [this](const std::string& url) {
                    urls.push_back(url);
                    return answers[std::min(urls.size(), answers.size()) - 1];
                },
            .pause =
                [this](std::chrono::milliseconds span) {
                    pauses.push_back(span);
                    return keep_going;
                },
        };
    }
};

TEST(NoticeRetry, FourAttemptsTenSecondsApartUntilAccepted) {
    using std::chrono::milliseconds;
    struct Case {
        std::string_view why;
        std::vector<std::optional<std::string>> answers;
        bool accepted;
        std::size_t attempts;
    };
    const Case cases[] = {
        {"accepted at once: no pause", {"true"}, true, 1},
        {"no answer, then accepted", {std::nullopt, "true"}, true, 2},
        {"never accepted: four attempts in all", {"TRUE"}, false, 4},
        // An accepted report is an accepted report, also on the last attempt.
        {"accepted on the fourth attempt", {"false", "false", "false", "true"}, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FakePage page{.answers = c.answers};
        EXPECT_EQ(send_notice(page.link(), "?var=times"), c.accepted);
        EXPECT_EQ(page.urls.size(), c.attempts);
        // One 10-second pause falls between consecutive attempts and none follows the last, so
        // four attempts give three pauses.
        EXPECT_EQ(page.pauses, std::vector<milliseconds>(c.attempts - 1, milliseconds(10000)));
        for (const std::string& url : page.urls) EXPECT_EQ(url, "http://127.0.0.1:9/tongji.php?var=times");
    }
    // The first attempt gets no answer; the pause that follows returns false, so no second attempt
    // is made.
    FakePage stopped{.answers = {std::nullopt}, .keep_going = false};
    EXPECT_FALSE(send_notice(stopped.link(), "?var=times"));
    EXPECT_EQ(stopped.urls.size(), 1u) << "the program ending stops the attempts";

    FakePage unset{.answers = {"true"}};
    NoticeLink none = unset.link();
    // With an empty endpoint, send_notice returns false before calling get.
    none.endpoint.clear();
    EXPECT_FALSE(send_notice(none, "?var=times"));
    EXPECT_TRUE(unset.urls.empty()) << "nothing is sent without a statistics page";
}

TEST_F(SettingsDir, DailyReportOncePerDateEveryStartCounted) {
    FakePage page{.answers = {"true"}};
    usage_report(page.link(), path(), {2015, 1, 1});
    usage_report(page.link(), path(), {2015, 1, 1});
    // The first report on a new date sends pcs and then times; a second report on the same date
    // sends only times, giving three URLs in all.
    ASSERT_EQ(page.urls.size(), 3u);
    EXPECT_TRUE(page.urls[0].ends_with("?var=pcs"));
    EXPECT_TRUE(page.urls[1].ends_with("?var=times"));
    EXPECT_TRUE(page.urls[2].ends_with("?var=times"));
    EXPECT_EQ(read_setting(path(), setting::date), "2015年1月1日");

    // Stored before sending: a daily report that is never accepted is not tried again that day.
    FakePage down{.answers = {std::nullopt}};
    usage_report(down.link(), path(), {2015, 12, 31});
    // The date is stored even though no report was accepted.
    EXPECT_EQ(read_setting(path(), setting::date), "2015年12月31日");
    down.urls.clear();
    usage_report(down.link(), path(), {2015, 12, 31});
    // Because the date was already stored, only the times report goes out, and its four unaccepted
    // attempts give four URLs.
    EXPECT_EQ(down.urls.size(), 4u);
    EXPECT_TRUE(down.urls[0].ends_with("?var=times"));
}

TEST_F(SettingsDir, OnlineCountIsCarriedUntilAnOfflineReportIsAccepted) {
    ASSERT_EQ(write_setting(path(), setting::offfalse, "2"), std::nullopt);
    FakePage page{.answers = {"true"}};
    // The stored count of 2 goes up by one on an accepted online report, and the new value 3 is
    // both returned and stored.
    EXPECT_EQ(online_report(page.link(), path()), 3);
    EXPECT_EQ(read_setting(path(), setting::offfalse), "3");

    FakePage refusing{.answers = {"false"}};
    // The offline report makes one attempt with the count as onoffline, and a refusal leaves the
    // count unchanged.
    EXPECT_FALSE(offline_report(refusing.link(), path(), 3));
    EXPECT_EQ(refusing.urls, std::vector<std::string>{"http://127.0.0.1:9/tongji.php?onoffline=3"}) << "no retry";
    EXPECT_EQ(read_setting(path(), setting::offfalse), "3");

    EXPECT_TRUE(offline_report(page.link(), path(), 3));
    // An accepted offline report resets the carried count to 0.
    EXPECT_EQ(read_setting(path(), setting::offfalse), "0");

    // A report that is not accepted counts nothing; a damaged count starts again from 0.
    EXPECT_EQ(online_report(refusing.link(), path()), std::nullopt);
    EXPECT_EQ(read_setting(path(), setting::offfalse), "0");
    ASSERT_EQ(write_setting(path(), setting::offfalse, "abc"), std::nullopt);
    // An unreadable count is taken as 0, so the next accepted report yields 1.
    EXPECT_EQ(online_report(page.link(), path()), 1);
    // An absurdly long count stops growing instead of starting again.
    ASSERT_EQ(write_setting(path(), setting::offfalse, "99999999999999999999999"), std::nullopt);
    // The count stops at 1LL << 53, which is 9007199254740992, instead of wrapping round or
    // starting again from 1.
    EXPECT_EQ(online_report(page.link(), path()), 1LL << 53);
}

}  // namespace
}  // namespace vorlix
