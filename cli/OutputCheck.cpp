/*
 * Flushes out and, if that fails, reports the cause on err and replaces the caller's exit code.
 */
#include "OutputCheck.h"

#include <cstring>

int FinishOutput(OutputSink& out, OutputSink& err, const char* program, const char* what, int code) {
    if (out.Flush()) return code;
    const int error = out.Error();
    err << program << ": cannot write " << what << ": " << (error ? std::strerror(error) : "output error") << "\n";
    err.Flush();
    return kOutputLost;
}
