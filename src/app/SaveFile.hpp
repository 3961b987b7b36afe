#pragma once
// The window's side of the one way the program writes a file (script/files.hpp): scripts from the
// script panes, form files, the window's state, the list of recent form files.
#include <QByteArray>
#include <QString>

#include "script/files.hpp"

namespace vorlix {

// Writes `bytes` to `path` as write_file_atomically does: through a temporary file beside it that
// replaces it only once everything is on the disk, through symbolic links, into a device in place.
// Returns "PATH: reason" when it failed, or an empty string.
QString writeFileAtomically(const QString& path, const QByteArray& bytes, NewFile access = NewFile::shared);

// The folder a save or open dialog starts in when the user has chosen none: the Documents folder where
// there is one, else the home folder. (A file dialog given a folder that does not exist takes its last
// part for the file name: Enter would then write "Documents.rsc" into the folder above.)
QString startFolder();

}  // namespace vorlix
