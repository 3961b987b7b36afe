#pragma once
// Files the program reads and writes: scripts, form files, settings, the window's state, language
// packs, the private account log. Paths are UTF-8. Each function reports what went wrong instead of throwing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlix {

struct FileText {
    std::string bytes;
    std::optional<std::string> error;  // set when the file could not be read; `bytes` is then empty
    bool too_large = false;            // the error is that the file holds more than the limit asked for
};

inline constexpr std::uintmax_t kNoSizeLimit = static_cast<std::uintmax_t>(-1);

// The whole of a regular file. A directory, a device or a pipe is refused: reading one would fail half
// way or never end. A file of more than `limit` bytes is refused without being read.
FileText read_whole_file(const std::string& path, std::uintmax_t limit = kNoSizeLimit);

// True when `path` names a folder (following links); false for anything else or nothing.
bool is_folder(const std::string& path);

// Who may read a file that write_file_atomically creates. A file that is already there keeps its own
// permissions and owner.
enum class NewFile {
    shared,  // as other programs create files: read and write for all, less the umask
    owner,   // read and write for its owner only: it may hold passwords
};

// The one way the program writes a file. The bytes go to a temporary file of a unique name beside the
// file, which is flushed to the disk and then renamed over it: a failure (a full disk, a size limit)
// leaves the old file as it was, and two writers at once each leave a whole file of their own, the
// later rename winning. A symbolic link is followed to the file it names, which is replaced while the
// link stays. A character device or a pipe in the file's place (/dev/null, /dev/stdout) is written in
// place, never replaced; a folder, a block device or a socket is refused. Returns what went wrong as
// "PATH: reason", or nothing.
std::optional<std::string> write_file_atomically(const std::string& path, std::string_view bytes,
                                                 NewFile access = NewFile::shared);

// Appends bytes to a file that only its owner may read, creating it (and its folder) when needed. The
// bytes go in whole or not at all: a failed write cuts the file back to its old length, so the next
// append does not continue a torn record. Anything but a regular file in its place is refused.
// Returns what went wrong, or nothing.
std::optional<std::string> append_private(const std::string& path, std::string_view bytes);

}  // namespace vorlix
