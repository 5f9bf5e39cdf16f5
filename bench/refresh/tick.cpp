// The cost of one refresh tick of the main window as the user pays it: the
// timer message, pre-translation, clock, age computation, the writing of
// whatever output text changed, and then the return to the event loop in
// which the changed fields paint. Each tick is timed from the timer message
// to the end of the event-loop turn that painted it.
//
// The clock moves one second every second tick, as it does under a 500 ms
// timer, so ticks alternate between "the second changed" and "the same
// second"; the two kinds are timed in the same batches, interleaved.
#include "DateTime.h"
#include "MainApp.h"
#include "MainDlg.h"
#include "ResourceIds.h"
#include "TestDriver.h"
#include "WindowSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
std::time_t g_clock = 1797336000;  // 15 December 2026 12:00:00 UTC

struct Batch {
    double changed = 0, same = 0;  // mean microseconds of one tick of each kind
};

Batch RunBatch(HWND w, int pairs) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::micro> changed{}, same{};
    for (int i = 0; i < pairs; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            const auto start = Clock::now();
            if (kind == 0) ++g_clock;
            testdriver::FireTimer(w, 1);
            testdriver::ProcessEvents();  // the changed fields paint here
            (kind == 0 ? changed : same) += Clock::now() - start;
        }
    }
    return {changed.count() / pairs, same.count() / pairs};
}

void Print(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%s %.1f / %.1f / %.1f us (min / median / max of %zu batches)\n", what, v.front(), v[v.size() / 2],
                v.back(), v.size());
}
}  // namespace

int main(int argc, char** argv) {
    ws::Initialize(argc, argv);
    CMainApp app;
    app.InitAppStrings();
    testdriver::Begin();
    CDateTime::SetTimeSource([] { return g_clock; });
    CMainDlg dlg;
    testdriver::WhenModal([&](HWND w) {
        testdriver::Click(ws::GetDlgItem(w, IDOK));
        testdriver::Wait(200);  // the first frame and the first figures are on screen
        RunBatch(w, 50);        // warm up
        constexpr int kBatches = 31, kPairs = 100;
        std::vector<double> changed, same, perSecond;
        for (int b = 0; b < kBatches; ++b) {
            const Batch r = RunBatch(w, kPairs);
            changed.push_back(r.changed);
            same.push_back(r.same);
            perSecond.push_back(r.changed + r.same);
        }
        Print("refresh tick incl. painting, the second changed:", changed);
        Print("refresh tick incl. painting, the same second:   ", same);
        Print("refresh, both ticks of one second:              ", perSecond);
        testdriver::PressKey(w, VK_ESCAPE);
    });
    app.m_pMainWnd = &dlg;
    dlg.DoModal();
    return 0;
}
