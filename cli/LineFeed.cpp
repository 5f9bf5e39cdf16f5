#include "LineFeed.h"

#include "Cli.h"
#include "FigureLines.h"
#include "FormRules.h"
#include "OutputCheck.h"

#include <chrono>
#include <thread>

int RunJsonLines(const CDateTime& birth, OutputSink& out, OutputSink& err) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kRefresh = std::chrono::milliseconds(500);
    // Ticks on a fixed grid, so the time spent writing does not add up.
    Clock::time_point next = Clock::now();
    for (;;) {
        const auto figures = Figures(birth, CDateTime::Now());
        if (!figures) {
            err << form::kCalculateError << "\n";
            return kCliCalcError;
        }
        out << FiguresJson(*figures) << "\n";
        if (const int code = FinishOutput(out, err, "yearwise-cli", "the figures", kCliOk); code != kCliOk)
            return code;
        next += kRefresh;
        const Clock::time_point now = Clock::now();
        if (next < now) next = now;  // after a stop: no burst of lines to catch up
        std::this_thread::sleep_until(next);
    }
}
