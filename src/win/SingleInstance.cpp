#include "win/SingleInstance.hpp"

#include <cstdint>
#include <cstring>

#include "forms/data_dir.hpp"
#include "win/Text.hpp"

namespace vorlix::win {
namespace {

// How long a later start waits for a first one that is still building its window.
constexpr DWORD kWaitMs = 3000, kPollMs = 50;

// FNV-1a: a short, stable digest of the key, the same in every build of the program.
std::uint64_t digest(std::string_view text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::wstring env(const wchar_t* name) {
    const wchar_t* v = _wgetenv(name);
    return v == nullptr ? std::wstring() : std::wstring(v);
}

}  // namespace

SingleInstance::SingleInstance(std::wstring name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    if (mapping_ != nullptr) CloseHandle(mapping_);
    if (mutex_ != nullptr) CloseHandle(mutex_);
    mapping_ = mutex_ = nullptr;
}

std::wstring SingleInstance::default_name() {
    // The user and the data directory make the key: a copy started with its own VORLIX_DATA_DIR runs
    // beside the usual one. Local\ keeps it to this logon session.
    const std::string key = narrow(env(L"USERNAME")) + "\n" + data_dir();
    wchar_t hex[17];
    swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(digest(key)));
    return std::wstring(L"Local\\vorlix-") + hex;
}

UINT SingleInstance::show_request() {
    static const UINT message = RegisterWindowMessageW(L"vorlix-show-window");
    return message;
}

bool SingleInstance::claim() {
    mutex_ = CreateMutexW(nullptr, FALSE, (name_ + L"-running").c_str());
    if (mutex_ == nullptr) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
    // Another one runs. If its window cannot be reached, this one runs too rather than leave the user
    // with nothing.
    if (!ask_running_instance()) return true;
    CloseHandle(mutex_);
    mutex_ = nullptr;
    return false;
}

bool SingleInstance::ask_running_instance() const {
    for (DWORD waited = 0; waited <= kWaitMs; waited += kPollMs) {
        if (HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, (name_ + L"-window").c_str())) {
            std::uint64_t value = 0;
            if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof value)) {
                std::memcpy(&value, view, sizeof value);
                UnmapViewOfFile(view);
            }
            CloseHandle(mapping);
            const auto window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
            if (value != 0 && IsWindow(window)) {
                // This process was started by the user, so it may hand the foreground on.
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                AllowSetForegroundWindow(process);
                return PostMessageW(window, show_request(), 0, 0) != 0;
            }
        }
        Sleep(kPollMs);
    }
    return false;
}

void SingleInstance::publish(HWND window) {
    if (mapping_ == nullptr) {
        mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(std::uint64_t),
                                      (name_ + L"-window").c_str());
        if (mapping_ == nullptr) return;
    }
    if (void* view = MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(std::uint64_t))) {
        const auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window));
        std::memcpy(view, &value, sizeof value);
        UnmapViewOfFile(view);
    }
}

void bring_to_front(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    // A message box or a file dialog the window waits on comes forward with it, where the user answers.
    HWND popup = GetLastActivePopup(window);
    if (popup != nullptr && popup != window && IsWindowVisible(popup) && IsWindowEnabled(popup))
        SetForegroundWindow(popup);
}

}  // namespace vorlix::win
