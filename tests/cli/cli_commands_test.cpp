// Every command of vorlix-cli, as `vorlix-cli --help` lists them: a command added to the table is run here
// without a line of this file changing.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.hpp"

namespace {

using vorlix::test::cli;
using vorlix::test::CliRun;
using vorlix::test::shell_quote;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The first word of every indented line under "Subcommands:" in `vorlix-cli --help`.
std::vector<std::string> listed_commands() {
    std::vector<std::string> names;
    bool in_list = false;
    for (const std::string& line : lines_of(cli({"--help"}).out)) {
        if (line.starts_with("Subcommands:"))
            in_list = true;
        else if (in_list && line.starts_with("  "))
            names.push_back(words_of(line).front());
        else
            in_list = false;
    }
    return names;
}

// The arguments of the "Example: vorlix-cli ..." line of `vorlix-cli COMMAND --help`; none for a command
// that writes only files.
std::vector<std::string> example_of(const std::string& command) {
    static const std::string kLead = "Example: vorlix-cli ";
    for (const std::string& line : lines_of(cli({command, "--help"}).out))
        if (line.starts_with(kLead)) return words_of(line.substr(kLead.size()));
    return {};
}

// A full disk under standard output is a failure with a message, whatever printed there.
void expect_failed_write(const std::vector<std::string>& args, const std::string& before = {}) {
    const CliRun r = cli(args, {}, before, ">/dev/full");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("vorlix-cli: cannot write to standard output"), std::string::npos) << r.err;
}

TEST(CliCommands, EveryCommandReportsAFailedWriteToStandardOutput) {
    const std::vector<std::string> commands = listed_commands();
    // The commands that once ended with status 0 here are among those found.
    for (const char* name : {"subnet", "subnet-split", "mac-vendor", "generate"})
        EXPECT_NE(std::find(commands.begin(), commands.end(), name), commands.end()) << name;

    for (const std::string& top : {"--help", "--version"}) {
        SCOPED_TRACE(top);
        expect_failed_write({top});
    }
    // The examples name a MAC address the test registry lists.
    const std::string registry =
        "export VORLIX_IEEE_DATA=" + shell_quote(std::string(VORLIX_FIXTURE_DIR) + "/ieee-data");
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        expect_failed_write({command, "--help"});
        const std::vector<std::string> example = example_of(command);
        if (example.empty()) continue;
        ASSERT_EQ(example.front(), command);
        const CliRun ok = cli(example, {}, registry);
        ASSERT_EQ(ok.code, 0) << ok.err;
        ASSERT_FALSE(ok.out.empty());
        expect_failed_write(example, registry);
    }
}

}  // namespace
