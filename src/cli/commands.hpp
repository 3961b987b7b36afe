#pragma once
// The commands of vorlix-cli: one table, and what every command shares.
#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorlix::cli {

constexpr int kOk = 0, kRefused = 1, kUsage = 2;

// How a command runs once its arguments are parsed; it returns the exit status.
using Run = std::function<int()>;

struct Command {
    std::string_view name;
    std::string_view summary;  // one line of `vorlix-cli --help`
    // Arguments after the name with which the command prints on standard output, shown in its --help;
    // none for a command that writes only files.
    std::optional<std::string_view> example;
    // Adds the command's arguments and options to its subcommand; the returned Run reads them.
    Run (*attach)(CLI::App& command);
    // Its TEXT may start with "-": whatever is not one of its own options is the text.
    bool takes_any_text = false;
};

// Every command, in the order `vorlix-cli --help` lists them.
std::span<const Command> commands();

// "vorlix-cli: MESSAGE" on standard error; exit status 2.
int usage_error(const std::string& message);
// "vorlix-cli: MESSAGE" on standard error; exit status 1.
int refuse(const std::string& message);
// Queues BYTES for standard output. Whether they got there is checked once, when the command is done.
int print(std::string_view bytes);
// One line of `show` or `list` must stay one line.
std::string one_line(std::string_view text);

Run attach_list(CLI::App& command);
Run attach_show(CLI::App& command);
Run attach_generate(CLI::App& command);
Run attach_escape(CLI::App& command);
Run attach_unescape(CLI::App& command);
Run attach_ros_date(CLI::App& command);
Run attach_form(CLI::App& command);
Run attach_isp_list(CLI::App& command);
Run attach_export_language(CLI::App& command);
Run attach_mac_vendor(CLI::App& command);
Run attach_subnet(CLI::App& command);
Run attach_subnet_split(CLI::App& command);

}  // namespace vorlix::cli
