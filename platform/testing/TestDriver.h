// Drives dialogs the way a user would, for tests, without naming the
// toolkit: the same scenarios run on every back end. A scenario queues steps
// with WhenModal, then starts a dialog; each step runs inside the modal loop
// of the next window that opens (dialog or message box) and must end it.
// Written in the seam's neutral types (the same types as Types.h's HWND,
// WPARAM, POINT, RECT ...), so that a Win32 driver can include it beside
// windows.h.
#pragma once

#include "WindowSystemTypes.h"

#include <cstdint>

#include <functional>
#include <string>
#include <vector>

namespace testdriver {

// "qt" or "win32": where the window system itself behaves differently, a
// test's expectation branches on this and says why.
const char* BackendName();

// Switches the back end to test mode: modal windows nobody scripted are
// closed and noted; real timers stay off unless asked for.
void Begin(bool realTimers = false);
// The unscripted modal windows since Begin (their title and text).
std::vector<std::string> Unexpected();

void WhenModal(std::function<void(ws::Window window)> step);

// Input, delivered through the window system's queue as real input is.
void PressKey(ws::Window target, ws::WParam vk, bool shift = false, bool ctrl = false, bool alt = false);
void TypeText(ws::Window target, const std::string& text);
void PasteText(ws::Window edit, const std::string& text);
void Click(ws::Window control);
void ClickUpDown(ws::Window upDown, bool up);
void RightClick(ws::Window window, ws::Point at);
void PointerRestsOn(ws::Window control);   // moves the pointer there and waits out the rest delay
void PointerRestsOn(ws::Window control, ws::Point at);  // at a point of the control
void CloseBox(ws::Window window);          // the title bar's close box
void Minimize(ws::Window window);          // as the title bar's minimize box does
void Restore(ws::Window window);           // as a click on the minimized window does
void ProcessEvents();

// Timers.
void FireTimer(ws::Window window, std::uintptr_t id);   // one tick, through the queue's path
bool TimerRunning(ws::Window window, std::uintptr_t id);

// Looking.
struct ControlInfo {
    int id;
    std::string cls;
    std::string text;
    std::uint32_t style, exStyle;
    ws::Rect rect;      // pixels in the dialog's client area
    bool visible;
    bool rightAligned;
    bool hasBorder;
    bool readOnly;
    bool checked;
    bool hasImage;  // an icon static that shows a picture
    std::string accessibleName;  // what a screen reader reads
    // The name the program gave it for screen readers (empty: none), and
    // whether the window system took it, so that accessibleName is that
    // name (Wine's oleacc does not take it: MSAA there reads the label).
    std::string givenName;
    bool givenNameTaken;
};
std::vector<ws::Window> Controls(ws::Window dialog);   // template order
ControlInfo Describe(ws::Window control);
ws::Point DialogBaseUnits(ws::Window dialog);         // average character width, font height
ws::Rect ClientSize(ws::Window dialog);
std::string Title(ws::Window window);
bool HasIcon(ws::Window window, int size);
ws::Window Focus();
std::string SelectedText(ws::Window edit);
bool AcceptsInput(ws::Window window);             // false while a modal window blocks it
bool IsMinimized(ws::Window window);

struct MessageBoxInfo {
    bool isMessageBox;
    std::string title, text;
    bool exclamation;
    std::vector<std::string> buttons;
    ws::Window owner;
    bool modal;
};
MessageBoxInfo ReadMessageBox(ws::Window window);
void PressOk(ws::Window messageBox);

// The pop-up menu on screen now (texts with their mnemonics), and choosing one.
std::vector<std::string> OpenMenu();
void ChooseMenuItem(const std::string& text);
void CloseMenu();  // as Escape closes it
// Whether the item of that text in the menu on screen now is greyed.
bool MenuItemGreyed(const std::string& text);

// How often the program (through the framework) has set a control's text
// since the last reset.
int TextWrites(ws::Window control);
void ResetTextWrites();

// Whether a screen reader would be told that the control's text changed
// (the notice is offered to the back end's accessibility filter as the
// toolkit would offer it).
bool ChangeWouldBeAnnounced(ws::Window control);

// What the dialogs announced to a screen reader (ws::Announce) since
// Begin, as the back end's accessibility layer passed it on, oldest first.
std::vector<std::string> Announcements();

// The tool tip on screen now, or empty.
std::string ShownToolTip();

// The text on the clipboard now as UTF-8, line ends as the system keeps
// them, read as another program reads it; empty when it holds none.
std::string ClipboardText();

}  // namespace testdriver

namespace testdriver {
// Lets the window system run for a while (real timers tick meanwhile).
void Wait(int milliseconds);
// Saves the window's client area as a PNG; false when it cannot.
bool SaveImage(ws::Window window, const std::string& path);
}  // namespace testdriver
