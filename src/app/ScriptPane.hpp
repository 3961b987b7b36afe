#pragma once
// A script pane: the main window's, which every page's generate button writes to, and the one of a
// side window (the route-table generator's output, the script editor's text). A line-number gutter is
// painted beside the text; the file and text actions around the pane act on its content.
#include <QPlainTextEdit>
#include <string>
#include <string_view>

#include "forms/outcome.hpp"

class QLabel;
class QTimer;

namespace vorlix {

class ScriptPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ScriptPane(QWidget* parent = nullptr);

    // Replaces the whole content. The text is UTF-8 with CR LF (or LF) line ends.
    void setScript(std::string_view utf8);
    // The content as UTF-8 with CR LF line ends.
    std::string script() const;
    // Lines of the content; an empty pane has one.
    int lineCount() const;
    // What the gutter stands for: "1" to lineCount() joined by CR LF.
    QString gutterText() const;
    // The number of the first line the gutter paints (the topmost visible line).
    int firstVisibleLine() const;

    // Puts text in as one step that can be undone: in place of the selection (at the caret when
    // nothing is selected), or at the end of the text after a line end of its own. The caret ends
    // after it, in view, and the pane has the keyboard focus.
    void insert(const Insertion& insertion);

    // The file and text actions of the buttons around the pane. Each reports to the user itself;
    // copying says that it copied unless told to be quiet.
    void copyToClipboard(bool confirm = true);
    void saveAs(const QString& title = QStringLiteral("内容另存为"));
    // Empties the pane as one step that can be undone.
    void clearText();
    // Asks for a font; the text and the line numbers take it.
    void chooseFont();
    bool saveTo(const QString& path);
    void openFile(const QString& path);
    // Replaces every `from` by `to` as one step that can be undone, says in the status line how many
    // it replaced (or that there was none) and returns that number.
    int replaceAll(const QString& from, const QString& to);

    // A short line below the text, inside the pane's frame, that says what the last press did ("已生成 12 行", or
    // why nothing was written); it goes away by itself after `msec` milliseconds.
    static constexpr int kStatusMsec = 4000;
    void showStatus(const QString& text, int msec = kStatusMsec);
    // The status line while it shows, else "".
    QString statusText() const;
    // The status for a script that went into the pane: how many lines it has.
    static QString generatedStatus(std::string_view utf8);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class LineNumberGutter;

    int gutterWidth() const;
    int statusHeight() const;
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);
    void paintGutter(QPaintEvent* event);
    void placeStatus();
    // The status line with a text already in the interface's language (a path or typed words in it
    // are shown as they are).
    void showShownStatus(const QString& shown, int msec = kStatusMsec);

    QWidget* m_gutter = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_statusTimer = nullptr;
    QString m_statusLine;
};

}  // namespace vorlix
