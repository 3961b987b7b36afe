#pragma once
// What a press of a button gives back to the window that holds the button.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form.hpp"

namespace vorlix {

// Message box icons. The values are the codes a Windows message box takes for them, so that a front end
// there hands them over as they are; two of them also choose the buttons.
enum class MessageIcon : int {
    none = 0,
    error = 16,
    question = 32,
    ok_cancel = 33,  // question with OK and Cancel
    yes_no = 36,     // question with Yes and No
    warning = 48,
    information = 64,
};

struct Message {
    std::string text;
    MessageIcon icon = MessageIcon::information;
    std::optional<std::string> caption;  // none: the box shows "信息："
    std::string focus;                   // control that gets the focus afterwards, "" for none
};

// A generator's answer: the script, or the message that refuses it. A script may come with a warning:
// it stands, but something the user typed looks wrong for a router (a gateway outside its network).
struct Result {
    std::string script;
    std::optional<Message> refusal;
    std::optional<Message> warning;

    static Result ok(std::string text) { return {std::move(text), std::nullopt, std::nullopt}; }
    static Result ok(std::string text, std::string warning) {
        if (warning.empty()) return ok(std::move(text));
        return {std::move(text), std::nullopt, Message{std::move(warning), MessageIcon::warning}};
    }
    static Result refuse(std::string text, std::string_view focus = {}, MessageIcon icon = MessageIcon::information) {
        return {{}, Message{std::move(text), icon, std::nullopt, std::string(focus)}};
    }
};

struct ControlUpdate {
    std::string name;
    FieldValue value;
    std::optional<bool> enabled;  // set: the control becomes usable (true) or greyed out (false)
};

// Text that goes into the window's script pane beside what it holds, as one step the user can undo.
enum class InsertAt {
    caret,     // in place of the selection, or at the caret when nothing is selected
    new_line,  // at the end of the text, after a line end of its own
};

struct Insertion {
    std::string text;
    InsertAt at = InsertAt::caret;
};

// Bytes a press adds to the end of a file that only the user may read (a record of the accounts its
// script creates), written by press() once the press has passed every check, so that a refused press
// records nothing.
struct Record {
    std::string path;
    std::string bytes;
    std::string failure;  // what the warning says in front of the path and the reason when it fails
};

struct Outcome {
    std::optional<std::string> script;    // replaces the content of the window's script pane
    std::optional<Record> record;         // to append once every check has passed (press() does)
    std::optional<Insertion> insertion;   // goes into the window's script pane
    std::optional<Message> message;       // shown in a message box
    std::vector<ControlUpdate> updates;   // new values of controls on the page
    std::optional<std::string> web_page;  // a web address to open in the default browser
    // Text for the clipboard. Only the window has one; the command line leaves it out.
    std::optional<std::string> clipboard;
    // Why a press that writes nothing had nothing to write, for an option the page greys out (a form
    // file can still check it). The window stays quiet and leaves its script pane as it is; the command line
    // says why and fails, so a caller never takes an empty answer for a script.
    std::optional<std::string> declined;
    // A question (yes or no) the window asks before the outcome takes effect: "no" leaves the page as it
    // was. Only an action that throws away what the user typed asks (a line removed from a list).
    std::optional<std::string> confirm;
    // The control that takes the focus after the outcome took effect, "" for none (a message's own focus
    // comes after its box).
    std::string focus;

    static Outcome from(Result r) {
        Outcome o;
        if (r.refusal) {
            o.message = std::move(r.refusal);
        } else {
            o.script = std::move(r.script);
            o.message = std::move(r.warning);
        }
        return o;
    }
};

}  // namespace vorlix
