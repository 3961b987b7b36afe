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

namespace vorlix::test {

// A command tree as the fixture keeps it (tests/fixtures/routeros/README.md).
struct RosTree {
    nlohmann::json root;

    // The tree in `path`, or nothing when it cannot be read.
    static std::optional<RosTree> load(const std::string& path);
};

// The 7.9 tree the 6.x scripts are checked against, read once.
const RosTree& ros_tree_6();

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

// Every finding of `script` (UTF-8, LF or CR LF). Names in v6_names() are no finding.
std::vector<RosFinding> check_script(const RosTree& tree, std::string_view script);

}  // namespace vorlix::test
