#include "OutputCheck.h"

#include <cerrno>
#include <cstring>
#include <ostream>

int FinishOutput(std::ostream& out, std::ostream& err, const char* program, const char* what, int code) {
    errno = 0;
    out.flush();
    if (out) return code;
    const int error = errno;
    err << program << ": cannot write " << what << ": " << (error ? std::strerror(error) : "output error")
        << "\n";
    err.flush();
    return kOutputLost;
}
