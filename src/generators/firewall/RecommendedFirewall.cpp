#include "generators/firewall/RecommendedFirewall.hpp"

#include "data/embedded.hpp"
#include "generators/firewall/FirewallText.hpp"

namespace vorlix {
namespace {

// The last line of the LAN rule in the data file, which names a stand-in interface.
constexpr std::string_view kLanLine = " \\\r\n    in-interface=!LAN\r\n";

}  // namespace

Result generate_recommended_firewall(const RecommendedFirewallFields& f) {
    if (trim_blanks(f.lan).empty())
        return Result::refuse("请填写内网网卡(从内网访问路由器所经的网卡,内网口在网桥中时填网桥名)!",
                              name::recommended_firewall_lan, MessageIcon::warning);
    const std::string_view rules = embedded_file("firewall/recommended.rsc");
    const std::size_t at = rules.find(kLanLine);
    if (at == std::string_view::npos)
        return Result::refuse("没有内置的脚本: " + std::string(name::recommended_firewall), {}, MessageIcon::error);
    // Laid out as an export: the match goes on the line before when both fit in 80 characters.
    const std::string match = "in-interface=" + negated_value(f.lan);
    const std::size_t line_start = rules.rfind('\n', at) + 1;
    const bool joined = at - line_start + 1 + match.size() <= 80;
    return Result::ok(std::string(rules.substr(0, at)) + (joined ? " " : " \\\r\n    ") + match + "\r\n" +
                      std::string(rules.substr(at + kLanLine.size())));
}

namespace {

Outcome run_recommended_firewall(const Form& form, Env&) {
    return Outcome::from(generate_recommended_firewall({.lan = form.text(name::recommended_firewall_lan)}));
}

}  // namespace

Binding recommended_firewall_binding() {
    return {name::recommended_firewall, run_recommended_firewall};
}

}  // namespace vorlix
