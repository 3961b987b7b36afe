// vorlix-cli where things go wrong around it: texts that look like options, a full disk, a closed output,
// a file size limit, hostile input files and arguments.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli_runner.hpp"

namespace {

using vorlix::test::cli;
using vorlix::test::CliRun;
using vorlix::test::read_file;
namespace fs = std::filesystem;

fs::path scratch() {
    const fs::path dir = fs::temp_directory_path() / ("vorlix-cli-robust-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

TEST(CliRobust, TextsThatStartWithADashAreTexts) {
    EXPECT_EQ(cli({"escape", "-abc"}).out, "-abc\n");
    EXPECT_EQ(cli({"escape", "--utf8", "-无"}).out, "-\\E6\\97\\A0\n");
    EXPECT_EQ(cli({"escape", "--", "--utf8"}).out, "--utf8\n");
    EXPECT_EQ(cli({"unescape", "-\\41"}).out, "-A\n");
    const CliRun date = cli({"ros-date", "-2015/1/1"});
    EXPECT_EQ(date.code, 0) << date.err;
}

// Standard output that cannot take the script is an error, not success.
TEST(CliRobust, AFailedWriteToStandardOutputExitsOne) {
    for (const std::string& redirect : {std::string(">/dev/full"), std::string(">&-")}) {
        SCOPED_TRACE(redirect);
        const CliRun gen = cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw"}, {}, {}, redirect);
        EXPECT_EQ(gen.code, 1);
        EXPECT_NE(gen.err.find("cannot write to standard output"), std::string::npos) << gen.err;
        EXPECT_EQ(cli({"list"}, {}, {}, redirect).code, 1);
    }
}

// Under a file size limit (a full disk behaves alike) the old file stays as it was and nothing is left
// beside it.
TEST(CliRobust, OutputFileIsReplacedWholeOrNotAtAll) {
    const fs::path dir = scratch();
    const fs::path out = dir / "routes.rsc";
    std::ofstream(out) << "old script";
    const CliRun big = cli({"generate", "路由表生成器/按钮_生成", "--set", "单选框_中国ip=1", "-o", out.string()}, {},
                           "ulimit -f 8");  // 4 KB, far less than the list
    EXPECT_EQ(big.code, 1);
    EXPECT_NE(big.err.find("cannot write"), std::string::npos) << big.err;
    EXPECT_EQ(read_file(out), "old script");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    const CliRun ok = cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "-o", out.string()});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_TRUE(read_file(out).starts_with("/user add name=\"MAVEK\""));
    fs::remove_all(dir);
}

// -o writes into a device as it stands (a full one is an error), through a symbolic link to the file it
// names, and keeps a file's permissions; it never follows a link planted under its temporary name.
TEST(CliRobust, OutputGoesWhereThePathLeads) {
    const fs::path dir = scratch() / "targets";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string script = cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw"}).out;
    ASSERT_FALSE(script.empty());

    std::ofstream(dir / "real.rsc") << "old";
    fs::create_symlink("real.rsc", dir / "link.rsc");
    const CliRun link =
        cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "-o", (dir / "link.rsc").string()});
    EXPECT_EQ(link.code, 0) << link.err;
    EXPECT_TRUE(fs::is_symlink(dir / "link.rsc"));
    EXPECT_EQ(read_file(dir / "real.rsc"), script);

    const fs::path secret = dir / "secret.rsc";
    std::ofstream(secret) << "old";
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dir / "victim", dir / "secret.rsc.vorlix-tmp");
    EXPECT_EQ(cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "-o", secret.string()}).code, 0);
    EXPECT_EQ(read_file(secret), script);
    EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(dir / "victim"));

    if (::geteuid() != 0) GTEST_SKIP() << "making device nodes takes root";
    const fs::path null = dir / "null", full = dir / "full";
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);  // copies of /dev/null, /dev/full
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    EXPECT_EQ(cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "-o", null.string()}).code, 0);
    const CliRun no_room = cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "-o", full.string()});
    EXPECT_EQ(no_room.code, 1);
    EXPECT_NE(no_room.err.find(full.string() + ": " + std::strerror(ENOSPC)), std::string::npos) << no_room.err;
    EXPECT_TRUE(fs::is_character_file(null));
    EXPECT_TRUE(fs::is_character_file(full));
    fs::remove_all(dir);
}

// Two runs writing one file at once: each that exits 0 has written a whole script, and the file ends
// as one of them, never a mix.
TEST(CliRobust, RunsWritingOneFileAtOnceEachLeaveAWholeScript) {
    const fs::path dir = scratch() / "race";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path out = dir / "out.rsc";
    const std::string scripts[] = {
        cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "--set", "编辑框_01用户名=first"}).out,
        cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "--set", "编辑框_01用户名=second"}).out};
    std::string loops;
    for (const char* name : {"first", "second"}) {
        loops += "(for i in $(seq 30); do " + vorlix::test::shell_quote(VORLIX_CLI_PATH) +
                 " generate 按钮_01生成 --set 编辑框_01密码=pw --set 编辑框_01用户名=" + name + " -o " +
                 vorlix::test::shell_quote(out.string()) + " || echo failed; done) & ";
    }
    std::string said;
    FILE* shell = ::popen((loops + "wait").c_str(), "r");
    ASSERT_NE(shell, nullptr);
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, shell)) > 0;) said.append(buffer, n);
    ::pclose(shell);
    EXPECT_EQ(said, "");  // no run failed
    const std::string last = read_file(out);
    EXPECT_TRUE(last == scripts[0] || last == scripts[1]) << last;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

// GBK cannot hold an emoji: with --encoding gbk the script is refused instead of saved with "?".
TEST(CliRobust, WhatGbkCannotHoldIsRefusedNotWrittenAsQuestionMarks) {
    const fs::path dir = scratch();
    const fs::path out = dir / "editor.rsc";
    std::ofstream(out) << "old";
    const CliRun gbk =
        cli({"generate", "按钮_for", "--set", "编辑框_代码=e😀e", "--encoding", "gbk", "-o", out.string()});
    EXPECT_EQ(gbk.code, 1);
    EXPECT_EQ(gbk.err, "vorlix-cli: --encoding gbk: 第1行第2个字符「😀」(U+1F600)无法用GBK表示\n");
    EXPECT_EQ(read_file(out), "old");
    const CliRun printed = cli({"generate", "按钮_for", "--set", "编辑框_代码=e😀e", "--encoding", "gbk"});
    EXPECT_EQ(printed.code, 1);
    EXPECT_EQ(printed.out, "");
    EXPECT_EQ(cli({"generate", "按钮_for", "--set", "编辑框_代码=e😀e"}).code, 0);  // UTF-8 holds it

    const CliRun escape = cli({"escape", "a😀"});
    EXPECT_EQ(escape.code, 1);
    EXPECT_EQ(escape.out, "");
    EXPECT_NE(escape.err.find("😀"), std::string::npos) << escape.err;
    EXPECT_EQ(cli({"escape", "--utf8", "a😀"}).out, "a\\F0\\9F\\98\\80\n");
}

TEST(CliRobust, BadFilesAndArgumentsAreUsageErrors) {
    const fs::path dir = scratch();
    std::string deep(20000, '[');
    deep += std::string(20000, ']');
    struct Case {
        std::string_view why;
        std::initializer_list<std::string> args;
        std::string_view mentions;
    };
    const Case cases[] = {
        {"a directory as form file", {"generate", "按钮_01生成", "--form", dir.string()}, "目录"},
        {"no such form file", {"generate", "按钮_01生成", "--form", (dir / "none.json").string()}, "none.json"},
        {"an empty seed", {"generate", "按钮_01生成", "--seed", ""}, "--seed"},
        {"a seed with a sign", {"generate", "按钮_01生成", "--seed", "-1"}, "--seed"},
        {"a seed too large", {"generate", "按钮_01生成", "--seed", "4294967296"}, "--seed"},
        {"no 31st of February", {"generate", "按钮_01生成", "--now", "2024-02-31T00:00:00"}, "--now"},
        {"no year 0", {"generate", "按钮_01生成", "--now", "0000-01-01T00:00:00"}, "--now"},
        {"a sign is no digit", {"generate", "按钮_01生成", "--now", "+024-01-01T00:00:00"}, "--now"},
        {"a blank is no digit", {"generate", "按钮_01生成", "--now", "2024-01-01T 1:00:00"}, "--now"},
        {"a negative field", {"generate", "按钮_01生成", "--now", "2024--1-01T00:00:00"}, "--now"},
        {"a row nested 20000 deep", {"generate", "按钮_13PCC生成", "--row", "超级列表框_13=" + deep}, "levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A 1 MiB stack, the size of a Windows main thread: deep nesting must not recurse through it.
        const CliRun r = cli(c.args, {}, "ulimit -s 1024");
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
    EXPECT_EQ(cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "--now", "2024-02-29T23:59:59", "--seed",
                   "4294967295"})
                  .code,
              0);
    fs::remove_all(dir);
}

// A value that cannot reach the router, or that would make the script huge, is a refusal (exit 1).
TEST(CliRobust, BoundsAndCharactersAreRefusals) {
    const CliRun emoji = cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "--set", "编辑框_01用户名=😀"});
    EXPECT_EQ(emoji.code, 1);
    EXPECT_EQ(emoji.err, "「用户名」中的「😀」无法用GBK表示\n");
    const CliRun longName = cli(
        {"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "--set", "编辑框_01用户名=" + std::string(65, 'a')});
    EXPECT_EQ(longName.code, 1);
    EXPECT_NE(longName.err.find("「用户名」最长64字节,当前65字节"), std::string::npos) << longName.err;
    const CliRun address =
        cli({"generate", "按钮_01生成", "--set", "编辑框_01密码=pw", "--set", "编辑框_01IP地址=999.1.1.1"});
    EXPECT_EQ(address.code, 0);
    EXPECT_NE(address.err.find("999.1.1.1"), std::string::npos) << address.err;
}

}  // namespace
