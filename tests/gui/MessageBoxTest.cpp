/*
 * Checks how createMessageBox turns a message description into a QMessageBox. Each MessageIcon
 * code picks a Qt icon and a set of standard buttons, and the text is always shown as plain text.
 * The caption falls back to a fixed title when it is absent or empty. Where Qt's Chinese
 * translations are installed, the standard buttons carry Chinese captions. Every box is made
 * without a parent and held by a unique_ptr, so it is deleted at the end of its case.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <memory>

#include "app/MessageBox.hpp"
#include "app/QtTranslations.hpp"

namespace vorlix {
namespace {

TEST(MessageBox, IconCodesGiveIconAndButtons) {
    struct Case {
        MessageIcon code;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    const Case cases[] = {
        {MessageIcon::error, QMessageBox::Critical, QMessageBox::Ok},
        {MessageIcon::question, QMessageBox::Question, QMessageBox::Ok},
        {MessageIcon::ok_cancel, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel},
        {MessageIcon::yes_no, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
        {MessageIcon::warning, QMessageBox::Warning, QMessageBox::Ok},
        {MessageIcon::information, QMessageBox::Information, QMessageBox::Ok},
        {MessageIcon::none, QMessageBox::NoIcon, QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        // The code is traced as an int so that a failing expectation names the case it came from.
        SCOPED_TRACE(static_cast<int>(c.code));
        // The text holds markup characters, so the checks below on the exact text and on
        // Qt::PlainText show that "<b>" is kept literally and not rendered.
        const std::unique_ptr<QMessageBox> box(createMessageBox({.text = "a <b>", .icon = c.code}, nullptr));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        EXPECT_EQ(box->text(), QStringLiteral("a <b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
    }
}

TEST(MessageBox, CaptionIsInfoUnlessGiven) {
    const std::unique_ptr<QMessageBox> none(createMessageBox({.text = "x"}, nullptr));
    EXPECT_EQ(none->windowTitle(), QStringLiteral("信息："));
    // An empty caption counts as no caption and gets the same fallback title.
    const std::unique_ptr<QMessageBox> empty(createMessageBox({.text = "x", .caption = ""}, nullptr));
    EXPECT_EQ(empty->windowTitle(), QStringLiteral("信息："));  // not the program's file name
    const std::unique_ptr<QMessageBox> given(createMessageBox({.text = "x", .caption = "提示"}, nullptr));
    EXPECT_EQ(given->windowTitle(), QStringLiteral("提示"));
}

// Qt's standard buttons speak the window's language, with the keys of Yes and No as Chinese Windows
// shows them.
TEST(MessageBox, StandardButtonsReadChinese) {
    // The check is skipped rather than failed when no translation file can be found.
    if (qtTranslationFile().isEmpty())
        GTEST_SKIP() << "Qt's Chinese texts (qtbase_zh_CN.qm, Debian qt6-translations-l10n) are not installed";
    // Translations must be installed before any box is made, so that the standard buttons pick up
    // the translated texts.
    ASSERT_TRUE(installQtTranslations());
    struct Case {
        MessageIcon code;
        QMessageBox::StandardButton button;
        const char* caption;
    };
    const Case cases[] = {
        {MessageIcon::information, QMessageBox::Ok, "确定"},
        {MessageIcon::ok_cancel, QMessageBox::Cancel, "取消"},
        {MessageIcon::yes_no, QMessageBox::Yes, "是(&Y)"},
        {MessageIcon::yes_no, QMessageBox::No, "否(&N)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::unique_ptr<QMessageBox> box(createMessageBox({.text = "x", .icon = c.code}, nullptr));
        // button() returns null for a button the box does not hold, so this is asserted before the
        // text is read.
        ASSERT_NE(box->button(c.button), nullptr);
        EXPECT_EQ(box->button(c.button)->text(), QString::fromUtf8(c.caption));
    }
}

}  // namespace
}  // namespace vorlix
