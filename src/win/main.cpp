// vorlix.exe: the desktop program on Windows. Besides the normal start it has a mode for tests and
// documentation that waits for no user:
//   vorlix.exe --screenshot FILE.png (--page TEXT | --tree-item N) [--form FILE] [--press BUTTON]...
//       shows the main window with the page of that navigation text or caption (or tree item N),
//       first filled from a form file as 载入表单 reads it and its buttons pressed in turn, and
//       writes the window as the screen shows it to a PNG file.
//   vorlix.exe --smoke    shows the main window, handles the messages waiting, and ends (start-up timing);
//                         it neither gives way to a running program nor keeps a later start from running
//   vorlix.exe --help | --version     the usage, or "vorlix X", on standard output
//   vorlix.exe --screenshot FILE.png --window CAPTION [--form FILE] [--press BUTTON]...
//       the same for the side window of that caption.
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Notices.hpp"
#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
#include "forms/press.hpp"
#include "forms/settings.hpp"
#include "generators/all_pages.hpp"
#include "script/files.hpp"
#include "version.hpp"
#include "win/MainWindow.hpp"
#include "win/RouterOsChoice.hpp"
#include "win/Screenshot.hpp"
#include "win/SingleInstance.hpp"
#include "win/Text.hpp"
#include "win/Tray.hpp"
#include "win/Ui.hpp"

namespace {

constexpr int kUsageError = 2;

// A graphical program has no console of its own: what it writes goes where its standard handles lead
// (a pipe, a file), else to the console it was started from, if any.
void write_to(DWORD stream, const std::string& text) {
    static const bool ready = [] {
        for (const DWORD h : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
            const HANDLE handle = GetStdHandle(h);
            if (handle != nullptr && handle != INVALID_HANDLE_VALUE) return true;
        }
        return AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    }();
    if (!ready) return;
    const HANDLE out = GetStdHandle(stream);
    DWORD written = 0;
    if (out != nullptr && out != INVALID_HANDLE_VALUE)
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void say(const std::string& text) {
    write_to(STD_ERROR_HANDLE, "vorlix: " + text + "\n");
}

int fail(const std::string& text, int code) {
    say(text);
    return code;
}

struct Options {
    std::string screenshot, page, tree_item, window, form;
    std::vector<std::string> presses;
    bool help = false;
    bool version = false;
    bool smoke = false;
};

std::string usage() {
    const std::size_t items = vorlix::registry().tree().size();
    return "Usage: vorlix.exe [options]\n"
           "RouterOS 5.x/6.x script generator\n"
           "\n"
           "Options:\n"
           "  -h, --help              Displays this help.\n"
           "  -v, --version           Displays version information.\n"
           "  --screenshot <file>     Render the main window to the PNG file <file> and exit.\n"
           "  --page <text>           With --screenshot: show the page whose navigation item or caption is\n"
           "                          <text> first.\n"
           "  --tree-item <n>         With --screenshot: select navigation item <n> (0 to " +
           std::to_string(items - 1) +
           ") first.\n"
           "  --form <file>           With --screenshot: fill the page from the JSON form file <file>\n"
           "                          (control name -> value).\n"
           "  --window <caption>      With --screenshot: render the side window <caption> instead.\n"
           "  --press <name>          With --screenshot: press the button <name> first (repeatable).\n"
           "  --smoke                 Show the main window, process pending events and exit.\n";
}

std::optional<std::string> parse(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h" || a == "-?") {
            o.help = true;
            continue;
        }
        if (a == "--version" || a == "-v") {
            o.version = true;
            continue;
        }
        if (a == "--smoke") {
            o.smoke = true;
            continue;
        }
        std::string* value = nullptr;
        if (a == "--screenshot")
            value = &o.screenshot;
        else if (a == "--page")
            value = &o.page;
        else if (a == "--tree-item")
            value = &o.tree_item;
        else if (a == "--window")
            value = &o.window;
        else if (a == "--form")
            value = &o.form;
        else if (a == "--press")
            value = &o.presses.emplace_back();
        else
            return "unknown argument " + a;
        if (i + 1 >= args.size()) return a + " needs a value";
        *value = args[++i];
    }
    if (o.screenshot.empty() &&
        (!o.page.empty() || !o.tree_item.empty() || !o.window.empty() || !o.form.empty() || !o.presses.empty()))
        return "--page, --tree-item, --window, --form and --press go with --screenshot";
    if (int(!o.page.empty()) + int(!o.tree_item.empty()) + int(!o.window.empty()) > 1)
        return "--page, --tree-item and --window exclude each other";
    return std::nullopt;
}

int take_screenshot(const Options& o) {
    vorlix::PagePlace place;
    const std::vector<vorlix::TreeItem>& tree = vorlix::registry().tree();
    if (!o.page.empty()) {
        const std::optional<vorlix::PagePlace> named = vorlix::registry().place_of(o.page);
        if (!named)
            return fail("no page \"" + o.page + "\" (a navigation item's text or a page's caption)", kUsageError);
        place = *named;
    } else if (!o.tree_item.empty()) {
        std::size_t used = 0;
        int item = -1;
        try {
            item = std::stoi(o.tree_item, &used);
        } catch (...) {
        }
        if (used != o.tree_item.size() || item < 0 || item >= static_cast<int>(tree.size()))
            return fail("--tree-item takes a number from 0 to " + std::to_string(tree.size() - 1) + ", not \"" +
                            o.tree_item + "\"",
                        kUsageError);
        place = {tree[static_cast<std::size_t>(item)].outer, tree[static_cast<std::size_t>(item)].inner};
    }
    // Messages of the presses are written out, not shown: nobody is there to close a box.
    vorlix::win::set_message_hook([](const vorlix::Message& m) {
        say("message: " + m.text);
        return m.icon == vorlix::MessageIcon::yes_no ? IDYES : IDOK;
    });
    vorlix::win::MainWindow window({}, vorlix::data_dir());
    window.show_page(place.outer, place.inner);
    vorlix::win::PageView* view = window.page_view(place.outer, place.inner);
    HWND pictured = window.window();
    if (!o.window.empty()) {
        vorlix::win::SideWindow* side = window.side_window(o.window);
        if (side == nullptr) {
            std::string captions;
            for (const vorlix::PageEntry& w : vorlix::registry().windows())
                captions += (captions.empty() ? "" : ", ") + w.spec->window;
            return fail("no side window \"" + o.window + "\"; there are: " + captions, kUsageError);
        }
        side->present();
        view = side->page();
        pictured = side->window();
    }
    if (!o.form.empty()) {
        if (view == nullptr) return fail("that page is not built yet: nothing to fill", kUsageError);
        const vorlix::FileText file = vorlix::read_whole_file(o.form, vorlix::kFormFileBytes + 1);
        if (file.error) return fail("cannot read the form file " + o.form + ": " + *file.error, kUsageError);
        vorlix::SystemRandom random;
        vorlix::Env env{random, vorlix::local_now(), vorlix::data_dir(), vorlix::mac_registry_setting(),
                        vorlix::win::window_routeros()};
        const vorlix::LoadedFormFile load = vorlix::load_form_file(view->entry(), file.bytes, env, view->collect());
        if (!load.ok()) return fail(o.form + ": " + load.read.message, kUsageError);
        view->apply(load.updates);
        // A control filled on a tab page brings its page forward, so that the picture shows it.
        for (const vorlix::ControlUpdate& u : load.updates)
            if (!u.enabled) view->reveal(u.name);
        view->scroll_to(0);
    }
    for (const std::string& name : o.presses) {
        if (view == nullptr || view->control(name) == nullptr)
            return fail("the page has no button " + name, kUsageError);
        view->press(name);
    }
    if (const std::optional<std::string> error = vorlix::win::save_screenshot(pictured, o.screenshot))
        return fail("cannot write " + o.screenshot + ": " + *error, 1);
    return 0;
}

// Starts this program anew with the command line it was started with.
bool start_again() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return false;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut short: a longer buffer
    }
    // CreateProcessW may write into the command line: a copy of its own.
    std::wstring command_line = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    std::vector<std::string> args;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) args.push_back(vorlix::win::narrow(wide[i]));
        LocalFree(wide);
    }
    Options o;
    if (const std::optional<std::string> error = parse(args, o)) return fail(*error, kUsageError);
    if (o.help) {
        write_to(STD_OUTPUT_HANDLE, usage());
        return 0;
    }
    if (o.version) {
        write_to(STD_OUTPUT_HANDLE, std::string("vorlix ") + vorlix::kVersion + "\n");
        return 0;
    }
    vorlix::win::init_common_controls();
    if (!o.screenshot.empty()) return take_screenshot(o);

    // The smoke run checks that the window comes up: it neither gives way to a running program nor
    // keeps a later start from running.
    vorlix::win::SingleInstance instance(vorlix::win::SingleInstance::default_name());
    if (!o.smoke && !instance.claim()) return 0;  // the running program shows its window instead

    vorlix::win::MainWindow window({}, vorlix::data_dir());
    if (!o.smoke) instance.publish(window.window());
    vorlix::win::Tray tray(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)),
                           {.show_window = [&window] { vorlix::win::bring_to_front(window.window()); },
                            .quit = [&window] { PostMessageW(window.window(), WM_CLOSE, 0, 0); }});
    ShowWindow(window.window(), window.restore_placement(show));  // where the user left it last time
    UpdateWindow(window.window());
    window.restore_session();  // what was filled in before a language switch restarted the program
    if (o.smoke) {
        vorlix::win::pump_messages();
        return 0;
    }
    // Usage notices go only to a statistics page the user named; by default nothing is sent.
    const std::string data = vorlix::data_dir();
    vorlix::Notices notices(data, vorlix::stats_endpoint(data));
    notices.start(vorlix::local_now());
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move between the controls of a page, as in a dialog.
        HWND root = GetAncestor(msg.hwnd, GA_ROOT);
        if (root != nullptr && IsDialogMessageW(root, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The window is gone; the offline report may hold the end for a few seconds at most.
    notices.stop();
    notices.sendOffline();
    if (window.restart_requested()) {
        // The language switch: the program starts again in the other language and takes up what the
        // user filled in. Should that fail, the next start by hand does the same.
        instance.release();
        if (!start_again()) return fail("cannot start vorlix.exe again; start it by hand", 1);
    }
    return static_cast<int>(msg.wParam);
}
