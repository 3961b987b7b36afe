#pragma once
// The widgets of one page (or side window), laid out as the page's layout plan (forms/layout.hpp) says,
// each made by the widget table (ControlWidgets.hpp). Every widget carries its control name as
// objectName. The view maps the widgets to a Form and back and hands each press to the one definition
// of a press (forms/press.hpp, run in PagePress.cpp); it knows nothing about what the page generates.
#include <QWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/ControlWidgets.hpp"
#include "forms/layout.hpp"
#include "forms/page_entry.hpp"
#include "script/random.hpp"

class QAbstractButton;
class QButtonGroup;
class QScrollArea;
class QFormLayout;
class QLabel;
class QTabWidget;

namespace vorlix {

class LanguagePack;
class ScriptPane;

class PageView : public QWidget, private WidgetHost {
    Q_OBJECT
public:
    // With a language pack, the row labels and hints are built from its texts, so that the label
    // column and a long label's shortening measure what is shown; the pack's other texts (captions,
    // edit contents) are applied afterwards with applyLanguagePack.
    //
    // A view that scrolls (a page of the main window) holds its rows in a scroll area of its own, with the
    // bar of the generate buttons the plan keeps in view below it; a side window's view is laid out whole.
    enum class Scrolling { none, with_button_bar };
    explicit PageView(const PageEntry& entry, QWidget* parent = nullptr, const LanguagePack* pack = nullptr,
                      Scrolling scrolling = Scrolling::none);

    const PageSpec& spec() const { return *m_entry.spec; }
    const PageEntry& entry() const { return m_entry; }
    // The widget of a control, or null.
    QWidget* control(std::string_view name) const;
    // The page's own script pane, where its presses put their scripts; null for a page without one.
    ScriptPane* scriptPane() const { return m_pane; }

    // The scroll area of a view that scrolls, else null.
    QScrollArea* scrollArea() const { return m_scroll; }
    // The stand-in that the button bar shows for generate button `name` while the button itself is out of
    // view, or null (the view does not scroll, or `name` is no generate button).
    QAbstractButton* standIn(std::string_view name) const;

    // The values the widgets show now.
    Form collect() const;
    // Sets controls as a binding asks: edits, combos and script panes take the text, a drop-down list the
    // index, check boxes and radio buttons the checked state, a line list or list box its rows and
    // selected row; an update that says so also makes its control usable or greys it out.
    void apply(const std::vector<ControlUpdate>& updates);

Q_SIGNALS:
    // A press produced a script, and the page has no script pane of its own: the window's script pane takes it.
    void scriptReady(const std::string& utf8);
    // After a press, what it left in the window's script pane: the script's length, or why there is none.
    void statusReady(const QString& text);

private:
    void build();
    QWidget* createWidget(const ControlSpec& c, int cells = 0);
    // The rows of a plan into a form layout, and the parts of a row.
    void renderRows(QFormLayout* layout, const std::vector<layout::Row>& rows);
    QLayout* renderFields(const layout::Row& row, std::size_t from = 0);
    QLayout* renderBoxes(const layout::Row& row);
    QLayout* renderGrid(const layout::Row& row);
    QWidget* renderLines(const layout::Row& row);
    QWidget* renderBox(const layout::Box& box);
    void alignLabels();
    void connectTabs();
    void connectCollapses();
    void connectUnmasking();
    void buildButtonBar(const layout::Plan& plan);
    // Shows in the bar the stand-ins of the buttons out of view whose box is in view.
    void updateButtonBar();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // WidgetHost
    QWidget* hostWidget() override { return this; }
    const Binding* binding(std::string_view control) const override { return m_entry.binding(control); }
    bool applying() const override { return m_applying; }
    QButtonGroup* radioSet(const std::string& name) override;
    void runCommand(const ControlSpec& button) override;
    void adoptScriptPane(ScriptPane* pane) override;
    // Runs what the page binds to a control: a button pressed, a check box or radio button clicked,
    // a line list's row selected by the user, an edit box left.
    void press(std::string_view control) override;

    void deliver(const Outcome& outcome);
    void reportStatus(const QString& text);

    PageEntry m_entry;
    SystemRandom m_random;  // generated names and passwords, from the operating system
    std::map<std::string, QWidget*, std::less<>> m_controls;
    std::map<std::string, QButtonGroup*, std::less<>> m_radioSets;
    std::map<std::string, QTabWidget*, std::less<>> m_tabSets;
    ScriptPane* m_pane = nullptr;
    bool m_applying = false;
    // The labels in front of the rows, which share one column width across the page.
    std::vector<QLabel*> m_gridLabels;
    // Panels beside a script pane's panel, held to their least width once the page is built.
    std::vector<QWidget*> m_narrowPanels;
    // A view that scrolls: its scroll area, the widget that holds the rows, and the button bar with one
    // stand-in per generate button (box: the group box the button belongs to, null for the page).
    struct StandIn {
        QWidget* box = nullptr;
        QAbstractButton* button = nullptr;
        QAbstractButton* stand_in = nullptr;
        QLabel* title = nullptr;  // the box's title in the bar, before its first stand-in, or null
    };
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_bar = nullptr;
    std::vector<StandIn> m_standIns;
    // Inputs of a line of a line list, and the button that Enter in them presses.
    std::map<const QObject*, std::string> m_enterPresses;
    bool m_barPending = false;
};

}  // namespace vorlix
