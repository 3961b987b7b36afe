#include "app/FormFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/PageView.hpp"
#include "app/QtText.hpp"
#include "app/SaveFile.hpp"
#include "app/WindowEnv.hpp"
#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
#include "forms/form_file_messages.hpp"
#include "forms/press.hpp"
#include "script/random.hpp"
#include "script/ros_date.hpp"
#include "version.hpp"

namespace vorlix {
namespace {

// The recent list is a few kilobytes; a larger file is read no further than this.
constexpr qint64 kLargestFormFile = 4 * 1024 * 1024;

QString recentListPath() {
    return QDir(QString::fromStdString(data_dir())).filePath(qs(kRecentFormFilesName));
}

// The list is a convenience: when it cannot be written the file itself is still saved or loaded.
void remember(const QString& path, const std::string& page) {
    std::vector<RecentFormFile> list = recentFormFiles();
    remember_form_file(list, {QFileInfo(path).absoluteFilePath().toStdString(), page});
    QDir().mkpath(QString::fromStdString(data_dir()));
    const std::string text = recent_form_files_text(list);
    writeFileAtomically(recentListPath(), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

QString saveForm(const PageView& view, const QString& path) {
    const std::string text = form_file_text(view.spec(), view.collect(), kVersion, windowRouterOs());
    // The page's password boxes are in it: a file made new is for its owner only.
    const QString error =
        writeFileAtomically(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), NewFile::owner);
    if (!error.isEmpty()) return QStringLiteral("无法保存表单文件 %1").arg(error);
    remember(path, view.spec().caption);
    return {};
}

FormLoad loadForm(PageView& view, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    const auto largest = static_cast<qint64>(kFormFileBytes);
    if (file.size() > largest)
        return {QStringLiteral("文件太大(超过%1MB), 不是表单文件, 未载入:\n%2").arg(largest >> 20).arg(shown), {}};
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("无法读取表单文件 %1:\n%2").arg(shown, file.errorString()), {}};
    // One byte past the bound, so that a file that grew since it was sized is still refused as too large.
    const QByteArray bytes = file.read(largest + 1);

    const PageSpec& spec = view.spec();
    SystemRandom random;
    Env env = windowEnv(random);
    const LoadedFormFile load = load_form_file(
        view.entry(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), env, view.collect());
    if (!load.ok()) return {qs(form_file_refusal(load.read, spec, shown.toStdString())), {}};
    view.apply(load.updates);
    // The file was set up for one RouterOS version: the window writes for it from now on.
    chooseRouterOs(load.read.routeros);
    remember(path, spec.caption);

    FormLoad loaded;
    for (const std::string& name : load.read.ignored) loaded.ignored << qs(name);
    return loaded;
}

std::vector<RecentFormFile> recentFormFiles() {
    QFile file(recentListPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(kLargestFormFile);
    return parse_recent_form_files(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString formFileName(const QString& pageCaption) {
    return qs(form_file_name(pageCaption.toStdString()));
}

}  // namespace vorlix
