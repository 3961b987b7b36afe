// vorlix-cli generate BUTTON: press a button on a form and print its script.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.hpp"
#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
#include "forms/press.hpp"
#include "generators/all_pages.hpp"
#include "script/encoding.hpp"
#include "script/files.hpp"
#include "script/random.hpp"
#include "script/ros_date.hpp"

namespace vorlix::cli {
namespace {

struct GenerateOptions {
    std::string button;
    std::vector<std::string> sets, rows;
    std::string form_file, now, encoding = "utf8", output, seed_text, routeros;
    CLI::Option* seed = nullptr;
    CLI::Option* routeros_given = nullptr;
};

// "YYYY-MM-DDTHH:MM:SS" with every digit in place and a date that exists (years 1 to 9999).
std::optional<DateTime> parse_now(const std::string& text) {
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto field = [&](std::size_t at, std::size_t n) { return std::stoi(text.substr(at, n)); };
    const DateTime t{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    const int days = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
    if (t.day < 1 || t.day > days) return std::nullopt;
    return t;
}

// A seed: a whole number from 0 to 4294967295 in plain decimal.
std::optional<std::uint32_t> parse_seed(const std::string& text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

// What a press changed on its page, one control a line, each value in the form --set takes.
std::string updates_text(const PageSpec& page, const std::vector<ControlUpdate>& updates) {
    std::string out;
    for (const ControlUpdate& u : updates) {
        const ControlSpec* c = page.find(u.name);
        out += u.name + "\t" + (c != nullptr ? one_line(value_text(*c, u.value)) : one_line(u.value.text));
        if (u.enabled) out += *u.enabled ? "\tenabled" : "\tdisabled";
        out += "\n";
    }
    return out;
}

int generate(const GenerateOptions& o) {
    const ButtonRef ref = registry().find(o.button);
    if (ref.binding == nullptr) return usage_error("unknown button " + o.button + " (see `vorlix-cli list`)");
    const PageSpec& page = *ref.page->spec;
    Form form = Form::defaults(page);
    FormInput input;
    for (const std::string& row : o.rows) {
        const std::size_t eq = row.find('=');
        if (eq == std::string::npos) return usage_error("--row takes LIST=JSON_ARRAY, not " + row);
        input.rows.emplace_back(row.substr(0, eq), row.substr(eq + 1));
    }
    for (const std::string& set : o.sets) {
        const std::size_t eq = set.find('=');
        if (eq == std::string::npos) return usage_error("--set takes NAME=VALUE, not " + set);
        input.sets.emplace_back(set.substr(0, eq), set.substr(eq + 1));
    }
    DateTime now = local_now();
    if (!o.now.empty()) {
        const std::optional<DateTime> t = parse_now(o.now);
        if (!t) return usage_error("--now takes YYYY-MM-DDTHH:MM:SS, not " + o.now);
        now = *t;
    }
    std::optional<std::uint32_t> seed;
    if (*o.seed) {
        seed = parse_seed(o.seed_text);
        if (!seed) return usage_error("--seed takes a whole number from 0 to 4294967295, not \"" + o.seed_text + "\"");
    }
    const std::unique_ptr<RandomSource> random = random_source(seed);
    Env env{*random, now, data_dir(), mac_registry_setting()};
    std::optional<RouterOs> routeros;
    if (*o.routeros_given) {
        routeros = parse_routeros(o.routeros);
        if (!routeros) return usage_error("--routeros takes 6 (5.x/6.x) or 7 (7.x), not \"" + o.routeros + "\"");
    }
    env.routeros = routeros.value_or(RouterOs::v6);
    if (!o.form_file.empty()) {
        // Sized before it is read: a file far larger than any form is not read into memory at all.
        std::error_code size_error;
        const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(o.form_file), size_error);
        if (!size_error && size > kFormFileBytes)
            return usage_error(o.form_file + ": the form file is larger than " + std::to_string(kFormFileBytes >> 20) +
                               " MiB, far more than any page saves");
        const FileText file = read_whole_file(o.form_file);
        if (file.error) return usage_error("cannot read the form file " + o.form_file + ": " + *file.error);
        // Read as the window loads it: what a check box greys out holds what the page puts there.
        LoadedFormFile read = load_form_file(*ref.page, file.bytes, env);
        if (!read.ok()) return usage_error(o.form_file + ": " + read.read.message);
        if (!read.read.ignored.empty()) {
            std::cerr << "vorlix-cli: " << o.form_file << ": page \"" << page.caption
                      << "\" has no such controls, ignored:";
            for (const std::string& name : read.read.ignored) std::cerr << " " << name;
            std::cerr << "\n";
        }
        form = std::move(read.read.form);
        // The file says which version its form was made for, unless the command line chose one.
        if (!routeros) env.routeros = read.read.routeros;
    }
    if (auto e = fill(*ref.page, form, input, env)) return usage_error(*e);
    const Outcome outcome = press(*ref.page, form, ref.binding->control, env);
    if (outcome.message && !outcome.script) {
        std::cerr << outcome.message->text << "\n";
        return kRefused;
    }
    if (outcome.declined && !outcome.script) {
        std::cerr << *outcome.declined << "\n";
        return kRefused;
    }
    // A button that inserts into its window's script pane prints the pane's text afterwards.
    std::optional<std::string> edited;
    if (outcome.insertion) edited = insert_into_pane(page, form, *outcome.insertion);
    std::string bytes = outcome.script     ? *outcome.script
                        : outcome.web_page ? *outcome.web_page + "\n"  // the browser is the window's
                        : edited           ? *edited
                                           : updates_text(page, outcome.updates);
    if (o.encoding == "gbk") {
        // A character GBK lacks would be saved as "?": the script is refused instead.
        GbkText gbk = to_gbk(bytes);
        if (gbk.error) return refuse("--encoding gbk: " + *gbk.error);
        bytes = std::move(gbk.bytes);
    }
    if (outcome.message) std::cerr << outcome.message->text << "\n";
    if (o.output.empty()) return print(bytes);
    // A script may hold passwords: a file made new is for its owner only.
    if (auto error = write_file_atomically(o.output, bytes, NewFile::owner)) return refuse("cannot write " + *error);
    return kOk;
}

}  // namespace

Run attach_generate(CLI::App& command) {
    auto o = std::make_shared<GenerateOptions>();
    command.add_option("BUTTON", o->button, "a button from `vorlix-cli list`")->required();
    command.add_option("--set", o->sets, "NAME=VALUE: set one control as typing or a click would (wins over --form)");
    command.add_option("--form", o->form_file,
                       "a form file saved by Vorlix or `vorlix-cli form`, or a JSON object of control name -> value");
    command.add_option("--row", o->rows, "LIST=JSON_ARRAY: append one row to a line list or list box");
    o->seed = command.add_option(
        "--seed", o->seed_text,
        "a repeatable random source for generated names and passwords (tests, automation; never for real accounts)");
    command.add_option("--now", o->now, "the date and time of the press, YYYY-MM-DDTHH:MM:SS");
    command.add_option("--encoding", o->encoding, "utf8 (default) or gbk, the bytes the GUI saves")
        ->check(CLI::IsMember({"utf8", "gbk"}));
    o->routeros_given =
        command.add_option("--routeros", o->routeros,
                           "6 (default, RouterOS 5.x/6.x) or 7 (RouterOS 7.x): the version the script is written for; "
                           "with --form, the file's version unless this is given");
    command.add_option("-o,--output", o->output, "write the script to FILE instead of standard output");
    return [o] { return generate(*o); };
}

}  // namespace vorlix::cli
