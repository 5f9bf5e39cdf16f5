// Names for screen readers. MSAA names a standard control after the label
// before it (the hour field after "Time:", the minute and second fields
// after ":", every up-down "Spin1"); oleacc's dynamic annotation gives a
// control the name the program chooses instead.
#include "Win32Backend.h"

#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <vector>

namespace w32 {

// The annotation service, made once on the user-interface thread; nullptr
// where COM or oleacc cannot give it (the names then stay MSAA's own).
IAccPropServices* AccPropServices() {
    static IAccPropServices* const services = [] {
        // A single-threaded apartment, as a window thread wants; where COM
        // already runs otherwise, the object is still to be had.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IAccPropServices* s = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void**>(&s))))
            return static_cast<IAccPropServices*>(nullptr);
        return s;
    }();
    return services;
}

namespace {


std::vector<HWND> g_named;  // windows that carry a name of ours

}  // namespace

void ForgetAccessibleNames(HWND dialog) {
    if (g_named.empty()) return;
    IAccPropServices* s = AccPropServices();
    const auto gone = std::remove_if(g_named.begin(), g_named.end(), [&](HWND h) {
        if (h != dialog && !IsChild(dialog, h)) return false;
        MSAAPROPID name = PROPID_ACC_NAME;
        if (s != nullptr) s->ClearHwndProps(h, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
        return true;
    });
    g_named.erase(gone, g_named.end());
}

}  // namespace w32

using namespace w32;

void ws::SetAccessibleName(Window window, const std::string& name) {
    HWND hwnd = ToNative(window);
    IAccPropServices* s = AccPropServices();
    if (s == nullptr || !IsWindow(hwnd)) return;
    const std::wstring wide = Wide(name);
    const bool taken = SUCCEEDED(
        s->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, wide.c_str()));
    if (taken && std::find(g_named.begin(), g_named.end(), hwnd) == g_named.end()) g_named.push_back(hwnd);
    if (ws::TestObserver* o = ws::Observer()) o->AccessibleNameGiven(window, name, taken);
}
