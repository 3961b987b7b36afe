#pragma once
// The recommended firewall of page "封关键字和域名": a built-in filter rule set
// (src/data/firewall/recommended.rsc) that protects the router, rate-limits ICMP per source, caps
// connections per host and drops the listening ports of known backdoors and worms. The router itself
// takes new connections only from the LAN interface the page names. The page places the group with
// the button 按钮_47生成 and the LAN box 组合框_47内网卡; its entry takes the binding from here.
#include <string>

#include "forms/page_entry.hpp"

namespace vorlix {

namespace name {
inline constexpr std::string_view recommended_firewall = "按钮_47生成";
inline constexpr std::string_view recommended_firewall_lan = "组合框_47内网卡";
}  // namespace name

struct RecommendedFirewallFields {
    std::string lan;  // the interface the LAN reaches the router by (a bridge where the LAN ports are in one)
};

// The rule set with the LAN interface filled in: after the rules that accept established and related
// connections, drop invalid ones, fend off scans and DoS and send ICMP to its own chain, one rule drops
// every other connection to the router that does not come in by the LAN interface. Refused when the
// LAN interface is blank: a wrong guess would shut the LAN out of the router.
Result generate_recommended_firewall(const RecommendedFirewallFields& f);

// The binding of 按钮_47生成: reads 组合框_47内网卡.
Binding recommended_firewall_binding();

}  // namespace vorlix
