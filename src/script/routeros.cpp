#include "script/routeros.hpp"

#include <algorithm>
#include <array>

namespace vorlix {
namespace {

constexpr std::string_view kV6Caption = "5.X/6.X", kV7Caption = "7.X";

// Arguments whose quoted value is itself a script, read again when it runs.
constexpr std::array<std::string_view, 10> kScriptArgs = {
    "source=",      "on-event=",     "on-up=",    "on-down=",   "up-script=",
    "down-script=", "lease-script=", "on-login=", "on-logout=", "script="};

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// One piece of a quoted string's inside: the bytes [begin, end) of the raw text, standing for the
// decoded text `decoded` (empty for a line continuation).
struct Piece {
    std::size_t begin, end;
    std::string decoded;
    bool escaped_question = false;  // the piece is `\?`
};

// The pieces of the inside of a quoted string, body[0] being the byte after the opening quote, up to
// the closing quote; `end` is set to the index of that quote (body.size() when there is none).
std::vector<Piece> pieces_of(std::string_view body, std::size_t& end) {
    std::vector<Piece> out;
    std::size_t i = 0;
    while (i < body.size() && body[i] != '"') {
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out.push_back({i, i + 1, std::string(1, body[i])});
            ++i;
            continue;
        }
        const char c = body[i + 1];
        if (c == '\r' || c == '\n') {  // a continued line: the break and the next line's indent
            std::size_t j = i + 1;
            if (body[j] == '\r') ++j;
            if (j < body.size() && body[j] == '\n') ++j;
            while (j < body.size() && (body[j] == ' ' || body[j] == '\t')) ++j;
            out.push_back({i, j, std::string()});
            i = j;
            continue;
        }
        if (is_hex(c) && i + 2 < body.size() && is_hex(body[i + 2])) {
            const auto value = std::stoi(std::string(body.substr(i + 1, 2)), nullptr, 16);
            out.push_back({i, i + 3, std::string(1, static_cast<char>(value))});
            i += 3;
            continue;
        }
        const char decoded = c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c == '_' ? ' ' : c;
        out.push_back({i, i + 2, std::string(1, decoded), c == '?'});
        i += 2;
    }
    end = i;
    return out;
}

bool holds_script(std::string_view before) {
    return std::any_of(kScriptArgs.begin(), kScriptArgs.end(), [&](std::string_view arg) {
        if (!before.ends_with(arg)) return false;
        const std::size_t at = before.size() - arg.size();
        return at == 0 || before[at - 1] == ' ' || before[at - 1] == '\t';
    });
}

// Which bytes of `script` 7.x quoting leaves out: the backslash of each `\?` in a quoted string, and,
// in a string that holds a script, the bytes that stand for what that script leaves out in turn.
std::vector<bool> left_out(std::string_view script) {
    std::vector<bool> out(script.size(), false);
    bool line_start = true;
    for (std::size_t i = 0; i < script.size();) {
        const char c = script[i];
        if (c == '\n') {
            line_start = true;
            ++i;
            continue;
        }
        if (line_start && c == '#') {  // a comment runs to the end of its line
            while (i < script.size() && script[i] != '\n') ++i;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r') line_start = false;
        if (c != '"') {
            ++i;
            continue;
        }
        const std::size_t begin = i + 1;
        std::size_t length = 0;
        const std::vector<Piece> pieces = pieces_of(script.substr(begin), length);
        for (const Piece& p : pieces)
            if (p.escaped_question) out[begin + p.begin] = true;
        if (holds_script(script.substr(0, i))) {
            std::string inner;
            std::vector<std::size_t> owner;  // the piece each byte of `inner` comes from
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                inner += pieces[k].decoded;
                owner.insert(owner.end(), pieces[k].decoded.size(), k);
            }
            const std::vector<bool> inner_out = left_out(inner);
            for (std::size_t j = 0; j < inner.size(); ++j) {
                if (!inner_out[j]) continue;
                const Piece& p = pieces[owner[j]];
                for (std::size_t b = p.begin; b < p.end; ++b) out[begin + b] = true;
            }
        }
        i = begin + length + 1;
    }
    return out;
}

}  // namespace

std::optional<RouterOs> parse_routeros(std::string_view text) {
    if (text == "6") return RouterOs::v6;
    if (text == "7") return RouterOs::v7;
    return std::nullopt;
}

std::string_view routeros_text(RouterOs v) {
    return v == RouterOs::v7 ? "7" : "6";
}

std::string routeros_caption(std::string_view caption, RouterOs v) {
    const std::string_view from = v == RouterOs::v7 ? kV6Caption : kV7Caption;
    const std::string_view to = v == RouterOs::v7 ? kV7Caption : kV6Caption;
    std::string out(caption);
    if (const std::size_t at = out.find(from); at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

std::string route_table_arg(RouterOs v, std::string_view table) {
    return std::string(v == RouterOs::v7 ? "routing-table=" : "routing-mark=") + std::string(table);
}

void add_routing_tables(ScriptBuilder& b, RouterOs v, const std::vector<std::string>& tables) {
    if (v != RouterOs::v7 || tables.empty()) return;
    std::vector<std::string_view> done;
    for (const std::string& t : tables) {
        if (std::find(done.begin(), done.end(), t) != done.end()) continue;
        done.push_back(t);
        b.line("/routing table add name=" + t + " fib");
    }
    b.blank();
}

std::string_view route_rule_menu(RouterOs v) {
    return v == RouterOs::v7 ? "/routing rule" : "/ip route rule";
}

RouteTypeArg route_type_arg(RouterOs v, std::string_view type) {
    if (type.empty()) return {};
    if (v == RouterOs::v6) return {"type=" + std::string(type) + " ", std::nullopt};
    if (type == "unicast") return {};
    if (type == "blackhole") return {"blackhole=yes ", std::nullopt};
    return {"", "RouterOS 7 没有 " + std::string(type) + " 类型的路由,只能填 unicast 或 blackhole"};
}

std::string ntp_servers_args(RouterOs v, std::string_view primary, std::string_view secondary) {
    if (v == RouterOs::v7) return "servers=" + std::string(primary) + "," + std::string(secondary);
    return "primary-ntp=" + std::string(primary) + " secondary-ntp=" + std::string(secondary);
}

std::string date_as_v6_line(RouterOs v, std::string_view date) {
    const std::string d(date);
    if (v == RouterOs::v6) return {};
    // 2024-05-06 as may/06/2024, so that what follows reads one form whichever 7.x runs it.
    return ":if ([:pick $" + d +
           " 4 5] = \"-\") do={:local m [:find \"-01-02-03-04-05-06-07-08-09-10-11-12\" [:pick $" + d +
           " 4 7]]; :set " + d + " ([:pick \"janfebmaraprmayjunjulaugsepoctnovdec\" $m ($m + 3)] . \"/\" . [:pick $" +
           d + " 8 10] . \"/\" . [:pick $" + d + " 0 4])}";
}

std::string v7_quoting(std::string_view script) {
    const std::vector<bool> out = left_out(script);
    std::string text;
    text.reserve(script.size());
    for (std::size_t i = 0; i < script.size(); ++i)
        if (!out[i]) text += script[i];
    return text;
}

}  // namespace vorlix
