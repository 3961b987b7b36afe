#include "forms/form_file_messages.hpp"

#include "forms/control_kind.hpp"

namespace vorlix {
namespace {

// What a control takes, said to the user whose file holds something else.
std::string expected(const ControlSpec& c) {
    switch (kind_info(c.kind).value) {
        case ValueForm::flag:
            return "应为 true 或 false";
        case ValueForm::pick: {
            std::string items;
            for (const std::string& item : c.items) items += (items.empty() ? "" : ", ") + item;
            return "应为下拉列表中的一项: " + items;
        }
        case ValueForm::rows:
            return "应为若干行, 每行 " + std::to_string(c.columns.size()) + " 个文本";
        case ValueForm::number:
            return "应为 " + std::to_string(c.minimum) + " 到 " + std::to_string(c.maximum) + " 之间的整数";
        case ValueForm::text:
        case ValueForm::none:
            break;
    }
    return "应为文本";
}

bool is_space_at(std::string_view s, std::size_t i, std::size_t& length) {
    static constexpr std::string_view kWide[] = {"\u3000", "\u00A0"};
    if (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' || s[i] == '\f') {
        length = 1;
        return true;
    }
    for (const std::string_view w : kWide) {
        if (s.substr(i, w.size()) == w) {
            length = w.size();
            return true;
        }
    }
    return false;
}

std::string trimmed(std::string_view s) {
    std::size_t length = 0;
    while (!s.empty() && is_space_at(s, 0, length)) s.remove_prefix(length);
    for (bool more = true; more && !s.empty();) {
        more = false;
        for (std::size_t back = 1; back <= 3 && back <= s.size(); ++back) {
            if (is_space_at(s, s.size() - back, length) && length == back) {
                s.remove_suffix(back);
                more = true;
                break;
            }
        }
    }
    return std::string(s);
}

}  // namespace

std::string form_file_refusal(const FormFileRead& read, const PageSpec& page, std::string_view shown_path) {
    const std::string file(shown_path);
    switch (read.problem) {
        case FormFileProblem::not_json:
            return file + "\n不是完整的表单文件(JSON 格式有误, 文件可能不完整), 未载入。";
        case FormFileProblem::not_a_form:
            return file + "\n不是 Vorlix 表单文件, 未载入。";
        case FormFileProblem::too_large:
            return file + "\n超出表单文件的限度(文件最大 " + std::to_string(kFormFileBytes >> 20) + "MB, 最多 " +
                   std::to_string(kFormFileKeys) + " 个控件名, 每个列表最多 " + std::to_string(kFormFileItems) +
                   " 项, 每段文本最长 " + std::to_string(kFormFileText >> 20) + "MB), 远超任何页面的表单, 未载入。";
        case FormFileProblem::newer_format:
            return file + "\n是较新版本的 Vorlix 保存的表单文件, 本版本无法读取, 未载入。";
        case FormFileProblem::other_page:
            return "表单文件 " + file + "\n是页面「" + read.file_page + "」的表单, 不能载入到页面「" + page.caption +
                   "」。";
        case FormFileProblem::unknown_control:
            return "表单文件 " + file + "\n含有页面「" + page.caption + "」没有的控件 " + read.control + ", 未载入。";
        case FormFileProblem::bad_value: {
            const ControlSpec* c = page.find(read.control);
            return "表单文件 " + file + "\n中控件 " + read.control + " 的值不正确(" +
                   (c != nullptr ? expected(*c) : std::string()) + "), 整个表单未载入。";
        }
        case FormFileProblem::none:
            break;
    }
    return {};
}

std::string form_file_ignored_note(const PageSpec& page, const std::vector<std::string>& ignored) {
    if (ignored.empty()) return {};
    // A file of an older version leaves out a few controls; a box must not grow past the screen when
    // a file leaves out thousands.
    constexpr std::size_t kListed = 20;
    std::string shown;
    for (std::size_t i = 0; i < ignored.size() && i < kListed; ++i) shown += (i == 0 ? "" : "\n") + ignored[i];
    if (ignored.size() > kListed) shown += "\n……(另有 " + std::to_string(ignored.size() - kListed) + " 个)";
    return "表单已载入。页面「" + page.caption + "」没有以下控件, 文件中它们的值已忽略:\n" + shown;
}

std::string form_file_name(std::string_view page_caption) {
    std::string name;
    for (const char c : page_caption) {
        const auto u = static_cast<unsigned char>(c);
        name += u < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ? '_' : c;
    }
    name = trimmed(name);
    if (name.empty() || name.front() == '.') name.insert(0, "表单");
    return name + ".json";
}

}  // namespace vorlix
