#include "win/EditHistory.hpp"

#include <algorithm>
#include <utility>

namespace vorlix::win {

TextChange text_change(std::wstring_view before, std::wstring_view after, std::size_t latest_start) {
    const std::size_t shorter = std::min(before.size(), after.size());
    const std::size_t most = std::min(shorter, latest_start);
    const std::size_t start = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(most), after.begin()).first -
        before.begin());
    // The common end, never reaching back into the common start.
    const std::size_t room = shorter - start;
    const std::size_t end = static_cast<std::size_t>(
        std::mismatch(before.rbegin(), before.rbegin() + static_cast<std::ptrdiff_t>(room), after.rbegin()).first -
        before.rbegin());
    return {start, std::wstring(before.substr(start, before.size() - start - end)),
            std::wstring(after.substr(start, after.size() - start - end))};
}

namespace {

bool has_line_end(std::wstring_view text) {
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

}  // namespace

void EditHistory::record(TextChange change, ChangeSource source) {
    if (change.removed.empty() && change.inserted.empty()) return;
    for (const TextChange& c : redo_) held_ -= size_of(c);
    redo_.clear();
    const bool typed = source == ChangeSource::typing;
    if (!(typed && run_open_ && !undo_.empty() && merge(change))) {
        held_ += size_of(change);
        undo_.push_back(std::move(change));
        run_open_ = typed;
    }
    // Enter ends a run: a line typed is one step, the next line another.
    if (run_open_ && !undo_.empty() && has_line_end(undo_.back().inserted)) run_open_ = false;
    keep_within_budget();
}

// Joins a typed change to the run before it when it goes on where the run left off.
bool EditHistory::merge(const TextChange& change) {
    TextChange& last = undo_.back();
    const std::size_t before = size_of(last);
    if (change.at >= last.at && change.at + change.removed.size() == last.at + last.inserted.size()) {
        // More typed after the run, or Backspace over the end of what it typed (which leaves out what
        // was typed and taken back again).
        last.inserted.resize(change.at - last.at);
        last.inserted += change.inserted;
    } else if (last.inserted.empty() && change.inserted.empty() && change.at + change.removed.size() == last.at) {
        // Backspace again.
        last.removed.insert(0, change.removed);
        last.at = change.at;
    } else if (last.inserted.empty() && change.inserted.empty() && change.at == last.at) {
        // Delete again.
        last.removed += change.removed;
    } else {
        return false;
    }
    held_ = held_ - before + size_of(last);
    if (last.removed.empty() && last.inserted.empty()) {
        // Everything the run typed was taken back: nothing is left to undo, and the next key starts anew.
        held_ -= size_of(last);
        undo_.pop_back();
        run_open_ = false;
    }
    return true;
}

void EditHistory::keep_within_budget() {
    while (held_ > budget_ && undo_.size() > 1) {
        held_ -= size_of(undo_.front());
        undo_.pop_front();
    }
}

void EditHistory::clear() {
    undo_.clear();
    redo_.clear();
    held_ = 0;
    run_open_ = false;
}

std::optional<TextChange> EditHistory::undo() {
    run_open_ = false;
    if (undo_.empty()) return std::nullopt;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    const TextChange& step = redo_.back();
    return TextChange{step.at, step.inserted, step.removed};
}

std::optional<TextChange> EditHistory::redo() {
    run_open_ = false;
    if (redo_.empty()) return std::nullopt;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back();
}

}  // namespace vorlix::win
