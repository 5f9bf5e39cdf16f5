// The program's top under failures that the Win32 back end must not let
// pass quietly, one a run (the name is the only argument): the window
// cannot be created, a handler throws inside the system's dispatch, a
// nested dialog throws while the system creates it, a timer tick throws
// under an open message box. The run goes through AfxWinMain as the
// program's does; the test driver reads each message box that opens,
// prints it ("box: <text>") and presses OK. tests/gui/win32/failures
// checks the lines and the exit status.
#include "Dialog.h"
#include "MessageBox.h"
#include "TestDialog.h"
#include "TestDriver.h"
#include "WinApp.h"
#include "WindowSystem.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace td = testdriver;

namespace {

const char* g_scenario = "";

// A control of a class that no one registered: the system refuses the dialog.
constexpr ControlTemplate kBrokenControls[] = {
    {-1, "STATIC", kTestChild, 0, "Fine", 4, 4, 40, 8},
    {200, "YearwiseNoSuchClass", kTestChild, 0, "", 4, 16, 40, 12},
};
constexpr DialogTemplate kBrokenTemplate = {
    901, "Broken", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 100, 40,
    "MS Sans Serif", 8, kBrokenControls, 2};

class CFailingDlg : public CTestDlg {
public:
    explicit CFailingDlg(bool nested) : m_nested(nested) {}

protected:
    BOOL SetUpDialog() override {
        if (m_nested) throw std::runtime_error("The nested dialog failed to set up.");
        const BOOL result = CTestDlg::SetUpDialog();
        SetTimer(1, 50);
        return result;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER) OnTick();
        return CTestDlg::WindowProc(message, wParam, lParam);
    }

private:
    void OnTick() {
        const std::string scenario = g_scenario;
        if (scenario == "tick") throw std::runtime_error("A tick failed.");
        if (scenario == "nested" && !m_opened) {
            m_opened = true;
            CFailingDlg nested(true);
            nested.DoModal();
        }
        if (scenario == "tick-under-box") {
            if (AfxMessageBoxOpen()) throw std::runtime_error("A tick under the box failed.");
            if (!m_opened) {
                m_opened = true;
                AfxMessageBox("Waiting for a tick.");
            }
        }
    }
    bool m_nested;
    bool m_opened = false;
};

class CFailureApp : public CWinApp {
public:
    CFailureApp() : CWinApp(nullptr) {}
    BOOL StartUp() override {
        if (std::strcmp(g_scenario, "create") == 0) {
            CDialog broken(kBrokenTemplate);
            m_pMainWnd = &broken;
            broken.DoModal();
        } else {
            CFailingDlg dialog(false);
            m_pMainWnd = &dialog;
            dialog.DoModal();
        }
        m_pMainWnd = nullptr;
        std::puts("StartUp returned");
        return FALSE;
    }
};

CFailureApp theApp;

// Every window that opens gets this step, in whatever order the failure
// and the driver's timer come: a message box is read and closed (but for
// the one a tick is to fail under), a dialog is left to its ticks.
void ReadAndClose(HWND window) {
    const td::MessageBoxInfo info = td::ReadMessageBox(window);
    if (!info.isMessageBox || info.text == "Waiting for a tick.") return;
    std::printf("box: %s\n", info.text.c_str());
    std::fflush(stdout);
    td::PressOk(window);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: failure_app create|tick|nested|tick-under-box\n", stderr);
        return 2;
    }
    g_scenario = argv[1];
    td::Begin(true);
    for (int i = 0; i < 3; ++i) td::WhenModal(ReadAndClose);
    const int status = AfxWinMain(argc, argv);
    for (const std::string& unexpected : td::Unexpected()) std::printf("unexpected: %s\n", unexpected.c_str());
    std::printf("exit: %d\n", status);
    std::fflush(stdout);
    return status;
}
