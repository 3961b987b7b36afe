// The usage notices' GET on Windows, through WinHTTP (part of Windows: nothing to ship). The same
// rules as on Linux: http and https only, no redirect followed, an HTTP error status is no answer, at
// most 64 KB of the body kept, the time-outs of HttpLimits, and `abandon` ends a request in flight.
#include <windows.h>
// windows.h first: winhttp.h needs its types.
#include <winhttp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "app/HttpGet.hpp"
#include "win/Text.hpp"

namespace vorlix {
namespace {

constexpr std::size_t kMaxBody = 64 * 1024;

// What the caller and the thread that makes the request share. The request runs on a thread of its
// own so that the caller can give up on time whatever WinHTTP does: closing the request's handle ends
// a waiting call on Windows, but not under every WinHTTP (Wine's keeps waiting for its own time-out).
struct Exchange {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false, given_up = false;
    HINTERNET request = nullptr;  // closed by whoever is last: the thread, or the caller giving up
    std::optional<std::string> body;
};

void perform(const std::shared_ptr<Exchange>& x, const std::wstring& host, INTERNET_PORT port, const std::wstring& path,
             bool secure, const HttpLimits& limits) {
    HINTERNET session =
        WinHttpOpen(L"Vorlix", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
    HINTERNET connection = nullptr;
    std::optional<std::string> body;
    if (session != nullptr) {
        const int connect = static_cast<int>(limits.connect.count());
        const int total = static_cast<int>(limits.total.count());
        WinHttpSetTimeouts(session, connect, connect, total, total);
        connection = WinHttpConnect(session, host.c_str(), port, 0);
    }
    HINTERNET request = nullptr;
    if (connection != nullptr)
        request = WinHttpOpenRequest(connection, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                     WINHTTP_DEFAULT_ACCEPT_TYPES, secure ? WINHTTP_FLAG_SECURE : 0);
    if (request != nullptr) {
        DWORD no_redirects = WINHTTP_DISABLE_REDIRECTS;
        WinHttpSetOption(request, WINHTTP_OPTION_DISABLE_FEATURE, &no_redirects, sizeof no_redirects);
        DWORD wait = static_cast<DWORD>(limits.total.count());
        WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &wait, sizeof wait);
        bool go = false;
        {
            std::lock_guard lock(x->mutex);
            go = !x->given_up;
            if (go) x->request = request;
        }
        if (!go) WinHttpCloseHandle(request);
        if (go && WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) &&
            WinHttpReceiveResponse(request, nullptr)) {
            DWORD status = 0, size = sizeof status;
            WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                                WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
            if (status >= 100 && status < 400) {
                std::string kept;
                char buffer[4096];
                DWORD read = 0;
                bool ok = true;
                while ((ok = WinHttpReadData(request, buffer, sizeof buffer, &read) != 0) && read > 0)
                    kept.append(buffer, std::min<std::size_t>(read, kMaxBody - std::min(kMaxBody, kept.size())));
                if (ok) body = std::move(kept);
            }
        }
    }
    {
        std::lock_guard lock(x->mutex);
        x->done = true;
        x->body = std::move(body);
        if (x->request != nullptr) WinHttpCloseHandle(x->request);
        x->request = nullptr;
    }
    x->finished.notify_all();
    if (connection != nullptr) WinHttpCloseHandle(connection);
    if (session != nullptr) WinHttpCloseHandle(session);
}

}  // namespace

std::optional<std::string> httpGet(const std::string& url, const HttpLimits& limits,
                                   const std::function<bool()>& abandon) {
    const std::wstring wide = win::widen(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = 1;
    if (wide.empty() || !WinHttpCrackUrl(wide.c_str(), 0, 0, &parts)) return std::nullopt;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty()) path = L"/";

    auto x = std::make_shared<Exchange>();
    std::thread(perform, x, host, parts.nPort, path, parts.nScheme == INTERNET_SCHEME_HTTPS, limits).detach();
    const auto deadline = std::chrono::steady_clock::now() + limits.total;
    std::unique_lock lock(x->mutex);
    while (!x->done) {
        if (std::chrono::steady_clock::now() >= deadline || (abandon && abandon())) {
            // No answer in time: the request is closed, and its thread ends when WinHTTP lets it.
            x->given_up = true;
            if (x->request != nullptr) WinHttpCloseHandle(x->request);
            x->request = nullptr;
            return std::nullopt;
        }
        x->finished.wait_for(lock, std::chrono::milliseconds(50));
    }
    return std::move(x->body);
}

}  // namespace vorlix
