#pragma once
// Form files: the set-up of one page kept in a file, to load into the window again later or to hand
// to `vorlix-cli generate --form` in automation. A form file is JSON:
//
//   {"vorlix-form": 1, "page": "多线PPPoE负载", "version": "1.2.0", "routeros": 7,
//    "values": {"编辑框_13内网网卡": "ether1", "选择框_16自动": true, "超级列表框_16": [["a", "b", "c"]]}}
//
// "page" is the caption of the page it was saved from, "values" maps control names to values: texts
// as strings, check boxes and radio buttons as true or false, a drop-down list as its item's text,
// a line list as an array of rows, each an array of cell texts. "routeros" is the RouterOS version
// (6 for 5.x/6.x, or 7) the form was set up for; a file without it was made for 6. A plain object of control name ->
// value without the header is read as well; it names no page, so it is checked more strictly.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.hpp"
#include "forms/page_spec.hpp"
#include "script/routeros.hpp"

namespace vorlix {

// The format this program writes, and the newest it reads.
inline constexpr int kFormFileFormat = 1;

// Bounds of a form file the reader takes, far above what any page saves (a page has at most a few
// hundred controls, a line list at most 10 000 rows, a multi-line box at most 1 MiB): a file past them
// was picked by mistake or made to hurt, and is refused before any work that grows with it.
inline constexpr std::size_t kFormFileBytes = std::size_t{4} << 20;  // the whole file
inline constexpr std::size_t kFormFileKeys = 10000;                  // names in all its objects together
inline constexpr std::size_t kFormFileItems = 10000;                 // entries of one array (rows, cells)
inline constexpr std::size_t kFormFileText = std::size_t{1} << 20;   // bytes of one text or name

// The form file of `form` as page `page` shows it: every input control of the page except its script
// script panes (they hold output, not set-up), in display order; `version` is the program's version and
// `routeros` the RouterOS version the scripts are written for.
// Example: form_file_text(page, Form::defaults(page), "1.2.0") is the file of the page's defaults.
std::string form_file_text(const PageSpec& page, const Form& form, std::string_view version,
                           RouterOs routeros = RouterOs::v6);

// Why a form file was not read.
enum class FormFileProblem {
    none,
    not_json,         // not JSON at all, or cut short
    not_a_form,       // JSON, but not shaped like a form file
    newer_format,     // written by a newer program, in a format this one does not know
    too_large,        // past one of the bounds above (the message names it)
    other_page,       // saved from another page
    unknown_control,  // a plain object names a control the page does not have
    bad_value,        // a value of the wrong type, or one its control cannot take
};

struct FormFileRead {
    FormFileProblem problem = FormFileProblem::none;
    std::string message;               // in English, naming the pages or the control; empty when the file was read
    std::string file_page;             // the page the file names ("" for a plain object)
    std::string control;               // the control whose value was refused or unknown
    RouterOs routeros = RouterOs::v6;  // the version the file was made for
    Form form;                         // when read: the base form with every value of the file set
    // The controls of a headed file that the page does not have (a file from a version of the program
    // with other controls), in the file's order; the rest of the file is read.
    std::vector<std::string> ignored;

    bool ok() const { return problem == FormFileProblem::none; }
};

// Reads form file `json` for `page`, onto `base` (the form it changes; controls the file does not
// name keep their values from there), with work that grows with the file's size, never its square. Either every value
// of the file is taken or none is: on a problem `form` is left empty and the caller keeps what it had. Example:
// read_form_file(page, Form::defaults(page), form_file_text(page, f, v)).form == f
//          for every form f of the page (script panes aside).
FormFileRead read_form_file(const PageSpec& page, const Form& base, std::string_view json);

}  // namespace vorlix
