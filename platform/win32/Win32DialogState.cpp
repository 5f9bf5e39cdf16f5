// What the back end keeps for each dialog it made, found from the window:
// beneath everything else in the back end that asks after a dialog.
#include "Win32Backend.h"

namespace w32 {

namespace {
const wchar_t kStateProp[] = L"Yearwise.Dialog";
}  // namespace

DialogState::~DialogState() {
    if (font != nullptr) DeleteObject(font);
}

void AttachState(HWND dialog, DialogState* state) { SetPropW(dialog, kStateProp, state); }

DialogState* DetachState(HWND dialog) { return static_cast<DialogState*>(RemovePropW(dialog, kStateProp)); }

DialogState* StateOf(HWND dialog) {
    return dialog ? static_cast<DialogState*>(GetPropW(dialog, kStateProp)) : nullptr;
}

DialogState* DialogFor(HWND window) {
    for (HWND h = window; h != nullptr;) {
        if (DialogState* s = StateOf(h)) return s;
        if ((GetWindowLongW(h, GWL_STYLE) & WS_CHILD) == 0) return nullptr;
        h = GetParent(h);
    }
    return nullptr;
}

}  // namespace w32
