#include "LineFeed.h"

#include "Cli.h"
#include "FigureLines.h"
#include "FormRules.h"
#include "OutputCheck.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

// The reader went away: a bar that restarts or ends the command. That is
// the feed's usual end, not a failure to report.
bool readerGone(const OutputSink& out) {
    return out.Error() == EPIPE;
}

}  // namespace

bool BirthToCome(const CDateTime& birth, const CDateTime& now) {
    const CDateTimeSpan span = now.Difference(birth);
    return span.Status() == DateTimeStatus::valid && span.TotalDays() < 0;
}

int RunLineFeed(const CDateTime& birth, const std::string& header, const FeedLine& line, OutputSink& out,
                OutputSink& err) {
#ifdef SIGPIPE
    // A write to a pipe without reader fails with EPIPE instead of ending the
    // process, so the feed can end as it should.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    using Clock = std::chrono::steady_clock;
    constexpr auto kRefresh = std::chrono::milliseconds(500);
    auto finish = [&]() -> int {
        if (out.Flush()) return kCliOk;
        if (readerGone(out)) return kCliOk;
        return FinishOutput(out, err, "yearwise-cli", "the figures", kCliOk);
    };
    if (!header.empty()) {
        out << header;
        if (!out.Flush()) return finish();
    }
    // Ticks on a fixed grid, so the time spent writing does not add up.
    Clock::time_point next = Clock::now();
    for (bool first = true;; first = false) {
        const CDateTime now = CDateTime::Now();
        const auto figures = Figures(birth, now);
        if (!figures) {
            err << form::kCalculateError << "\n";
            return kCliCalcError;
        }
        out << line(*figures, BirthToCome(birth, now), first) << "\n";
        if (!out.Flush()) return finish();
        next += kRefresh;
        const Clock::time_point later = Clock::now();
        // Late (after a stop): the grid starts again from now, so no burst
        // of lines catches up on the ticks missed.
        if (next <= later) next = later + kRefresh;
        std::this_thread::sleep_until(next);
    }
}
