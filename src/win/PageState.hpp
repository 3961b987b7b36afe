#pragma once
// What the user has filled in on a page, taken before the page is built again and given back after: over
// the restart a language switch makes, and when the window moves to a monitor of another DPI.
#include <nlohmann/json_fwd.hpp>

namespace vorlix::win {

class PageView;

// The page's form as its form file holds it, and the text of its own script pane where it has one.
nlohmann::json page_state(const PageView& view);
// Loads what page_state kept into the page as 载入表单 does; a part that no longer fits the page (another
// version of the program) is passed over.
void restore_page(PageView& view, const nlohmann::json& state);

}  // namespace vorlix::win
