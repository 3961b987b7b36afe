// What each page writes differently for RouterOS 7.x: the same press for 6.x and for 7.x, and the line
// that differs in each.
#include <gtest/gtest.h>

#include <string>

#include "script/encoding.hpp"
#include "support/press.hpp"
#include "support/ros_reader.hpp"

namespace vorlix {
namespace {

constexpr const char* kFixedRows =
    R"([["218.85.167.150/24","218.85.167.1","ether2"],["218.85.167.151/24","218.85.167.2","ether3"]])";
constexpr const char* kPppoeRows = R"([["adsl0001","pw1","ether2"],["adsl0002","pw2","ether3"]])";
constexpr const char* kSplitFixedRows =
    R"([["218.85.167.150/24","218.85.167.1","ether2","192.168.0.1-192.168.0.100"],)"
    R"(["218.85.167.151/24","218.85.167.2","ether3","192.168.0.101-192.168.0.200"]])";
constexpr const char* kSplitPppoeRows =
    R"([["adsl0001","pw1","ether2","192.168.0.1-192.168.0.100"],["adsl0002","pw2","ether3","192.168.0.101-192.168.0.200"]])";

TEST(RouterOs7, EachPageWritesTheSevenFormWhereSevenDiffers) {
    struct Case {
        const char* why;
        std::string_view button;
        test::Sets sets;
        std::string six, seven;  // a line (or part of one) of each script, not in the other ("": only added)
    };
    const std::string table1 = "/routing table add name=ip_route_1 fib\r\n/routing table add name=ip_route_2 fib";
    const Case cases[] = {
        {"PCC on fixed lines: tables, then routes by table",
         "按钮_13PCC生成",
         {{"超级列表框_13", kFixedRows}},
         "check-gateway=ping routing-mark=ip_route_2",
         table1 + "\r\n\r\n/ip firewall mangle"},
        {"the same routes",
         "按钮_13NTH生成",
         {{"超级列表框_13", kFixedRows}},
         "check-gateway=ping routing-mark=ip_route_1",
         "check-gateway=ping routing-table=ip_route_1"},
        {"PCC on PPPoE lines",
         "按钮15PCC生成",
         {{"超级列表框_15", kPppoeRows}},
         "distance=1 routing-mark=to_pppoe-out2",
         "/routing table add name=to_pppoe-out2 fib\r\n\r\n/ip firewall mangle"},
        {"NTH on PPPoE lines",
         "按钮_15NTH生成",
         {{"超级列表框_15", kPppoeRows}},
         "distance=1 routing-mark=to_pppoe-out1",
         "distance=1 routing-table=to_pppoe-out1"},
        {"split on fixed lines: a table named, not numbered",
         "按钮_14生成",
         {{"超级列表框_14", kSplitFixedRows}},
         "new-routing-mark=2 comment=\"2\"\r\n/ip route add gateway=218.85.167.2%ether3 check-gateway=ping "
         "routing-mark=2",
         "new-routing-mark=line_2 comment=\"2\"\r\n/ip route add gateway=218.85.167.2%ether3 check-gateway=ping "
         "routing-table=line_2"},
        {"split on PPPoE lines",
         "按钮_16生成",
         {{"超级列表框_16", kSplitPppoeRows}},
         "gateway=pppoe-out2 routing-mark=routing_2",
         "/routing table add name=routing_2 fib"},
        {"telecom and netcom",
         "按钮_17生成",
         {},
         "check-gateway=ping routing-mark=Cnc_route comment=",
         "check-gateway=ping routing-table=Cnc_route comment="},
        {"VRRP: tables, and no mtu on the VRRP interface",
         "按钮_1a生成",
         {{"超级列表框_1a", R"([["adsl0001","pw1"],["adsl0002","pw2"]])"}},
         "interval=1 mtu=1500 name=vrrp2",
         "interval=1 name=vrrp2"},
        {"VRRP routes",
         "按钮_1a生成",
         {{"超级列表框_1a", R"([["adsl0001","pw1"]])"}},
         "gateway=pppoe-out1 routing-mark=to_pppoe-out1",
         "/routing table add name=to_pppoe-out1 fib"},
        {"VLAN bridge ports without external-fdb",
         "按钮_18生成",
         {{"超级列表框_18", R"([["a","pw","11"]])"}},
         "edge=auto external-fdb=auto horizon=none",
         "edge=auto horizon=none"},
        {"NTP servers as one list",
         "按钮_03时间同步",
         {},
         R"(primary-ntp="203.107.6.88" secondary-ntp="114.118.7.161")",
         "servers=203.107.6.88,114.118.7.161"},
        {"PCI devices", "按钮_03系统PCI", {}, "/system resource pci print", "/system resource hardware print"},
        {"the mail server and TLS",
         "按钮_73生成",
         {{"编辑框_73邮箱密码", "pw"}},
         R"(set address=\$smtpp port=\$ports start-tls=tls-only)",
         R"(set server=\$smtpp port=\$ports tls=yes)"},
        {"the router's version",
         "按钮_73生成",
         {{"编辑框_73邮箱密码", "pw"}},
         "[/system package get system version]",
         "[/system resource get version]"},
        {"backup names read a 7.10 date", "按钮_72生成", {}, "", R"(\n:if ([:pick \$date 4 5] = \"-\") do={)"},
        {"so do mailed backups",
         "按钮_73生成",
         {{"编辑框_73邮箱密码", "pw"}},
         "",
         R"(\n:if ([:pick \$date 4 5] = \"-\") do={)"},
        {"and the expiry reminder", "按钮_75生成", {}, "", R"(\n:if ([:pick \$date 4 5] = \"-\") do={)"},
        {"policy routing rules",
         "按钮_生成2",
         {{"单选框_电信", "1"}, {"单选框_rule", "1"}, {"编辑框_26", "to_wan1"}},
         "/ip route rule\r\nadd dst-address=",
         "/routing table add name=to_wan1 fib\r\n/routing rule\r\nadd dst-address="},
        {"the main table needs no new table",
         "按钮_生成2",
         {{"单选框_电信", "1"}, {"单选框_rule", "1"}, {"编辑框_26", "main"}},
         "/ip route rule\r\n",
         "/routing rule\r\n"},
        {"routes to a table; unicast is every 7.x route",
         "按钮_生成1",
         {{"单选框_电信", "1"}, {"单选框_route", "1"}, {"编辑框_2", "10.0.0.1"}, {"编辑框_8", "t1"}},
         "gateway=10.0.0.1 type=unicast scope=30 routing-mark=t1 disabled=no",
         "gateway=10.0.0.1 scope=30 routing-table=t1 disabled=no"},
        {"blackhole as a flag",
         "按钮_生成1",
         {{"单选框_电信", "1"}, {"单选框_route", "1"}, {"编辑框_2", "10.0.0.1"}, {"组合框_4", "blackhole"}},
         "type=blackhole ",
         "blackhole=yes "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string six = test::press(c.button, c.sets, RouterOs::v6);
        const std::string seven = test::press(c.button, c.sets, RouterOs::v7);
        if (!c.six.empty()) {
            EXPECT_NE(six.find(c.six), std::string::npos) << six;
            EXPECT_EQ(seven.find(c.six), std::string::npos) << seven;
        }
        EXPECT_NE(seven.find(c.seven), std::string::npos) << seven;
        EXPECT_EQ(six.find(c.seven), std::string::npos) << six;
    }
}

TEST(RouterOs7, RouteTypesSevenLacksAreRefusedNamingTheField) {
    for (const std::string_view type : {"prohibit", "unreachable"}) {
        const test::Sets sets = {
            {"单选框_电信", "1"}, {"单选框_route", "1"}, {"编辑框_2", "10.0.0.1"}, {"组合框_4", std::string(type)}};
        const Outcome o = test::press_outcome("按钮_生成1", sets, nullptr, {}, RouterOs::v7);
        EXPECT_FALSE(o.script) << type;
        ASSERT_TRUE(o.message);
        EXPECT_NE(o.message->text.find(type), std::string::npos);
        EXPECT_EQ(o.message->focus, "组合框_4");
        EXPECT_TRUE(test::press_outcome("按钮_生成1", sets).script) << type << " is a 6.x type";
    }
}

// Typed values reach the router as typed under 7.x's quoting, one level down (a PPPoE account) and
// two (the DDNS script a scheduler entry keeps).
TEST(RouterOs7, HostileValuesReadBackAsTyped) {
    for (const std::string_view typed : {"a\"b", "pa$word", "x?y", "\\", "用户", "誠", "a\\?b"}) {
        SCOPED_TRACE(typed);
        const std::string account =
            test::press("按钮_12生成", {{"编辑框_12账号", std::string(typed)}, {"编辑框_12密码", "pw"}}, RouterOs::v7);
        const std::vector<std::string> lines = test::logical_lines(account);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(test::value_after(lines[1], "user=", RouterOs::v7), utf8_to_gbk_lossy(typed));

        const std::string ddns = test::press(
            "按钮_60生成", {{"编辑框_60用户账号", "u"}, {"编辑框_60用户密码", std::string(typed)}}, RouterOs::v7);
        std::optional<std::string> stored;
        for (const std::string& l : test::logical_lines(ddns))
            if (l.find("on-event=") != std::string::npos) stored = test::value_after(l, "on-event=", RouterOs::v7);
        ASSERT_TRUE(stored) << ddns;
        EXPECT_EQ(test::value_after(*stored, ":local pass ", RouterOs::v7), utf8_to_gbk_lossy(typed));
    }
}

}  // namespace
}  // namespace vorlix
