#include "forms/form_file.hpp"

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "forms/control_kind.hpp"

namespace vorlix {
namespace {

// A written file keeps the page's order. A file is read into plain JSON, whose objects find a name in
// logarithmic time (an ordered object searches its names one by one, so that a file of many names took
// quadratic time); the file's own order of the values comes from the first pass, FileShape.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

constexpr std::string_view kFormatKey = "vorlix-form";

std::string in_quotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

bool saved(const ControlSpec& c) {
    return kind_info(c.kind).is_input() && c.kind != ControlKind::script_pane;
}

Json value_json(const ControlSpec& c, const FieldValue& v) {
    switch (kind_info(c.kind).value) {
        case ValueForm::flag:
            return v.checked;
        case ValueForm::rows:
            return v.rows;
        case ValueForm::pick:
            return value_text(c, v);
        case ValueForm::number:
            return v.index;
        case ValueForm::text:
        case ValueForm::none:
            break;
    }
    return v.text;
}

std::string size_text(std::size_t bytes) {
    return bytes % (std::size_t{1} << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                               : std::to_string(bytes) + " bytes";
}

// The first pass over a file, which builds nothing: it checks that the file is JSON within the bounds
// of a form file, and notes in the file's order the names of the top object and of its "values". It
// stops at the first bound crossed, so a file made of millions of names costs no more than the bound.
class FileShape : public nlohmann::json_sax<ReadJson> {
public:
    std::vector<std::string> top_names, value_names;
    std::string bound;  // the bound the file crosses, "" for none
    bool too_deep = false;
    std::optional<std::size_t> error_at;

    bool null() override { return item(); }
    bool boolean(bool) override { return item(); }
    bool number_integer(number_integer_t) override { return item(); }
    bool number_unsigned(number_unsigned_t) override { return item(); }
    bool number_float(number_float_t, const string_t&) override { return item(); }
    bool string(string_t& s) override { return text(s) && item(); }
    bool binary(binary_t&) override { return item(); }
    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        if (++keys_ > kFormFileKeys)
            return crossed("it names more than " + std::to_string(kFormFileKeys) + " controls");
        if (!text(name)) return false;
        Frame& f = frames_.back();
        f.last_key = name;
        if (frames_.size() == 1) top_names.push_back(name);
        if (f.values) value_names.push_back(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        error_at = position;
        return false;
    }

private:
    struct Frame {
        bool object = false;
        bool values = false;  // the object of the top-level name "values"
        std::size_t items = 0;
        std::string last_key;
    };
    std::vector<Frame> frames_;
    std::size_t keys_ = 0;

    bool crossed(std::string what) {
        bound = std::move(what);
        return false;
    }
    bool text(const std::string& s) {
        return s.size() <= kFormFileText || crossed("it holds a text longer than " + size_text(kFormFileText));
    }
    // One more value inside the innermost array.
    bool item() {
        if (frames_.empty() || frames_.back().object) return true;
        return ++frames_.back().items <= kFormFileItems ||
               crossed("it holds a list of more than " + std::to_string(kFormFileItems) + " rows or cells");
    }
    bool open(bool object) {
        // The file, its values, a line list, a row: anything deeper is no form.
        if (frames_.size() >= 4) {
            too_deep = true;
            return false;
        }
        if (!item()) return false;
        const bool values = object && frames_.size() == 1 && frames_.back().last_key == "values";
        if (values) value_names.clear();  // a repeated "values": the last one counts, as when parsed
        frames_.push_back({object, values, 0, {}});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }
};

FormFileRead problem(FormFileProblem what, std::string message, std::string control = {}) {
    FormFileRead r;
    r.problem = what;
    r.message = std::move(message);
    r.control = std::move(control);
    return r;
}

// A value of the file as the text set_control takes for its control, or why it is the wrong type.
// Whole numbers are taken where a text is (a port, a count typed as a number), but no boolean is
// taken as a text and no text or number as a line list.
std::optional<std::string> value_as_text(const ControlSpec& c, const ReadJson& v, std::string& out) {
    const ValueForm form = kind_info(c.kind).value;
    if (form == ValueForm::rows) {
        if (!v.is_array()) return "line list " + c.name + " takes an array of rows, each an array of cell texts";
        out = v.dump();
        return std::nullopt;
    }
    if (form == ValueForm::flag) {
        if (v.is_boolean()) {
            out = v.get<bool>() ? "1" : "0";
            return std::nullopt;
        }
        if ((v.is_number_integer() && (v == 0 || v == 1)) || (v.is_string() && (v == "0" || v == "1"))) {
            out = v.is_string() ? v.get<std::string>() : std::to_string(v.get<int>());
            return std::nullopt;
        }
        return "control " + c.name + " takes true or false, not " + v.dump();
    }
    if (v.is_string()) {
        out = v.get<std::string>();
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        out = v.is_number_unsigned() ? std::to_string(v.get<unsigned long long>()) : std::to_string(v.get<long long>());
        return std::nullopt;
    }
    if (form == ValueForm::number)  // a slider: say what it takes, as for a text that is no number
        return "control " + c.name + " takes a whole number from " + std::to_string(c.minimum) + " to " +
               std::to_string(c.maximum) + ", not " + v.dump();
    return "control " + c.name + " takes a text, not " + v.dump();
}

}  // namespace

std::string form_file_text(const PageSpec& page, const Form& form, std::string_view version, RouterOs routeros) {
    // Written by hand rather than by the library's indenting, so that a file reads and diffs as one
    // control a line, a line list's rows included, with Chinese as it is.
    const auto dump = [](const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); };
    std::string out = "{\n  " + dump(kFormatKey) + ": " + std::to_string(kFormFileFormat) +
                      ",\n  \"page\": " + dump(page.caption) + ",\n  \"version\": " + dump(version) +
                      ",\n  \"routeros\": " + std::string(routeros_text(routeros)) + ",\n  \"values\": {";
    const char* separator = "\n    ";
    for (const ControlSpec& c : page.controls) {
        if (!saved(c)) continue;
        const FieldValue* v = form.find(c.name);
        out += separator + dump(c.name) + ": " + dump(value_json(c, v != nullptr ? *v : FieldValue{}));
        separator = ",\n    ";
    }
    return out + "\n  }\n}\n";
}

FormFileRead read_form_file(const PageSpec& page, const Form& base, std::string_view json) {
    if (json.size() > kFormFileBytes)
        return problem(FormFileProblem::too_large,
                       "the form file is larger than " + size_text(kFormFileBytes) + ", far more than any page saves");
    // Nothing is built before the file is known to be JSON within the bounds; the parser itself keeps
    // its own stack, so a file nested thousands deep stops at the fifth level.
    FileShape shape;
    nlohmann::json::sax_parse(json, &shape);
    if (shape.too_deep)
        return problem(FormFileProblem::not_a_form, "the form file nests arrays or objects deeper than a form does");
    if (!shape.bound.empty()) return problem(FormFileProblem::too_large, "the form file is not read: " + shape.bound);
    if (shape.error_at)
        return problem(FormFileProblem::not_json, "the form file is not valid JSON (at byte " +
                                                      std::to_string(*shape.error_at) + "; is the file complete?)");
    ReadJson file;
    try {
        file = ReadJson::parse(json);
    } catch (const ReadJson::parse_error& e) {  // the first pass has seen the same bytes parse
        return problem(FormFileProblem::not_json, "the form file is not valid JSON (at byte " + std::to_string(e.byte) +
                                                      "; is the file complete?)");
    }
    if (!file.is_object())
        return problem(FormFileProblem::not_a_form,
                       "the form file must hold a JSON object: a saved form, or control name -> value");

    FormFileRead read;
    const ReadJson* values = &file;
    const std::vector<std::string>* names = &shape.top_names;
    const bool headed = file.contains(kFormatKey);
    if (headed) {
        const ReadJson& format = file[std::string(kFormatKey)];
        if (!format.is_number_integer() || format.get<long long>() < 1)
            return problem(FormFileProblem::not_a_form, "the form file's \"vorlix-form\" is not a format number");
        if (format.get<long long>() > kFormFileFormat)
            return problem(FormFileProblem::newer_format, "the form file has format " + format.dump() +
                                                              ", written by a newer Vorlix; this one reads " +
                                                              "format " + std::to_string(kFormFileFormat));
        const auto page_it = file.find("page");
        const auto values_it = file.find("values");
        if (page_it == file.end() || !page_it->is_string())
            return problem(FormFileProblem::not_a_form, "the form file names no page (\"page\")");
        if (values_it == file.end() || !values_it->is_object())
            return problem(FormFileProblem::not_a_form, "the form file has no object of values (\"values\")");
        if (const auto routeros_it = file.find("routeros"); routeros_it != file.end()) {
            const std::optional<RouterOs> v =
                routeros_it->is_number_integer() ? parse_routeros(routeros_it->dump()) : std::nullopt;
            if (!v)
                return problem(FormFileProblem::not_a_form,
                               "the form file's \"routeros\" is " + routeros_it->dump() + ", not 6 or 7");
            read.routeros = *v;
        }
        read.file_page = page_it->get<std::string>();
        if (read.file_page != page.caption) {
            FormFileRead r =
                problem(FormFileProblem::other_page, "the form file is for page " + in_quotes(read.file_page) +
                                                         ", not for page " + in_quotes(page.caption));
            r.file_page = read.file_page;
            return r;
        }
        values = &*values_it;
        names = &shape.value_names;
    }

    // Set on a copy, so that a refused value leaves nothing half-applied. A name given twice counts
    // once, at its first place, with its last value (what the parser kept).
    Form form = base;
    std::unordered_set<std::string_view> seen;
    for (const std::string& name : *names) {
        if (!seen.insert(name).second) continue;
        const auto found = values->find(name);
        if (found == values->end()) continue;
        const ReadJson& value = *found;
        const ControlSpec* c = page.find(name);
        if (c == nullptr || !kind_info(c->kind).is_input()) {
            if (!headed)
                return problem(FormFileProblem::unknown_control,
                               "page " + in_quotes(page.caption) + " has no input control " + name, name);
            read.ignored.push_back(name);
            continue;
        }
        std::string text;
        if (auto e = value_as_text(*c, value, text)) return problem(FormFileProblem::bad_value, *e, name);
        if (auto e = set_control(page, form, name, text)) return problem(FormFileProblem::bad_value, *e, name);
    }
    read.form = std::move(form);
    return read;
}

}  // namespace vorlix
