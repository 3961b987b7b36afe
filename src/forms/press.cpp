#include "forms/press.hpp"

#include "forms/checks.hpp"
#include "forms/control_kind.hpp"
#include "script/files.hpp"

namespace vorlix {

const Binding* PageEntry::binding(std::string_view control) const {
    for (const Binding& b : bindings)
        if (b.control == control) return &b;
    return nullptr;
}

namespace {

Outcome refused(Message m) {
    Outcome o;
    o.message = std::move(m);
    return o;
}

// The controls a binding reads on this form. It runs on a copy with the overlong values cut short and an
// environment that writes nothing and draws from a throwaway source, so the real press is unaffected.
ControlNames reads_of(const Binding& b, const Form& form, const Env& env) {
    SeededRandom scratch(0);
    Env probe{scratch, env.now, "", env.mac_registry};
    form.forget_reads();
    b.run(form, probe);
    return form.reads();
}

}  // namespace

Outcome press(const PageEntry& page, const Form& form, std::string_view name, Env& env) {
    const Binding* b = page.binding(name);
    if (b == nullptr || b->run == nullptr) return {};
    const PageSpec& spec = *page.spec;
    // What edits the page itself (a row added, a click) is only kept from taking an empty password; a
    // live result that follows typing is never held up.
    if (b->kind != BindingKind::generate) {
        form.forget_reads();
        Outcome o = b->run(form, env);
        if (b->kind != BindingKind::action || o.updates.empty()) return o;
        if (auto m = empty_problem(spec, form, form.reads(), EmptyRows::allowed)) return refused(std::move(*m));
        return o;
    }

    // Lengths first: an overlong value the button uses is refused before a generator repeats it on every
    // line. A value the button does not use (another button's field) may be as long as it likes.
    if (const std::optional<Form> cut = clipped(spec, form))
        if (auto m = bound_problem(spec, form, reads_of(*b, *cut, env))) return refused(std::move(*m));
    form.forget_reads();
    Outcome o = b->run(form, env);
    if (!o.script && !o.insertion) return o;
    // RouterOS 7 reads `?` inside quotes as itself: this one rewrite covers every page's quoting.
    if (env.routeros == RouterOs::v7) {
        if (o.script) o.script = v7_quoting(*o.script);
        if (o.insertion) o.insertion->text = v7_quoting(o.insertion->text);
    }
    if (auto m = empty_problem(spec, form, form.reads())) return refused(std::move(*m));
    if (o.script && o.script->size() > kMaxScriptBytes) return Outcome::from(too_long_script(o.script->size()));
    if (auto m = gbk_problem(spec, form, form.reads())) return refused(std::move(*m));
    const TypeProblems problems = type_problems(spec, form, form.reads());
    if (!problems.lines.empty()) {
        std::string text = "脚本已生成,但以下输入不像路由器能接受的值,请检查:";
        for (const std::string& p : problems.lines) text += "\n" + p;
        if (o.message) {
            o.message->text += "\n\n" + text;
            o.message->icon = MessageIcon::warning;
        } else {
            o.message = Message{std::move(text), MessageIcon::warning};
        }
        // The user is taken to the first value to check, unless the generator's own warning names a field.
        if (o.message->focus.empty()) o.message->focus = problems.first;
    }
    // Last, when nothing can refuse the press any more: what a record holds was made by this press.
    if (o.record) {
        if (auto error = append_private(o.record->path, o.record->bytes)) {
            std::string text = o.record->failure + "\n" + o.record->path + "\n" + *error;
            if (o.message) text += "\n\n" + o.message->text;
            o.message = Message{std::move(text), MessageIcon::warning};
        }
        o.record.reset();
    }
    return o;
}

void apply_updates(Form& form, const std::vector<ControlUpdate>& updates) {
    for (const ControlUpdate& u : updates) form.at(u.name) = u.value;
}

std::vector<ControlUpdate> changed_values(const Form& before, const Form& after) {
    std::vector<ControlUpdate> updates;
    for (const auto& [name, value] : after.values()) {
        const FieldValue* was = before.find(name);
        if (was == nullptr || *was != value) updates.push_back({name, value, std::nullopt});
    }
    return updates;
}

namespace {

// A reaction: the binding runs and the form takes what it changes.
Outcome react(const PageEntry& page, Form& form, std::string_view name, Env& env) {
    Outcome o = press(page, form, name, env);
    apply_updates(form, o.updates);
    return o;
}

}  // namespace

Outcome click(const PageEntry& page, Form& form, std::string_view name, Env& env) {
    const ControlSpec* c = page.spec->find(name);
    const Binding* b = page.binding(name);
    if (c == nullptr || b == nullptr || b->kind != BindingKind::action) return {};
    const bool clicked =
        c->kind == ControlKind::check_box || (c->kind == ControlKind::radio_button && form.checked(name));
    if (!clicked) return {};
    return react(page, form, name, env);
}

std::vector<ControlUpdate> settle(const PageEntry& page, const Form& form, Env& env) {
    std::vector<ControlUpdate> updates;
    for (const ControlSpec& c : page.spec->controls) {
        if (c.kind != ControlKind::check_box && c.kind != ControlKind::radio_button) continue;
        // The reaction runs on a copy. A control it greys out shows what the page puts there (the user
        // could not have typed anything else); one left usable keeps the file's value (a suffix a radio
        // button would fill in, say, that the user then changed).
        Form scratch = form;
        for (ControlUpdate& u : click(page, scratch, c.name, env).updates) {
            if (!u.enabled) continue;
            const FieldValue* v = form.find(u.name);
            const bool keep = *u.enabled && v != nullptr;
            updates.push_back({u.name, keep ? *v : u.value, u.enabled});
        }
    }
    return updates;
}

Outcome change(const PageEntry& page, Form& form, std::string_view name, Env& env) {
    const Binding* b = page.binding(name);
    if (b == nullptr || b->kind != BindingKind::change) return {};
    return react(page, form, name, env);
}

std::vector<ControlUpdate> follow_changes(const PageEntry& page, Form& form, const std::vector<ControlUpdate>& changed,
                                          Env& env) {
    std::vector<ControlUpdate> updates;
    for (const ControlUpdate& u : changed)
        for (ControlUpdate& r : change(page, form, u.name, env).updates) updates.push_back(std::move(r));
    return updates;
}

std::optional<std::string> insert_into_pane(const PageSpec& page, Form& form, const Insertion& insertion) {
    for (const ControlSpec& c : page.controls) {
        if (c.kind != ControlKind::script_pane) continue;
        std::string& text = form.at(c.name).text;
        if (insertion.at == InsertAt::new_line) text += "\r\n";
        text += insertion.text;
        return text;
    }
    return std::nullopt;
}

std::optional<std::string> fill(const PageEntry& page, Form& form, const FormInput& input, Env& env) {
    const PageSpec& spec = *page.spec;
    for (const auto& [list, row] : input.rows)
        if (auto e = add_row(spec, form, list, row)) return e;
    for (const auto& [name, value] : input.sets) {
        if (auto e = set_control(spec, form, name, value)) return e;
        click(page, form, name, env);
        change(page, form, name, env);
    }
    return std::nullopt;
}

LoadedFormFile load_form_file(const PageEntry& page, std::string_view text, Env& env, const Form& shown) {
    const PageSpec& spec = *page.spec;
    Form base = Form::defaults(spec);
    for (const ControlSpec& c : spec.controls)
        if (c.kind == ControlKind::script_pane)
            if (const FieldValue* v = shown.find(c.name)) base.at(c.name) = *v;
    LoadedFormFile loaded{read_form_file(spec, base, text), {}};
    if (!loaded.ok()) return loaded;
    Form& form = loaded.read.form;
    const std::vector<ControlUpdate> typed = changed_values(base, form);
    // Which controls are usable follows the loaded check boxes, as after the user's own clicks.
    const std::vector<ControlUpdate> usable = settle(page, form, env);
    apply_updates(form, usable);
    // What the file sets is what the user would have typed: what follows typing follows it, in that order.
    const std::vector<ControlUpdate> followed = follow_changes(page, form, typed, env);
    loaded.updates = changed_values(shown, form);
    for (const std::vector<ControlUpdate>* reactions : {&usable, &followed})
        for (const ControlUpdate& u : *reactions)
            if (u.enabled) loaded.updates.push_back({u.name, form.at(u.name), u.enabled});
    return loaded;
}

LoadedFormFile load_form_file(const PageEntry& page, std::string_view text, Env& env) {
    return load_form_file(page, text, env, Form::defaults(*page.spec));
}

}  // namespace vorlix
