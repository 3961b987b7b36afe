// vorlix-cli: every generate button of Vorlix, without a window. The commands are the table in
// commands.cpp; this file registers them, picks the one named and sees its output out.
#include <CLI/CLI.hpp>

#ifdef _WIN32
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>
// _setmode
#include <fcntl.h>
#include <io.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "script/encoding.hpp"
#include "version.hpp"

namespace vorlix::cli {
namespace {

// The arguments as UTF-8. Windows hands a program its arguments in the ANSI code page, where a
// Chinese control name such as 按钮_01生成 may not survive; its wide command line holds them whole.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide != nullptr) {
        std::vector<std::string> args;
        for (int i = 0; i < count; ++i) args.push_back(wide_to_utf8(wide[i]));
        LocalFree(wide);
        return args;
    }
#endif
    return {argv, argv + argc};
}

std::string command_names() {
    std::string names;
    for (const Command& c : commands()) names += (names.empty() ? "" : ", ") + std::string(c.name);
    return names;
}

// A command whose TEXT may start with "-" takes whatever is not one of its own options as the text, as
// if it followed "--".
std::vector<const char*> with_text_marked(const CLI::App& command, std::vector<const char*> args) {
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string a = args[i];
        if (a == "--") break;
        if (a.starts_with('-') && command.get_option_no_throw(a) == nullptr) {
            args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), "--");
            break;
        }
    }
    return args;
}

int run_command(int argc, const char* const* argv) {
    CLI::App app{"vorlix-cli: RouterOS scripts from Vorlix's pages, without a window"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("vorlix-cli ") + kVersion);

    std::vector<std::pair<CLI::App*, Run>> runs;
    for (const Command& c : commands()) {
        CLI::App* sub = app.add_subcommand(std::string(c.name), std::string(c.summary));
        if (c.example) {
            sub->footer("Example: vorlix-cli " + std::string(c.name) +
                        (c.example->empty() ? "" : " " + std::string(*c.example)));
        }
        runs.emplace_back(sub, c.attach(*sub));
    }

    std::vector<const char*> args(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        const Command* named = nullptr;
        for (const Command& c : commands())
            if (c.name == argv[1]) named = &c;
        if (named == nullptr)
            return usage_error(std::string("unknown command ") + argv[1] + " (" + command_names() + ")");
        if (named->takes_any_text) args = with_text_marked(*app.get_subcommand(argv[1]), std::move(args));
    }
    try {
        app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::Success& e) {  // --help or --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return usage_error(e.what());
    }
    for (const auto& [sub, run] : runs)
        if (sub->parsed()) return run();
    return usage_error("no command (" + command_names() + ")");
}

// Every command's standard output, --help and --version included, ends here: bytes that did not get
// out (a full disk, a closed output) make a failure of whatever the command made of them.
int run(int argc, const char* const* argv) {
    const int code = run_command(argc, argv);
    // errno as the failed write left it, in this flush or in the command's own write, which is its last step.
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout) && std::cout.good()) return code;
    std::cerr << "vorlix-cli: cannot write to standard output: " << std::strerror(error) << "\n";
    return code == kOk ? kRefused : code;
}

}  // namespace
}  // namespace vorlix::cli

int main(int raw_argc, char** raw_argv) {
#ifndef _WIN32
    // Past a file size limit a write should fail and be reported, not end the program half way.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef _WIN32
    // Scripts go out byte for byte: without this, Windows would turn each LF of a CR LF into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Chinese readable in a Windows console; files and pipes still get the bytes.
    vorlix::cli::use_console_text();
    // Nothing is expected to throw past here; if something does, say so instead of aborting.
    try {
        const std::vector<std::string> arguments = vorlix::cli::utf8_arguments(raw_argc, raw_argv);
        std::vector<const char*> pointers;
        pointers.reserve(arguments.size());
        for (const std::string& a : arguments) pointers.push_back(a.c_str());
        return vorlix::cli::run(static_cast<int>(pointers.size()), pointers.data());
    } catch (const std::exception& e) {
        std::cerr << "vorlix-cli: internal error: " << e.what() << "\n";
        return 1;
    }
}
