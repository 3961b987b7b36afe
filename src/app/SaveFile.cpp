/*
 * Qt-side wrappers: writeFileAtomically converts the QString path and byte array for
 * write_file_atomically and turns its optional error into a QString, empty on success; startFolder
 * falls back to home when Documents is missing.
 */
#include "app/SaveFile.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <string_view>

namespace vorlix {

QString writeFileAtomically(const QString& path, const QByteArray& bytes, NewFile access) {
    const std::optional<std::string> error = write_file_atomically(
        path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), access);
    return error ? QString::fromStdString(*error) : QString();
}

QString startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

}  // namespace vorlix
