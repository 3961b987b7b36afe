#pragma once
// Helpers shared by the GUI tests.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

#include "app/MainWindow.hpp"
#include "app/MessageBox.hpp"
#include "app/PageView.hpp"
#include "forms/registry.hpp"
#include "generators/all_pages.hpp"

namespace vorlix::test {

// Where a widget sits in `to`: its left edge and its vertical centre.
inline int leftX(const QWidget* w, const QWidget* to) {
    return w->mapTo(to, QPoint(0, 0)).x();
}
inline int centreY(const QWidget* w, const QWidget* to) {
    return w->mapTo(to, w->rect().center()).y();
}

// The label in front of a field (the one whose buddy it is) among the labels below `within`, or null.
inline QLabel* labelFor(const QWidget* within, const QWidget* field) {
    for (QLabel* l : within->findChildren<QLabel*>())
        if (l->buddy() == field) return l;
    return nullptr;
}

// Where the main window's page with that tree text or caption sits. Tests name pages, never count their
// places: a page added before another moves it.
inline PagePlace placeOf(std::string_view text) {
    const std::optional<PagePlace> place = registry().place_of(text);
    if (!place) {
        ADD_FAILURE() << "no page has the tree text or caption " << text;
        return {};
    }
    return *place;
}

// Opens the main window's page with that tree text or caption as the user does (a click on its tree
// item, or on its tab for a page without one) and returns it, built; null, failing the test, for a page
// that is not built or a text no page has.
inline PageView* openPage(MainWindow& window, std::string_view text) {
    const std::optional<PagePlace> place = registry().place_of(text);
    if (!place) {
        ADD_FAILURE() << "no page has the tree text or caption " << text;
        return nullptr;
    }
    window.showPage(place->outer, place->inner);
    PageView* view = window.pageView(place->outer, place->inner);
    if (view == nullptr) ADD_FAILURE() << "page " << text << " is not built";
    return view;
}

// Clicks a check box or radio button where a user does: on its indicator, not on its caption.
inline void clickIndicator(QWidget* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Answers every message box while it lives and keeps what was asked.
class MessageRecorder {
public:
    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer) {
        setMessageHook([this](const Message& m) {
            seen.push_back(m);
            return m_answer;
        });
    }
    ~MessageRecorder() { setMessageHook({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answer(QMessageBox::StandardButton a) { m_answer = a; }

    std::vector<Message> seen;

private:
    QMessageBox::StandardButton m_answer;
};

// Sets an environment variable for the life of the object.
class EnvOverride {
public:
    EnvOverride(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvOverride() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

}  // namespace vorlix::test
