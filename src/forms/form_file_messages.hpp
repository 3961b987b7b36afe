#pragma once
// What the windows tell the user about a form file, the same words on every platform.
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_file.hpp"

namespace vorlix {

// Why form file `shown_path` was not loaded into `page`, for a read that failed; "" for one that did not.
std::string form_file_refusal(const FormFileRead& read, const PageSpec& page, std::string_view shown_path);

// The note after a load that left out controls the page does not have (at most 20 listed); "" when
// none was left out.
std::string form_file_ignored_note(const PageSpec& page, const std::vector<std::string>& ignored);

// The name a page's form file is offered under: its caption, without characters a file name may not
// hold, and ".json".
// Example: form_file_name("a/b") == "a_b.json", form_file_name("") == "表单.json"
std::string form_file_name(std::string_view page_caption);

}  // namespace vorlix
