// The words about form files that every window shows: the name a page's file is offered under, and the
// note after a load that left controls out.
#include <gtest/gtest.h>

#include "forms/form_file_messages.hpp"

namespace vorlix {
namespace {

TEST(FormFileMessages, TheOfferedNameIsAFileNameOnEverySystem) {
    struct Case {
        const char* why;
        const char* caption;
        const char* want;
    };
    const Case cases[] = {
        {"a caption as it stands", "添加管理账户", "添加管理账户.json"},
        {"characters Windows refuses in a name", "a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.json"},
        {"control characters", "a\tb", "a_b.json"},
        {"spaces around, ideographic ones too", " \u3000多线负载\u3000 ", "多线负载.json"},
        {"nothing left", "  ", "表单.json"},
        {"a hidden file on Linux", ".x", "表单.x.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(form_file_name(c.caption), c.want) << c.why;
}

TEST(FormFileMessages, TheNoteListsTwentyLeftOutControlsAndCountsTheRest) {
    const PageSpec page{.caption = "页"};
    EXPECT_EQ(form_file_ignored_note(page, {}), "");
    EXPECT_EQ(form_file_ignored_note(page, {"甲", "乙"}),
              "表单已载入。页面「页」没有以下控件, 文件中它们的值已忽略:\n甲\n乙");
    std::vector<std::string> many;
    for (int i = 0; i < 25; ++i) many.push_back("c" + std::to_string(i));
    const std::string note = form_file_ignored_note(page, many);
    EXPECT_NE(note.find("\nc19\n……(另有 5 个)"), std::string::npos) << note;
    EXPECT_EQ(note.find("c20"), std::string::npos);
}

}  // namespace
}  // namespace vorlix
