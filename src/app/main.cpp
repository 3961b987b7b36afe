// vorlix: the desktop program. Besides the normal start it has two modes for scripts and
// benchmarks that neither take the single-instance lock nor wait for a user:
//   vorlix --screenshot FILE [--page TEXT | --tree-item N] [--form JSON]
//                                              render the main window showing the page of that
//                                              navigation text or caption (or tree item N) to a PNG,
//                                              its page first filled from a form file
//                                              (as `vorlix-cli generate --form` reads it)
//   vorlix --screenshot FILE --window CAPTION [--form JSON] [--press BUTTON]...
//                                              render the side window of that caption to a PNG,
//                                              first filled from a form file (the tab of what it
//                                              fills comes forward) and its buttons pressed in turn
//   vorlix --smoke                             show the main window, process pending events, end
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "app/Fonts.hpp"
#include "app/MainWindow.hpp"
#include "app/MessageBox.hpp"
#include "app/Notices.hpp"
#include "app/PageView.hpp"
#include "app/QtTranslations.hpp"
#include "app/SingleInstance.hpp"
#include "app/TrayIcon.hpp"
#include "app/WindowEnv.hpp"
#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
#include "forms/press.hpp"
#include "forms/settings.hpp"
#include "generators/all_pages.hpp"
#include "version.hpp"
#include "windows/SideWindow.hpp"

namespace {

constexpr int kUsageError = 2;

int fail(const QString& message, int code) {
    std::fprintf(stderr, "vorlix: %s\n", message.toLocal8Bit().constData());
    return code;
}

// Lays the window out and paints it as on screen, without it appearing there, and saves the picture.
int saveScreenshot(QWidget* window, const QString& file) {
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    QApplication::processEvents();
    const QPixmap image = window->grab();
    if (!image.save(file, "PNG")) return fail(QStringLiteral("cannot write %1").arg(file), 1);
    return 0;
}

// Loads a form file (control name -> value, a line list as an array of rows) into a page as the window's
// 载入表单 does. Returns what went wrong, or nothing.
std::optional<QString> fillView(vorlix::PageView* view, const QString& formFile) {
    QFile in(formFile);
    if (!in.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read the form file %1").arg(formFile);
    // One byte past the bound at most: the reader refuses a larger file, so more is never read.
    const QByteArray json = in.read(static_cast<qint64>(vorlix::kFormFileBytes) + 1);
    vorlix::SystemRandom random;
    vorlix::Env env = vorlix::windowEnv(random);
    const vorlix::LoadedFormFile load = vorlix::load_form_file(
        view->entry(), std::string_view(json.constData(), static_cast<std::size_t>(json.size())), env, view->collect());
    if (!load.ok()) return formFile + QStringLiteral(": ") + QString::fromStdString(load.read.message);
    view->apply(load.updates);
    // A control filled on a tab page brings its page forward, so that the picture shows it.
    for (const vorlix::ControlUpdate& u : load.updates) {
        if (u.enabled) continue;  // only greyed or made usable: not what the file fills
        for (QWidget* w = view->control(u.name); w != nullptr && w != view; w = w->parentWidget()) {
            auto* tabs =
                w->parentWidget() != nullptr ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr;
            if (tabs != nullptr && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
        }
    }
    return std::nullopt;
}

int takeScreenshot(const QString& file, vorlix::PagePlace place, const QString& formFile) {
    vorlix::MainWindow window;
    // Laid out and painted as on screen, without appearing there.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    window.showPage(place.outer, place.inner);
    if (!formFile.isEmpty()) {
        vorlix::PageView* view = window.pageView(place.outer, place.inner);
        if (view == nullptr) return fail(QStringLiteral("that page is not built yet: nothing to fill"), kUsageError);
        if (const std::optional<QString> error = fillView(view, formFile)) return fail(*error, kUsageError);
    }
    return saveScreenshot(&window, file);
}

int takeSideWindowScreenshot(const QString& file, const QString& caption, const QString& formFile,
                             const QStringList& presses) {
    vorlix::MainWindow window;
    vorlix::SideWindow* side = window.sideWindow(caption);
    if (side == nullptr)
        return fail(QStringLiteral("no side window \"%1\"; there are: %2")
                        .arg(caption, vorlix::MainWindow::sideWindowCaptions().join(QStringLiteral(", "))),
                    kUsageError);
    side->setAttribute(Qt::WA_DontShowOnScreen);
    side->show();
    // Messages of the presses are written out, not shown: nobody is there to close a box.
    vorlix::setMessageHook([](const vorlix::Message& m) {
        std::fprintf(stderr, "vorlix: message: %s\n", m.text.c_str());
        return m.icon == vorlix::MessageIcon::yes_no ? QMessageBox::Yes : QMessageBox::Ok;
    });
    if (!formFile.isEmpty())
        if (const std::optional<QString> error = fillView(side->page(), formFile)) return fail(*error, kUsageError);
    for (const QString& name : presses) {
        auto* button = qobject_cast<QPushButton*>(side->page()->control(name.toStdString()));
        if (button == nullptr)
            return fail(QStringLiteral("side window \"%1\" has no button %2").arg(caption, name), kUsageError);
        button->click();
    }
    return saveScreenshot(side, file);
}

// Whether the command line only asks for the help or the version, which are answered without a display.
bool onlyAsks(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before the window system is touched, so that it also works without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
        std::printf("vorlix %s\n", vorlix::kVersion);
        return 0;
    }
    const std::vector<vorlix::TreeItem>& tree = vorlix::registry().tree();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("RouterOS 5.x/6.x script generator"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the main window to the PNG file <file> and exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption page(
        QStringLiteral("page"),
        QStringLiteral("With --screenshot: show the page whose navigation item or caption is <text> first."),
        QStringLiteral("text"));
    const QCommandLineOption treeItem(QStringLiteral("tree-item"),
                                      QStringLiteral("With --screenshot: select navigation item <n> (0 to %1) first.")
                                          .arg(static_cast<int>(tree.size()) - 1),
                                      QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption form(
        QStringLiteral("form"),
        QStringLiteral("With --screenshot: fill the page from the JSON form file <file> (control name -> value)."),
        QStringLiteral("file"));
    const QCommandLineOption smoke(QStringLiteral("smoke"),
                                   QStringLiteral("Show the main window, process pending events and exit."));
    const QCommandLineOption sideWindow(QStringLiteral("window"),
                                        QStringLiteral("With --screenshot: render the side window <caption> instead."),
                                        QStringLiteral("caption"));
    const QCommandLineOption press(
        QStringLiteral("press"),
        QStringLiteral("With --screenshot --window: press the button <name> first (repeatable)."),
        QStringLiteral("name"));
    parser.addOptions({screenshot, page, treeItem, form, sideWindow, press, smoke});
    // Read once before the application is made: the help and the version need no display, so for them
    // the program makes none (a graphical application without one ends the program). Read again after:
    // the graphical application takes its own options (-platform, -style) out of the command line.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> app;
    if (parser.parse(arguments) && onlyAsks(parser))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlix"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vorlix::kVersion));
    if (!parser.parse(QCoreApplication::arguments())) return fail(parser.errorText(), kUsageError);
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    QApplication::setDesktopFileName(QStringLiteral("org.vorlix.Vorlix"));  // the installed .desktop file
    QApplication::setWindowIcon(vorlix::TrayIcon::programIcon());
    QApplication::setFont(vorlix::interfaceFont());
    vorlix::installQtTranslations();  // without them, Qt's buttons stay English and all else works
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().constFirst()),
                    kUsageError);

    if (parser.isSet(page) && parser.isSet(treeItem))
        return fail(QStringLiteral("--page and --tree-item exclude each other"), kUsageError);
    if (parser.isSet(screenshot) && parser.isSet(sideWindow)) {
        if (parser.isSet(treeItem) || parser.isSet(page))
            return fail(QStringLiteral("--%1 and --window exclude each other")
                            .arg(parser.isSet(page) ? QStringLiteral("page") : QStringLiteral("tree-item")),
                        kUsageError);
        return takeSideWindowScreenshot(parser.value(screenshot), parser.value(sideWindow), parser.value(form),
                                        parser.values(press));
    }
    if (parser.isSet(screenshot)) {
        if (parser.isSet(press)) return fail(QStringLiteral("--press goes with --window"), kUsageError);
        vorlix::PagePlace place;
        if (parser.isSet(page)) {
            const std::optional<vorlix::PagePlace> named =
                vorlix::registry().place_of(parser.value(page).toStdString());
            if (!named)
                return fail(QStringLiteral("no page \"%1\" (a navigation item's text or a page's caption)")
                                .arg(parser.value(page)),
                            kUsageError);
            place = *named;
        } else {
            bool ok = false;
            const int item = parser.value(treeItem).toInt(&ok);
            const int items = static_cast<int>(tree.size());
            if (!ok || item < 0 || item >= items)
                return fail(QStringLiteral("--tree-item takes a number from 0 to %1, not \"%2\"")
                                .arg(items - 1)
                                .arg(parser.value(treeItem)),
                            kUsageError);
            const vorlix::TreeItem& t = tree[static_cast<std::size_t>(item)];
            place = {t.outer, t.inner};
        }
        return takeScreenshot(parser.value(screenshot), place, parser.value(form));
    }
    if (parser.isSet(page)) return fail(QStringLiteral("--page goes with --screenshot"), kUsageError);
    if (parser.isSet(treeItem)) return fail(QStringLiteral("--tree-item goes with --screenshot"), kUsageError);
    if (parser.isSet(form)) return fail(QStringLiteral("--form goes with --screenshot"), kUsageError);
    if (parser.isSet(sideWindow)) return fail(QStringLiteral("--window goes with --screenshot"), kUsageError);
    if (parser.isSet(press)) return fail(QStringLiteral("--press goes with --screenshot --window"), kUsageError);

    const bool smokeRun = parser.isSet(smoke);
    vorlix::SingleInstance instance(vorlix::SingleInstance::defaultServerName());
    if (!smokeRun && !instance.claim()) return 0;  // the running program shows its window instead

    // The data directory is only needed for what the user chooses to keep; without it the program
    // still works.
    QDir().mkpath(QString::fromStdString(vorlix::data_dir()));

    vorlix::MainWindow window;
    vorlix::TrayIcon tray;
    QObject::connect(&tray, &vorlix::TrayIcon::showWindowRequested, &window, &vorlix::MainWindow::bringToFront);
    QObject::connect(&tray, &vorlix::TrayIcon::quitRequested, &window, &vorlix::MainWindow::requestQuit);
    QObject::connect(&instance, &vorlix::SingleInstance::showRequested, &window, &vorlix::MainWindow::bringToFront);
    if (QSystemTrayIcon::isSystemTrayAvailable()) tray.show();
    window.restoreState();    // where the user left it last time, if that is known
    window.restoreSession();  // what was filled in before a language switch restarted the program
    window.show();

    if (smokeRun) {
        QApplication::processEvents();
        return 0;
    }
    // Usage notices go only to a statistics page the user named; by default nothing is sent.
    const std::string dataDir = vorlix::data_dir();
    vorlix::Notices notices(dataDir, vorlix::stats_endpoint(dataDir));
    notices.start(vorlix::local_now());
    const int status = QApplication::exec();
    // Not being able to keep it costs the user only the window's place next time.
    window.saveState();
    // The window is gone; the offline report may hold the end for a few seconds at most.
    notices.stop();
    notices.sendOffline();
    if (window.restartRequested()) {
        // The language switch: the program starts again in the other language and takes up what the
        // user filled in. Should that fail, the next start by hand does the same.
        instance.release();
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)))
            return fail(
                QStringLiteral("cannot start %1 again; start it by hand").arg(QCoreApplication::applicationFilePath()),
                1);
    }
    return status;
}
