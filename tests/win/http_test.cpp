// The usage notices over WinHTTP against a small HTTP server of the test's own on 127.0.0.1: what is
// sent and when, answers and error statuses, no redirect followed, the time-outs, abandoning, and
// nothing at all without a statistics address.
#include <winsock2.h>
// winsock2.h before windows.h (which WinTestSupport.hpp brings).
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WinTestSupport.hpp"
#include "app/HttpGet.hpp"
#include "app/Notices.hpp"

namespace vorlix::test {
namespace {

using namespace std::chrono_literals;

// Answers every request with `reply` (a whole HTTP response; "" never answers), and keeps the request
// targets it saw, in order.
class Server {
public:
    // Binding to port 0 lets the system pick a free loopback port, which getsockname reads back.
    // The thread starts last, so serve finds the listener ready.
    explicit Server(std::string reply) : reply_(std::move(reply)) {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        at.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        listen(listener_, 8);
        int size = sizeof at;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
        port_ = ntohs(at.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // Closing the listener makes a blocked accept fail, so serve returns and join can finish.
    // Connections held open are closed only after that; until then a client of a silent server is
    // left waiting.
    ~Server() {
        stopping_ = true;
        closesocket(listener_);
        thread_.join();
        for (SOCKET s : held_) closesocket(s);
        WSACleanup();
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy taken under the lock, since serve appends from its own thread.
    std::vector<std::string> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void serve() {
        while (!stopping_) {
            SOCKET s = accept(listener_, nullptr, nullptr);
            if (s == INVALID_SOCKET) return;
            std::string request;
            char buffer[2048];
            // Reads only until the blank line that ends the headers, or until the peer stops
            // sending; a request body is never read.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = recv(s, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // The request target lies between the first two spaces. For example, "GET /t HTTP/1.1"
            // gives "/t".
            const std::size_t start = request.find(' ') + 1, end = request.find(' ', start);
            {
                std::lock_guard lock(mutex_);
                seen_.push_back(request.substr(start, end - start));
            }
            // With no reply, the connection is kept open and unanswered, so the client waits until
            // its time-out or until it gives up.
            if (reply_.empty()) {
                held_.push_back(s);  // never answered
                continue;
            }
            send(s, reply_.data(), static_cast<int>(reply_.size()), 0);
            // Shutting down the send side before closing marks the end of the response for the
            // client.
            shutdown(s, SD_SEND);
            closesocket(s);
        }
    }

    std::string reply_;
    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    // Set by the destructor's thread and read by serve's loop, hence atomic.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> seen_;
    std::vector<SOCKET> held_;
};

// Builds an HTTP/1.0 response. Extra headers must each end in CR LF. For example, answer("200 OK",
// "true") gives "HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\ntrue".
std::string answer(const std::string& status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" +
           body;
}

// A 2xx body comes back byte for byte. Error statuses give nullopt. A 302 gives its own empty
// body.
TEST(HttpGet, AnswersStatusesAndRedirects) {
    struct Case {
        const char* why;
        std::string reply;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"an answer's body", answer("200 OK", "true"), "true"},
        {"Chinese and a byte-order mark as they came", answer("200 OK", "\xEF\xBB\xBF是"), "\xEF\xBB\xBF是"},
        {"an error status is no answer", answer("404 Not Found", "true"), std::nullopt},
        {"a server error is no answer", answer("500 Internal Server Error", "true"), std::nullopt},
        {"a redirect is not followed", answer("302 Found", "", "Location: /elsewhere\r\n"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Server server(c.reply);
        EXPECT_EQ(httpGet(server.url("/tongji.php?var=pcs"), {500ms, 3000ms}), c.want);
        // Exactly one request per case is seen, so the redirect's Location was never fetched.
        EXPECT_EQ(server.seen(), std::vector<std::string>{"/tongji.php?var=pcs"});
    }
    // Without a server, neither a non-HTTP scheme nor an unparsable address yields an answer.
    EXPECT_EQ(httpGet("ftp://127.0.0.1/x"), std::nullopt);
    EXPECT_EQ(httpGet("not a url"), std::nullopt);
}

TEST(HttpGet, ASilentServerEndsAtTheTimeOutOrWhenAbandoned) {
    Server silent("");
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(httpGet(silent.url("/t"), {300ms, 800ms}), std::nullopt);
    // The short time-outs end the wait well within the bound.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

    started = std::chrono::steady_clock::now();
    // The time-outs here run far past the bound; only the callback, which turns true after 300ms,
    // can end the call in time.
    EXPECT_EQ(httpGet(silent.url("/t"), {5000ms, 20000ms},
                      [started] { return std::chrono::steady_clock::now() - started > 300ms; }),
              std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST(Notices, NothingIsSentWithoutAStatisticsAddressAndEverythingWithOne) {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    const std::string dir =
        win::narrow(std::wstring(base) + L"vorlix-notices-" + std::to_wstring(GetCurrentProcessId()));
    Server server(answer("200 OK", "true"));
    {
        // With an empty statistics address, start, stop and sendOffline reach no server at all.
        Notices none(dir, "", 10ms);
        none.start(DateTime{2020, 3, 5, 7, 8, 9});
        none.stop();
        EXPECT_FALSE(none.sendOffline());
    }
    EXPECT_TRUE(server.seen().empty());
    {
        Notices notices(dir, server.url("/tongji.php"), 10ms);
        notices.start(DateTime{2020, 3, 5, 7, 8, 9});
        // Waits at most 100 × 50ms = 5s for the three notices that start sends.
        for (int i = 0; i < 100 && server.seen().size() < 3; ++i) Sleep(50);
        notices.stop();
        EXPECT_TRUE(notices.sendOffline());
    }
    std::vector<std::string> seen = server.seen();
    // All but the last entry are sorted; the last, sent by sendOffline after stop, is compared in
    // place.
    std::sort(seen.begin(), seen.end() - 1);  // the two threads race; the offline report comes last
    EXPECT_EQ(seen, (std::vector<std::string>{"/tongji.php?onoffline=on", "/tongji.php?var=pcs",
                                              "/tongji.php?var=times", "/tongji.php?onoffline=1"}));
    // Removes the config.ini left in the data directory, then the directory itself.
    DeleteFileW(win::widen(dir + "\\config.ini").c_str());
    RemoveDirectoryW(win::widen(dir).c_str());
}

}  // namespace
}  // namespace vorlix::test
