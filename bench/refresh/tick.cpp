// The cost of one refresh tick of the main window on Qt's offscreen
// platform: timer message, pre-translation, clock, age computation and the
// writing of whatever output text changed. Prints medians of batches.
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

// Median time of one tick in microseconds; `step` seconds pass between ticks.
double medianTick(HWND w, std::time_t step) {
    constexpr int kBatches = 31, kTicks = 200;
    std::vector<double> perTick;
    for (int b = 0; b < kBatches; ++b) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTicks; ++i) {
            g_clock += step;
            testdriver::FireTimer(w, 1);
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        perTick.push_back(took.count() / kTicks);
    }
    std::nth_element(perTick.begin(), perTick.begin() + kBatches / 2, perTick.end());
    return perTick[kBatches / 2];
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
        medianTick(w, 1);  // warm up
        const double changing = medianTick(w, 1);
        const double same = medianTick(w, 0);
        std::printf("refresh tick, figures change:    %.1f us (median of 31 x 200)\n", changing);
        std::printf("refresh tick, same second:       %.1f us\n", same);
        std::printf("target: under 50 us\n");
        testdriver::PressKey(w, VK_ESCAPE);
    });
    app.m_pMainWnd = &dlg;
    dlg.DoModal();
    return 0;
}
