// The test driver's part on Win32, shared by its files: the observer that
// watches the back end (Win32TestObserver.cpp), the input it posts
// (Win32TestInput.cpp) and what it reads off the windows
// (Win32TestInspect.cpp). The scripting itself is the driver core's.
#pragma once

#include "Win32Backend.h"

#include "TestDriverCore.h"

#include <map>
#include <string>
#include <vector>

namespace testdriver {

class Win32Part : public ws::TestObserver, public DriverBackEnd {
public:
    HWND toolTip = nullptr;
    // Modal windows that opened and wait for their step, innermost last:
    // a dialog of ours, or nullptr for a message box about to open.
    std::vector<HWND> waiting;
    UINT_PTR stepTimer = 0;
    // The menu that was on screen last, and the item to choose in the next one.
    HWND menuOwner = nullptr;
    std::vector<std::string> menuItems;
    std::vector<std::string> menuGreyed;  // the items of menuItems that are greyed
    int choose = -1;
    // The names for screen readers the back end gave, and whether oleacc took each.
    struct GivenName {
        std::string name;
        bool taken;
    };
    std::map<HWND, GivenName> givenNames;

    void ModalShown(ws::Window dialog) override;
    void MessageBoxComing() override;
    void MenuIdle(ws::Window owner, ws::Window menuWindow) override;
    void TextWritten(ws::Window control) override { Core().TextWritten(control); }
    void ToolTipCreated(ws::Window tip) override;
    void AccessibleNameGiven(ws::Window window, const std::string& name, bool taken) override {
        givenNames[w32::ToNative(window)] = GivenName{name, taken};
    }
    bool RealTimers() const override { return Core().RealTimers(); }

    void Attach() override;
    bool Activate(ws::Window) override { return true; }  // the step timer runs once the window shows
    void DismissMessageBox(ws::Window box) override;

private:
    void Arm();
    static void OnStepTimer(HWND, UINT, UINT_PTR, DWORD);  // Windows calls it through EntryPoint
    void RunStep();
};
Win32Part& Part();

bool IsClass(HWND window, const wchar_t* cls);
std::string BoxText(HWND box);  // a system message box's text
void PostKey(HWND target, UINT vk, bool alt);
POINT ScreenPoint(HWND window, ws::Point at);
ws::Point Centre(HWND window);  // of the client area

}  // namespace testdriver
