#pragma once
// Helpers of the Windows tests: a main window whose presses are repeatable, messages answered and
// recorded instead of shown, pages opened by name, and controls used as a user uses them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/registry.hpp"
#include "generators/all_pages.hpp"
#include "win/MainWindow.hpp"
#include "win/Screenshot.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::test {

// The seed and clock every press uses, as `vorlix-cli generate --seed 1 --now 2020-03-05T07:08:09`.
inline win::PressSettings fixed_settings() {
    return {.seed = 1u, .now = DateTime{2020, 3, 5, 7, 8, 9}};
}

// Records every message the window would show and answers it with `answer`.
class Messages {
public:
    explicit Messages(int answer = IDOK) {
        win::set_message_hook([this, answer](const Message& m) {
            shown.push_back(m);
            return answer;
        });
    }
    ~Messages() { win::set_message_hook({}); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;
    std::vector<Message> shown;
};

// Opens the page with that tree text or caption as the user does and returns it, built; null, failing
// the test, for a text no page has.
inline win::PageView* open_page(win::MainWindow& window, std::string_view text) {
    const std::optional<PagePlace> place = registry().place_of(text);
    if (!place) {
        ADD_FAILURE() << "no page has the tree text or caption " << text;
        return nullptr;
    }
    window.show_page(place->outer, place->inner);
    win::pump_messages();
    win::PageView* view = window.page_view(place->outer, place->inner);
    if (view == nullptr) ADD_FAILURE() << "page " << text << " is not built";
    return view;
}

// Types a text into an edit box: the box's text replaced, as a paste over a selection does.
inline void type_into(HWND edit, std::string_view utf8) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(win::widen(utf8).c_str()));
}

// A click on a button, check box or radio button, through the control itself.
inline void click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    win::pump_messages();
}

inline std::string text_of(HWND w) {
    return win::narrow(win::window_text(w));
}

// Starts `exe` with `arguments`, its standard output and error going to `out` and `err` (inherited);
// false when it cannot start. The caller waits for it and closes the two handles in `process`.
inline bool start_with_output(const std::wstring& exe, const std::wstring& arguments, HANDLE out, HANDLE err,
                              PROCESS_INFORMATION& process) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    // CreateProcessW may write into the command line: a copy of its own.
    std::wstring command = L"\"" + exe + L"\" " + arguments;
    return CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process) != 0;
}

// A folder of the test's own (a data directory, form files), removed with what is left in it.
class Folder {
public:
    explicit Folder(std::wstring_view prefix = L"vorlix-test-") {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        path_ = std::wstring(base) + std::wstring(prefix) + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++count_);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~Folder() {
        WIN32_FIND_DATAW found{};
        HANDLE h = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        if (h != INVALID_HANDLE_VALUE) {
            do DeleteFileW((path_ + L"\\" + found.cFileName).c_str());
            while (FindNextFileW(h, &found));
            FindClose(h);
        }
        RemoveDirectoryW(path_.c_str());
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }
    std::string utf8() const { return win::narrow(path_); }

private:
    std::wstring path_;
    static inline int count_ = 0;
};

}  // namespace vorlix::test
