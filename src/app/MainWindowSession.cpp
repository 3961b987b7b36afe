// What the user has filled in, kept over the restart a language switch makes: every page built so far
// and every side window opened (as their form files hold them), the text of the script panes, and the
// page the frame shows.
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/MainWindow.hpp"
#include "app/PageView.hpp"
#include "app/QtText.hpp"
#include "app/SaveFile.hpp"
#include "app/ScriptPane.hpp"
#include "app/WindowEnv.hpp"
#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
#include "forms/press.hpp"
#include "generators/all_pages.hpp"
#include "script/files.hpp"
#include "version.hpp"

namespace vorlix {
namespace {

using nlohmann::json;

// The page's form as its form file holds it, and the text of its own script pane where it has one.
json pageState(const PageView& view) {
    json state{{"form", json::parse(form_file_text(*view.entry().spec, view.collect(), kVersion))}};
    if (const ScriptPane* pane = view.scriptPane()) state["editor"] = pane->script();
    return state;
}

// Loads what pageState kept into the page as 载入表单 does; a part that no longer fits the page (another
// version of the program) is passed over.
void restorePage(PageView& view, const json& state) {
    if (const auto form = state.find("form"); form != state.end() && form->is_object()) {
        SystemRandom random;
        Env env = windowEnv(random);
        const LoadedFormFile load = load_form_file(view.entry(), form->dump(), env, view.collect());
        if (load.ok()) view.apply(load.updates);
    }
    if (const auto editor = state.find("editor"); editor != state.end() && editor->is_string())
        if (ScriptPane* pane = view.scriptPane()) pane->setScript(editor->get<std::string>());
}

int intAt(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : -1;
}

}  // namespace

QString MainWindow::sessionFile() {
    return QDir(QString::fromStdString(data_dir())).filePath(QStringLiteral("session.json"));
}

QString MainWindow::saveSession(const QString& file) const {
    json pages = json::array();
    for (std::size_t o = 0; o < m_pages.size(); ++o)
        for (std::size_t i = 0; i < m_pages[o].size(); ++i)
            if (const PageView* view = m_pages[o][i]) {
                json state = pageState(*view);
                state["outer"] = o;
                state["inner"] = i;
                pages.push_back(std::move(state));
            }
    json windows = json::array();
    for (const auto& [caption, window] : m_sideWindows) {
        if (window.isNull()) continue;
        json state = pageState(*window->page());
        state["caption"] = caption.toStdString();
        state["shown"] = window->isVisible();
        windows.push_back(std::move(state));
    }
    const int outer = m_outerTabs->currentIndex();
    const int inner = outer >= 0 ? m_innerTabs[static_cast<std::size_t>(outer)]->currentIndex() : -1;
    const json session{
        {"outer", outer}, {"inner", inner}, {"script", m_scriptPane->script()}, {"pages", pages}, {"windows", windows}};
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Typed passwords are part of a form: the file is for its owner only, and lives until the next start.
    return writeFileAtomically(file, QByteArray::fromStdString(session.dump()), NewFile::owner);
}

bool MainWindow::restoreSession(const QString& file) {
    if (!QFile::exists(file)) return false;
    // Far above what a session holds (its forms are bounded as form files are); a larger file is not one.
    constexpr std::uintmax_t kLargest = 64u << 20;
    const FileText read = read_whole_file(file.toStdString(), kLargest);
    // Read once: a file that cannot be used must not come back at every start.
    QFile::remove(file);
    if (read.error) {
        std::fprintf(stderr, "vorlix: %s: %s, 已忽略\n", qPrintable(file), read.error->c_str());
        return false;
    }
    const json session = json::parse(read.bytes, nullptr, false);
    if (!session.is_object()) {
        std::fprintf(stderr, "vorlix: %s: 不是保存的会话, 已忽略\n", qPrintable(file));
        return false;
    }
    if (const auto pages = session.find("pages"); pages != session.end() && pages->is_array())
        for (const json& state : *pages) {
            if (!state.is_object()) continue;
            const int outer = intAt(state, "outer"), inner = intAt(state, "inner");
            ensurePage(outer, inner);
            if (PageView* view = pageView(outer, inner)) restorePage(*view, state);
        }
    if (const auto windows = session.find("windows"); windows != session.end() && windows->is_array())
        for (const json& state : *windows) {
            const auto caption = state.is_object() ? state.find("caption") : state.end();
            if (caption == state.end() || !caption->is_string()) continue;
            SideWindow* window = sideWindow(qs(caption->get<std::string>()));
            if (window == nullptr) continue;
            restorePage(*window->page(), state);
            if (const auto shown = state.find("shown"); shown != state.end() && shown->is_boolean() && *shown)
                window->present();
        }
    if (const auto script = session.find("script"); script != session.end() && script->is_string())
        m_scriptPane->setScript(script->get<std::string>());
    showPage(intAt(session, "outer"), intAt(session, "inner"));
    return true;
}

}  // namespace vorlix
