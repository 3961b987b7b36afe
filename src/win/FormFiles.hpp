#pragma once
// 保存表单 and 载入表单 on Windows: a page's set-up kept in a form file (forms/form_file.hpp has the
// format, the same files as on Linux) and loaded back, and the list of recent form files in the data
// directory. The texts returned are worded for the user.
#include <windows.h>

#include <string>
#include <vector>

#include "forms/recent_form_files.hpp"

namespace vorlix::win {

class PageView;

// Saves what the page shows now to `path`, written atomically, and puts the file at the front of the
// recent list in `data_dir` (none kept when it is ""). Returns why it failed, or "".
std::string save_form(const PageView& view, const std::wstring& path, const std::string& data_dir);

struct FormLoad {
    std::string error;                 // why nothing was loaded; "" when the form was
    std::vector<std::string> ignored;  // controls of the file that the page does not have, left out
};
// Loads form file `path` into the page: every value of the file shown, the rest of the page back at
// its defaults and its reactions followed; or, on an error, the page left exactly as it was. A loaded
// file goes to the front of the recent list.
FormLoad load_form(PageView& view, const std::wstring& path, const std::string& data_dir);

// The recent form files, newest first; those of page `caption` only when it is not empty.
std::vector<RecentFormFile> recent_form_files(const std::string& data_dir, const std::string& caption = {});

// The buttons: each asks for a file (载入表单 first offers the page's recent files in a menu), then
// saves or loads and tells the user what went wrong.
void save_form_asking(const PageView& view, HWND owner, const std::string& data_dir);
void load_form_asking(PageView& view, HWND button, const std::string& data_dir);

// The menu 载入表单 offers first: the recent files (command i + 1 for recent[i]), a file that is no
// longer there greyed, then 浏览... (command `browse`). The caller destroys it.
HMENU recent_form_menu(const std::vector<RecentFormFile>& recent, UINT browse);

// Makes the two buttons as children of `parent` with the captions of the form-file table, each with a
// tooltip that says what it does.
struct FormButtons {
    HWND save = nullptr;
    HWND load = nullptr;
    HWND tips = nullptr;
};
FormButtons create_form_buttons(HWND parent, HFONT font);
// The width of the two buttons side by side, their height, and their placing with the right edge at `right`.
SIZE form_buttons_size(const FormButtons& buttons, HFONT font, int dpi);
void place_form_buttons(const FormButtons& buttons, int right, int top, HFONT font, int dpi);

}  // namespace vorlix::win
