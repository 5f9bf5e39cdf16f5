// Saves pictures of the main window (calculated with the defaults) and the
// About box:
//   yw_snapshot main.png about.png
#include "AboutDlg.h"
#include "MainApp.h"
#include "MainDlg.h"
#include "ResourceIds.h"
#include "TestDriver.h"
#include "WindowSystem.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: yw_snapshot MAIN.png ABOUT.png\n");
        return 2;
    }
    ws::Initialize(argc, argv);
    CMainApp app;
    app.InitAppStrings();
    testdriver::Begin(true);
    bool saved = true;
    CMainDlg main;
    testdriver::WhenModal([&](HWND w) {
        // Calculated with the defaults, the figures shown after a few ticks.
        testdriver::Click(ws::GetDlgItem(w, IDOK));
        testdriver::Wait(1300);
        saved = testdriver::SaveImage(w, argv[1]) && saved;
        testdriver::WhenModal([&](HWND about) {
            testdriver::Wait(300);
            saved = testdriver::SaveImage(about, argv[2]) && saved;
            testdriver::PressKey(about, VK_ESCAPE);
        });
        main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        testdriver::PressKey(w, VK_ESCAPE);
    });
    app.m_pMainWnd = &main;
    main.DoModal();
    app.m_pMainWnd = nullptr;
    if (!saved) std::fprintf(stderr, "yw_snapshot: could not save the pictures\n");
    return saved ? 0 : 1;
}
