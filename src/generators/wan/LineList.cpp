#include "generators/wan/LineList.hpp"

#include <algorithm>
#include <string_view>

namespace vorlix {
namespace {

// The input box that fills a cell: past the address cell every cell is one input further on.
std::size_t input_of_cell(const LineListSpec& list, std::size_t cell) {
    return list.address_cell && cell > 0 ? cell + 1 : cell;
}

// What add compares on the row side: the cell, or the address part of an address cell.
std::string_view row_key(const LineListSpec& list, const WanLine& row, std::size_t cell) {
    std::string_view text = cell_of(row, cell);
    if (list.address_cell && cell == 0) text = text.substr(0, text.find('/'));
    return text;
}

bool names_a_row(const Rows& rows, int selected) {
    return selected >= 0 && static_cast<std::size_t>(selected) < rows.size();
}

LineInputs read_inputs(const LineListSpec& list, const Form& form) {
    LineInputs inputs;
    inputs.reserve(list.inputs.size());
    for (const std::string_view name : list.inputs) inputs.push_back(form.text(name));
    return inputs;
}

Outcome told(std::string text, std::string_view focus) {
    Outcome o;
    o.message = Message{std::move(text), MessageIcon::information, std::nullopt, std::string(focus)};
    return o;
}

// What a key is called in a message: its prefix without the colon ("外网网卡: " -> "外网网卡").
std::string key_title(const LineKey& key) {
    std::string title = key.prefix;
    while (!title.empty() && (title.back() == ' ' || title.back() == ':')) title.pop_back();
    return title;
}

Outcome rows_changed(const LineListSpec& list, Rows rows, int selected) {
    Outcome o;
    FieldValue v;
    v.rows = std::move(rows);
    v.index = names_a_row(v.rows, selected) ? selected : -1;
    o.updates.push_back({std::string(list.list), std::move(v)});
    return o;
}

}  // namespace

LineListSpec line_list_of(std::string_view list, std::span<const std::string_view> inputs, bool address_cell,
                          std::vector<LineKey> keys, const LineButtons& buttons) {
    LineListSpec spec{.list = list,
                      .address_cell = address_cell,
                      .keys = std::move(keys),
                      .add_button = buttons.add,
                      .modify_button = buttons.modify,
                      .delete_button = buttons.remove,
                      .up_button = buttons.up,
                      .down_button = buttons.down};
    for (const std::string_view input : inputs)
        if (!input.empty()) spec.inputs.push_back(input);
    return spec;
}

ControlSpec fed_line_list(const LineListSpec& list, std::vector<ListColumn> columns) {
    for (std::size_t cell = 0; cell < columns.size(); ++cell) {
        if (list.address_cell && cell == 0) continue;
        const std::size_t input = input_of_cell(list, cell);
        if (input < list.inputs.size()) columns[cell].input = std::string(list.inputs[input]);
    }
    ControlSpec c = line_list(list.list, std::move(columns));
    c.add_button = std::string(list.add_button);
    return c;
}

WanLine line_from_inputs(const LineListSpec& list, const LineInputs& inputs) {
    WanLine line;
    std::size_t i = 0;
    if (list.address_cell) {
        line.push_back(cell_of(inputs, 0) + "/" + cell_of(inputs, 1));
        i = 2;
    }
    for (; i < list.inputs.size(); ++i) line.push_back(cell_of(inputs, i));
    return line;
}

LineInputs inputs_from_line(const LineListSpec& list, const WanLine& line) {
    LineInputs inputs;
    std::size_t cell = 0;
    if (list.address_cell) {
        const std::string& address = cell_of(line, 0);
        const std::size_t slash = address.find('/');
        if (slash == std::string::npos) {
            inputs.push_back(address);
            inputs.emplace_back();
        } else {
            inputs.push_back(address.substr(0, slash));
            const std::size_t end = address.find('/', slash + 1);
            inputs.push_back(address.substr(slash + 1, end == std::string::npos ? end : end - slash - 1));
        }
        cell = 1;
    }
    while (inputs.size() < list.inputs.size()) inputs.push_back(cell_of(line, cell++));
    return inputs;
}

std::optional<std::string> add_line(const LineListSpec& list, Rows& rows, const LineInputs& inputs) {
    for (const LineKey& key : list.keys) {
        const std::string& wanted = cell_of(inputs, input_of_cell(list, key.cell));
        for (const WanLine& row : rows)
            if (row_key(list, row, key.cell) == wanted) return key.prefix + wanted + " 已经被使用,不能重复添加!";
    }
    rows.push_back(line_from_inputs(list, inputs));
    return std::nullopt;
}

bool modify_line(const LineListSpec& list, Rows& rows, int selected, const LineInputs& inputs) {
    if (!names_a_row(rows, selected)) return false;
    rows[static_cast<std::size_t>(selected)] = line_from_inputs(list, inputs);
    return true;
}

bool delete_line(Rows& rows, int selected) {
    if (!names_a_row(rows, selected)) return false;
    rows.erase(rows.begin() + selected);
    return true;
}

std::optional<int> move_line(Rows& rows, int selected, int by) {
    const int to = selected + by;
    if (!names_a_row(rows, selected) || !names_a_row(rows, to)) return std::nullopt;
    std::swap(rows[static_cast<std::size_t>(selected)], rows[static_cast<std::size_t>(to)]);
    return to;
}

Outcome add_line_action(const LineListSpec& list, const Form& form) {
    const LineInputs inputs = read_inputs(list, form);
    // A line without its key (no account, no interface) is no line the router can use.
    for (const LineKey& key : list.keys) {
        const std::size_t input = input_of_cell(list, key.cell);
        if (cell_of(inputs, input).empty() && input < list.inputs.size())
            return told("请先填写「" + key_title(key) + "」再添加", list.inputs[input]);
    }
    Rows rows = form.rows(list.list);
    if (std::optional<std::string> duplicate = add_line(list, rows, inputs)) return told(std::move(*duplicate), {});
    Outcome o = rows_changed(list, std::move(rows), form.index(list.list));
    // The keys of the line just added would only repeat it: their boxes are emptied for the next line.
    std::vector<std::size_t> emptied;
    for (const LineKey& key : list.keys) emptied.push_back(input_of_cell(list, key.cell));
    std::sort(emptied.begin(), emptied.end());
    for (const std::size_t input : emptied)
        if (input < list.inputs.size()) o.updates.push_back({std::string(list.inputs[input]), FieldValue{}});
    if (!emptied.empty() && emptied.front() < list.inputs.size()) o.focus = std::string(list.inputs[emptied.front()]);
    return o;
}

Outcome modify_line_action(const LineListSpec& list, const Form& form) {
    Rows rows = form.rows(list.list);
    const int selected = form.index(list.list);
    if (!modify_line(list, rows, selected, read_inputs(list, form)))
        return told("请先在列表中选中要修改的一行", list.list);
    return rows_changed(list, std::move(rows), selected);
}

Outcome delete_line_action(const LineListSpec& list, const Form& form) {
    Rows rows = form.rows(list.list);
    const int selected = form.index(list.list);
    if (!names_a_row(rows, selected)) return told("请先在列表中选中要删除的一行", list.list);
    std::string line;
    for (const std::string& cell : rows[static_cast<std::size_t>(selected)])
        if (!cell.empty()) line += (line.empty() ? "" : " ") + cell;
    delete_line(rows, selected);
    Outcome o = rows_changed(list, std::move(rows), -1);
    o.confirm = "删除第" + std::to_string(selected + 1) + "行「" + line + "」?";
    return o;
}

Outcome move_line_action(const LineListSpec& list, const Form& form, int by) {
    Rows rows = form.rows(list.list);
    const int selected = form.index(list.list);
    if (!names_a_row(rows, selected)) return told("请先在列表中选中要移动的一行", list.list);
    const std::optional<int> to = move_line(rows, selected, by);
    if (!to) return {};  // already first (last): nothing to do
    return rows_changed(list, std::move(rows), *to);
}

Outcome select_line_action(const LineListSpec& list, const Form& form) {
    const Rows& rows = form.rows(list.list);
    const int selected = form.index(list.list);
    if (!names_a_row(rows, selected)) return {};
    const LineInputs inputs = inputs_from_line(list, rows[static_cast<std::size_t>(selected)]);
    Outcome o;
    for (std::size_t i = 0; i < list.inputs.size(); ++i) {
        FieldValue v;
        v.text = inputs[i];
        o.updates.push_back({std::string(list.inputs[i]), std::move(v)});
    }
    return o;
}

}  // namespace vorlix
