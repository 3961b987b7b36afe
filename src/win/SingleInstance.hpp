#pragma once
// One running program per user and data directory: the first start holds a named mutex and publishes
// its main window in a small named shared memory; a later start finds the mutex taken, asks that window
// to come forward and ends.
#include <windows.h>

#include <string>

namespace vorlix::win {

class SingleInstance {
public:
    // `name` keys the program: two keys never meet. default_name() is the one the program uses.
    explicit SingleInstance(std::wstring name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // The key of the current user and data directory, in the session's own namespace ("Local\").
    static std::wstring default_name();
    // The message a later start posts to the first one's window: show yourself.
    static UINT show_request();

    // True when this process is the first (or when no other could be reached: the program runs
    // anyway); false when another one runs and was asked to show its window.
    bool claim();
    // Makes `window` the one later starts bring forward.
    void publish(HWND window);
    // Lets go of the key, so that a start from now on runs (the restart after a language switch).
    void release();

private:
    bool ask_running_instance() const;

    std::wstring name_;
    HANDLE mutex_ = nullptr;
    HANDLE mapping_ = nullptr;
};

// Shows a window that may be hidden or minimised and brings it to the front.
void bring_to_front(HWND window);

}  // namespace vorlix::win
