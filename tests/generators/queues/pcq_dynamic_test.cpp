#include <gtest/gtest.h>

#include "generators/queues/QueueScript.hpp"
#include "support/press.hpp"

namespace vorlix {
namespace {

using test::press;
using test::press_outcome;
using test::Sets;

constexpr const char* kTypes =
    "/queue type add name=\"PCQ-up\" kind=pcq pcq-rate=1M pcq-limit=50 pcq-classifier=src-address "
    "pcq-total-limit=2000\r\n"
    "/queue type add name=\"PCQ-down\" kind=pcq pcq-rate=1M pcq-limit=50 pcq-classifier=dst-address "
    "pcq-total-limit=2000\r\n"
    // What the LAN sends out through the interface and what comes in through it, marked while the router
    // forwards it: there the packets still show the LAN host's address for the PCQ types to tell apart.
    "/ip firewall mangle add chain=forward out-interface=ether1 action=mark-packet new-packet-mark=PCQup "
    "passthrough=yes\r\n"
    "/ip firewall mangle add chain=forward in-interface=ether1 action=mark-packet new-packet-mark=PCQdown "
    "passthrough=yes\r\n";

TEST(PcqDynamic, StaticDefaultsGiveSixLinesUpTreeFirst) {
    EXPECT_EQ(press("按钮_32生成2"),
              std::string(kTypes) +
                  "/queue tree add name=\"PCQup\" parent=global queue=PCQ-up packet-mark=PCQup\r\n"
                  "/queue tree add name=\"PCQdown\" parent=global queue=PCQ-down packet-mark=PCQdown");
}

TEST(PcqDynamic, DynamicDefaultsGiveFourteenLinesDownTreeFirst) {
    const std::string policy = " policy=ftp,password,read,reboot,sniff,telnet,web,write,local,policy,ssh,test,winbox";
    EXPECT_EQ(
        press("按钮_32生成1"),
        std::string(kTypes) +
            "/queue tree add name=\"PCQdown\" parent=global queue=PCQ-down packet-mark=PCQdown\r\n"
            "/queue tree add name=\"PCQup\" parent=global queue=PCQ-up packet-mark=PCQup\r\n"
            // Limiting goes on above the higher threshold and off below the lower one.
            "/tool traffic-monitor add name=\"PCQupon\" interface=ether1 traffic=transmitted trigger=above "
            "threshold=4M on-event=upon disabled=no\r\n"
            "/tool traffic-monitor add name=\"PCQupoff\" interface=ether1 traffic=transmitted trigger=below "
            "threshold=2M on-event=upoff disabled=no\r\n"
            "/tool traffic-monitor add name=\"PCQdownon\" interface=ether1 traffic=received trigger=above "
            "threshold=8M on-event=downon disabled=no\r\n"
            "/tool traffic-monitor add name=\"PCQdownoff\" interface=ether1 traffic=received trigger=below "
            "threshold=4M on-event=downoff disabled=no\r\n"
            // The sources test the property by its full name, "disabled".
            "/system script add name=\"upon\" source=\":if ([/queue tree get [/queue tree find name=\\\"PCQup\\\"] "
            "disabled]=true) do={/queue tree enable PCQup}\"" +
            policy +
            "\r\n"
            "/system script add name=\"upoff\" source=\":if ([/queue tree get [/queue tree find name=\\\"PCQup\\\"] "
            "disabled]=false) do={/queue tree disable PCQup}\"" +
            policy +
            "\r\n"
            "/system script add name=\"downon\" source=\":if ([/queue tree get [/queue tree find "
            "name=\\\"PCQdown\\\"] disabled]=true) do={/queue tree enable PCQdown}\"" +
            policy +
            "\r\n"
            "/system script add name=\"downoff\" source=\":if ([/queue tree get [/queue tree find "
            "name=\\\"PCQdown\\\"] disabled]=false) do={/queue tree disable PCQdown}\"" +
            policy);
}

// Counts the occurrences of `what` in `text`.
int count(const std::string& text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PcqDynamic, TheChosenInterfaceCarriesMarksAndMonitors) {
    const std::string dynamic = press("按钮_32生成1", {{"组合框_32网卡接口1", "ether3"}, {"组合框_32网卡接口2", "x"}});
    EXPECT_EQ(count(dynamic, " out-interface=ether3 "), 1);
    EXPECT_EQ(count(dynamic, " in-interface=ether3 "), 1);
    EXPECT_EQ(count(dynamic, " interface=ether3 "), 4);
    EXPECT_EQ(count(dynamic, " parent=global "), 2);
    EXPECT_EQ(count(dynamic, "ether1"), 0);
    // Each button reads only its own group.
    const std::string whole = press("按钮_32生成2", {{"组合框_32网卡接口1", "ether3"}, {"组合框_32up1", "9M"}});
    EXPECT_EQ(count(whole, "-interface=ether1 "), 2);
    EXPECT_EQ(count(whole, "9M"), 0);
}

TEST(PcqDynamic, TypedValuesAreWrittenAsTypedOrQuotedWhole) {
    const std::string dynamic = press("按钮_32生成1", {{"组合框_32网卡接口1", "my wan"},
                                                       {"组合框_32up1", "1500k"},
                                                       {"组合框_32down1", ""},
                                                       {"组合框_32up开启限速", "x?y"},
                                                       {"组合框_32down关闭限速", "a\"b"}});
    EXPECT_NE(dynamic.find(" pcq-rate=1500k "), std::string::npos);
    EXPECT_NE(dynamic.find(" pcq-rate=\"\" "), std::string::npos);
    EXPECT_EQ(count(dynamic, " out-interface=\"my wan\" "), 1);
    EXPECT_EQ(count(dynamic, " in-interface=\"my wan\" "), 1);
    EXPECT_EQ(count(dynamic, " interface=\"my wan\" "), 4);
    EXPECT_NE(dynamic.find(" threshold=\"x\\?y\" on-event=upon "), std::string::npos);
    EXPECT_NE(dynamic.find(" threshold=\"a\\\"b\" on-event=downoff "), std::string::npos);
    EXPECT_EQ(count(press("按钮_32生成2", {{"组合框_32网卡接口2", "pa$word"}}), "-interface=\"pa\\$word\" "), 2);
}

TEST(PcqDynamic, OffThresholdMustBeBelowOnThreshold) {
    const std::string up_refused =
        "「当网卡发送的流量低于…时关闭上传限速」须小于「当网卡发送的流量高于…时开启上传限速」,"
        "否则限速会反复开启又关闭!";
    const std::string down_refused =
        "「当网卡接收的流量低于…时关闭下载限速」须小于「当网卡接收的流量高于…时开启下载限速」,"
        "否则限速会反复开启又关闭!";
    struct Case {
        std::string_view why;
        Sets sets;
        std::string message;  // empty: the script is written
        std::string focus;
    };
    const Case cases[] = {
        {"upload off above on",
         {{"组合框_32up开启限速", "2M"}, {"组合框_32up关闭限速", "4M"}},
         up_refused,
         "组合框_32up关闭限速"},
        {"upload off equal to on", {{"组合框_32up关闭限速", "4M"}}, up_refused, "组合框_32up关闭限速"},
        {"download off above on, upload right",
         {{"组合框_32down开启限速", "4M"}, {"组合框_32down关闭限速", "8M"}},
         down_refused,
         "组合框_32down关闭限速"},
        {"upload is checked first",
         {{"组合框_32up关闭限速", "5M"}, {"组合框_32down关闭限速", "9M"}},
         up_refused,
         "组合框_32up关闭限速"},
        {"units are compared, not digits",
         {{"组合框_32up开启限速", "1M"}, {"组合框_32up关闭限速", "1500k"}},
         up_refused,
         "组合框_32up关闭限速"},
        {"bare bits against k",
         {{"组合框_32down开启限速", "8000"}, {"组合框_32down关闭限速", "8k"}},
         down_refused,
         "组合框_32down关闭限速"},
        {"1500k below 2M", {{"组合框_32up开启限速", "2M"}, {"组合框_32up关闭限速", "1500k"}}, "", ""},
        {"999M below 1G", {{"组合框_32down开启限速", "1G"}, {"组合框_32down关闭限速", "999M"}}, "", ""},
        // A value that is no rate is warned about and written; there is nothing to compare.
        {"not a rate", {{"组合框_32up开启限速", "x?y"}, {"组合框_32up关闭限速", "9M"}}, "", ""},
        {"empty", {{"组合框_32down开启限速", ""}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Outcome o = press_outcome("按钮_32生成1", c.sets);
        if (c.message.empty()) {
            EXPECT_TRUE(o.script);
            continue;
        }
        EXPECT_FALSE(o.script);
        ASSERT_TRUE(o.message);
        EXPECT_EQ(o.message->text, c.message);
        EXPECT_EQ(o.message->focus, c.focus);
        EXPECT_EQ(o.message->icon, MessageIcon::warning);
    }
    // The static set-up has no thresholds to read.
    EXPECT_TRUE(press_outcome("按钮_32生成2", {{"组合框_32up关闭限速", "9M"}}).script);
}

TEST(RateBits, RatesAreReadAsRouterOsReadsThem) {
    struct Case {
        std::string_view in;
        std::optional<unsigned long long> want;
    };
    const Case cases[] = {
        {"0", 0},
        {"64000", 64000},
        {"512k", 512000},
        {"512K", 512000},
        {"2M", 2000000},
        {"1G", 1000000000},
        {"100G", 100000000000ULL},
        {"101G", std::nullopt},
        {"99999999999999999999G", std::nullopt},
        {"", std::nullopt},
        {"M", std::nullopt},
        {"2 M", std::nullopt},
        {"1.5M", std::nullopt},
        {"2m", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(rate_bits(c.in), c.want);
    }
}

}  // namespace
}  // namespace vorlix
