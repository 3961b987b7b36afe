// What a page does when the user acts: the press of a control run through the one definition of a
// press (forms/press.hpp), its outcome delivered to the page, the script pane, the clipboard or a message
// box; and the buttons that act on a script pane of their window without a binding.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <exception>

#include "app/MessageBox.hpp"
#include "app/PageView.hpp"
#include "app/QtText.hpp"
#include "app/ScriptPane.hpp"
#include "app/WindowEnv.hpp"
#include "forms/press.hpp"

namespace vorlix {

void PageView::runCommand(const ControlSpec& button) {
    const PaneCommand command = button.command;
    // A label's text (a result the page shows) is copied as it stands.
    if (auto* label = qobject_cast<QLabel*>(control(button.target))) {
        if (command == PaneCommand::copy || command == PaneCommand::copy_quietly)
            QGuiApplication::clipboard()->setText(label->text());
        return;
    }
    auto* pane = qobject_cast<ScriptPane*>(control(button.target));
    if (pane == nullptr) return;
    switch (command) {
        case PaneCommand::save:
            pane->saveAs(qs(button.text));
            break;
        case PaneCommand::copy:
        case PaneCommand::copy_quietly:
            pane->copyToClipboard(command == PaneCommand::copy);
            break;
        case PaneCommand::clear:
            pane->clearText();
            break;
        case PaneCommand::choose_font:
            pane->chooseFont();
            break;
        case PaneCommand::none:
            break;
    }
}

void PageView::press(std::string_view control) {
    const Binding* binding = m_entry.binding(control);
    if (binding == nullptr) return;
    // Whatever goes wrong in a binding ends here, as a message, never in the event loop.
    try {
        Env env = windowEnv(m_random);
        const Outcome outcome = vorlix::press(m_entry, collect(), control, env);
        // What throws away the user's typing happens only on a yes.
        if (outcome.confirm &&
            showMessage({.text = *outcome.confirm, .icon = MessageIcon::yes_no}, window()) != QMessageBox::Yes)
            return;
        deliver(outcome);
        // Once any message box is closed, the script pane says what the press left there.
        if (outcome.script)
            reportStatus(ScriptPane::generatedStatus(*outcome.script));
        else if (binding->kind == BindingKind::generate && outcome.message)
            reportStatus(qs(outcome.message->text));
    } catch (const std::exception& e) {
        showMessage({.text = std::string("操作失败: ") + e.what(), .icon = MessageIcon::error}, window());
    } catch (...) {
        showMessage({.text = "操作失败", .icon = MessageIcon::error}, window());
    }
}

void PageView::reportStatus(const QString& text) {
    if (m_pane != nullptr)
        m_pane->showStatus(text);
    else
        Q_EMIT statusReady(text);
}

void PageView::deliver(const Outcome& outcome) {
    // The page and the script pane change first, so the user sees the result behind a message box.
    apply(outcome.updates);
    if (outcome.clipboard) QGuiApplication::clipboard()->setText(qs(*outcome.clipboard));
    if (outcome.script) {
        if (m_pane != nullptr)
            m_pane->setScript(*outcome.script);
        else
            Q_EMIT scriptReady(*outcome.script);
    }
    if (outcome.web_page) QDesktopServices::openUrl(QUrl(qs(*outcome.web_page)));
    // Only a window with a script pane of its own has buttons that insert.
    if (outcome.insertion && m_pane != nullptr) m_pane->insert(*outcome.insertion);
    if (QWidget* w = control(outcome.focus)) w->setFocus(Qt::OtherFocusReason);
    if (outcome.message) {
        showMessage(*outcome.message, window());
        if (QWidget* w = control(outcome.message->focus)) {
            w->setFocus(Qt::OtherFocusReason);
            // A value to correct is selected, so typing replaces it.
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
        }
    }
}

}  // namespace vorlix
