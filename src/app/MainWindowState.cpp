// The main window's size, place and splitter position, kept from one run to the next in a file of the
// data folder.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSplitter>
#include <cstdio>

#include "app/MainWindow.hpp"
#include "app/SaveFile.hpp"
#include "forms/data_dir.hpp"
#include "script/files.hpp"

namespace vorlix {

QString MainWindow::stateFile() {
    return QDir(QString::fromStdString(data_dir())).filePath(QStringLiteral("window.state"));
}

// The file holds lines "geometry=..." and "splitter=..." with Qt's own descriptions in base64, and last
// "check=..." with a checksum of the lines before it: Qt takes a cut or altered description for a good
// one, so a file that does not match its checksum is passed over whole. Unknown lines are passed over.
namespace {

QByteArray stateChecksum(const QByteArray& lines) {
    return QCryptographicHash::hash(lines, QCryptographicHash::Sha1).toHex();
}

}  // namespace

bool MainWindow::restoreState(const QString& file) {
    // A few hundred bytes when written here. A larger file is passed over unread, and so is anything
    // but a regular file in its place: a pipe would hold up the start for good, /dev/zero never end.
    constexpr std::uintmax_t kLargest = 64 * 1024;
    const FileText read = read_whole_file(file.toStdString(), kLargest);
    if (read.too_large) std::fprintf(stderr, "vorlix: %s: %s, 已忽略\n", qPrintable(file), read.error->c_str());
    if (read.error) return false;
    const QByteArray text(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
    const qsizetype check = text.lastIndexOf("check=");
    if (check < 0 || (check > 0 && text[check - 1] != '\n')) return false;
    if (text.mid(check + 6).trimmed() != stateChecksum(text.left(check))) return false;
    bool restored = false;
    for (const QByteArray& line : text.left(check).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const auto value =
            QByteArray::fromBase64Encoding(line.mid(equals + 1).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (!value) continue;
        if (key == "geometry")
            restored = restoreGeometry(*value) || restored;
        else if (key == "splitter")
            m_splitter->restoreState(*value);
    }
    return restored;
}

QString MainWindow::saveState(const QString& file) const {
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QByteArray lines =
        "geometry=" + saveGeometry().toBase64() + "\nsplitter=" + m_splitter->saveState().toBase64() + "\n";
    return writeFileAtomically(file, lines + "check=" + stateChecksum(lines) + "\n");
}

}  // namespace vorlix
