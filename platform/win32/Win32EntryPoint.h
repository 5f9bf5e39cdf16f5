// The places where Windows calls this program (the dialog procedure, the
// message filter hook, timer callbacks): an exception must not unwind
// through the system's code between them and the program. It is caught at
// the boundary and kept; every modal loop is asked to end (a quit request
// ends the system's own loops too), and the failure is thrown again on the
// program's own stack where the system hands control back: after a
// dialog's creation, a modal run, a window's destruction, a message box.
// The outermost of those forgets it, so it reaches the program's top once.
#pragma once

#include "Win32Backend.h"

#include <exception>

namespace w32 {

void KeepFailure(std::exception_ptr failure) noexcept;  // the first one counts
bool Failing();
// Throws the kept failure, if any.
void ThrowIfFailed();

// While a modal run of this back end goes on (a failure is thrown again
// as it ends, and forgotten only by the outermost one).
class ModalRun {
public:
    ModalRun();
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;
};

// `EntryPoint<&Body>::Call` is what Windows is given for Body: the same
// arguments and result, with the calling convention of a callback, and a
// kept failure instead of an exception (the result is then zero: not
// handled).
template <auto Body>
struct EntryPoint;

template <typename R, typename... Args, R (*Body)(Args...)>
struct EntryPoint<Body> {
    static R CALLBACK Call(Args... args) noexcept {
        try {
            return Body(args...);
        } catch (...) {
            KeepFailure(std::current_exception());
            return R();
        }
    }
};

// The system's text for a Win32 error code, with its number.
std::string SystemErrorText(DWORD error);

}  // namespace w32
