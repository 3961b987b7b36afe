#pragma once
// What an editor can undo and redo. The edit control keeps one step of its own; the script editors
// keep many: every change of their text is recorded as a span replaced by another, typing is gathered
// into runs, and whatever the program does to the text (an insertion, a replacement, emptying it) is a
// step of its own. Plain C++: the editor finds each change and applies the steps it is given back.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace vorlix::win {

// `removed` at `at` in the text before became `inserted`.
struct TextChange {
    std::size_t at = 0;
    std::wstring removed;
    std::wstring inserted;
    friend bool operator==(const TextChange&, const TextChange&) = default;
};

// What made a change: typed characters and the Backspace and Delete keys join the typing before them
// into one step; a paste, a cut or the program's own change is one step by itself.
enum class ChangeSource { typing, other };

// The change that turns `before` into `after`: the span between their common start and common end.
// Where the text repeats around it ("aa" becoming "aaa"), the comparison alone cannot tell where it
// was made; `latest_start` is where the editor knows it began at the latest (the selection's start
// before it, or the caret after it), and the change is placed no further on.
TextChange text_change(std::wstring_view before, std::wstring_view after,
                       std::size_t latest_start = std::wstring::npos);

class EditHistory {
public:
    // The characters all steps may hold together before the oldest are forgotten, each step counted
    // as kStepCost characters more than it holds. The newest step is kept whatever its size.
    static constexpr std::size_t kBudget = 8u * 1024 * 1024;
    static constexpr std::size_t kStepCost = 32;
    explicit EditHistory(std::size_t budget = kBudget) : budget_(budget) {}

    // A change made to the text. Any step that could be redone is gone.
    void record(TextChange change, ChangeSource source);
    // Ends the run of typing: what is typed next is a step of its own (the caret moved, the editor
    // lost the focus).
    void end_run() { run_open_ = false; }
    // Forgets every step: the text was replaced as a whole and the steps no longer fit it.
    void clear();

    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    // The change that takes back the last step (to apply to the text as it is now), which becomes a
    // step to redo; nothing when there is none.
    std::optional<TextChange> undo();
    // The change that makes the last step undone again.
    std::optional<TextChange> redo();

    std::size_t undo_steps() const { return undo_.size(); }
    std::size_t redo_steps() const { return redo_.size(); }

private:
    bool merge(const TextChange& change);
    void keep_within_budget();
    static std::size_t size_of(const TextChange& c) { return c.removed.size() + c.inserted.size() + kStepCost; }

    std::size_t budget_;
    std::size_t held_ = 0;
    std::deque<TextChange> undo_;
    std::deque<TextChange> redo_;
    bool run_open_ = false;
};

}  // namespace vorlix::win
