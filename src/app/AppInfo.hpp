#pragma once
// Names the program shows about itself: window title, tray tool tip, exit question, "访问官网".
#include <string>

namespace vorlix {

inline constexpr const char* kProductName = "Vorlix 5.X/6.X";
inline constexpr const char* kWebAddress = "https://vorlix.org";

// The question both windows ask before the program ends. Blanks around the address, so that neither the
// eye nor a terminal takes the words for part of it.
inline std::string exit_question() {
    return std::string("是否退出 ") + kWebAddress + " 网站提供的Vorlix?";
}

}  // namespace vorlix
