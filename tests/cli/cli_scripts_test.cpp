// vorlix-cli on the DDNS and router-script pages: the sign-up button prints the provider's address,
// the scripts come out whole and, being plain ASCII, the same in either encoding.
#include <gtest/gtest.h>

#include "cli_runner.hpp"

namespace {

using vorlix::test::cli;
using vorlix::test::CliRun;

TEST(CliScripts, SignUpPrintsTheChosenProvidersAddress) {
    const CliRun f3322 = cli({"generate", "按钮_60申请域名"});
    EXPECT_EQ(f3322.code, 0) << f3322.err;
    EXPECT_EQ(f3322.out, "https://www.pubyun.com/\n");
    const CliRun changeip = cli({"generate", "按钮_60申请域名", "--set", "单选框_60changeip=1"});
    EXPECT_EQ(changeip.code, 0) << changeip.err;
    EXPECT_EQ(changeip.out, "https://www.changeip.com/\n");
}

TEST(CliScripts, EveryButtonWritesItsScript) {
    struct Case {
        const char* button;
        std::size_t lines;
        const char* password;  // the two pages that log in somewhere come without one
    };
    const Case cases[] = {{"按钮_60生成", 23, "编辑框_60用户密码=Mavek2015"},
                          {"按钮_71生成", 9, nullptr},
                          {"按钮_72生成", 15, nullptr},
                          {"按钮_73生成", 43, "编辑框_73邮箱密码=Mavek2015"},
                          {"按钮_73生成1", 69, nullptr},
                          {"按钮_75生成", 65, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const auto run = [&c](const std::string& encoding) {
            return c.password == nullptr ? cli({"generate", c.button, "--encoding", encoding})
                                         : cli({"generate", c.button, "--encoding", encoding, "--set", c.password});
        };
        const CliRun utf8 = run("utf8");
        ASSERT_EQ(utf8.code, 0) << utf8.err;
        std::size_t breaks = 0;
        for (std::size_t at = utf8.out.find("\r\n"); at != std::string::npos; at = utf8.out.find("\r\n", at + 2))
            ++breaks;
        EXPECT_EQ(breaks + 1, c.lines);
        EXPECT_EQ(run("gbk").out, utf8.out);
    }
}

// 每步 has no update script. Checked all the same (the page greys it out, a --set or a form file does
// not), generating writes nothing: the command says so and fails rather than print nothing and pass.
TEST(CliScripts, AProviderWithoutAScriptIsRefused) {
    const CliRun meibu = cli({"generate", "按钮_60生成", "--set", "单选框_60每步=1"});
    EXPECT_EQ(meibu.code, 1);
    EXPECT_EQ(meibu.out, "");
    EXPECT_NE(meibu.err.find("每步"), std::string::npos) << meibu.err;
}

}  // namespace
