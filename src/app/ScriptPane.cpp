#include "app/ScriptPane.hpp"

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

#include "app/Fonts.hpp"
#include "app/Language.hpp"
#include "app/MessageBox.hpp"
#include "app/QtText.hpp"
#include "app/SaveFile.hpp"
#include "script/encoding.hpp"
#include "script/text.hpp"

namespace vorlix {

// The strip left of the text. It owns no state: the pane paints it, so the numbers always come
// from the blocks the pane shows at that moment.
class LineNumberGutter final : public QWidget {
public:
    explicit LineNumberGutter(ScriptPane* pane) : QWidget(pane), m_pane(pane) {
        setObjectName(QStringLiteral("编辑框_行号"));
    }
    QSize sizeHint() const override { return {m_pane->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_pane->paintGutter(event); }

private:
    ScriptPane* m_pane;
};

namespace {

// A dropped file's first local path, or "" when the drop carries none.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

ScriptPane::ScriptPane(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("编辑框_代码"));
    // Scripts are read line by line: no wrapping, so one pane line is one script line.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    m_gutter = new LineNumberGutter(this);
    setFont(codeFont());  // the gutter follows it
    connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptPane::updateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &ScriptPane::updateGutter);
    updateGutterWidth();
}

void ScriptPane::setScript(std::string_view utf8) {
    setPlainText(fromScriptText(utf8));
}

std::string ScriptPane::script() const {
    return documentText(document(), QStringLiteral("\r\n")).toStdString();
}

int ScriptPane::lineCount() const {
    return blockCount();
}

QString ScriptPane::gutterText() const {
    return QString::fromStdString(line_numbers(lineCount()));
}

int ScriptPane::firstVisibleLine() const {
    return firstVisibleBlock().blockNumber() + 1;
}

int ScriptPane::gutterWidth() const {
    int digits = 1;
    for (int n = qMax(1, blockCount()); n >= 10; n /= 10) ++digits;
    return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(digits, 3);
}

int ScriptPane::statusHeight() const {
    return m_status != nullptr && !m_status->isHidden() ? m_status->sizeHint().height() : 0;
}

void ScriptPane::updateGutterWidth() {
    const int width = gutterWidth();
    // While the status line shows, the text area ends above it, so that it covers no line of the script.
    const int below = statusHeight();
    setViewportMargins(width, 0, 0, below);
    const QRect cr = contentsRect();
    m_gutter->setGeometry(QRect(cr.left(), cr.top(), width, cr.height() - below));
}

void ScriptPane::updateGutter(const QRect& rect, int dy) {
    if (dy != 0)
        m_gutter->scroll(0, dy);
    else
        m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
    if (rect.contains(viewport()->rect())) updateGutterWidth();
}

void ScriptPane::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    updateGutterWidth();
    placeStatus();
}

QString ScriptPane::generatedStatus(std::string_view utf8) {
    // Lines as the pane shows them: a line end after the last line starts no line of its own here.
    qsizetype lines = 0;
    if (!utf8.empty()) lines = static_cast<qsizetype>(std::count(utf8.begin(), utf8.end(), '\n')) + 1;
    if (utf8.ends_with('\n')) --lines;
    return QStringLiteral("已生成 %1 行").arg(lines);
}

void ScriptPane::showStatus(const QString& text, int msec) {
    showShownStatus(shownText(text), msec);
}

void ScriptPane::showShownStatus(const QString& shown, int msec) {
    if (m_status == nullptr) {
        // Built on the first press, not with the pane: the window starts without it.
        m_status = new QLabel(this);
        m_status->setObjectName(QStringLiteral("标签_生成状态"));
        m_status->setTextFormat(Qt::PlainText);
        m_status->setAutoFillBackground(true);
        m_status->setBackgroundRole(QPalette::ToolTipBase);
        m_status->setForegroundRole(QPalette::ToolTipText);
        m_status->setFrameShape(QFrame::StyledPanel);
        m_status->setMargin(2);
        m_statusTimer = new QTimer(this);
        m_statusTimer->setSingleShot(true);
        connect(m_statusTimer, &QTimer::timeout, this, [this] {
            m_status->hide();
            updateGutterWidth();  // the text area takes the line's room back
        });
    }
    // One line: a refusal's text may run over several.
    QString line = shown;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_statusLine = line.simplified();
    m_status->setToolTip(shown);
    m_status->setText(m_statusLine);  // its height, before placeStatus cuts it to the width
    m_status->show();
    updateGutterWidth();
    placeStatus();
    m_status->raise();
    m_statusTimer->start(msec);
}

QString ScriptPane::statusText() const {
    return m_status != nullptr && !m_status->isHidden() ? m_statusLine : QString();
}

// In the strip below the text area, right-aligned, never wider than it: a long refusal is cut with an
// ellipsis.
void ScriptPane::placeStatus() {
    if (m_status == nullptr) return;
    const QRect area = viewport()->geometry();
    const int frame = 2 * (m_status->frameWidth() + m_status->margin()) + 2;
    const int room = qMax(0, area.width() - frame);
    m_status->setText(m_status->fontMetrics().elidedText(m_statusLine, Qt::ElideRight, room));
    const int width = qMin(m_status->sizeHint().width(), area.width());
    m_status->setGeometry(area.right() + 1 - width, area.bottom() + 1, width, statusHeight());
}

void ScriptPane::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    // The numbers are drawn in the pane's font: a larger font needs a wider strip.
    if (event->type() == QEvent::FontChange) {
        updateGutterWidth();
        m_gutter->update();
    }
}

void ScriptPane::paintGutter(QPaintEvent* event) {
    QPainter painter(m_gutter);
    const QPalette& pal = palette();
    painter.fillRect(event->rect(), pal.color(QPalette::AlternateBase));
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(m_gutter->width() - 1, event->rect().top(), m_gutter->width() - 1, event->rect().bottom());
    painter.setPen(pal.color(QPalette::PlaceholderText));
    painter.setFont(font());

    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const int right = m_gutter->width() - 5;
    const QFontMetrics metrics(font());
    while (block.isValid() && top <= event->rect().bottom()) {
        const qreal height = blockBoundingRect(block).height();
        if (block.isVisible() && top + height >= event->rect().top()) {
            // On the baseline of the block's first line, so that the number sits level with the
            // text even where a fallback font makes the line taller.
            qreal baseline = top + metrics.ascent();
            if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0)
                baseline = top + layout->lineAt(0).y() + layout->lineAt(0).ascent();
            const QString text = QString::number(number + 1);
            painter.drawText(QPointF(right - metrics.horizontalAdvance(text), baseline), text);
        }
        block = block.next();
        top += height;
        ++number;
    }
}

void ScriptPane::keyPressEvent(QKeyEvent* event) {
    // Ctrl+A alone selects everything; with Shift or Alt held it is not the select-all key.
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        selectAll();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ScriptPane::insert(const Insertion& insertion) {
    QTextCursor cursor = textCursor();
    QString text = fromScriptText(insertion.text);
    if (insertion.at == InsertAt::new_line) {
        cursor.clearSelection();
        cursor.movePosition(QTextCursor::End);
        text.prepend(QLatin1Char('\n'));
    }
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    setFocus(Qt::OtherFocusReason);
}

void ScriptPane::copyToClipboard(bool confirm) {
    // Line ends as the platform's clipboard expects them ('\n' here; Qt writes CR LF on Windows).
    QGuiApplication::clipboard()->setText(documentText(document(), QStringLiteral("\n")));
    // Said in the status line: a box to click away after every copy is in the way, and nothing went wrong.
    if (confirm) showStatus(QStringLiteral("已复制到剪切板"));
}

void ScriptPane::clearText() {
    // Through a cursor rather than clear(), which would also forget the undo history: an emptied
    // script comes back with Ctrl+Z.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void ScriptPane::chooseFont() {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font(), window(), QStringLiteral("修改字体"));
    if (ok) setFont(chosen);
}

void ScriptPane::saveAs(const QString& title) {
    static const QStringList kFilters = {QStringLiteral("RSC文件(*.rsc)"), QStringLiteral("文本文档(*.txt)"),
                                         QStringLiteral("所有文件(*.*)")};
    static const QStringList kSuffixes = {QStringLiteral("rsc"), QStringLiteral("txt"), QString()};
    QFileDialog dialog(window(), title, startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(kFilters);
    dialog.setDefaultSuffix(kSuffixes.front());
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(kSuffixes.value(kFilters.indexOf(filter))); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    saveTo(dialog.selectedFiles().constFirst());
}

bool ScriptPane::saveTo(const QString& path) {
    // A character GBK cannot hold would be saved as "?", a script that no longer says what was typed:
    // the save is refused, and the message says which character to change and where it is.
    const GbkText gbk = to_gbk(script());
    if (gbk.error) {
        showMessage({.text = QStringLiteral("无法保存文件 %1:\n%2,请删去或换掉这个字符后再保存。")
                                 .arg(QDir::toNativeSeparators(path), qs(*gbk.error))
                                 .toStdString(),
                     .icon = MessageIcon::error},
                    window());
        return false;
    }
    // The GBK bytes replace the target only once all of them are written: a failed save leaves an
    // existing file as it was. A script may hold passwords: a file made new is for its owner only.
    const QString error = writeFileAtomically(
        path, QByteArray(gbk.bytes.data(), static_cast<qsizetype>(gbk.bytes.size())), NewFile::owner);
    if (error.isEmpty()) {
        // Where the file went, in full: the dialog may have added an extension or followed a link.
        // The program's words in the interface's language, the path as it is on disk.
        showShownStatus(
            shownText(QStringLiteral("已保存到 %1")).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
        return true;
    }
    showMessage({.text = QStringLiteral("无法保存文件 %1").arg(error).toStdString(), .icon = MessageIcon::error},
                window());
    return false;
}

void ScriptPane::openFile(const QString& path) {
    QFile file(path);
    // A script is kilobytes; a file this large was dropped by mistake (an image, an archive). Reading
    // it would freeze the window and throw away what the pane holds, so it is refused instead.
    constexpr qint64 kLargestScript = 32 * 1024 * 1024;
    if (file.size() > kLargestScript) {
        showMessage({.text = QStringLiteral("文件太大(超过32MB),不是脚本文件,未打开:\n%1")
                                 .arg(QDir::toNativeSeparators(path))
                                 .toStdString(),
                     .icon = MessageIcon::warning},
                    window());
        return;
    }
    // A file that cannot be read (gone, no permission, a folder) is reported; the pane keeps its text.
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage({.text = QStringLiteral("无法打开文件 %1: %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString())
                                 .toStdString(),
                     .icon = MessageIcon::error},
                    window());
        return;
    }
    const QByteArray bytes = file.readAll();
    setScript(decode_dropped_file(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

int ScriptPane::replaceAll(const QString& from, const QString& to) {
    if (from.isEmpty()) return 0;
    const QString text = toPlainText();
    // Left to right, each match after the end of the one before, never inside a replacement.
    int count = 0;
    for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at + from.size())) ++count;
    if (count == 0) {
        showShownStatus(shownText(QStringLiteral("未找到“%1”,没有替换")).arg(from));
        return 0;
    }
    QString replaced = text;
    replaced.replace(from, to);
    // As one step that Ctrl+Z takes back, with the view where it was.
    const int scrolled = verticalScrollBar()->value();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(replaced);
    cursor.endEditBlock();
    verticalScrollBar()->setValue(scrolled);
    // The user's words as typed: only the program's own are converted in the Traditional interface.
    showShownStatus(shownText(QStringLiteral("已将 %1 处“%2”替换为“%3”")).arg(count).arg(from, to));
    return count;
}

void ScriptPane::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragEnterEvent(event);
}

void ScriptPane::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QPlainTextEdit::dragMoveEvent(event);
}

void ScriptPane::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    openFile(path);
}

}  // namespace vorlix
