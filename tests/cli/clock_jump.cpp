// Preloaded into yearwise-cli by test_watch_terminal.py: the wall clock
// reads as usual until the file named by YW_CLOCK_JUMP exists, then reads a
// moment past the last year the calendar knows, so the next reading of the
// clock fails. The monotonic clock, which times the redraws, is left alone.
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

constexpr std::time_t kPastTheCalendar = 253402300800;  // 10000-01-01 00:00:00 UTC

bool jumped() {
    const char* file = std::getenv("YW_CLOCK_JUMP");
    return file != nullptr && access(file, F_OK) == 0;
}

int realClock(clockid_t clock, timespec* t) { return static_cast<int>(syscall(SYS_clock_gettime, clock, t)); }

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* t) {
    const int r = realClock(clock, t);
    if (r == 0 && clock == CLOCK_REALTIME && jumped()) *t = {kPastTheCalendar, 0};
    return r;
}

extern "C" std::time_t time(std::time_t* out) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (out != nullptr) *out = now.tv_sec;
    return now.tv_sec;
}
