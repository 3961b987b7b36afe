#pragma once
// The main window: the navigation tree, the two levels of page tabs inside the frame, the script
// pane with its actions, and the version line.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "forms/language_pack.hpp"
#include "windows/SideWindow.hpp"

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorlix {

class FormFileBar;
class PageView;
class ScriptPane;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Selects item `index` of the navigation tree, as a click on it does.
    void selectTreeItem(int index);
    // Shows page `inner` of outer tab `outer`: by its tree item where it has one, else as a click on its
    // tab (an entry of an area's index does this).
    void showPage(int outer, int inner);
    ScriptPane* scriptPane() const { return m_scriptPane; }
    // The page at (outer, inner) once it has been shown, else null.
    PageView* pageView(int outer, int inner) const;
    // The page the frame shows now, or null for a page that is not built yet.
    PageView* currentPageView() const;
    // "保存表单" and "载入表单", beside the outer tabs; they act on the current page.
    FormFileBar* formFileBar() const { return m_formBar; }

    // The captions of the side windows the main window opens.
    static QStringList sideWindowCaptions();
    // The side window with that caption, built now if its button has not been pressed yet, but not
    // shown; null for a caption no side window has.
    SideWindow* sideWindow(const QString& caption);
    // What a side window's button does: build it if need be, then show it as it was left.
    void openSideWindow(const QString& caption);

    // The window's size and place and the split between the page area and the script pane, kept in
    // `file` (by default "window.state" in the data directory) from one run to the next. Restoring
    // from a file that is missing or damaged leaves the window as it starts and says false; saving
    // replaces the file whole or not at all and returns why it failed, or "".
    static QString stateFile();
    bool restoreState(const QString& file = stateFile());
    QString saveState(const QString& file = stateFile()) const;
    QSplitter* splitter() const { return m_splitter; }

    // What the user has filled in: the forms of the pages built so far and of the side windows opened,
    // the text of the script panes and the page shown, kept in `file` (by default "session.json" in the
    // data directory) over the restart a language switch makes. Saving returns why it failed, or "".
    // Restoring loads the file into the window and deletes it; false when there was none or it was
    // not a session (a part that no longer fits a page is passed over).
    static QString sessionFile();
    QString saveSession(const QString& file = sessionFile()) const;
    bool restoreSession(const QString& file = sessionFile());
    // Whether the program is to start again once this window is gone (the language was switched).
    bool restartRequested() const { return m_restart; }

    // Shows the window, restores it when minimised and brings it to the front.
    void bringToFront();
    // Asks "是否退出...?" and ends the program on Yes.
    void requestQuit();
    // Whether this run shows the Traditional interface.
    bool traditional() const { return m_traditional; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool confirmExit();
    // 按钮_语言: keep what the user filled in, store the other language, say so, and end the program
    // to start it again in that language.
    void switchLanguage();
    // 按钮1 (hidden): write the language packs into "data" beside the program.
    void exportLanguagePacks();
    void navigate(int index);
    // After a tab click: the tree and the frame's caption follow the page the tabs show.
    void followTabs();
    QTreeWidgetItem* treeItem(int index) const;
    // Puts the focus on the current page's first control; false when it has none.
    bool focusFirstField();
    void ensurePage(int outer, int inner);
    QWidget* createPageArea();
    QWidget* createToolRow();
    QWidget* createBottomRow();
    // The buttons that open the side windows, from the registry: those of the tool row (below = false)
    // or those of the bottom row (below = true), each with its caption from the frame's table.
    void addOpeners(QHBoxLayout* row, QWidget* bar, bool below);

    QTreeWidget* m_tree = nullptr;
    QSplitter* m_splitter = nullptr;
    QGroupBox* m_frame = nullptr;
    QTabWidget* m_outerTabs = nullptr;
    std::vector<QTabWidget*> m_innerTabs;
    // Per inner tab: the holder the page goes into (empty until the page is first shown), and the page
    // once built.
    std::vector<std::vector<QWidget*>> m_holders;
    std::vector<std::vector<PageView*>> m_pages;
    ScriptPane* m_scriptPane = nullptr;
    FormFileBar* m_formBar = nullptr;
    // The side windows built so far, by caption.
    std::map<QString, QPointer<SideWindow>> m_sideWindows;
    bool m_exitConfirmed = false;
    bool m_navigating = false;  // the tree moves the tabs: they must not move the tree back
    bool m_traditional = false;
    bool m_restart = false;
    LanguagePack m_pack;  // the main window's, in the Traditional interface
};

}  // namespace vorlix
