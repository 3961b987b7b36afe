// vorlix-cli export-language DIR: the Traditional language packs of every window, written into DIR.
#include <filesystem>
#include <memory>

#include "cli/commands.hpp"
#include "generators/language_export.hpp"
#ifdef VORLIX_HAS_OPENCC
#include "traditional/traditional.hpp"
#endif

namespace vorlix::cli {

namespace {

int export_language(const std::string& dir) {
#ifdef VORLIX_HAS_OPENCC
    const TraditionalConverter traditional = open_traditional();
    if (traditional.error) return refuse(*traditional.error);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::u8path(dir), ec);
    if (ec) return refuse(dir + ": " + ec.message());
    if (const std::optional<std::string> error = write_language_packs(dir, traditional.convert)) return refuse(*error);
    return kOk;
#else
    (void)dir;
    return refuse("this build has no Traditional Chinese conversion (OpenCC)");
#endif
}

}  // namespace

Run attach_export_language(CLI::App& command) {
    auto dir = std::make_shared<std::string>();
    command.add_option("DIR", *dir, "the directory for language1.ini ... (created when missing)")->required();
    return [dir] { return export_language(*dir); };
}

}  // namespace vorlix::cli
