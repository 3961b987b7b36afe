// vorlix-cli on the firewall pages: a list box filled with --row, multi-line boxes with --set, and the
// presses that change only the page.
#include <gtest/gtest.h>

#include "cli_runner.hpp"

namespace {

using vorlix::test::cli;
using vorlix::test::CliRun;

TEST(FirewallCli, ListBoxRowsAndTheirErrors) {
    const CliRun two = cli({"generate", "按钮_45生成2", "--row", "列表框_45外网网卡=[\"ether1\"]", "--row",
                            "列表框_45外网网卡=[\"pppoe-out1\"]"});
    EXPECT_EQ(two.code, 0) << two.err;
    EXPECT_EQ(two.out,
              "/ip upnp set allow-disable-external-interface=no enabled=yes show-dummy-rule=yes\r\n"
              "/ip upnp interfaces\r\n"
              "add disabled=no interface=lan type=internal\r\n"
              "add disabled=no interface=ether1 type=external\r\n"
              "add disabled=no interface=pppoe-out1 type=external");

    const CliRun none = cli({"generate", "按钮_45生成2"});
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "请先添加您要端口映射功能外网网卡接口!\n");

    const CliRun wide = cli({"generate", "按钮_45生成2", "--row", "列表框_45外网网卡=[\"a\",\"b\"]"});
    EXPECT_EQ(wide.code, 2);
    EXPECT_NE(wide.err.find("a row of list box 列表框_45外网网卡 has 2 cells; it takes 1"), std::string::npos)
        << wide.err;

    const CliRun shown = cli({"show", "按钮_45生成2"});
    EXPECT_NE(shown.out.find("列表框_45外网网卡\tlist-box\t[]\n"), std::string::npos) << shown.out;

    // The add button prints the list it leaves, in the form --set takes.
    const CliRun added = cli({"generate", "按钮_45增加外网接口", "--set", "列表框_45外网网卡=[[\"ether1\"]]", "--set",
                              "组合框_45外网网卡接口=ether2"});
    EXPECT_EQ(added.code, 0) << added.err;
    EXPECT_EQ(added.out, "列表框_45外网网卡\t[[\"ether1\"],[\"ether2\"]]\n");
}

TEST(FirewallCli, MultiLineBoxesTakeTheirLinesFromSet) {
    const CliRun batch =
        cli({"generate", "按钮_46生成脚本", "--set", "编辑框_46ip地址列表=1.1.1.1\r\n\r\n2.2.2.0/24\r\n"});
    EXPECT_EQ(batch.code, 0) << batch.err;
    EXPECT_EQ(batch.out,
              "/ip firewall address-list add address=1.1.1.1 list=\"MavekList\" disabled=no\r\n"
              "/ip firewall address-list add address=2.2.2.0/24 list=\"MavekList\" disabled=no");

    // An empty box: nothing to write, and the command line says so and fails rather than print nothing.
    const CliRun empty = cli({"generate", "按钮_46生成脚本"});
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.out, "");
    EXPECT_NE(empty.err.find("IP地址列表为空"), std::string::npos) << empty.err;

    const CliRun cleared = cli({"generate", "按钮_46清空ip", "--set", "编辑框_46ip地址列表=1.1.1.1"});
    EXPECT_EQ(cleared.code, 0) << cleared.err;
    EXPECT_EQ(cleared.out, "编辑框_46ip地址列表\t\n");

    const CliRun keywords =
        cli({"generate", "按钮_47允许关键词", "--set", "编辑框_47关键词=abc", "--set", "选择框_47封锁ip=1"});
    EXPECT_EQ(keywords.code, 0) << keywords.err;
    EXPECT_EQ(keywords.out,
              "/ip firewall filter add chain=forward src-address=192.168.0.0/24 protocol=tcp dst-port=80 "
              "content=\"abc\" action=accept comment=\"abc\" disabled=no\r\n"
              "/ip firewall filter add chain=forward src-address=192.168.0.0/24 protocol=tcp dst-port=80 "
              "content=\"Host:\" action=drop comment=\"LanJieAll 80\" disabled=no");
}

// The recommended firewall is refused, printing nothing, until the LAN interface is named.
TEST(FirewallCli, TheRecommendedFirewallNeedsTheLanInterface) {
    const CliRun no_lan = cli({"generate", "按钮_47生成"});
    EXPECT_NE(no_lan.code, 0);
    EXPECT_EQ(no_lan.out, "");
    EXPECT_NE(no_lan.err.find("请填写内网网卡"), std::string::npos) << no_lan.err;
    const CliRun lan = cli({"generate", "按钮_47生成", "--set", "组合框_47内网卡=ether3"});
    EXPECT_EQ(lan.code, 0) << lan.err;
    EXPECT_NE(lan.out.find(" disabled=no in-interface=!ether3\r\n"), std::string::npos);
}

// A warning leaves the script standing: it is printed, the warning goes to stderr and the run succeeds.
TEST(FirewallCli, APortRuleWithoutItsPortWarnsOnStderr) {
    const CliRun gre = cli({"generate", "按钮_46生成1", "--set", "组合框_46tcp协议名=gre"});
    EXPECT_EQ(gre.code, 0) << gre.err;
    EXPECT_EQ(gre.out, "/ip firewall filter add chain=forward protocol=gre action=drop comment=\"WEB\\20SERVER\"");
    EXPECT_EQ(
        gre.err,
        "「使用协议」的值「gre」没有端口,「要封锁的端口」的值「20」没有写入规则,这条规则将封锁这个协议的全部数据!\n");
}

}  // namespace
