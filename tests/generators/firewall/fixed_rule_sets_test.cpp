#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generators/firewall/FixedRuleSets.hpp"
#include "generators/firewall/RecommendedFirewall.hpp"
#include "script/encoding.hpp"
#include "script/ros_escape.hpp"
#include "script/text.hpp"
#include "support/ros_export.hpp"

namespace vorlix {
namespace {

using test::find_arg;
using test::logical_lines;
using test::ros_args;

TEST(FixedRuleSets, EachButtonGivesItsWholeScript) {
    struct Case {
        std::string_view button;
        std::size_t lines;
        std::string_view first, last;
    };
    const Case cases[] = {
        {name::layer7_catalogue, 189, "/ip firewall layer7-protocol",
         "add comment=\"\" name=Htm regexp=\"^(get|head) [^ ]*\\\\.html\\?[ \\?]\""},
        {name::block_thunder, 1,
         "/ip firewall filter add chain=forward content=\"octet-stream\" action=drop comment=\"Blockade Thunder "
         "1.thread\" disabled=no",
         ""},
        {name::block_thunder_fully, 8,
         "/ip firewall filter add chain=forward content=\"octet-stream\" action=drop comment=\"blockade thunder\" "
         "disabled=no",
         "/ip firewall filter add chain=forward content=\"Content-Disposition: attachment;\" action=drop comment=\"\" "
         "disabled=no"},
        {name::block_xuanfeng, 7, "/ ip firewall address-list ",
         "add chain=forward dst-address-list=\"BlockadeQqXuanFeng\" action=drop comment=\"BlockadeQqXuanFeng\" "
         "disabled=no"},
        {name::block_p2p_tools, 21, "/ ip firewall filter",
         "add chain=forward protocol=tcp dst-port=11000 action=drop comment=\"downP2P BaiDuXiaBa\" disabled=yes"},
        {name::block_qq_chat, 14, "/ ip firewall filter ",
         "add chain=forward content=\"tcpconn4.tencent.com\" action=reject disabled=yes"},
        {name::block_pplive, 4, "/ ip firewall filter", "add chain=forward protocol=udp dst-port=4004 action=drop"},
        {name::block_qq_live, 3, "/ ip firewall filter",
         "add chain=forward protocol=udp dst-port=13002-13999 action=drop comment=\"P2PTV QQ\" disabled=yes"},
    };
    ASSERT_EQ(std::size(cases), fixed_rule_sets().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const Result r = generate_fixed_rule_set(c.button);
        ASSERT_FALSE(r.refusal);
        const std::string& s = r.script;
        EXPECT_EQ(s, fixed_rule_set_script(c.button));
        const std::vector<std::string_view> lines = split_lines(s);
        EXPECT_EQ(lines.size(), c.lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.first);
        EXPECT_EQ(lines.back(), c.last.empty() ? c.first : c.last);
        EXPECT_FALSE(s.ends_with("\n")) << "a line end after the last line";
        // Every line end is CR LF: no lone LF or CR hides in the data file.
        EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), static_cast<long>(c.lines - 1));
        EXPECT_EQ(std::count(s.begin(), s.end(), '\r'), static_cast<long>(c.lines - 1));
    }
}

TEST(FixedRuleSets, AButtonWithoutARuleSetIsRefused) {
    EXPECT_TRUE(fixed_rule_set_script("按钮_46生成1").empty());
    const Result r = generate_fixed_rule_set("按钮_46生成1");
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->icon, MessageIcon::error);
    EXPECT_EQ(r.refusal->text.find("按钮_"), std::string::npos) << r.refusal->text;  // no internal name
}

// The long scripts are laid out as RouterOS exports them, so they read the same as the router's own
// listing: at most 80 characters a line, a long command broken with a trailing backslash and
// continued after four blanks.
std::string recommended_script(std::string_view lan = "ether2") {
    const Result r = generate_recommended_firewall({.lan = std::string(lan)});
    EXPECT_FALSE(r.refusal) << r.refusal->text;
    return r.script;
}

TEST(FixedRuleSets, LongScriptsKeepTheExportLayout) {
    // The LAN interface shares the line before when it fits there, and takes a line of its own when not.
    const std::string recommended = recommended_script("bridge-local");
    EXPECT_NE(recommended.find(" disabled=no in-interface=!bridge-local\r\n"), std::string::npos);
    const std::string long_name(50, 'x');
    const std::string recommended_long = recommended_script(long_name);
    EXPECT_NE(recommended_long.find(" disabled=no \\\r\n    in-interface=!" + long_name + "\r\n"), std::string::npos);
    for (const std::string_view script : {fixed_rule_set_script(name::layer7_catalogue), std::string_view(recommended),
                                          std::string_view(recommended_long)}) {
        SCOPED_TRACE(script.substr(0, 30));
        bool continued = false;
        for (const std::string_view line : split_lines(script)) {
            EXPECT_LE(line.size(), 80u) << line;
            EXPECT_EQ(line.starts_with("    "), continued) << line;
            if (continued) {
                EXPECT_NE(line[4], ' ') << line;
            }
            continued = line.ends_with("\\");
        }
        EXPECT_FALSE(continued);
    }
}

// RouterOS refuses a port without a protocol that has ports, and an action it does not know.
TEST(FixedRuleSets, EveryFilterRuleIsOneRouterOsAccepts) {
    std::vector<std::pair<std::string_view, std::string>> scripts;
    for (const FixedRuleSet& set : fixed_rule_sets())
        if (set.button != name::layer7_catalogue) scripts.emplace_back(set.button, fixed_rule_set_script(set.button));
    scripts.emplace_back(name::recommended_firewall, recommended_script());
    for (const auto& [button, script] : scripts) {
        SCOPED_TRACE(button);
        for (const std::string& line : logical_lines(script)) {
            if (line.starts_with("#") || line.starts_with("/ ip firewall address-list") ||
                (line.find("firewall filter") != std::string::npos && line.find(" add ") == std::string::npos))
                continue;
            const auto args = ros_args(line);
            if (find_arg(args, "list")) continue;  // an address-list entry
            const auto* chain = find_arg(args, "chain");
            const auto* action = find_arg(args, "action");
            ASSERT_TRUE(chain && action) << line;
            static const std::set<std::string> kActions = {"accept", "drop", "reject",
                                                           "tarpit", "jump", "add-src-to-address-list"};
            EXPECT_TRUE(kActions.count(action->value)) << line;
            if (find_arg(args, "dst-port")) {
                const auto* protocol = find_arg(args, "protocol");
                ASSERT_TRUE(protocol) << line;
                EXPECT_TRUE(protocol->value == "tcp" || protocol->value == "udp") << line;
            }
            if (action->value == "jump") {
                EXPECT_TRUE(find_arg(args, "jump-target")) << line;
            }
            if (const auto* d = find_arg(args, "disabled")) {
                EXPECT_TRUE(d->value == "yes" || d->value == "no") << line;
            }
        }
    }
}

TEST(FixedRuleSets, P2pToolsAreGroupedWithTheCommentOnEachGroupsFirstRule) {
    std::vector<std::string> groups;
    std::map<std::string, std::vector<std::string>> comments;  // group -> comment of each rule ("" for none)
    std::string group;
    for (const std::string& line : logical_lines(fixed_rule_set_script(name::block_p2p_tools))) {
        if (line.starts_with("# ")) {
            groups.push_back(group = line.substr(2));
        } else if (line.starts_with("add ")) {
            const auto args = ros_args(line);
            const auto* c = find_arg(args, "comment");
            comments[group].push_back(c ? c->value : "");
            EXPECT_EQ(find_arg(args, "chain")->value, line.find("137-138") != std::string::npos ? "input" : "forward");
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"屁屁狗(PPGOU)", "KUGO酷狗", "比特精灵", "宝酷", "百度下吧"}));
    const std::map<std::string, std::string> first = {
        {"", "drop udp137-138"},           {"屁屁狗(PPGOU)", "downTools PPGOU"}, {"KUGO酷狗", "downMP3 KUGO"},
        {"比特精灵", "downP2P BitSpirit"}, {"宝酷", "downP2P BaoCue"},           {"百度下吧", "downP2P BaiDuXiaBa"}};
    for (const auto& [g, c] : comments) {
        SCOPED_TRACE(g);
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(c.front(), first.at(g));
        // Only the ungrouped head carries a second comment, on the first of the eDonkey port rules.
        const long others = std::count_if(c.begin() + 1, c.end(), [](const std::string& x) { return !x.empty(); });
        EXPECT_EQ(others, g.empty() ? 1 : 0);
    }
}

std::vector<std::vector<test::RosArg>> recommended_rules(std::string_view lan = "ether2") {
    std::vector<std::vector<test::RosArg>> rules;
    const std::vector<std::string> lines = logical_lines(recommended_script(lan));
    for (std::size_t i = 1; i < lines.size(); ++i) rules.push_back(ros_args(lines[i]));
    return rules;
}

std::string arg(const std::vector<test::RosArg>& rule, std::string_view key) {
    const auto* a = find_arg(rule, key);
    return a ? a->value : "<none>";
}

TEST(RecommendedFirewall, ProtectionRulesComeFirstWithTheirChineseComments) {
    struct Case {
        std::string_view chain, action, match, comment;
    };
    // The arguments besides action, chain, comment and disabled, in the order the rule writes them.
    const Case cases[] = {
        {"input", "accept", "connection-state=established", "接受已建立的连接"},
        {"input", "accept", "connection-state=related", "接受相关的连接"},
        {"input", "drop", "connection-state=invalid", "丢弃非法连接数据"},
        {"input", "drop", "connection-limit=20,0 dst-port=80 protocol=tcp", "限制总http连接数为20"},
        {"input", "drop", "protocol=tcp psd=21,3s,3,1", "探测并丢弃端口扫描连接"},
        {"input", "tarpit", "connection-limit=3,32 protocol=tcp src-address-list=black_list", "压制DoS攻击"},
        {"input", "add-src-to-address-list",
         "address-list=black_list address-list-timeout=1d connection-limit=10,32 protocol=tcp", "探测DoS攻击"},
        {"input", "drop", "dst-address-type=!local", "丢弃掉非本地数据"},
        {"input", "jump", "jump-target=ICMP protocol=icmp", "跳转到ICMP链表"},
        {"input", "drop", "in-interface=!ether2", "丢弃非内网网卡访问路由器的连接"},
        {"ICMP", "accept", "dst-limit=5,5,src-address icmp-options=0:0-255 protocol=icmp",
         "Ping应答限制为每个来源每秒5个包"},
        {"ICMP", "accept", "dst-limit=5,5,src-address icmp-options=3:3 protocol=icmp",
         "Traceroute限制为每个来源每秒5个包"},
        {"ICMP", "accept", "dst-limit=5,5,src-address icmp-options=3:4 protocol=icmp",
         "MTU线路探测限制为每个来源每秒5个包"},
        {"ICMP", "accept", "dst-limit=5,5,src-address icmp-options=8:0-255 protocol=icmp",
         "Ping请求限制为每个来源每秒5个包"},
        {"ICMP", "accept", "dst-limit=5,5,src-address icmp-options=11:0-255 protocol=icmp",
         "Trace TTL限制为每个来源每秒5个包"},
        {"ICMP", "drop", "protocol=icmp", "丢弃掉任何ICMP数据"},
        {"forward", "drop", "connection-state=invalid", "丢弃非法数据包"},
        {"forward", "drop", "src-address-type=!unicast", "丢弃掉所有非单播数据"},
        {"forward", "jump", "jump-target=ICMP protocol=icmp", "跳转到ICMP链表"},
        {"forward", "jump", "jump-target=virus", "跳转到病毒链表"},
        {"forward", "drop", "connection-limit=80,32 protocol=tcp", "限制每个主机TCP连接数为80条"},
        {"forward", "accept", "", "接受所有数据"},
    };
    const auto rules = recommended_rules();
    ASSERT_GE(rules.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("rule " + std::to_string(i + 1));
        const auto& rule = rules[i];
        EXPECT_EQ(arg(rule, "chain"), cases[i].chain);
        EXPECT_EQ(arg(rule, "action"), cases[i].action);
        EXPECT_EQ(arg(rule, "disabled"), "no");
        std::string match;
        for (const auto& a : rule)
            if (a.key != "add" && a.key != "action" && a.key != "chain" && a.key != "comment" && a.key != "disabled")
                match += (match.empty() ? "" : " ") + a.key + "=" + a.value;
        EXPECT_EQ(match, cases[i].match);
        // Stored as the escaped GBK bytes that the router keeps for a Chinese comment.
        const std::string stored = arg(rule, "comment");
        EXPECT_EQ(gbk_to_utf8(stored), cases[i].comment);
    }
}

TEST(RecommendedFirewall, VirusChainDropsOneNamedPortPerRuleAndEndsWithBlaster) {
    const auto rules = recommended_rules();
    ASSERT_EQ(rules.size(), 137u);
    std::map<std::string, int> per_protocol;
    std::set<std::string> ports;
    for (std::size_t i = 22; i < rules.size(); ++i) {
        const auto& rule = rules[i];
        const std::string where = "rule " + std::to_string(i + 1) + " " + arg(rule, "comment");
        EXPECT_EQ(arg(rule, "chain"), "virus") << where;
        EXPECT_EQ(arg(rule, "action"), "drop") << where;
        EXPECT_EQ(arg(rule, "disabled"), "no") << where;
        const std::string port = arg(rule, "dst-port");
        EXPECT_TRUE(!port.empty() && std::all_of(port.begin(), port.end(), ::isdigit)) << where;
        EXPECT_TRUE(ports.insert(arg(rule, "protocol") + "/" + port).second) << "port twice: " << where;
        ++per_protocol[arg(rule, "protocol")];
        EXPECT_FALSE(find_arg(rule, "comment")->value.empty()) << where;
        // Ports that ordinary services use must stay open: a blocked one would break them for every host.
        static const std::set<std::string> kServices = {"20",   "21",   "22",   "23",   "25",  "53",  "80",
                                                        "110",  "143",  "443",  "465",  "587", "993", "995",
                                                        "1080", "1723", "3128", "3389", "8080"};
        EXPECT_FALSE(kServices.count(port)) << where;
    }
    EXPECT_EQ(per_protocol["tcp"], 112);
    EXPECT_EQ(per_protocol["udp"], 3);
    const std::string closing[] = {"139", "135", "445"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& rule = rules[rules.size() - 3 + i];
        EXPECT_EQ(arg(rule, "comment"), "Drop Blaster Worm");
        EXPECT_EQ(arg(rule, "dst-port"), closing[i]);
        EXPECT_EQ(arg(rule, "protocol"), "tcp");
    }
}

// Read as the router runs it: a reply to a connection is taken before any rule can drop it, ICMP is
// limited per source, and of the new connections to the router only those from the LAN remain.
TEST(RecommendedFirewall, TheRouterTakesNewConnectionsOnlyFromTheLan) {
    const auto rules = recommended_rules();
    std::vector<std::size_t> input;
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (arg(rules[i], "chain") == "input") input.push_back(i);
    ASSERT_GE(input.size(), 3u);
    EXPECT_EQ(arg(rules[input[0]], "action"), "accept");
    EXPECT_EQ(arg(rules[input[0]], "connection-state"), "established");
    EXPECT_EQ(arg(rules[input[1]], "action"), "accept");
    EXPECT_EQ(arg(rules[input[1]], "connection-state"), "related");
    // The last input rule drops what the LAN did not send; ICMP has gone to its own chain before it,
    // and that chain ends in a drop, so nothing returns from it.
    const auto& last = rules[input.back()];
    EXPECT_EQ(arg(last, "action"), "drop");
    EXPECT_EQ(arg(last, "in-interface"), "!ether2");
    EXPECT_EQ(arg(rules[input[input.size() - 2]], "jump-target"), "ICMP");
    for (const auto& rule : rules) {
        SCOPED_TRACE(arg(rule, "comment"));
        EXPECT_FALSE(find_arg(rule, "limit")) << "one limit shared by every host";
        if (arg(rule, "chain") == "ICMP" && arg(rule, "action") == "accept") {
            EXPECT_TRUE(arg(rule, "dst-limit").ends_with(",src-address"));
        }
    }
}

TEST(RecommendedFirewall, TheLanInterfaceIsWrittenAsTypedOrRefusedWhenBlank) {
    struct Case {
        std::string_view why, lan, written;  // written: "" for a refusal
    };
    const Case cases[] = {
        {"a bridge", "bridge-local", "in-interface=!bridge-local"},
        {"a blank inside", "my lan", "in-interface=\"!my lan\""},
        {"a quote", "a\"b", "in-interface=\"!a\\\"b\""},
        {"a dollar", "pa$word", "in-interface=\"!pa\\$word\""},
        {"a question mark", "x?y", "in-interface=\"!x\\?y\""},
        {"Chinese, a backslash in its second byte", "誠", "in-interface=\"!\\D5\\5C\""},
        {"empty", "", ""},
        {"blanks only", "  ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Result r = generate_recommended_firewall({.lan = std::string(c.lan)});
        if (c.written.empty()) {
            ASSERT_TRUE(r.refusal);
            EXPECT_EQ(r.refusal->focus, name::recommended_firewall_lan);
            EXPECT_NE(r.refusal->text.find("内网网卡"), std::string::npos);
            EXPECT_EQ(r.script, "");
            continue;
        }
        ASSERT_FALSE(r.refusal);
        EXPECT_NE(r.script.find(" " + std::string(c.written) + "\r\nadd action=accept chain=ICMP "), std::string::npos)
            << r.script.substr(0, 2000);
        // Read back as the router reads it, the rule names the typed interface, negated.
        const auto rules = recommended_rules(c.lan);
        ASSERT_GT(rules.size(), 10u);
        EXPECT_EQ(gbk_to_utf8(arg(rules[9], "in-interface")), "!" + std::string(c.lan));
    }
}

TEST(RecommendedFirewall, ArgumentsAreInAlphabeticalOrderAsAnExportWritesThem) {
    for (const auto& rule : recommended_rules()) {
        ASSERT_FALSE(rule.empty());
        EXPECT_EQ(rule[0].key, "add");
        EXPECT_TRUE(std::is_sorted(rule.begin() + 1, rule.end(), [](const test::RosArg& a, const test::RosArg& b) {
            return a.key < b.key;
        })) << arg(rule, "comment");
    }
}

}  // namespace
}  // namespace vorlix
