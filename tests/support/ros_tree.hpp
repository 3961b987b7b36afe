#pragma once
// Checking scripts against RouterOS's own command tree (what `/console/inspect` lists: menus, their
// commands, the argument names of each command and, for some arguments, the words they allow), read
// the way the console reads a script: menu lines and relative menus, `;`, continued lines, `{...}`
// bodies, `[...]` commands, and the script texts kept in quoted source=/on-event=/on-up=... values.
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/routeros.hpp"

namespace vorlix::test {

// A command tree as the fixture keeps it (tests/fixtures/routeros/README.md).
struct RosTree {
    nlohmann::json root;

    // The tree in `path`, or nothing when it cannot be read.
    static std::optional<RosTree> load(const std::string& path);
};

// The 7.9 tree the 6.x scripts are checked against, read once.
const RosTree& ros_tree_6();
// The 7.x trees the 7.x scripts are checked against (tests/fixtures/routeros/VERSION-used.json), each
// read once; an empty tree when the fixture is missing.
inline constexpr std::string_view kV7Trees[] = {"7.20.8", "7.23.3"};
const RosTree& ros_tree_7(std::string_view version);

// A name RouterOS 6 has that RouterOS 7 renamed or removed, so the 7 tree does not know it. An
// entry without an argument is a whole menu; its commands are checked in `v7_menu`.
struct V6Name {
    std::string_view menu;      // "/ip route"
    std::string_view argument;  // "routing-mark", or "" for the menu itself
    std::string_view v7_menu;   // where a 6.x menu's arguments live now
    std::string_view why;
};
std::span<const V6Name> v6_names();

// One thing the router would not take as written.
struct RosFinding {
    std::string line;      // "3", or "3>2": line 2 of the script text given on line 3
    std::string menu;      // "/ip route"
    std::string command;   // "add", "-" when none was reached
    std::string argument;  // "-" when none
    // unknown-menu, unknown-command, unknown-argument, bad-value, abbreviation (a unique prefix the
    // router accepts, where the program should write the whole name), unreadable-text (a script text
    // that cannot be unescaped), pruned-menu (a menu the fixture left out: add it to menus.txt)
    std::string kind;
    std::string detail;

    friend bool operator==(const RosFinding&, const RosFinding&) = default;
};

// Tab-separated: line, menu, command, argument, kind, detail.
std::string to_string(const RosFinding& f);

// Every finding of `script` (UTF-8, LF or CR LF), read as RouterOS `version` reads it. For 6.x the names
// in v6_names() are no finding; for 7.x nothing the tree lacks is allowed, and the quoted texts are read
// with 7.x's rules (no \? escape).
std::vector<RosFinding> check_script(const RosTree& tree, std::string_view script, RouterOs version = RouterOs::v6);

}  // namespace vorlix::test
