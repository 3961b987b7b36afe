#pragma once
// The RouterOS version a script is written for, and one helper for each place where RouterOS 7 reads
// a script otherwise than 5.x/6.x: routing marks that became routing tables, the policy routing menu,
// route types, NTP servers, the date [/system clock get date] returns, and the `\?` escape.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_builder.hpp"

namespace vorlix {

// v6 stands for 5.x and 6.x (the program's first output, and the default); v7 for 7.x.
enum class RouterOs { v6, v7 };

// "6" or "7" (what `--routeros`, form files and config.ini hold) as a version; nothing for other text.
// Example: parse_routeros("7") == RouterOs::v7, parse_routeros("7.x") == std::nullopt
std::optional<RouterOs> parse_routeros(std::string_view text);
// Example: routeros_text(RouterOs::v7) == "7"
std::string_view routeros_text(RouterOs v);

// A button caption as it reads for the chosen version: "5.X/6.X" names the version it writes for, so
// under v7 it reads "7.X" (and back). Captions that name no version are returned as they are.
// Example: routeros_caption("5.X/6.X系列脚本生成", RouterOs::v7) == "7.X系列脚本生成"
std::string routeros_caption(std::string_view caption, RouterOs v);

// The argument of a route that sends it to the routing table `table`: 6.x marks the route, 7.x names
// the table. `table` is written as it is (callers pass names they built or bare_value of typed ones).
// Example: route_table_arg(RouterOs::v7, "to_wan1") == "routing-table=to_wan1"
std::string route_table_arg(RouterOs v, std::string_view table);

// Creates the routing tables a script's mangle rules and routes name, before they name them: nothing
// for 6.x, where a routing mark needs no table; for 7.x one `/routing table add name=T fib` per table,
// in the order given, each once, then an empty line.
void add_routing_tables(ScriptBuilder& b, RouterOs v, const std::vector<std::string>& tables);

// The menu of policy routing rules.
// Example: route_rule_menu(RouterOs::v7) == "/routing rule"
std::string_view route_rule_menu(RouterOs v);

// The route type argument for a typed type, with a trailing blank, or why 7.x cannot take it: 6.x
// writes type=T as typed; 7.x drops unicast (every route is one), writes blackhole as the flag
// blackhole=yes and has no other type. An empty type writes nothing.
struct RouteTypeArg {
    std::string text;                  // "type=unicast ", "blackhole=yes ", ""
    std::optional<std::string> error;  // set when the type has no 7.x form
};
RouteTypeArg route_type_arg(RouterOs v, std::string_view type);

// The NTP client's servers: 6.x names a primary and a secondary, 7.x takes one list. Both are written
// as given (addresses, or quoted text).
// Example: ntp_servers_args(RouterOs::v7, "a", "b") == "servers=a,b"
std::string ntp_servers_args(RouterOs v, std::string_view primary, std::string_view secondary);

// A line of a router-side script that turns the date in variable `date` (from [/system clock get
// date]) into the 6.x form "may/06/2024", so that the lines after it, written for 6.x, cut it apart
// the same way on every version: 7.10 and later return "2024-05-06", earlier 7.x the old form, so the
// line looks at the text when the script runs. Empty for 6.x, where the date already has that form.
std::string date_as_v6_line(RouterOs v, std::string_view date);

// A 6.x script's quoted strings as 7.x reads them: RouterOS 7 has no `\?` escape and reads `?` inside
// quotes as itself, so each `?` loses the backslashes that only escaped it, at every level of script
// kept in a quoted source=/on-event=/... value. Every other byte stays. The script must be quoted the
// way this program quotes (quote_value, quote_script): a backslash always written as `\\`.
// Example: v7_quoting(":put \"x\\?y\"") == ":put \"x?y\""
std::string v7_quoting(std::string_view script);

}  // namespace vorlix
