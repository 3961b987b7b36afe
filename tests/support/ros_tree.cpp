#include "support/ros_tree.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>

#include "support/ros_reader.hpp"

namespace vorlix::test {
namespace {

using Json = nlohmann::json;
using Path = std::vector<std::string>;

// The names RouterOS 6 has that RouterOS 7 renamed or removed. Nothing else that the 7 tree does not
// know is accepted.
constexpr std::array kV6Names = {
    V6Name{"/ip route", "routing-mark", "", "6.x marks routes with routing-mark=; 7 names the table: routing-table="},
    V6Name{"/ip route", "type", "", "6.x type=blackhole|prohibit|unreachable; 7 has a blackhole flag only"},
    V6Name{"/ip route rule", "", "/routing rule", "6.x policy routing rules; 7 moved them to /routing rule"},
    V6Name{"/system ntp client", "primary-ntp", "", "6.x names two servers; 7 takes a list: servers="},
    V6Name{"/system ntp client", "secondary-ntp", "", "6.x names two servers; 7 takes a list: servers="},
    V6Name{"/tool e-mail", "start-tls", "", "6.x start-tls=yes|no|tls-only; 7 says tls=yes|no|starttls"},
    V6Name{"/interface bridge port", "external-fdb", "",
           "6.x lets a bridge port learn hosts from the wireless registration table; 7 dropped the option"},
};

// Arguments whose quoted value is itself a script, and the menus where script= is one.
const std::set<std::string, std::less<>> kScriptArgs = {
    "source", "on-event", "on-up", "on-down", "up-script", "down-script", "on-login", "on-logout", "lease-script"};
const std::set<std::string, std::less<>> kScriptArgMenus = {"/ip dhcp-client", "/ipv6 dhcp-client",
                                                            "/ip dhcp-server alert", "/tool netwatch"};
// Scripting commands of the root menu that a script may write without ':' inside another menu.
const std::set<std::string, std::less<>> kRootScripting = {
    "put",   "local", "global",  "set",     "if",     "for",     "foreach", "while",  "do",     "delay",
    "log",   "error", "return",  "execute", "parse",  "beep",    "len",     "pick",   "typeof", "tostr",
    "tonum", "toip",  "toarray", "totime",  "tobool", "resolve", "time",    "nothing"};
// Words that make an unknown word before them a menu rather than a command.
const std::set<std::string, std::less<>> kCommandWords = {
    "add",   "set",  "remove", "print",   "find",  "export",         "get", "enable", "disable",
    "unset", "edit", "move",   "comment", "reset", "reset-counters", "run"};
// Properties find and print may filter on that the tree lists under no command.
const std::set<std::string, std::less<>> kReadOnlyProps = {
    "numbers", ".id",  "dynamic", "disabled",     "invalid", "comment", "running",     "default",    "inactive",
    "active",  "name", "where",   "default-name", "slave",   "type",    "mac-address", "actual-mtu", "tcp-state"};

bool is_alpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A menu or command word: a letter, then letters, digits, '_', '.', '-'.
bool is_word(std::string_view w) {
    if (w.empty() || !is_alpha(w[0])) return false;
    return std::all_of(w.begin(), w.end(),
                       [](char c) { return is_alpha(c) || is_digit(c) || c == '_' || c == '.' || c == '-'; });
}

// The length of "name=" at the start of `lead`, or 0.
std::size_t name_length(std::string_view lead) {
    if (lead.empty() || !(is_alpha(lead[0]) || is_digit(lead[0]))) return 0;
    for (std::size_t i = 1; i < lead.size(); ++i) {
        const char c = lead[i];
        if (c == '=') return i + 1;
        if (!(is_alpha(c) || is_digit(c) || c == '_' || c == '.' || c == '-' || c == '/')) return 0;
    }
    return 0;
}

// The allowed words of an argument's desc ("a|b|c", maybe followed by "[,Name*]"), or none when the
// desc is a type.
std::optional<std::set<std::string, std::less<>>> allowed_words(std::string_view desc) {
    if (const std::size_t list = desc.find("[,"); list != std::string_view::npos && desc.ends_with("*]"))
        desc = desc.substr(0, list);
    std::set<std::string, std::less<>> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = desc.find('|', start);
        const std::string_view w =
            desc.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        const bool ok = !w.empty() && std::all_of(w.begin(), w.end(), [](char c) {
            return is_alpha(c) || is_digit(c) || std::string_view("_.:/+-").find(c) != std::string_view::npos;
        });
        if (!ok) return std::nullopt;
        words.emplace(w);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (words.size() < 2) return std::nullopt;
    return words;
}

std::string menu_text(const Path& path) {
    std::string out = "/";
    for (std::size_t i = 0; i < path.size(); ++i) out += (i ? " " : "") + path[i];
    return out;
}

Path split_menu(std::string_view menu) {
    Path out;
    std::size_t i = 0;
    while (i < menu.size()) {
        while (i < menu.size() && (menu[i] == ' ' || menu[i] == '/')) ++i;
        const std::size_t end = std::min(menu.find_first_of(" /", i), menu.size());
        if (end > i) out.emplace_back(menu.substr(i, end - i));
        i = end;
    }
    return out;
}

bool is_node(const Json& j) {
    return j.is_object();
}
std::string type_of(const Json& node) {
    return node.value("_type", std::string());
}

const Json* child_of(const Json* node, std::string_view name) {
    if (node == nullptr || name.empty() || name[0] == '_') return nullptr;
    const auto it = node->find(name);
    return it != node->end() && is_node(*it) ? &*it : nullptr;
}

// The one child of `node` whose name starts with `word` (of the type given, if any), as the router
// takes an abbreviation.
std::optional<std::string> unique_prefix(const Json& node, std::string_view word, std::string_view type = {}) {
    std::optional<std::string> hit;
    for (const auto& [name, child] : node.items()) {
        if (name.starts_with('_') || !is_node(child) || !name.starts_with(word)) continue;
        if (!type.empty() && type_of(child) != type) continue;
        if (hit) return std::nullopt;
        hit = name;
    }
    return hit;
}

const V6Name* v6_name(std::string_view menu, std::string_view argument) {
    for (const V6Name& n : kV6Names)
        if (n.menu == menu && n.argument == argument) return &n;
    return nullptr;
}

// A script as the console reads it: continued lines joined, each logical line ending in '\n', and
// the line of the original text each one starts on.
struct Text {
    std::string s;
    std::vector<std::size_t> starts;
    std::vector<int> lines;
    std::string prefix;  // "3>" for a script text given on line 3

    Text(std::string_view script, std::string where) : prefix(std::move(where)) {
        for (LogicalLine& l : logical_lines_at(script)) {
            starts.push_back(s.size());
            lines.push_back(l.first_line);
            s += l.text;
            s += '\n';
        }
    }

    std::string line(std::size_t pos) const {
        const auto it = std::upper_bound(starts.begin(), starts.end(), pos);
        const std::size_t i = it == starts.begin() ? 0 : static_cast<std::size_t>(it - starts.begin()) - 1;
        return prefix + std::to_string(lines.empty() ? 1 : lines[i]);
    }
};

// A part of a word: plain text ('t'), the inside of a quoted string ('s'), or the inside of a
// bracket pair ('[', '{', '(').
struct Piece {
    char kind;
    std::size_t begin, end;
};

// One word of a command: pieces with nothing between them.
struct Token {
    std::size_t pos;
    std::vector<Piece> pieces;
};

constexpr char closer(char open) {
    return open == '[' ? ']' : open == '{' ? '}' : ')';
}
constexpr bool is_opener(char c) {
    return c == '[' || c == '{' || c == '(';
}

// s[i] == '"': the index after the closing quote, or `end`.
std::size_t skip_string(const std::string& s, std::size_t i, std::size_t end) {
    for (++i; i < end; ++i) {
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == '"') {
            return i + 1;
        }
    }
    return end;
}

// s[i] opens a bracket pair: the index after its match, strings respected.
std::size_t skip_group(const std::string& s, std::size_t i, std::size_t end) {
    std::vector<char> stack{closer(s[i])};
    for (++i; i < end && !stack.empty();) {
        const char c = s[i];
        if (c == '"') {
            i = skip_string(s, i, end);
            continue;
        }
        if (c == '\\') {
            i += 2;
            continue;
        }
        if (is_opener(c)) {
            stack.push_back(closer(c));
        } else if (c == stack.back()) {
            stack.pop_back();
        }
        ++i;
    }
    return std::min(i, end);
}

// The commands of s[start, end): separated by new lines and ';' outside quotes and brackets.
std::vector<std::vector<Token>> split_commands(const std::string& s, std::size_t start, std::size_t end) {
    std::vector<std::vector<Token>> commands;
    std::vector<Token> current;
    std::optional<Token> token;
    const auto flush_token = [&] {
        if (token && !token->pieces.empty()) current.push_back(std::move(*token));
        token.reset();
    };
    const auto flush_command = [&] {
        flush_token();
        if (!current.empty()) commands.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = start; i < end;) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            flush_token();
            ++i;
            continue;
        }
        if (c == '\n' || c == ';') {
            flush_command();
            ++i;
            continue;
        }
        if (c == '#' && !token && current.empty()) {
            while (i < end && s[i] != '\n') ++i;
            continue;
        }
        if (!token) token = Token{i, {}};
        if (c == '"') {
            const std::size_t j = skip_string(s, i, end);
            const bool closed = j > i + 1 && s[j - 1] == '"';
            token->pieces.push_back({'s', i + 1, closed ? j - 1 : j});
            i = j;
            continue;
        }
        if (is_opener(c)) {
            const std::size_t j = skip_group(s, i, end);
            const bool closed = j > i + 1 && s[j - 1] == closer(c);
            token->pieces.push_back({c, i + 1, closed ? j - 1 : j});
            i = j;
            continue;
        }
        if (c == ')' || c == ']' || c == '}') {
            ++i;  // a stray closer
            continue;
        }
        std::size_t j = i;
        while (j < end && std::string_view(" \t\r\n;\"[({)]}").find(s[j]) == std::string_view::npos) ++j;
        if (!token->pieces.empty() && token->pieces.back().kind == 't' && token->pieces.back().end == i) {
            token->pieces.back().end = j;
        } else {
            token->pieces.push_back({'t', i, j});
        }
        i = j;
    }
    flush_command();
    return commands;
}

class Checker {
public:
    Checker(const Json& tree, std::vector<RosFinding>& out, RouterOs version)
        : tree_(tree), out_(out), version_(version) {}

    void block(const Text& text, std::size_t start, std::size_t end, const Path& menu) {
        Path current = menu;
        for (std::vector<Token>& command : split_commands(text.s, start, end))
            current = check_command(text, command, current);
    }

private:
    const Json& tree_;
    std::vector<RosFinding>& out_;
    RouterOs version_;
    int in_bracket_ = 0;
    std::map<std::string, std::set<std::string, std::less<>>> props_;

    void report(const std::string& line, const Path& menu, std::string_view command, std::string_view argument,
                std::string kind, std::string detail) {
        out_.push_back({line, menu_text(menu), command.empty() ? "-" : std::string(command),
                        argument.empty() ? "-" : std::string(argument), std::move(kind), std::move(detail)});
    }

    static std::optional<std::string_view> plain(const Text& text, const Token& t) {
        if (t.pieces.size() != 1 || t.pieces[0].kind != 't') return std::nullopt;
        return std::string_view(text.s).substr(t.pieces[0].begin, t.pieces[0].end - t.pieces[0].begin);
    }
    static std::string_view lead(const Text& text, const Token& t) {
        if (t.pieces.empty() || t.pieces[0].kind != 't') return {};
        return std::string_view(text.s).substr(t.pieces[0].begin, t.pieces[0].end - t.pieces[0].begin);
    }
    static std::string shown(const Text& text, const Token& t) {
        if (auto w = plain(text, t)) return std::string(*w);
        const std::string_view rest = std::string_view(text.s).substr(t.pos, 20);
        return std::string(rest.substr(0, rest.find('\n')));
    }
    // The text a quoted piece stands for, or nothing when the console could not read it literally.
    std::optional<std::string> unquoted(const Text& text, const Piece& p) const {
        std::size_t pos = p.begin - 1;
        return read_quoted(text.s, pos, version_);
    }
    // A 6.x name the 7 tree lacks, where the script is for 6.x.
    const V6Name* allowed_v6(std::string_view menu, std::string_view argument) const {
        return version_ == RouterOs::v6 ? v6_name(menu, argument) : nullptr;
    }

    const Json* node_at(const Path& path) const {
        const Json* n = &tree_;
        for (const std::string& w : path)
            if ((n = child_of(n, w)) == nullptr) return nullptr;
        // A menu the fixture cut away: its commands are unknown here, and were reported once.
        return n->value("_pruned", false) ? nullptr : n;
    }

    const std::set<std::string, std::less<>>& props(const Path& menu) {
        const std::string key = menu_text(menu);
        auto it = props_.find(key);
        if (it != props_.end()) return it->second;
        std::set<std::string, std::less<>> names(kReadOnlyProps.begin(), kReadOnlyProps.end());
        if (const Json* node = node_at(menu))
            for (const char* c : {"add", "set", "print", "find", "get", "unset"})
                if (const Json* cmd = child_of(node, c))
                    for (const auto& [name, arg] : cmd->items())
                        if (!name.starts_with('_')) names.insert(name);
        return props_.emplace(key, std::move(names)).first->second;
    }

    void sub_blocks(const Text& text, const Token& t, const Path& menu) {
        for (const Piece& p : t.pieces) {
            if (p.kind == '[') {
                ++in_bracket_;
                block(text, p.begin, p.end, menu);
                --in_bracket_;
            } else if (p.kind == '{') {
                block(text, p.begin, p.end, menu);
            } else if (p.kind == '(') {
                expression(text, p.begin, p.end, menu);
            }
        }
    }

    // (...) holds no command of its own, but may hold [commands] and {blocks}.
    void expression(const Text& text, std::size_t start, std::size_t end, const Path& menu) {
        for (std::size_t i = start; i < end;) {
            const char c = text.s[i];
            if (c == '"') {
                i = skip_string(text.s, i, end);
            } else if (is_opener(c)) {
                const std::size_t j = skip_group(text.s, i, end);
                const std::size_t inner_end = j > i + 1 && text.s[j - 1] == closer(c) ? j - 1 : j;
                if (c == '[') {
                    ++in_bracket_;
                    block(text, i + 1, inner_end, menu);
                    --in_bracket_;
                } else if (c == '{') {
                    block(text, i + 1, inner_end, menu);
                } else {
                    expression(text, i + 1, inner_end, menu);
                }
                i = j;
            } else {
                ++i;
            }
        }
    }

    void sub_blocks_from(const Text& text, const std::vector<Token>& toks, std::size_t from, const Path& menu) {
        for (std::size_t k = from; k < toks.size(); ++k) sub_blocks(text, toks[k], menu);
    }

    // Checks one command; returns the menu in force after it.
    Path check_command(const Text& text, const std::vector<Token>& toks, const Path& cur) {
        const std::string line = text.line(toks[0].pos);
        const std::optional<std::string_view> first = plain(text, toks[0]);
        if (!first) {  // starts with a quote, [..], (..), {..}: an expression or a block
            sub_blocks_from(text, toks, 0, cur);
            return cur;
        }
        if (static_cast<unsigned char>((*first)[0]) >= 0x80) {
            // Inside [...] a template placeholder such as [公式]; at the start of a command, prose.
            if (in_bracket_ == 0) report(line, cur, *first, "", "unknown-command", "text that is no command");
            return cur;
        }
        const bool starts_menu =
            (*first)[0] == '/' || (*first)[0] == ':' || is_alpha((*first)[0]) || first->starts_with("..");
        if (!starts_menu) {
            sub_blocks_from(text, toks, 0, cur);
            return cur;
        }
        std::vector<std::string> pending;
        bool absolute = false;
        std::size_t idx = 0;
        if ((*first)[0] == '/') {
            absolute = true;
            pending = split_menu(*first);
            idx = 1;
        } else if ((*first)[0] == ':') {
            absolute = true;
            pending = {std::string(first->substr(1))};
            idx = 1;
        }
        Path path = absolute ? Path{} : cur;
        const Json* node = node_at(path);
        if (node == nullptr) {  // the current menu is unknown: already reported
            sub_blocks_from(text, toks, 0, cur);
            return cur;
        }
        std::string command;
        while (true) {
            if (pending.empty()) {
                if (idx >= toks.size()) break;
                const std::optional<std::string_view> w = plain(text, toks[idx]);
                if (!w || (*w != ".." && !is_word(*w))) break;
                ++idx;
                pending.emplace_back(*w);
            }
            std::string w = pending.front();
            pending.erase(pending.begin());
            if (w == "..") {
                if (!path.empty()) path.pop_back();
                node = node_at(path);
                continue;
            }
            const Json* child = child_of(node, w);
            if (child == nullptr) {
                Path written = path;
                written.push_back(w);
                if (const V6Name* v6 = allowed_v6(menu_text(written), ""); v6 != nullptr && !v6->v7_menu.empty()) {
                    path = split_menu(v6->v7_menu);
                    node = node_at(path);
                    if (node == nullptr) return cur;
                    continue;
                }
                if (const std::optional<std::string> full = unique_prefix(*node, w)) {
                    const Json* hit = child_of(node, *full);
                    const bool is_cmd = type_of(*hit) == "cmd";
                    report(line, is_cmd ? path : written, is_cmd ? w : "", "", "abbreviation",
                           "'" + w + "' for '" + *full + "' (a unique prefix the router accepts)");
                    w = *full;
                    child = hit;
                }
            }
            if (child != nullptr && (type_of(*child) == "dir" || type_of(*child) == "path")) {
                path.push_back(w);
                node = child;
                if (child->value("_pruned", false)) {
                    report(line, path, "", "", "pruned-menu",
                           "the fixture leaves this menu out: add it to tests/fixtures/routeros/menus.txt");
                    return path;
                }
                continue;
            }
            if (child != nullptr && type_of(*child) == "cmd") {
                command = w;
                break;
            }
            // A root scripting command written without ':' inside some menu.
            if (!path.empty() && !absolute && pending.empty() && child_of(&tree_, w) != nullptr &&
                kRootScripting.contains(w)) {
                path.clear();
                node = &tree_;
                absolute = true;
                pending.insert(pending.begin(), w);
                continue;
            }
            // An unknown word: a menu when only menu words or a command word follow, else a command.
            std::vector<std::optional<std::string>> rest(pending.begin(), pending.end());
            for (std::size_t k = idx; k < toks.size(); ++k) {
                const auto p = plain(text, toks[k]);
                rest.push_back(p ? std::optional<std::string>(*p) : std::nullopt);
            }
            Path written = path;
            written.push_back(w);
            if (rest.empty()) {
                report(line, written, "", "", "unknown-menu", "no menu '" + w + "' in " + menu_text(path));
                return written;
            }
            bool command_follows = false;
            for (const auto& r : rest) {
                if (!r || r->find('=') != std::string::npos) break;
                command_follows = command_follows || kCommandWords.contains(*r);
            }
            if (command_follows) {
                report(line, written, "", "", "unknown-menu", "no menu '" + w + "' in " + menu_text(path));
            } else {
                report(line, path, w, "", "unknown-command", "no command '" + w + "' in " + menu_text(path));
            }
            sub_blocks_from(text, toks, idx, cur);
            return cur;
        }
        if (command.empty()) {
            if (idx >= toks.size() && pending.empty()) return path;  // a menu line: the new current menu
            const std::string bad = shown(text, toks[idx]);
            report(line, path, bad, "", "unknown-command", "'" + bad + "' is no command or menu of " + menu_text(path));
            sub_blocks_from(text, toks, idx, path);
            return cur;
        }
        check_args(text, line, path, command, (*node)[command], toks, idx, path);
        return cur;
    }

    void check_args(const Text& text, const std::string& line, const Path& menu, const std::string& command,
                    const Json& cmd, const std::vector<Token>& toks, std::size_t from, const Path& block_menu) {
        const bool filter = command == "find" || command == "print";
        // How many words without name= the command takes: none in add, the item in set.
        std::optional<int> unnamed;
        if (!menu.empty() && command == "add") unnamed = 0;
        if (!menu.empty() && command == "set") unnamed = child_of(&cmd, "numbers") != nullptr ? 1 : 0;
        bool after_where = false;
        for (std::size_t k = from; k < toks.size(); ++k) {
            const Token& t = toks[k];
            const std::optional<std::string_view> w = plain(text, t);
            if (w == "where") after_where = true;
            const std::string_view head = lead(text, t);
            const std::size_t n = name_length(head);
            // A bare argument name sets a flag (`/routing table add name=T fib`), as RouterOS exports it.
            const bool flag = n == 0 && w && is_word(*w) && child_of(&cmd, *w) != nullptr &&
                              type_of(*child_of(&cmd, *w)) == "arg";
            if (n == 0 && !after_where && unnamed && !flag) {
                if (*unnamed > 0) {
                    --*unnamed;
                } else {
                    report(line, menu, command, shown(text, t), "unknown-argument",
                           "a word without name= where " + command + " takes no (further) unnamed argument");
                }
            }
            if (n > 0 && !after_where) {
                const std::string name(head.substr(0, n - 1));
                const Json* arg = child_of(&cmd, name);
                if (arg == nullptr && filter && props(menu).contains(name)) {
                    // a property the filter compares
                } else if (arg == nullptr && allowed_v6(menu_text(menu), name) != nullptr) {
                    // a 6.x name
                } else if (arg == nullptr) {
                    const std::optional<std::string> full = unique_prefix(cmd, name, "arg");
                    if (full) {
                        report(line, menu, command, name, "abbreviation",
                               "'" + name + "' for '" + *full + "' (a unique prefix the router accepts)");
                        check_value(text, line, menu, command, *full, *child_of(&cmd, *full), t, n);
                    } else {
                        report(line, menu, command, name, "unknown-argument", filter ? "filter of " + command : "");
                    }
                } else {
                    check_value(text, line, menu, command, name, *arg, t, n);
                }
                const bool holds_script =
                    kScriptArgs.contains(name) || (name == "script" && kScriptArgMenus.contains(menu_text(menu)));
                if (holds_script && head.size() == n && t.pieces.size() == 2) {
                    const Piece& value = t.pieces[1];
                    if (value.kind == 's') {
                        if (const std::optional<std::string> inner = unquoted(text, value)) {
                            const Text nested(*inner, text.line(value.begin) + ">");
                            block(nested, 0, nested.s.size(), {});
                        } else {
                            report(line, menu, command, name, "unreadable-text",
                                   "the script text has an escape or an unescaped $ or ? the console reads otherwise");
                        }
                        continue;
                    }
                    if (value.kind == '{') {
                        block(text, value.begin, value.end, {});
                        continue;
                    }
                }
            }
            sub_blocks(text, t, block_menu);
        }
    }

    void check_value(const Text& text, const std::string& line, const Path& menu, const std::string& command,
                     const std::string& name, const Json& arg, const Token& t, std::size_t name_len) {
        const auto desc = arg.find("desc");
        if (desc == arg.end() || !desc->is_string()) return;
        const std::optional<std::set<std::string, std::less<>>> allowed = allowed_words(desc->get<std::string>());
        if (!allowed) return;
        std::string value = std::string(lead(text, t).substr(name_len));
        for (std::size_t k = 1; k < t.pieces.size(); ++k) {
            const Piece& p = t.pieces[k];
            if (p.kind == 's') {
                const std::optional<std::string> s = unquoted(text, p);
                if (!s) return;
                value += *s;
            } else if (p.kind == 't') {
                value += text.s.substr(p.begin, p.end - p.begin);
            } else {
                return;  // [expression], (expression), {block}
            }
        }
        if (value.empty() || value.find('$') != std::string::npos) return;
        std::size_t start = 0;
        while (start <= value.size()) {
            const std::size_t comma = std::min(value.find(',', start), value.size());
            std::string_view item = std::string_view(value).substr(start, comma - start);
            while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
            if (item.starts_with('!')) item.remove_prefix(1);
            const bool skipped = item.empty() || item[0] == '$' || item[0] == '[' || item[0] == '(';
            if (!skipped && !allowed->contains(item))
                report(line, menu, command, name, "bad-value",
                       "'" + std::string(item) + "' not in " + desc->get<std::string>());
            start = comma + 1;
        }
    }
};

}  // namespace

std::optional<RosTree> RosTree::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    return RosTree{std::move(root)};
}

const RosTree& ros_tree_6() {
    static const RosTree tree = [] {
        std::optional<RosTree> t = RosTree::load(std::string(VORLIX_FIXTURE_DIR) + "/routeros/7.9-used.json");
        return t ? std::move(*t) : RosTree{Json::object()};
    }();
    return tree;
}

const RosTree& ros_tree_7(std::string_view version) {
    static const std::map<std::string, RosTree, std::less<>> trees = [] {
        std::map<std::string, RosTree, std::less<>> out;
        for (const std::string_view v : kV7Trees) {
            std::optional<RosTree> t =
                RosTree::load(std::string(VORLIX_FIXTURE_DIR) + "/routeros/" + std::string(v) + "-used.json");
            out.emplace(std::string(v), t ? std::move(*t) : RosTree{Json::object()});
        }
        return out;
    }();
    static const RosTree kNone{Json::object()};
    const auto it = trees.find(version);
    return it != trees.end() ? it->second : kNone;
}

std::span<const V6Name> v6_names() {
    return kV6Names;
}

std::string to_string(const RosFinding& f) {
    return f.line + "\t" + f.menu + "\t" + f.command + "\t" + f.argument + "\t" + f.kind + "\t" + f.detail;
}

std::vector<RosFinding> check_script(const RosTree& tree, std::string_view script, RouterOs version) {
    std::vector<RosFinding> out;
    const Text text(script, "");
    Checker(tree.root, out, version).block(text, 0, text.s.size(), {});
    return out;
}

}  // namespace vorlix::test
