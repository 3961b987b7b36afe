#include "script/files.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace vorlix {
namespace {

namespace fs = std::filesystem;

fs::path path_of(const std::string& utf8) {
    // On Windows a narrow path would be read in the ANSI code page.
    return fs::u8path(utf8);
}

std::string error_text(int error) {
    return std::strerror(error);
}

std::string failed(const std::string& path, const std::string& reason) {
    return path + ": " + reason;
}

// The end of a temporary file's name. Creating it with O_EXCL is what keeps two writers apart; the
// random part only makes a clash, or a name someone put there in advance, unlikely.
std::string temp_suffix() {
    static std::atomic<unsigned> counter{0};
    char text[40];
    std::snprintf(text, sizeof text, ".vorlix-%08x%04x", static_cast<unsigned>(std::random_device{}()),
                  (counter++ & 0xFFFFu));
    return text;
}

}  // namespace

bool is_folder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path_of(path), ec);
}

FileText read_whole_file(const std::string& path, std::uintmax_t limit) {
    std::error_code ec;
    const fs::path p = path_of(path);
    const fs::file_status status = fs::status(p, ec);
    if (ec) return {{}, ec.message()};
    if (!fs::is_regular_file(status)) return {{}, fs::is_directory(status) ? "是一个目录" : "不是普通文件"};
    const auto too_large = [&] { return FileText{{}, "文件大于 " + std::to_string(limit) + " 字节", true}; };
    if (const std::uintmax_t size = fs::file_size(p, ec); !ec && size > limit) return too_large();
    std::ifstream in(p, std::ios::binary);
    if (!in) return {{}, error_text(errno)};
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > limit) return too_large();  // it grew while it was read
    }
    if (in.bad()) return {{}, "读取失败"};
    return {std::move(bytes), std::nullopt};
}

#ifdef _WIN32
namespace {

std::string windows_error(DWORD code) {
    return std::system_category().message(static_cast<int>(code));
}

std::optional<std::string> write_through(std::FILE* out, const std::string& shown, std::string_view bytes) {
    std::optional<std::string> error;
    std::setvbuf(out, nullptr, _IONBF, 0);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        error = failed(shown, error_text(errno));
    if (std::fclose(out) != 0 && !error) error = failed(shown, error_text(errno));
    return error;
}

}  // namespace

// Windows keeps the files of a user's profile private to the user through the folder's permissions,
// which a new file inherits; `access` has nothing to add there.
std::optional<std::string> write_file_atomically(const std::string& path, std::string_view bytes, NewFile) {
    std::error_code ec;
    fs::path target = path_of(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    const std::u8string name = target.u8string();
    const std::string shown(reinterpret_cast<const char*>(name.data()), name.size());
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status)) return failed(shown, "是一个目录");
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A device such as NUL is written as it is, never replaced by a file.
        std::FILE* out = _wfopen(target.c_str(), L"wb");
        if (out == nullptr) return failed(shown, error_text(errno));
        return write_through(out, shown, bytes);
    }
    std::wstring temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = target.wstring() + path_of(temp_suffix()).wstring();
        fd = _wopen(temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno != EEXIST) return failed(shown, error_text(errno));
    }
    if (fd < 0) return failed(shown, "无法创建临时文件");
    std::optional<std::string> error;
    for (std::string_view rest = bytes; !rest.empty() && !error;) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(rest.size(), 1u << 30));
        const int n = _write(fd, rest.data(), chunk);
        if (n <= 0)
            error = failed(shown, error_text(n < 0 ? errno : EIO));
        else
            rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!error && _commit(fd) != 0) error = failed(shown, error_text(errno));
    if (_close(fd) != 0 && !error) error = failed(shown, error_text(errno));
    if (!error && !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = failed(shown, windows_error(GetLastError()));
    if (error) _wremove(temp.c_str());
    return error;
}
#else
namespace {

// The temporary file's path beside `target`. A long name is cut, so that the suffix does not make a
// name longer than the system takes.
std::string temp_path_beside(const std::string& target, std::size_t slash) {
    const std::size_t base_start = slash == std::string::npos ? 0 : slash + 1;
    constexpr std::size_t kLongestBase = 200;
    return target.substr(0, base_start + kLongestBase) + temp_suffix();
}

// Writes all of `bytes`. A pipe whose reader has gone is an error (EPIPE) here, not a SIGPIPE that
// ends the program. Returns the system's error number, or 0.
int write_all(int fd, std::string_view bytes) {
    sigset_t pipe_signal, old_mask;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
    int error = 0;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (error == EPIPE && !sigismember(&old_mask, SIGPIPE)) {
        // The signal is pending now: take it before it is unblocked.
        const timespec now{0, 0};
        while (sigtimedwait(&pipe_signal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return error;
}

// Where a write to a path lands: the path itself when nothing is there or something other than a
// regular file (a device is opened through the path as given: /dev/stdout is a link the system
// resolves its own way); else the file at the end of its symbolic links, even a file a link names
// before it exists.
struct Landing {
    std::string path;
    bool exists = false;
    struct stat st {};
    int error = 0;
};

Landing landing_of(const std::string& path) {
    Landing l;
    if (::stat(path.c_str(), &l.st) == 0) {
        l.exists = true;
        l.path = path;
        if (!S_ISREG(l.st.st_mode)) return l;
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) == nullptr)
            l.error = errno;
        else
            l.path = resolved;
        return l;
    }
    if (errno != ENOENT) {
        l.error = errno;
        return l;
    }
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(p.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            l.path = p;  // a new file, or whatever the opening of it will report
            return l;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), target, sizeof target - 1);
        if (n <= 0) {
            l.error = n < 0 ? errno : ENOENT;
            return l;
        }
        const std::string_view to(target, static_cast<std::size_t>(n));
        const std::size_t slash = p.rfind('/');
        p = to.front() == '/' || slash == std::string::npos ? std::string(to)
                                                            : p.substr(0, slash + 1) + std::string(to);
    }
    l.error = ELOOP;
    return l;
}

// A character device or a pipe: written as it stands. Opened without waiting, so that a pipe nobody
// reads is an error at once instead of a program that hangs.
std::optional<std::string> write_in_place(const std::string& path, std::string_view bytes, bool pipe) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failed(path, pipe && errno == ENXIO ? "没有程序在读取这个管道" : error_text(errno));
    std::optional<std::string> error;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        error = failed(path, error_text(errno));
    else if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        error = failed(path, "在写入时被换成了别的文件");
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        error = failed(path, error_text(errno));
    else if (const int e = write_all(fd, bytes))
        error = failed(path, error_text(e));
    if (::close(fd) != 0 && !error) error = failed(path, error_text(errno));
    return error;
}

// The new file takes the old one's owner and permissions. Only the superuser may give a file away; when
// the group cannot be kept either, the group loses its access rather than passing it to another group.
std::optional<int> keep_owner_and_mode(int fd, const struct stat& old) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return errno;
    mode_t mode = old.st_mode & 07777;
    if (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            mode &= ~static_cast<mode_t>(S_ISUID);
            if (mine.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
                mode &= ~static_cast<mode_t>(S_ISGID | S_IRWXG);
        }
    }
    if (::fchmod(fd, mode) != 0) return errno;
    return std::nullopt;
}

std::optional<std::string> replace_file(const Landing& l, std::string_view bytes, NewFile access) {
    const std::string& target = l.path;
    // Replacing a file is a matter of the folder's permissions; a file its owner made read-only is not
    // replaced all the same, as writing into it would not be allowed.
    if (l.exists && ::access(target.c_str(), W_OK) != 0) return failed(target, error_text(errno));
    const std::size_t slash = target.rfind('/');
    std::string temp;
    int fd = -1;
    // A file that is there is given its own permissions before a byte is written; until then, and for
    // a private file, only the owner may read the temporary file.
    const mode_t mode = l.exists || access == NewFile::owner ? 0600 : 0666;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = temp_path_beside(target, slash);
        // With O_EXCL nothing already there is opened, not even through a symbolic link.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return failed(target, error_text(errno));
    }
    if (fd < 0) return failed(target, "无法创建临时文件");

    std::optional<std::string> error;
    const auto fail = [&](int e) {
        if (!error) error = failed(target, error_text(e));
    };
    if (l.exists)
        if (const std::optional<int> e = keep_owner_and_mode(fd, l.st)) fail(*e);
    if (!error)
        if (const int e = write_all(fd, bytes)) fail(e);
    if (!error && ::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) fail(errno);
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) fail(errno);
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder.
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    if (const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> write_file_atomically(const std::string& path, std::string_view bytes, NewFile access) {
    const Landing l = landing_of(path);
    if (l.error) return failed(path, error_text(l.error));
    if (l.exists && !S_ISREG(l.st.st_mode)) {
        if (S_ISDIR(l.st.st_mode)) return failed(path, "是一个目录");
        if (S_ISCHR(l.st.st_mode) || S_ISFIFO(l.st.st_mode)) return write_in_place(path, bytes, S_ISFIFO(l.st.st_mode));
        // A disk or a socket: a script written there would destroy or go nowhere.
        return failed(path, "不是普通文件, 也不是字符设备或管道");
    }
    return replace_file(l, bytes, access);
}
#endif

#ifdef _WIN32
// The data directory lies in the user's own profile, which Windows keeps private to the user.
std::optional<std::string> append_private(const std::string& path, std::string_view bytes) {
    const fs::path file = path_of(path);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return ec.message();
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) return std::string("不是普通文件");
    const std::uintmax_t old_size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return std::nullopt;
    fs::resize_file(file, old_size, ec);
    return std::string("写入失败");
}
#else
std::optional<std::string> append_private(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec) return ec.message();
    // Non-blocking, so that a pipe put in the file's place cannot make the program wait for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return error_text(errno);
    struct stat st {};
    std::optional<std::string> error;
    if (::fstat(fd, &st) != 0) {
        error = error_text(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "不是普通文件";
    } else if (::fchmod(fd, 0600) != 0) {  // a file someone made readable by others holds passwords from now on
        error = error_text(errno);
    }
    const off_t old_size = st.st_size;
    bool wrote = false;
    while (!error && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = error_text(n < 0 ? errno : EIO);
            break;
        }
        wrote = true;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (error && wrote && ::ftruncate(fd, old_size) != 0) error = *error + "; " + error_text(errno);
    if (::close(fd) != 0 && !error) error = error_text(errno);
    return error;
}
#endif

}  // namespace vorlix
