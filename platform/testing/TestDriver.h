// Drives dialogs the way a user would, for tests, without naming the
// toolkit: the same scenarios run on every back end. A scenario queues steps
// with WhenModal, then starts a dialog; each step runs inside the modal loop
// of the next window that opens (dialog or message box) and must end it.
#pragma once

#include "Types.h"

#include <functional>
#include <string>
#include <vector>

namespace testdriver {

// Switches the back end to test mode: modal windows nobody scripted are
// closed and noted; real timers stay off unless asked for.
void Begin(bool realTimers = false);
// The unscripted modal windows since Begin (their title and text).
std::vector<std::string> Unexpected();

void WhenModal(std::function<void(HWND window)> step);

// Input, delivered through the window system's queue as real input is.
void PressKey(HWND target, WPARAM vk, bool shift = false, bool ctrl = false, bool alt = false);
void TypeText(HWND target, const std::string& text);
void PasteText(HWND edit, const std::string& text);
void Click(HWND control);
void ClickUpDown(HWND upDown, bool up);
void RightClick(HWND window, POINT at);
void PointerRestsOn(HWND control);   // moves the pointer there and waits out the rest delay
void PointerRestsOn(HWND control, POINT at);  // at a point of the control
void CloseBox(HWND window);          // the title bar's close box
void ProcessEvents();

// Timers.
void FireTimer(HWND window, UINT_PTR id);   // one tick, through the queue's path
bool TimerRunning(HWND window, UINT_PTR id);

// Looking.
struct ControlInfo {
    int id;
    std::string cls;
    std::string text;
    DWORD style, exStyle;
    RECT rect;      // pixels in the dialog's client area
    bool visible;
    bool rightAligned;
    bool hasBorder;
    bool readOnly;
    bool checked;
    bool hasImage;  // an icon static that shows a picture
    std::string accessibleName;
};
std::vector<HWND> Controls(HWND dialog);   // template order
ControlInfo Describe(HWND control);
POINT DialogBaseUnits(HWND dialog);         // average character width, font height
RECT ClientSize(HWND dialog);
std::string Title(HWND window);
bool HasIcon(HWND window, int size);
HWND Focus();
std::string SelectedText(HWND edit);
bool AcceptsInput(HWND window);             // false while a modal window blocks it
bool IsMinimized(HWND window);

struct MessageBoxInfo {
    bool isMessageBox;
    std::string title, text;
    bool exclamation;
    std::vector<std::string> buttons;
    HWND owner;
    bool modal;
};
MessageBoxInfo ReadMessageBox(HWND window);
void PressOk(HWND messageBox);

// The pop-up menu on screen now (texts with their mnemonics), and choosing one.
std::vector<std::string> OpenMenu();
void ChooseMenuItem(const std::string& text);
void CloseMenu();  // as Escape closes it

// How often a control's text has been set since the last reset.
int TextWrites(HWND control);
void ResetTextWrites();

// Whether a screen reader would be told that the control's text changed
// (the notice is offered to the back end's accessibility filter as the
// toolkit would offer it).
bool ChangeWouldBeAnnounced(HWND control);

// The tool tip on screen now, or empty.
std::string ShownToolTip();

}  // namespace testdriver

namespace testdriver {
// Lets the window system run for a while (real timers tick meanwhile).
void Wait(int milliseconds);
// Saves the window's client area as a PNG; false when it cannot.
bool SaveImage(HWND window, const std::string& path);
}  // namespace testdriver
