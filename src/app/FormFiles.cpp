#include "app/FormFiles.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/PageView.hpp"
#include "app/QtText.hpp"
#include "app/SaveFile.hpp"
#include "app/WindowEnv.hpp"
#include "forms/control_kind.hpp"
#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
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

// What a control takes, said to the user whose file holds something else.
QString expected(const ControlSpec& c) {
    switch (kind_info(c.kind).value) {
        case ValueForm::flag:
            return QStringLiteral("应为 true 或 false");
        case ValueForm::pick: {
            QStringList items;
            for (const std::string& item : c.items) items << qs(item);
            return QStringLiteral("应为下拉列表中的一项: %1").arg(items.join(QStringLiteral(", ")));
        }
        case ValueForm::rows:
            return QStringLiteral("应为若干行, 每行 %1 个文本").arg(c.columns.size());
        case ValueForm::number:
            return QStringLiteral("应为 %1 到 %2 之间的整数").arg(c.minimum).arg(c.maximum);
        case ValueForm::text:
        case ValueForm::none:
            break;
    }
    return QStringLiteral("应为文本");
}

QString refusal(const FormFileRead& read, const PageSpec& page, const QString& file) {
    switch (read.problem) {
        case FormFileProblem::not_json:
            return QStringLiteral("%1\n不是完整的表单文件(JSON 格式有误, 文件可能不完整), 未载入。").arg(file);
        case FormFileProblem::not_a_form:
            return QStringLiteral("%1\n不是 Vorlix 表单文件, 未载入。").arg(file);
        case FormFileProblem::too_large:
            return QStringLiteral(
                       "%1\n超出表单文件的限度(文件最大 %2MB, 最多 %3 个控件名, 每个列表最多 %4 项, "
                       "每段文本最长 %5MB), 远超任何页面的表单, 未载入。")
                .arg(file)
                .arg(kFormFileBytes >> 20)
                .arg(kFormFileKeys)
                .arg(kFormFileItems)
                .arg(kFormFileText >> 20);
        case FormFileProblem::newer_format:
            return QStringLiteral("%1\n是较新版本的 Vorlix 保存的表单文件, 本版本无法读取, 未载入。").arg(file);
        case FormFileProblem::other_page:
            return QStringLiteral("表单文件 %1\n是页面「%2」的表单, 不能载入到页面「%3」。")
                .arg(file, qs(read.file_page), qs(page.caption));
        case FormFileProblem::unknown_control:
            return QStringLiteral("表单文件 %1\n含有页面「%2」没有的控件 %3, 未载入。")
                .arg(file, qs(page.caption), qs(read.control));
        case FormFileProblem::bad_value: {
            const ControlSpec* c = page.find(read.control);
            return QStringLiteral("表单文件 %1\n中控件 %2 的值不正确(%3), 整个表单未载入。")
                .arg(file, qs(read.control), c != nullptr ? expected(*c) : QString());
        }
        case FormFileProblem::none:
            break;
    }
    return {};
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
    if (!load.ok()) return {refusal(load.read, spec, shown), {}};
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
    QString name = pageCaption;
    for (QChar& ch : name)
        if (ch.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(ch)) ch = QLatin1Char('_');
    name = name.trimmed();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QStringLiteral("表单"));
    return name + QStringLiteral(".json");
}

}  // namespace vorlix
