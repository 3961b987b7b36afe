// Undo and redo in the script editors: many steps, in order both ways; typing taken back in runs; each
// change the program makes one step; a new script forgets the steps of the text it replaced; the keys,
// the edit control's own messages and the context menu all reach the same history.
#include <cstring>
#include <string>
#include <vector>

#include "WinTestSupport.hpp"
#include "script/files.hpp"
#include "win/EditHistory.hpp"
#include "win/SideWindow.hpp"

namespace vorlix::test {
namespace {

using win::ChangeSource;
using win::EditHistory;
using win::TextChange;

constexpr std::string_view kEditor = "RouterOS官方脚本编辑器";

// A key pressed with Ctrl (and Shift) held, as the thread's keyboard state says it, and the character
// it makes, as TranslateMessage would send it after the key.
void control_key(HWND edit, WPARAM key, bool shift = false) {
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    if (shift) keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(edit, WM_KEYDOWN, key, 0);
    SendMessageW(edit, WM_CHAR, key - 'A' + 1, 0);
    std::memset(keys, 0, sizeof keys);
    SetKeyboardState(keys);
}

// Characters as the keyboard types them: '\r' is Enter, '\b' Backspace.
void type_keys(HWND edit, std::wstring_view text) {
    for (const wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
}

void key(HWND edit, WPARAM vk) {
    SendMessageW(edit, WM_KEYDOWN, vk, 0);
    SendMessageW(edit, WM_KEYUP, vk, 0);
}

void put_on_clipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

TEST(EditHistory, FindsTheChangeWhereTheEditorMadeIt) {
    struct Case {
        const char* why;
        std::wstring_view before, after;
        std::size_t latest_start;
        TextChange want;
    };
    constexpr std::size_t any = std::wstring::npos;
    const Case cases[] = {
        {"typed in the middle", L"ab", L"axb", any, {1, L"", L"x"}},
        {"a letter typed beside the same letter, placed where the caret was", L"aa", L"aaa", 1, {1, L"", L"a"}},
        {"the same without knowing where: as far on as the texts agree", L"aa", L"aaa", any, {2, L"", L"a"}},
        {"a line end taken by Backspace", L"ab\r\ncd", L"abcd", 2, {2, L"\r\n", L""}},
        {"a selection replaced", L"/ip dns set", L"/ip route set", 4, {4, L"dns", L"route"}},
        {"all of it emptied", L"xyz", L"", 0, {0, L"xyz", L""}},
        {"nothing changed", L"same", L"same", any, {4, L"", L""}},
        {"text put in before the start", L"a", L"baa", 0, {0, L"", L"ba"}},
        {"the common start and the common end never overlap", L"aa", L"aaaa", any, {2, L"", L"aa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const TextChange got = win::text_change(c.before, c.after, c.latest_start);
        EXPECT_EQ(got.at, c.want.at);
        EXPECT_EQ(win::narrow(got.removed), win::narrow(c.want.removed));
        EXPECT_EQ(win::narrow(got.inserted), win::narrow(c.want.inserted));
    }
}

// Applies a change to a text, as the editor does with what undo and redo give back.
std::wstring applied(std::wstring text, const TextChange& c) {
    EXPECT_EQ(text.substr(c.at, c.removed.size()), c.removed) << "the change does not fit the text";
    return text.replace(c.at, c.removed.size(), c.inserted);
}

TEST(EditHistory, TypingGoesInRunsThatEndAtALineEndOrWhenTheCaretMoves) {
    struct Edit {
        TextChange change;
        ChangeSource source = ChangeSource::typing;
        bool caret_moved_before = false;
    };
    struct Case {
        const char* why;
        std::vector<Edit> edits;
        std::vector<std::wstring> undone;  // the text after each undo, from the last
    };
    const auto typed = [](std::size_t at, std::wstring_view text) { return Edit{{at, L"", std::wstring(text)}}; };
    const auto deleted = [](std::size_t at, std::wstring_view text) { return Edit{{at, std::wstring(text), L""}}; };
    // Each case starts from "12345".
    const Case cases[] = {
        {"letters one after another, then Enter ends the run",
         {typed(5, L"a"), typed(6, L"b"), typed(7, L"\r\n"), typed(9, L"c")},
         {L"12345ab\r\n", L"12345"}},
        {"Backspace over what the run typed stays in the run",
         {typed(5, L"a"), typed(6, L"b"), deleted(6, L"b"), typed(6, L"c")},
         {L"12345"}},
        {"Backspace, Backspace: one step", {deleted(4, L"5"), deleted(3, L"4")}, {L"12345"}},
        {"Delete, Delete: one step", {deleted(1, L"2"), deleted(1, L"3")}, {L"12345"}},
        {"a move of the caret ends the run",
         {typed(5, L"a"), Edit{{6, L"", L"b"}, ChangeSource::typing, true}},
         {L"12345a", L"12345"}},
        {"typing somewhere else is a new run", {typed(5, L"a"), typed(0, L"b")}, {L"12345a", L"12345"}},
        {"a paste is a step of its own, and so is what is typed after it",
         {typed(5, L"a"), Edit{{6, L"", L"xyz"}, ChangeSource::other}, typed(9, L"b")},
         {L"12345axyz", L"12345a", L"12345"}},
        {"all that was typed taken back again leaves nothing to undo",
         {typed(5, L"a"), deleted(5, L"a"), deleted(4, L"5")},
         {L"12345"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EditHistory history;
        std::wstring text = L"12345";
        for (const Edit& e : c.edits) {
            if (e.caret_moved_before) history.end_run();
            text = applied(text, e.change);
            history.record(e.change, e.source);
        }
        const std::wstring last = text;
        std::vector<std::wstring> undone;
        while (const std::optional<TextChange> back = history.undo()) {
            text = applied(text, *back);
            undone.push_back(text);
        }
        EXPECT_EQ(undone, c.undone);
        // And all of it made again, in order, back to where the typing ended.
        while (const std::optional<TextChange> again = history.redo()) text = applied(text, *again);
        EXPECT_EQ(text, last);
    }
}

TEST(EditHistory, ForgetsTheOldestStepsPastItsBudgetButKeepsTheNewest) {
    // Room for three steps of two characters each.
    EditHistory history(3 * (2 + EditHistory::kStepCost));
    for (int i = 0; i < 5; ++i) history.record({0, L"", std::to_wstring(10 + i)}, ChangeSource::other);
    EXPECT_EQ(history.undo_steps(), 3U);
    EXPECT_EQ(history.undo()->removed, L"14");
    EXPECT_EQ(history.undo()->removed, L"13");
    // Redo steps count too, and a new step drops them.
    history.record({0, L"", L"ab"}, ChangeSource::other);
    EXPECT_FALSE(history.can_redo());
    // A step larger than the whole budget is kept alone: the last change can always be taken back.
    history.record({0, std::wstring(1000, L'x'), L""}, ChangeSource::other);
    EXPECT_EQ(history.undo_steps(), 1U);
    EXPECT_EQ(history.undo()->inserted, std::wstring(1000, L'x'));
    EXPECT_FALSE(history.can_undo());
}

// In the side window's editor: two snippets and the clear button, taken back one by one with Ctrl+Z
// and made again with Ctrl+Y and Ctrl+Shift+Z.
TEST(ScriptPaneUndo, SeveralProgramStepsAreUndoneAndRedoneInOrder) {
    Messages messages;
    win::MainWindow window(fixed_settings());
    win::SideWindow* side = window.side_window(kEditor);
    ASSERT_NE(side, nullptr);
    win::ScriptPane& pane = *side->scriptPane();
    HWND edit = pane.edit();
    pane.set_script("ab");
    SendMessageW(edit, EM_SETSEL, 1, 1);
    click(side->page()->control("按钮_相加"));
    click(side->page()->control("按钮_beep"));
    click(side->page()->control("按钮_清空"));
    const std::vector<std::string> states = {"ab", "a + b", "a + b\r\n:beep length=300ms frequency=1000", ""};
    ASSERT_EQ(pane.script(), states.back());
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        SCOPED_TRACE("undo to state " + std::to_string(i));
        control_key(edit, 'Z');
        EXPECT_EQ(pane.script(), states[i]);
    }
    EXPECT_FALSE(pane.can_undo());
    control_key(edit, 'Z');  // nothing left: nothing happens (the control's own undo would redo)
    EXPECT_EQ(pane.script(), "ab");
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE("redo to state " + std::to_string(i));
        if (i % 2 == 1)
            control_key(edit, 'Y');
        else
            control_key(edit, 'Z', true);
        EXPECT_EQ(pane.script(), states[i]);
    }
    EXPECT_FALSE(pane.can_redo());
    // Undoing the clear brings the text back selected, as the edit control's own undo leaves it.
    control_key(edit, 'Z');
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(edit)));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ScriptPaneUndo, TypingIsTakenBackInRunsAndAPasteByItself) {
    win::MainWindow window(fixed_settings());
    win::ScriptPane* pane = window.script_pane();
    HWND edit = pane->edit();
    pane->set_script("");
    SetFocus(edit);
    type_keys(edit, L"abc\rdef\bg");  // Enter ends the first run; Backspace stays in the second
    key(edit, VK_LEFT);               // the caret moves: a new run
    type_keys(edit, L"x");
    put_on_clipboard(window.window(), L"12");
    control_key(edit, 'V');
    type_keys(edit, L"y");
    const std::vector<std::string> states = {
        "", "abc\r\n", "abc\r\ndeg", "abc\r\ndexg", "abc\r\ndex12g", "abc\r\ndex12yg"};
    ASSERT_EQ(pane->script(), states.back());
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        SCOPED_TRACE("undo to state " + std::to_string(i));
        control_key(edit, 'Z');
        EXPECT_EQ(pane->script(), states[i]);
    }
    EXPECT_FALSE(pane->undo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE("redo to state " + std::to_string(i));
        control_key(edit, 'Y');
        EXPECT_EQ(pane->script(), states[i]);
    }
    // Typing after an undo drops what could be redone.
    control_key(edit, 'Z');
    type_keys(edit, L"z");
    EXPECT_EQ(pane->script(), "abc\r\ndex12zg");
    EXPECT_FALSE(pane->can_redo());
}

// A generated script or an opened file is a new script, as on Linux: the steps of the text before
// (to undo or to redo) are gone, and Ctrl+Z cannot bring back a mix of the old text and the new.
TEST(ScriptPaneUndo, ANewScriptForgetsTheStepsOfTheTextItReplaced) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    const std::string file = win::narrow(dir) + "vorlix-undo-drop.rsc";
    ASSERT_FALSE(write_file_atomically(file, "/ip dns print"));
    struct Case {
        const char* why;
        void (*replace)(win::MainWindow&, const std::string& file);
    };
    const Case cases[] = {
        {"a generated script",
         [](win::MainWindow& window, const std::string&) {
             win::PageView* page = open_page(window, "添加管理账户");
             ASSERT_NE(page, nullptr);
             type_into(page->control("编辑框_01密码"), "pa$word");
             click(page->control("按钮_01生成"));
         }},
        {"a file opened (as a drop opens it)",
         [](win::MainWindow& window, const std::string& path) { window.script_pane()->open_file(win::widen(path)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Messages messages;
        win::MainWindow window(fixed_settings());
        win::ScriptPane* pane = window.script_pane();
        pane->set_script("# first");
        pane->insert({.text = "# second", .at = InsertAt::new_line});
        pane->insert({.text = "# third", .at = InsertAt::new_line});
        ASSERT_TRUE(pane->undo());
        ASSERT_TRUE(pane->can_redo());
        c.replace(window, file);
        const std::string replaced = pane->script();
        EXPECT_EQ(replaced.find("# first"), std::string::npos);
        EXPECT_FALSE(pane->can_undo());
        EXPECT_FALSE(pane->can_redo());
        control_key(pane->edit(), 'Y');
        control_key(pane->edit(), 'Z');
        EXPECT_EQ(pane->script(), replaced);
        // The new script's own steps work as before.
        pane->insert({.text = "# end", .at = InsertAt::new_line});
        ASSERT_TRUE(pane->undo());
        EXPECT_EQ(pane->script(), replaced);
        EXPECT_TRUE(messages.shown.empty());
    }
    DeleteFileW(win::widen(file).c_str());
}

// The context menu is the pane's own: its Undo and Redo use the pane's history, and are offered only
// while there is a step to take.
TEST(ScriptPaneUndo, TheContextMenuUndoesAndRedoes) {
    win::MainWindow window(fixed_settings());
    ShowWindow(window.window(), SW_SHOWNA);
    win::ScriptPane* pane = window.script_pane();
    HWND edit = pane->edit();
    pane->set_script("a");
    pane->insert({.text = "b", .at = InsertAt::new_line});
    pane->insert({.text = "c", .at = InsertAt::new_line});
    // The menu runs its own message loop: a timer there types the item's letter, and Escape should
    // the item not close the menu.
    struct Menu {
        static void choose(wchar_t letter, HWND edit) {
            static wchar_t chosen;
            static HWND target;
            static int ticks;
            chosen = letter;
            target = edit;
            ticks = 0;
            const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
                if (++ticks == 1)
                    PostMessageW(target, WM_CHAR, chosen, 0);
                else
                    PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 0);
            });
            RECT r{};
            GetWindowRect(edit, &r);
            SendMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(r.left + 20, r.top + 20));
            KillTimer(nullptr, timer);
        }
    };
    Menu::choose(L'u', edit);
    EXPECT_EQ(pane->script(), "a\r\nb");
    Menu::choose(L'u', edit);
    EXPECT_EQ(pane->script(), "a");
    Menu::choose(L'u', edit);  // nothing left to undo: the item is grey and does nothing
    EXPECT_EQ(pane->script(), "a");
    Menu::choose(L'r', edit);
    EXPECT_EQ(pane->script(), "a\r\nb");
    Menu::choose(L'r', edit);
    EXPECT_EQ(pane->script(), "a\r\nb\r\nc");
    Menu::choose(L'r', edit);
    EXPECT_EQ(pane->script(), "a\r\nb\r\nc");
}

// The edit control's own messages go to the pane's history: EM_UNDO more than once, EM_CANUNDO.
TEST(ScriptPaneUndo, TheEditControlsUndoMessagesUseThePanesHistory) {
    win::MainWindow window(fixed_settings());
    win::ScriptPane* pane = window.script_pane();
    pane->set_script("ether1");
    EXPECT_FALSE(SendMessageW(pane->edit(), EM_CANUNDO, 0, 0));
    pane->replace_all("ether1", "ether2");
    pane->replace_all("ether2", "ether3");
    ASSERT_TRUE(SendMessageW(pane->edit(), EM_CANUNDO, 0, 0));
    SendMessageW(pane->edit(), EM_UNDO, 0, 0);
    EXPECT_EQ(pane->script(), "ether2");
    SendMessageW(pane->edit(), WM_UNDO, 0, 0);
    EXPECT_EQ(pane->script(), "ether1");
    EXPECT_FALSE(SendMessageW(pane->edit(), EM_CANUNDO, 0, 0));
}

}  // namespace
}  // namespace vorlix::test
