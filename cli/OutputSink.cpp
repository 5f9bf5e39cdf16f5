/*
 * Passes text to a C stream and remembers the first failure, so a later successful flush still
 * answers false.
 */
#include "OutputSink.h"

#include <cerrno>

void FileSink::failed(int error) {
    if (!failed_) error_ = error;
    failed_ = true;
}

void FileSink::Write(std::string_view text) {
    if (text.empty()) return;
    // Cleared so that an older error is not recorded as this write's cause.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed(errno);
}

bool FileSink::Flush() {
    errno = 0;
    if (std::fflush(file_) != 0) failed(errno);
    return !failed_ && !std::ferror(file_);
}
