#include "support/ros_tree.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlix::test {
namespace {

// The findings of a script, each as "LINE KIND NAME" (NAME: the argument, else the command, else
// the menu).
std::vector<std::string> brief(std::string_view script) {
    std::vector<std::string> out;
    for (const RosFinding& f : check_script(ros_tree_6(), script)) {
        const std::string& name = f.argument != "-" ? f.argument : f.command != "-" ? f.command : f.menu;
        out.push_back(f.line + " " + f.kind + " " + name);
    }
    return out;
}

struct Case {
    const char* why;
    const char* in;
    std::vector<std::string> want;
};

TEST(RosTree, ReadsScriptsAsTheConsoleDoes) {
    const Case cases[] = {
        {"a menu and a command on one line", "/ip firewall filter add chain=forward action=drop protocol=tcp", {}},
        {"a menu line sets the menu of the lines after it",
         "/ip firewall nat\r\nadd chain=srcnat action=masquerade out-interface=ether1",
         {}},
        {"a relative menu and ..",
         "/ip firewall\nmangle add chain=prerouting action=mark-routing new-routing-mark=r\n..\n"
         "address add address=10.0.0.1/24 interface=ether1",
         {}},
        {"; separates commands",
         "/ip dns set servers=1.1.1.1; /ip address add address=1.1.1.1/24 interface=ether1",
         {}},
        {"export-style continuation after =",
         "/system script add name=s policy=\\\r\n    read,write source=\":put 1\"",
         {}},
        {"a do body and a find where",
         ":foreach i in=[/ip firewall filter find where comment=\"x\"] do={ /ip firewall filter remove $i }",
         {}},
        {"find filters on a property", "/interface ethernet set [find default-name=ether1] name=wan1", {}},
        {"a list of allowed words with !",
         "/interface wireless security-profiles add name=p authentication-types=!wpa-psk,wpa2-psk",
         {}},
        {"values that are variables or expressions",
         "/interface l2tp-client add name=l allow=$a\n:local x [:len \"ab\"]",
         {}},
        {"a script text in on-event",
         "/system scheduler add name=s interval=1d on-event=\"/ip dns set servers=1.1.1.1\"",
         {}},
        {"6.x names",
         "/ip route add gateway=1.1.1.1 routing-mark=r1 type=blackhole\n/system ntp client set primary-ntp=1.1.1.1",
         {}},
        {"the 6.x rule menu, arguments checked where 7 keeps them",
         "/ip route rule\nadd src-address=1.0.0.0/8 action=lookup table=t",
         {}},

        {"unknown menu", "/ip firewalx filter add chain=forward", {"1 unknown-menu /ip firewalx"}},
        {"unknown command", "/ip firewall filter adx chain=forward", {"1 unknown-command adx"}},
        {"unknown argument", "/ip firewall filter add chain=forward acton=drop", {"1 unknown-argument acton"}},
        {"a value outside the allowed words",
         "/interface l2tp-client add name=l allow=mschap2,chapx",
         {"1 bad-value allow"}},
        {"a unique prefix of an argument", "/ip firewall filter add chain=forward act=drop", {"1 abbreviation act"}},
        {"a unique prefix of a menu", "/system schedule add name=s on-event=x", {"1 abbreviation /system schedule"}},
        {"a word without name= in add", "/routing rule add dst-address=1.0.0.0/8 only", {"1 unknown-argument only"}},
        {"an argument of a 6.x rule that 7 does not know either",
         "/ip route rule\nadd src-address=1.0.0.0/8 tabel=t",
         {"2 unknown-argument tabel"}},
        {"a 6.x name outside its menu",
         "/ip address add address=1.1.1.1/24 interface=ether1 routing-mark=x",
         {"1 unknown-argument routing-mark"}},
        {"continued lines: a fault on the line its command starts on",
         "/ip address\r\nadd address=1.1.1.1/24 \\\r\n    interfce=ether1\r\n/ip dns set servers=1.1.1.1 srevers=x",
         {"2 unknown-argument interfce", "4 unknown-argument srevers"}},
        {"a fault in a do body",
         ":for i from=1 to=2 do={ /ip address add adress=1.1.1.1/24 }",
         {"1 unknown-argument adress"}},
        {"a fault in a [ ] command",
         ":local n [/ip route find dst-adress=0.0.0.0/0]",
         {"1 unknown-argument dst-adress"}},
        {"a fault in an on-event text",
         "/system scheduler add name=s interval=1m \\\r\n    on-event=\":log info x\\r\\n/ip firewall nat add "
         "chain=srcnat actoin=masquerade\"",
         {"1>2 unknown-argument actoin"}},
        {"a fault two script texts deep",
         "/system script add name=a source=\"/system script add name=b source=\\\"/ip dns set serverz=1.1.1.1\\\"\"",
         {"1>1>1 unknown-argument serverz"}},
        {"a bad value in a source text",
         "/system script add name=a source=\"/interface l2tp-client add allow=pap,x\"",
         {"1>1 bad-value allow"}},
        {"a menu the fixture cut away, told apart from an unknown one",
         "/caps-man manager set enabled=yes",
         {"1 pruned-menu /caps-man"}},
        {"prose where a command belongs", "\xE4\xB8\xAD\xE6\x96\x87", {"1 unknown-command \xE4\xB8\xAD\xE6\x96\x87"}},
    };
    ASSERT_FALSE(ros_tree_6().root.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(brief(c.in), c.want) << c.in;
    }
}

// The 6.x table holds only names that the 7 tree lacks, in menus it has, and each renamed menu's
// arguments live in a menu the tree has.
TEST(RosTree, SixNamesAreOnlyTheOnesSevenLacks) {
    const nlohmann::json& root = ros_tree_6().root;
    ASSERT_FALSE(root.empty());
    const auto at = [&](std::string_view menu) {
        const nlohmann::json* n = &root;
        std::size_t i = 0;
        while (n != nullptr && i < menu.size()) {
            const std::size_t start = menu.find_first_not_of("/ ", i);
            if (start == std::string_view::npos) break;
            const std::size_t end = std::min(menu.find(' ', start), menu.size());
            const auto it = n->find(std::string(menu.substr(start, end - start)));
            n = it == n->end() ? nullptr : &*it;
            i = end;
        }
        return n;
    };
    for (const V6Name& v : v6_names()) {
        SCOPED_TRACE(std::string(v.menu) + " " + std::string(v.argument));
        EXPECT_FALSE(v.why.empty());
        if (v.argument.empty()) {
            EXPECT_EQ(at(v.menu), nullptr);
            EXPECT_NE(at(v.v7_menu), nullptr);
            continue;
        }
        const nlohmann::json* menu = at(v.menu);
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->contains("_pruned"));
        for (const char* command : {"add", "set", "print"}) {
            if (menu->contains(command)) {
                EXPECT_FALSE((*menu)[command].contains(std::string(v.argument))) << command;
            }
        }
    }
}

}  // namespace
}  // namespace vorlix::test
