// What a page does when the user acts: the press run through the one definition of a press
// (forms/press.hpp), its outcome delivered to the page, the editor, the clipboard or a message box;
// and the buttons that act on an editor without a binding.
#include <windows.h>
// windows.h first: the common controls' headers need its types.
#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <utility>

#include "forms/control_kind.hpp"
#include "forms/data_dir.hpp"
#include "forms/press.hpp"
#include "win/Language.hpp"
#include "win/PageView.hpp"
#include "win/RouterOsChoice.hpp"
#include "win/ScriptPane.hpp"
#include "win/SideWindow.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {

Form PageView::collect() const {
    Form form = Form::defaults(spec());
    for (const auto& [name, c] : controls_)
        if (c.hwnd != nullptr && kind_info(c.spec->kind).is_input()) read_control(c, form.at(name));
    return form;
}

void PageView::apply(const std::vector<ControlUpdate>& updates) {
    // What a binding sets is not the user's doing: it runs no binding again.
    const bool applying = std::exchange(applying_, true);
    for (const ControlUpdate& u : updates) {
        const auto it = controls_.find(u.name);
        if (it == controls_.end() || it->second.hwnd == nullptr) continue;
        if (u.enabled) EnableWindow(it->second.hwnd, *u.enabled ? TRUE : FALSE);
        write_control(it->second, u.value);
    }
    applying_ = applying;
    follow_checks();
}

void PageView::press(std::string_view name) {
    if (entry_.binding(name) == nullptr) return;
    // Whatever goes wrong in a binding ends here, as a message, never in the message loop.
    try {
        const std::unique_ptr<RandomSource> random = random_source(settings_.seed);
        Env env{*random, settings_.now ? *settings_.now : local_now(), data_dir(), mac_registry_setting(),
                window_routeros()};
        const Outcome outcome = vorlix::press(entry_, collect(), name, env);
        // What throws away the user's typing happens only on a yes.
        if (outcome.confirm && show_message({.text = *outcome.confirm, .icon = MessageIcon::yes_no},
                                            GetAncestor(window_, GA_ROOT)) != IDYES)
            return;
        deliver(outcome);
        // Once any message box is closed, the editor says what the press left there.
        std::optional<std::string> status;
        if (outcome.script)
            status = ScriptPane::generated_status(*outcome.script);
        else if (entry_.binding(name)->kind == BindingKind::generate && outcome.message)
            status = outcome.message->text;
        // All of it the program's own words (a count, a refusal), shown as the interface speaks.
        if (status && pane_ != nullptr)
            pane_->show_status(shown_text(*status));
        else if (status && on_status)
            on_status(shown_text(*status));
    } catch (const std::exception& e) {
        show_message({.text = std::string("操作失败: ") + e.what(), .icon = MessageIcon::error},
                     GetAncestor(window_, GA_ROOT));
    } catch (...) {
        show_message({.text = "操作失败", .icon = MessageIcon::error}, GetAncestor(window_, GA_ROOT));
    }
}

void PageView::deliver(const Outcome& outcome) {
    HWND root = GetAncestor(window_, GA_ROOT);
    // The page and the editor change first, so the user sees the result behind a message box.
    apply(outcome.updates);
    if (outcome.clipboard) copy_to_clipboard(root, *outcome.clipboard);
    if (outcome.script) {
        if (pane_ != nullptr)
            pane_->set_script(*outcome.script);
        else if (on_script)
            on_script(*outcome.script);
    }
    if (outcome.web_page)
        ShellExecuteW(root, L"open", widen(*outcome.web_page).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (outcome.insertion && pane_ != nullptr) pane_->insert(*outcome.insertion);
    if (!outcome.focus.empty()) focus(outcome.focus);
    if (outcome.message) {
        show_message(*outcome.message, root);
        focus(outcome.message->focus);
    }
}

void PageView::focus(std::string_view name) {
    HWND w = control(name);
    if (w == nullptr) return;
    reveal(name);
    SetFocus(w);
    const ControlSpec* c = spec().find(name);
    if (c != nullptr && (c->kind == ControlKind::edit || c->kind == ControlKind::password))
        SendMessageW(w, EM_SETSEL, 0, -1);
}

void PageView::reveal(std::string_view name) {
    HWND w = control(name);
    if (w == nullptr) return;
    const ControlSpec* c = spec().find(name);
    for (const ControlSpec* box = c; box != nullptr && !box->group.empty(); box = spec().find(box->group)) {
        const ControlSpec* holder = spec().find(box->group);
        if (holder == nullptr || holder->tab_set.empty()) continue;
        const auto tabs = tab_sets_.find(holder->tab_set);
        const auto node = boxes_.find(holder->name);
        if (tabs == tab_sets_.end() || node == boxes_.end()) continue;
        for (std::size_t i = 0; i < tabs->second->pages.size(); ++i)
            if (tabs->second->pages[i].get() == node->second) tabs->second->select(static_cast<int>(i));
    }
    RECT r{};
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
    show_across(r);
    // Under the bar of stand-ins is out of view too.
    if (r.top < 0 || r.bottom > view_height()) scroll_to(scroll_ + r.top - scale(8, dpi_));
}

void PageView::run_command(const ControlSpec& button) {
    const PaneCommand command = button.command;
    const auto target = controls_.find(button.target);
    if (target == controls_.end()) return;
    HWND root = GetAncestor(window_, GA_ROOT);
    // A label's text (a result the page shows) is copied as it stands.
    if (target->second.spec->kind == ControlKind::label) {
        if (command == PaneCommand::copy || command == PaneCommand::copy_quietly)
            copy_to_clipboard(root, narrow(window_text(target->second.hwnd)));
        return;
    }
    ScriptPane* pane = nullptr;
    for (const auto& p : panes_)
        if (p->window() == target->second.hwnd) pane = p.get();
    if (pane == nullptr) return;
    switch (command) {
        case PaneCommand::save:
            pane->save_as(button.text);
            break;
        case PaneCommand::copy:
        case PaneCommand::copy_quietly:
            pane->copy(command == PaneCommand::copy);
            break;
        case PaneCommand::clear:
            pane->clear();
            break;
        case PaneCommand::choose_font:
            choose_editor_font(*pane, root);
            break;
        case PaneCommand::none:
            break;
    }
}

}  // namespace vorlix::win
