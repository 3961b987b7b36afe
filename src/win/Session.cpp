// What the user has filled in, kept over the restart a language switch makes: every page built so far
// and every side window opened (as their form files hold them), the text of the script panes, and the
// page the frame shows. The layout is the one the Qt window writes.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
#include "forms/press.hpp"
#include "script/files.hpp"
#include "script/random.hpp"
#include "script/ros_date.hpp"
#include "version.hpp"
#include "win/MainWindow.hpp"
#include "win/PageState.hpp"
#include "win/PageView.hpp"
#include "win/RouterOsChoice.hpp"
#include "win/ScriptPane.hpp"
#include "win/SideWindow.hpp"
#include "win/Text.hpp"

namespace vorlix::win {

using nlohmann::json;

json page_state(const PageView& view) {
    json state{{"form", json::parse(form_file_text(view.spec(), view.collect(), kVersion, window_routeros()))}};
    if (const ScriptPane* pane = view.scriptPane()) state["editor"] = pane->script();
    return state;
}

void restore_page(PageView& view, const json& state) {
    if (const auto form = state.find("form"); form != state.end() && form->is_object()) {
        SystemRandom random;
        Env env{random, local_now(), data_dir(), mac_registry_setting(), window_routeros()};
        const LoadedFormFile load = load_form_file(view.entry(), form->dump(), env, view.collect());
        if (load.ok()) view.apply(load.updates);
    }
    if (const auto editor = state.find("editor"); editor != state.end() && editor->is_string())
        if (ScriptPane* pane = view.scriptPane()) pane->set_script(editor->get<std::string>());
}

namespace {

int int_at(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : -1;
}

}  // namespace

std::string MainWindow::session_file() const {
    return data_dir_.empty() ? std::string() : data_dir_ + "\\session.json";
}

std::string MainWindow::save_session() const {
    const std::string file = session_file();
    if (file.empty()) return "没有数据目录";
    json pages = json::array();
    for (std::size_t o = 0; o < pages_.size(); ++o)
        for (std::size_t i = 0; i < pages_[o].size(); ++i)
            if (const PageView* view = pages_[o][i].get()) {
                json state = page_state(*view);
                state["outer"] = o;
                state["inner"] = i;
                pages.push_back(std::move(state));
            }
    json windows = json::array();
    for (const auto& [caption, window] : side_windows_) {
        json state = page_state(*window->page());
        state["caption"] = caption;
        state["shown"] = IsWindowVisible(window->window()) != FALSE;
        windows.push_back(std::move(state));
    }
    const int outer = static_cast<int>(SendMessageW(outer_tabs_, TCM_GETCURSEL, 0, 0));
    const int inner =
        outer >= 0 && outer < static_cast<int>(inner_tabs_.size())
            ? static_cast<int>(SendMessageW(inner_tabs_[static_cast<std::size_t>(outer)], TCM_GETCURSEL, 0, 0))
            : -1;
    const json session{
        {"outer", outer}, {"inner", inner}, {"script", pane_->script()}, {"pages", pages}, {"windows", windows}};
    CreateDirectoryW(widen(data_dir_).c_str(), nullptr);
    // Typed passwords are part of a form: the file is for its owner only, and lives until the next start.
    // (A text that is not UTF-8 is written with replacement characters rather than refused.)
    const std::string bytes = session.dump(-1, ' ', false, json::error_handler_t::replace);
    if (const std::optional<std::string> error = write_file_atomically(file, bytes, NewFile::owner)) return *error;
    return {};
}

bool MainWindow::restore_session() {
    const std::string file = session_file();
    if (file.empty()) return false;
    const std::wstring wide = widen(file);
    if (GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    // Far above what a session holds (its forms are bounded as form files are); a larger file is not one.
    constexpr std::uintmax_t kLargest = 64u << 20;
    const FileText read = read_whole_file(file, kLargest);
    // Read once: a file that cannot be used must not come back at every start.
    DeleteFileW(wide.c_str());
    if (read.error) {
        std::fprintf(stderr, "vorlix: %s: %s, 已忽略\n", file.c_str(), read.error->c_str());
        return false;
    }
    const json session = json::parse(read.bytes, nullptr, false);
    if (!session.is_object()) {
        std::fprintf(stderr, "vorlix: %s: 不是保存的会话, 已忽略\n", file.c_str());
        return false;
    }
    if (const auto pages = session.find("pages"); pages != session.end() && pages->is_array())
        for (const json& state : *pages) {
            if (!state.is_object()) continue;
            const int outer = int_at(state, "outer"), inner = int_at(state, "inner");
            ensure_page(outer, inner);
            if (PageView* view = page_view(outer, inner)) restore_page(*view, state);
        }
    if (const auto windows = session.find("windows"); windows != session.end() && windows->is_array())
        for (const json& state : *windows) {
            const auto caption = state.is_object() ? state.find("caption") : state.end();
            if (caption == state.end() || !caption->is_string()) continue;
            SideWindow* window = side_window(caption->get<std::string>());
            if (window == nullptr) continue;
            restore_page(*window->page(), state);
            if (const auto shown = state.find("shown"); shown != state.end() && shown->is_boolean() && *shown)
                window->present();
        }
    if (const auto script = session.find("script"); script != session.end() && script->is_string())
        pane_->set_script(script->get<std::string>());
    show_page(int_at(session, "outer"), int_at(session, "inner"));
    return true;
}

}  // namespace vorlix::win
