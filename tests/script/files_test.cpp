#include "script/files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vorlix {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("vorlix-files-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `body` in a child process whose files may not grow past `limit` bytes; returns its exit code.
template <typename Body>
int with_file_size_limit(rlim_t limit, Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A failed append (here: the file may not grow further) leaves the log as it was, so the next record
// starts on a line of its own instead of continuing half a password.
TEST(Files, AFailedAppendLeavesTheLogAsItWas) {
    const fs::path dir = scratch("append");
    const std::string log = (dir / "log" / "pppoe.txt").string();
    ASSERT_FALSE(append_private(log, "first\tpw1\r\n"));
    const int code = with_file_size_limit(64, [&] { return append_private(log, std::string(1000, 'x')) ? 1 : 0; });
    EXPECT_EQ(code, 1);  // reported
    EXPECT_EQ(slurp(log), "first\tpw1\r\n");
    ASSERT_FALSE(append_private(log, "second\tpw2\r\n"));
    EXPECT_EQ(slurp(log), "first\tpw1\r\nsecond\tpw2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(log.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    fs::remove_all(dir);
}

// A pipe in the log's place would block the program until someone reads it; it is refused at once.
TEST(Files, SomethingElseInTheLogsPlaceIsRefused) {
    const fs::path dir = scratch("fifo");
    const fs::path fifo = dir / "pppoe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(append_private(fifo.string(), "a\r\n"));
    fs::create_directories(dir / "sub.txt");
    EXPECT_TRUE(append_private((dir / "sub.txt").string(), "a\r\n"));
    EXPECT_TRUE(read_whole_file(dir.string()).error);
    EXPECT_TRUE(read_whole_file(fifo.string()).error);
    fs::remove_all(dir);
}

TEST(Files, AnAtomicWriteKeepsTheOldFileWhenItFails) {
    const fs::path dir = scratch("atomic");
    const fs::path file = dir / "out.rsc";
    ASSERT_FALSE(write_file_atomically(file.string(), "old"));
    const int code =
        with_file_size_limit(16, [&] { return write_file_atomically(file.string(), std::string(4096, 'n')) ? 1 : 0; });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(slurp(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
    ASSERT_FALSE(write_file_atomically(file.string(), "new"));
    EXPECT_EQ(read_whole_file(file.string()).bytes, "new");
    fs::remove_all(dir);
}

bool is_root() {
    return ::geteuid() == 0;
}

mode_t mode_of(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode : 0;
}

// A device or a pipe in the file's place is written as it stands, never replaced by a regular file, and
// a write that fails there is reported. Device nodes are made as copies of /dev/null and /dev/full.
TEST(Files, DevicesAndPipesAreWrittenInPlaceNeverReplaced) {
    const fs::path dir = scratch("devices");
    std::string heard;
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread reader([&] {
        // Opened for reading and writing, so that the open does not wait and the pipe has a reader.
        // Gives up after two seconds without data: a pipe replaced by a file would never be written.
        const int fd = ::open(fifo.c_str(), O_RDWR);
        char buffer[64];
        while (heard.size() < 6) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 2000) != 1) break;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            heard.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
    });
    while (!fs::exists(fifo)) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the reader has opened it
    EXPECT_EQ(write_file_atomically(fifo.string(), "script"), std::nullopt);
    reader.join();
    EXPECT_EQ(heard, "script");
    EXPECT_TRUE(S_ISFIFO(mode_of(fifo)));

    // With nobody reading, waiting would never end: an error at once.
    const std::optional<std::string> lonely = write_file_atomically(fifo.string(), "script");
    ASSERT_TRUE(lonely);
    EXPECT_NE(lonely->find(fifo.string()), std::string::npos) << *lonely;
    EXPECT_TRUE(S_ISFIFO(mode_of(fifo)));

    fs::create_directories(dir / "folder");
    EXPECT_TRUE(write_file_atomically((dir / "folder").string(), "script"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));

    if (!is_root()) GTEST_SKIP() << "making device nodes takes root";
    const fs::path null = dir / "null", full = dir / "full";
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    EXPECT_EQ(write_file_atomically(null.string(), "script"), std::nullopt);
    const std::optional<std::string> no_room = write_file_atomically(full.string(), "script");
    ASSERT_TRUE(no_room);
    EXPECT_EQ(*no_room, full.string() + ": " + std::strerror(ENOSPC));
    EXPECT_TRUE(S_ISCHR(mode_of(null)));
    EXPECT_TRUE(S_ISCHR(mode_of(full)));
    // A disk is no place for a script.
    const fs::path disk = dir / "disk";
    ASSERT_EQ(::mknod(disk.c_str(), S_IFBLK | 0600, ::makedev(7, 0)), 0);
    EXPECT_TRUE(write_file_atomically(disk.string(), "script"));
    EXPECT_TRUE(S_ISBLK(mode_of(disk)));
    fs::remove_all(dir);
}

// A symbolic link is followed to the file it names (even one not made yet, even through other links),
// which is replaced while the link stays; the temporary file goes beside that file.
TEST(Files, SymbolicLinksAreWrittenThrough) {
    const fs::path dir = scratch("links");
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "links");
    std::ofstream(dir / "real" / "a.rsc") << "old";
    fs::create_symlink("../real/a.rsc", dir / "links" / "a.rsc");
    fs::create_symlink("a.rsc", dir / "links" / "chain.rsc");
    fs::create_symlink("../real/new.rsc", dir / "links" / "new.rsc");  // names a file not there yet
    struct Case {
        const char* why;
        fs::path written, lands;
    };
    const Case cases[] = {
        {"a relative link", dir / "links" / "a.rsc", dir / "real" / "a.rsc"},
        {"a link to a link", dir / "links" / "chain.rsc", dir / "real" / "a.rsc"},
        {"a link to a file not there yet", dir / "links" / "new.rsc", dir / "real" / "new.rsc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string text = std::string("by ") + c.why;
        ASSERT_EQ(write_file_atomically(c.written.string(), text), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(c.written));
        EXPECT_EQ(slurp(c.lands), text);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "links"), fs::directory_iterator()), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 2);

    // A link planted under a name a temporary file could have is never written through.
    const fs::path out = dir / "out.rsc";
    fs::create_symlink(dir / "victim", fs::path(out.string() + ".vorlix-tmp"));
    ASSERT_EQ(write_file_atomically(out.string(), "script"), std::nullopt);
    EXPECT_EQ(slurp(out), "script");
    EXPECT_FALSE(fs::exists(dir / "victim"));
    fs::remove_all(dir);
}

// A file keeps its permissions and its owner; a new one gets what the caller asks for.
TEST(Files, PermissionsAndOwnerAreKept) {
    const fs::path dir = scratch("modes");
    const mode_t old_umask = ::umask(022);
    struct Case {
        const char* why;
        std::optional<mode_t> before;  // nothing: a new file
        NewFile access;
        mode_t want;
    };
    const Case cases[] = {
        {"a private file", 0600, NewFile::shared, 0600},
        {"a group's file", 0640, NewFile::shared, 0640},
        {"an open file stays open", 0644, NewFile::owner, 0644},
        {"a new shared file", std::nullopt, NewFile::shared, 0644},
        {"a new private file", std::nullopt, NewFile::owner, 0600},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path file = dir / std::to_string(i++);
        if (c.before) {
            std::ofstream(file) << "old";
            ASSERT_EQ(::chmod(file.c_str(), *c.before), 0);
        }
        ASSERT_EQ(write_file_atomically(file.string(), "new", c.access), std::nullopt);
        EXPECT_EQ(slurp(file), "new");
        EXPECT_EQ(mode_of(file) & 07777, c.want);
    }
    ::umask(old_umask);

    if (!is_root()) GTEST_SKIP() << "giving a file to another user takes root";
    const fs::path theirs = dir / "theirs";
    std::ofstream(theirs) << "old";
    ASSERT_EQ(::chown(theirs.c_str(), 1234, 5678), 0);
    ASSERT_EQ(write_file_atomically(theirs.string(), "new"), std::nullopt);
    struct stat st {};
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);

    // A file made read-only by its owner is not replaced behind its back.
    fs::permissions(dir, fs::perms::all);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const fs::path mine = dir / "read-only";
        std::ofstream(mine) << "old";
        ::chmod(mine.c_str(), 0444);
        const bool refused = write_file_atomically(mine.string(), "new").has_value();
        ::_exit(refused && slurp(mine) == "old" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::remove_all(dir);
}

// Two processes writing one file over and over: every write reports success, and a reader only ever
// finds one writer's whole text, never a mix or a part.
TEST(Files, ConcurrentWritersEachLeaveAWholeFile) {
    const fs::path dir = scratch("race");
    const fs::path file = dir / "out.rsc";
    const std::string texts[] = {std::string(200000, 'a') + "\n", std::string(100000, 'b') + "\n"};
    ASSERT_EQ(write_file_atomically(file.string(), texts[0]), std::nullopt);
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        if (writers[w] == 0) {
            for (int n = 0; n < 200; ++n)
                if (write_file_atomically(file.string(), texts[w])) ::_exit(1);
            ::_exit(0);
        }
    }
    int reads = 0, torn = 0, done = 0, codes[2] = {-1, -1};
    while (done < 2) {
        const std::string now = slurp(file);
        ++reads;
        if (now != texts[0] && now != texts[1]) ++torn;
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            if (codes[w] == -1 && ::waitpid(writers[w], &status, WNOHANG) == writers[w]) {
                codes[w] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
                ++done;
            }
        }
    }
    EXPECT_EQ(codes[0], 0);  // every write said it succeeded
    EXPECT_EQ(codes[1], 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    const std::string last = slurp(file);
    EXPECT_TRUE(last == texts[0] || last == texts[1]);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
    fs::remove_all(dir);
}

TEST(Files, AFileOverTheLimitIsNotRead) {
    const fs::path dir = scratch("limit");
    const fs::path file = dir / "config.ini";
    std::ofstream(file) << std::string(100, 'x');
    const FileText at = read_whole_file(file.string(), 100);
    EXPECT_FALSE(at.error);
    EXPECT_EQ(at.bytes.size(), 100u);
    const FileText over = read_whole_file(file.string(), 99);
    EXPECT_TRUE(over.error);
    EXPECT_TRUE(over.too_large);
    EXPECT_TRUE(over.bytes.empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vorlix
