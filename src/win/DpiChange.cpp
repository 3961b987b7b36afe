// A window moved to a monitor of another DPI (a laptop's screen and an external one, say) takes that
// DPI's fonts and builds its pages again at it: a page laid out for the old DPI would be cut off or lost
// in the room Windows gives the window. What the user filled in is kept as over a language switch (the
// pages' forms and editors), and so is a font the user chose for an editor, scaled to the new DPI.
#include <nlohmann/json.hpp>
#include <optional>

#include "forms/registry.hpp"
#include "generators/all_pages.hpp"
#include "win/MainWindow.hpp"
#include "win/PageState.hpp"
#include "win/ScriptPane.hpp"
#include "win/SideWindow.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

// The font the user chose for the editor, scaled from its DPI to `dpi`; none where it has the default.
std::optional<LOGFONTW> chosen_font(const ScriptPane* pane, int dpi) {
    if (pane == nullptr || pane->font() == nullptr || pane->font() == fonts(pane->dpi()).mono) return std::nullopt;
    LOGFONTW font{};
    if (GetObjectW(pane->font(), sizeof font, &font) == 0) return std::nullopt;
    font.lfHeight = MulDiv(font.lfHeight, dpi, pane->dpi());
    return font;
}

}  // namespace

void MainWindow::measure_tree() {
    const Fonts& f = fonts(dpi_);
    const std::vector<TreeItem>& items = registry().tree();
    int widest = 0;
    for (std::size_t i = 0; i < tree_items_.size() && i < items.size(); ++i) {
        const int text = static_cast<int>(text_size(f.ui, tree_item_text(static_cast<int>(i))).cx);
        widest = std::max(widest, text + items[i].level * scale(19, dpi_));
    }
    // As wide as its longest item, so that no text is cut off.
    tree_width_ = std::max(scale(175, dpi_), widest + GetSystemMetrics(SM_CXVSCROLL) + scale(16, dpi_));
}

void MainWindow::change_dpi(int dpi) {
    if (dpi <= 0 || dpi == dpi_) return;
    const bool focus_in_pages = IsChild(window_, GetFocus()) && GetFocus() != tree_;
    dpi_ = dpi;
    const Fonts& f = fonts(dpi_);
    for (const auto& [name, control] : controls_)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(control == frame_ ? f.bold : f.ui), FALSE);
    measure_tree();
    const std::optional<LOGFONTW> chosen = chosen_font(pane_, dpi_);
    pane_->set_fonts(f.mono, dpi_);
    if (chosen) set_editor_font(*pane_, *chosen);

    for (std::size_t o = 0; o < pages_.size(); ++o)
        for (std::size_t i = 0; i < pages_[o].size(); ++i) {
            if (HWND& stand_in = placeholders_[o][i]; stand_in != nullptr) {
                DestroyWindow(stand_in);
                stand_in = nullptr;
            }
            if (!pages_[o][i]) continue;
            const nlohmann::json state = page_state(*pages_[o][i]);
            pages_[o][i].reset();
            ensure_page(static_cast<int>(o), static_cast<int>(i));
            if (pages_[o][i]) restore_page(*pages_[o][i], state);
        }
    index_links_.clear();
    const int outer = static_cast<int>(SendMessageW(outer_tabs_, TCM_GETCURSEL, 0, 0));
    if (outer >= 0 && outer < static_cast<int>(inner_tabs_.size())) show_area(outer);
    // The control that had the focus is gone with its page.
    if (focus_in_pages) SetFocus(tree_);
}

void SideWindow::change_dpi(int dpi) {
    if (dpi <= 0 || dpi == dpi_) return;
    const std::optional<LOGFONTW> font = chosen_font(page_->scriptPane(), dpi);
    const nlohmann::json state = page_state(*page_);
    dpi_ = dpi;
    page_.reset();
    page_ = std::make_unique<PageView>(window_, entry_, settings_, pack_ ? &*pack_ : nullptr, dpi_);
    restore_page(*page_, state);
    if (font && page_->scriptPane() != nullptr) set_editor_font(*page_->scriptPane(), *font);
    ShowWindow(page_->window(), SW_SHOW);
    for (HWND button : {form_buttons_.save, form_buttons_.load})
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), TRUE);
}

}  // namespace vorlix::win
