// The start-up yardstick for Vorlix's main window: the same first screen written by hand in plain Qt
// widgets, with nothing behind it. It shows the navigation tree with the program's items, the two tab
// rows, the start page's questions and answers, the replace bar, the script pane with the welcome text
// in the code font and the bottom row, in the program's fonts. What vorlix --smoke costs beyond this is
// the price of its own machinery (page tables, generic page building, libraries), not of the screen.
// `--smoke` shows the window, processes pending events and ends, as `vorlix --smoke` does;
// `--screenshot FILE` saves its picture instead, to set beside `vorlix --screenshot`.
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/Fonts.hpp"
#include "data/embedded.hpp"
#include "first_screen_data.hpp"

namespace {

// A caption the page tables no longer have ends the run: the yardstick would show less than the program.
const Caption& find(const char* name) {
    for (const Caption& c : kCaptions)
        if (std::strcmp(c.name, name) == 0) return c;
    std::fprintf(stderr, "bench_first_screen: no caption for %s; rebuild it beside the program\n", name);
    std::exit(2);
}

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Line ends as the program shows them in its text boxes.
QString plain(std::string_view utf8) {
    QString t = text(utf8);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QPushButton* button(const char* name, QWidget* parent, bool sideWindow = false) {
    const Caption& c = find(name);
    auto* b = new QPushButton(QString::fromUtf8(c.text), parent);
    if (sideWindow) b->setEnabled(c.opensWindow);
    return b;
}

QLabel* label(const char* name, QWidget* parent) {
    return new QLabel(QString::fromUtf8(find(name).text), parent);
}

// A text box that prefers six lines' height, as the program's do, so that the page below it does not
// scroll.
class TextBox final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int height =
            6 * fontMetrics().lineSpacing() + 2 * static_cast<int>(document()->documentMargin()) + m.top() + m.bottom();
        return {QPlainTextEdit::sizeHint().width(), height};
    }
};

// A script box with line numbers in a strip on its left, drawn in the box's font.
class CodeBox final : public QPlainTextEdit {
public:
    explicit CodeBox(QWidget* parent) : QPlainTextEdit(parent), m_numbers(new Numbers(this)) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setFont(vorlix::codeFont());
        connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
            if (dy != 0)
                m_numbers->scroll(0, dy);
            else
                m_numbers->update(0, rect.y(), m_numbers->width(), rect.height());
        });
        placeNumbers();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        placeNumbers();
    }

private:
    class Numbers final : public QWidget {
    public:
        explicit Numbers(CodeBox* box) : QWidget(box), m_box(box) {}

    protected:
        void paintEvent(QPaintEvent* event) override { m_box->paintNumbers(event); }

    private:
        CodeBox* m_box;
    };

    int numbersWidth() const { return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * 3; }

    void placeNumbers() {
        setViewportMargins(numbersWidth(), 0, 0, 0);
        const QRect cr = contentsRect();
        m_numbers->setGeometry(cr.left(), cr.top(), numbersWidth(), cr.height());
    }

    void paintNumbers(QPaintEvent* event) {
        QPainter painter(m_numbers);
        painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(m_numbers->width() - 1, event->rect().top(), m_numbers->width() - 1, event->rect().bottom());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.setFont(font());
        const QFontMetrics metrics(font());
        QTextBlock block = firstVisibleBlock();
        qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
        while (block.isValid() && top <= event->rect().bottom()) {
            const QString number = QString::number(block.blockNumber() + 1);
            painter.drawText(
                QPointF(m_numbers->width() - 5 - metrics.horizontalAdvance(number), top + metrics.ascent()), number);
            top += blockBoundingRect(block).height();
            block = block.next();
        }
    }

    Numbers* m_numbers;
};

QWidget* pageArea(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto* tree = new QTreeWidget(area);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    QTreeWidgetItem* heading = nullptr;
    const QFontMetrics metrics(tree->font());
    int widest = 0;
    for (const TreeRow& t : kTree) {
        auto* item = t.level == 1 || heading == nullptr ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(heading);
        if (t.level == 1) heading = item;
        item->setText(0, QString::fromUtf8(t.text));
        if (t.unbuilt) {
            item->setForeground(0, tree->palette().brush(QPalette::Disabled, QPalette::Text));
            item->setToolTip(0, QStringLiteral("尚未完成"));
        }
        widest = qMax(widest, metrics.horizontalAdvance(item->text(0)) + t.level * tree->indentation());
    }
    tree->expandAll();
    const int scrollBar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    tree->setFixedWidth(qMax(175, widest + scrollBar + 2 * tree->frameWidth() + 12));
    row->addWidget(tree);

    auto* frame = new QGroupBox(QString::fromUtf8(kTree[0].text), area);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    auto* outer = new QTabWidget(frame);
    for (const AreaTabs& a : kAreas) {
        auto* inner = new QTabWidget(outer);
        inner->setUsesScrollButtons(true);
        for (int i = 0; i < a.count; ++i) {
            auto* holder = new QWidget(inner);
            (new QVBoxLayout(holder))->setContentsMargins(0, 0, 0, 0);
            inner->addTab(holder, QString::fromUtf8(a.pages[i]));
        }
        outer->addTab(inner, QString::fromUtf8(a.caption));
    }
    // The start page: its questions and answers in a box that takes the page's height.
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(6, 4, 6, 4);
    auto* form = new QFormLayout;
    auto* faq = new TextBox(page);
    faq->setPlainText(plain(vorlix::embedded_file("faq.txt")));
    faq->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    form->addRow(faq);
    pageLayout->addLayout(form, 1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    static_cast<QTabWidget*>(outer->widget(0))->widget(0)->layout()->addWidget(scroll);

    auto* formButtons = new QWidget(outer);
    auto* buttonRow = new QHBoxLayout(formButtons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(2);
    for (const char* name : {"按钮_保存表单", "按钮_载入表单"}) {
        auto* b = new QToolButton(formButtons);
        b->setText(QString::fromUtf8(find(name).text));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttonRow->addWidget(b);
    }
    outer->setCornerWidget(formButtons, Qt::TopRightCorner);
    frameLayout->addWidget(outer);
    row->addWidget(frame, 1);
    return area;
}

QWidget* toolRow(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button("按钮_子网计算工具", bar, true));
    row->addWidget(button("按钮_路由表", bar, true));
    row->addSpacing(12);
    row->addWidget(label("标签455", bar));
    row->addWidget(new QLineEdit(bar), 1);
    row->addWidget(label("标签456", bar));
    row->addWidget(new QLineEdit(bar), 1);
    row->addWidget(button("按钮_替换", bar));
    row->addSpacing(12);
    row->addWidget(button("按钮_语言", bar));
    return bar;
}

QWidget* bottomRow(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label("标签56", bar));
    row->addWidget(label("标签_版本", bar));
    row->addSpacing(12);
    row->addWidget(button("按钮_脚本编辑器", bar, true));
    row->addSpacing(12);
    QLabel* hint = label("标签503", bar);
    hint->setWordWrap(true);
    row->addWidget(hint, 1);
    row->addWidget(button("按钮_另存为", bar));
    row->addWidget(button("按钮_复制内容", bar));
    return bar;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(vorlix::interfaceFont());
    bool smoke = false;
    QString screenshot;
    for (int i = 1; i < argc; ++i) {
        smoke = smoke || std::strcmp(argv[i], "--smoke") == 0;
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = QString::fromLocal8Bit(argv[++i]);
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vorlix 5.X/6.X  https://vorlix.org"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(pageArea(&window));
    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(4);
    QWidget* tools = toolRow(lower);
    lowerLayout->addWidget(tools);
    auto* code = new CodeBox(lower);
    code->setPlainText(plain(vorlix::embedded_file("welcome.txt")));
    const int line = code->fontMetrics().lineSpacing();
    const int chrome = 2 * code->frameWidth() + code->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, code);
    code->setMinimumHeight(3 * line + chrome);
    lowerLayout->addWidget(code, 1);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    layout->addWidget(splitter, 1);
    layout->addWidget(bottomRow(central));
    window.setCentralWidget(central);

    const QSize size(965, 740);
    window.setMinimumSize(size);
    window.resize(size);
    const int lowerHeight = tools->sizeHint().height() + lowerLayout->spacing() + 6 * line + chrome;
    splitter->setSizes({size.height() - lowerHeight, lowerHeight});
    window.move(50, 50);
    if (!screenshot.isEmpty()) {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QApplication::processEvents();
        return window.grab().save(screenshot, "PNG") ? 0 : 1;
    }
    window.show();
    if (smoke) {
        QApplication::processEvents();
        return 0;
    }
    return QApplication::exec();
}
