/*
 * Carries an exception across system callbacks: KeepFailure stores the first one on the thread and
 * posts a quit, and ThrowIfFailed rethrows it once control is back. The ModalRun count decides
 * whether that rethrow also clears it.
 */
#include "Win32EntryPoint.h"

namespace w32 {

namespace {

thread_local std::exception_ptr t_failure;
thread_local int t_modalRuns = 0;

}  // namespace

void KeepFailure(std::exception_ptr failure) noexcept {
    if (t_failure) return;
    t_failure = std::move(failure);
    PostQuitMessage(1);
}

bool Failing() { return static_cast<bool>(t_failure); }

void ThrowIfFailed() {
    if (!t_failure) return;
    // Copied, not moved: while a modal run is counted, t_failure stays set, so the next
    // ThrowIfFailed further out throws it again.
    std::exception_ptr failure = t_failure;
    if (t_modalRuns == 0) {
        // Nothing of ours runs outside: the quit request was only for the
        // loops now ended, and the program's top reports the failure.
        t_failure = nullptr;
        MSG quit;
        // Left in the queue, it would end this thread's next message loop at once.
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    std::rethrow_exception(failure);
}

ModalRun::ModalRun() { ++t_modalRuns; }
ModalRun::~ModalRun() { --t_modalRuns; }

std::string SystemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out = n > 0 && text != nullptr ? Utf8(text, static_cast<int>(n)) : std::string();
    if (text != nullptr) LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    // A code without system text, say N, gives "Unknown error. (error N)".
    if (out.empty()) out = "Unknown error.";
    return out + " (error " + std::to_string(error) + ")";
}

}  // namespace w32
