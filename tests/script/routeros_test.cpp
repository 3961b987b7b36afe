#include "script/routeros.hpp"

#include <gtest/gtest.h>

#include "script/quote.hpp"
#include "support/ros_reader.hpp"

namespace vorlix {
namespace {

TEST(RouterOsVersion, OnlySixAndSevenAreVersions) {
    EXPECT_EQ(parse_routeros("6"), RouterOs::v6);
    EXPECT_EQ(parse_routeros("7"), RouterOs::v7);
    for (const std::string_view bad : {"", "5", "7.x", " 7", "v7", "07"})
        EXPECT_EQ(parse_routeros(bad), std::nullopt) << bad;
    EXPECT_EQ(parse_routeros(routeros_text(RouterOs::v7)), RouterOs::v7);
}

TEST(RouterOsVersion, CaptionsNameTheVersionChosen) {
    struct Case {
        const char* why;
        std::string_view in;
        RouterOs v;
        std::string_view want;
    };
    const Case cases[] = {
        {"the usual caption", "5.X/6.X系列脚本生成", RouterOs::v7, "7.X系列脚本生成"},
        {"in the middle", "彻底封迅雷下载5.X/6.X系列脚本生成", RouterOs::v7, "彻底封迅雷下载7.X系列脚本生成"},
        {"back to 6", "7.X系列 PCC 叠加脚本", RouterOs::v6, "5.X/6.X系列 PCC 叠加脚本"},
        {"6 stays 6", "5.X/6.X路由表生成", RouterOs::v6, "5.X/6.X路由表生成"},
        {"no version named", "查看系统PCI信息", RouterOs::v7, "查看系统PCI信息"},
    };
    for (const Case& c : cases) EXPECT_EQ(routeros_caption(c.in, c.v), c.want) << c.why;
}

TEST(RouterOsVersion, RouteTypesSevenCannotTakeAreRefused) {
    EXPECT_EQ(route_type_arg(RouterOs::v6, "prohibit").text, "type=prohibit ");
    EXPECT_EQ(route_type_arg(RouterOs::v7, "unicast").text, "");
    EXPECT_EQ(route_type_arg(RouterOs::v7, "blackhole").text, "blackhole=yes ");
    for (const std::string_view t : {"prohibit", "unreachable"}) {
        const RouteTypeArg a = route_type_arg(RouterOs::v7, t);
        ASSERT_TRUE(a.error) << t;
        EXPECT_NE(a.error->find(t), std::string::npos);
    }
}

TEST(RouterOsVersion, RoutingTablesComeOnceAndOnlyForSeven) {
    ScriptBuilder six, seven;
    add_routing_tables(six, RouterOs::v6, {"a"});
    add_routing_tables(seven, RouterOs::v7, {"a", "b", "a"});
    EXPECT_TRUE(six.empty());
    EXPECT_EQ(seven.str(), "/routing table add name=a fib\r\n/routing table add name=b fib\r\n");
}

// The 6.x escapes of ? go, at each level of nested script, and nothing else changes.
TEST(RouterOsQuoting, SevenReadsQuestionMarksAsThemselves) {
    struct Case {
        const char* why;
        std::string in, want;
    };
    const Case cases[] = {
        {"a typed ? in a value", R"(add password="x\?y" name=a)", R"(add password="x?y" name=a)"},
        {"a typed \\? keeps its backslash", R"(add password="a\\\?b")", R"(add password="a\\?b")"},
        {"no string, no change", "add comment=x?y", "add comment=x?y"},
        {"a ? two levels down", R"(add source=":local p \"x\\\?y\"")", R"(add source=":local p \"x?y\"")"},
        {"a typed \\? two levels down", R"(add source=":local p \"a\\\\\\\?b\"")",
         R"(add source=":local p \"a\\\\?b\"")"},
        {"three levels", R"(add on-event="/system script add source=\":put \\\"q\\\\\\\?\\\"\"")",
         R"(add on-event="/system script add source=\":put \\\"q?\\\"\"")"},
        {"a value that only looks like a script is not read as one", R"(add comment="s\"\\\?")",
         R"(add comment="s\"\\?")"},
        {"a quote in a comment line", "# it's \"x\r\nadd name=\"\\?\"", "# it's \"x\r\nadd name=\"?\""},
        {"a continued script value", "add source=\"\\\r\n    :put \\\"\\\\\\?\\\"\\r\\\r\n    \\n:put 1\"",
         "add source=\"\\\r\n    :put \\\"?\\\"\\r\\\r\n    \\n:put 1\""},
    };
    for (const Case& c : cases) EXPECT_EQ(v7_quoting(c.in), c.want) << c.why;
}

// What 6.x reads from a value quoted the program's way, 7.x reads from the rewrite, at every level.
TEST(RouterOsQuoting, TypedValuesReadBackAsTypedUnderSeven) {
    for (const std::string_view typed : {"a\"b", "pa$word", "x?y", "\\", "a\\?b", "用户", "誠", " ", "??"}) {
        SCOPED_TRACE(typed);
        const std::string inner = ":local v " + quote_value(typed) + "\r\n:put $v";
        const std::string six = "/system script add name=s source=" + quote_script(inner);
        const std::string seven = v7_quoting(six);
        const auto stored = test::value_after(test::logical_lines(seven)[0], "source=", RouterOs::v7);
        ASSERT_TRUE(stored);
        const auto value = test::value_after(*stored, ":local v ", RouterOs::v7);
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, test::value_after(*test::value_after(test::logical_lines(six)[0], "source="), ":local v "));
    }
}

}  // namespace
}  // namespace vorlix
