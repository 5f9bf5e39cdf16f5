// Dialog templates 100 (About box) and 102 (main window), in template order.
#include "ProgramInfo.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "TemplateVocabulary.h"

namespace {

// Every control is a visible child window.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// SS_RIGHT ends the text on the side of the field it names. WS_GROUP starts a new group at the
// label, so arrow-key movement among the controls before it does not run on past this point.
constexpr DWORD kLabel = kChild | WS_GROUP | SS_RIGHT;
constexpr DWORD kColon = kChild | WS_GROUP | SS_LEFT;
// ES_NUMBER stops letters being typed, but neither pasted text nor the size of the number is
// checked by it; the accepted ranges are in kFormFields. Without ES_AUTOHSCROLL typing would stop
// at the width of the box.
constexpr DWORD kInput = kChild | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL;
// UDS_AUTOBUDDY pairs an up-down with the control created just before it, so each one must
// directly follow its edit in kMainControls; a row put between them would take the edit's place.
// UDS_ALIGNRIGHT then moves the up-down to its buddy's right edge, whatever the template says: the
// hour's stands at x 183 there, but its edit runs from 37 to 70. UDS_SETBUDDYINT writes the number
// into the edit, and UDS_NOTHOUSANDS keeps a year as 1999, not 1,999.
constexpr DWORD kUpDown = kChild | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
// The automatic style flips the check mark on a click by itself, with no handler needed.
constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
// Enter presses the default button, so a dialog should have one at most; in both templates it is
// IDOK.
constexpr DWORD kDefButton = kChild | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
// Without WS_TABSTOP, as the frame takes no input and the Tab key should pass it by.
constexpr DWORD kGroup = kChild | BS_GROUPBOX | BS_LEFT;
// A read-only edit, unlike a static text, can be reached with Tab, and its text can be selected
// and copied.
constexpr DWORD kOutput = kChild | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL;
// Aligns by edit style, where the totals use the extended style WS_EX_RIGHT for the same purpose.
constexpr DWORD kRightOutput = kOutput | ES_RIGHT;

// An ampersand marks a control's access key (Alt and the letter): a
// label's key moves to the field after it, a button's key presses it.
const ControlTemplate kMainControls[] = {
    {-1, "STATIC", kLabel, 0, "&Month:", 7, 7, 23, 8},
    {IDC_MONTH, "EDIT", kInput, 0, "", 37, 5, 96, 12},
    {IDC_SPIN_MONTH, "msctls_updown32", kUpDown, 0, "Spin1", 135, 8, 11, 6},
    {-1, "STATIC", kLabel, 0, "&Day:", 7, 23, 23, 8},
    {IDC_DAY, "EDIT", kInput, 0, "", 37, 21, 96, 12},
    {IDC_SPIN_DAY, "msctls_updown32", kUpDown, 0, "Spin1", 135, 24, 11, 6},
    {-1, "STATIC", kLabel, 0, "&Year:", 7, 39, 23, 8},
    {IDC_YEAR, "EDIT", kInput, 0, "", 37, 37, 96, 12},
    {IDC_SPIN_YEAR, "msctls_updown32", kUpDown, 0, "Spin1", 135, 40, 11, 6},
    {-1, "STATIC", kLabel, 0, "&Time:", 9, 55, 23, 8},
    {IDC_HOUR, "EDIT", kInput, 0, "", 37, 53, 33, 13},
    {IDC_SPIN_HOUR, "msctls_updown32", kUpDown, 0, "Spin1", 183, 57, 11, 6},
    {-1, "STATIC", kColon, 0, ":", 72, 55, 8, 8},
    {IDC_MINUTE, "EDIT", kInput, 0, "", 75, 53, 33, 13},
    {IDC_SPIN_MINUTE, "msctls_updown32", kUpDown, 0, "Spin1", 195, 57, 11, 6},
    {-1, "STATIC", kColon, 0, ":", 110, 55, 8, 8},
    {IDC_SECOND, "EDIT", kInput, 0, "", 113, 53, 33, 13},
    {IDC_SPIN_SECOND, "msctls_updown32", kUpDown, 0, "Spin1", 207, 57, 11, 6},
    {IDC_AM, "BUTTON", kCheck, 0, "&AM", 149, 55, 27, 10},
    {IDOK, "BUTTON", kDefButton, 0, "&Calculate", 171, 5, 50, 14},
    {IDCANCEL, "BUTTON", kButton, 0, "Cl&ose", 171, 21, 50, 14},
    {IDC_BIRTH_GROUP, "BUTTON", kGroup, 0, "Enter a date and time above and press calculate", 3, 72, 219, 113},
    {-1, "STATIC", kLabel, 0, "Age:", 44, 85, 16, 8},
    {IDC_AGE, "EDIT", kOutput, 0, "", 67, 85, 150, 12},
    {-1, "STATIC", kLabel, 0, "Total Years:", 21, 97, 39, 8},
    {IDC_TOTAL_YEARS, "EDIT", kOutput, WS_EX_RIGHT, "", 67, 97, 100, 12},
    {-1, "STATIC", kLabel, 0, "Total Months:", 16, 109, 44, 8},
    {IDC_TOTAL_MONTHS, "EDIT", kOutput, WS_EX_RIGHT, "", 67, 109, 100, 12},
    {-1, "STATIC", kLabel, 0, "Total Days:", 23, 133, 37, 8},
    {IDC_TOTAL_DAYS, "EDIT", kOutput, WS_EX_RIGHT, "", 67, 133, 100, 12},
    {-1, "STATIC", kLabel, 0, "Total Hours:", 20, 145, 40, 8},
    {IDC_TOTAL_HOURS, "EDIT", kOutput, WS_EX_RIGHT, "", 67, 145, 100, 12},
    {-1, "STATIC", kLabel, 0, "Total Minutes:", 14, 157, 46, 8},
    {IDC_TOTAL_MINUTES, "EDIT", kOutput, WS_EX_RIGHT, "", 67, 157, 100, 12},
    {-1, "STATIC", kLabel, 0, "Total Seconds:", 11, 169, 49, 8},
    {IDC_TOTAL_SECONDS, "EDIT", kOutput, WS_EX_RIGHT, "", 67, 169, 100, 12},
    {-1, "STATIC", kLabel, 0, "Total Weeks:", 16, 121, 44, 8},
    {IDC_TOTAL_WEEKS, "EDIT", kOutput, WS_EX_RIGHT, "", 67, 121, 100, 12},
    {IDC_HOMEPAGE, "EDIT", kOutput, 0, "", 4, 187, 94, 9},
    {IDC_EMAIL, "EDIT", kRightOutput, 0, "", 121, 187, 100, 10},
};

// Without SS_NOPREFIX, an ampersand in one of these texts would underline the next letter and not
// be shown; the version line above them has that style and shows it as it is.
constexpr DWORD kAboutText = kChild | WS_GROUP | SS_LEFT;

// The first row has no text: its last member names the icon instead, and the other rows leave that
// member at its default. The final row, one unit high and 201 wide like the dialog, draws the
// dividing line. Rows with identifier -1 cannot be told apart by number, so a control the code
// must find needs its own.
const ControlTemplate kAboutControls[] = {
    {-1, "STATIC", kChild | SS_ICON, 0, nullptr, 4, 2, 20, 20, IDR_MAINFRAME},
    {-1, "STATIC", kChild | WS_GROUP | SS_NOPREFIX, 0, kAboutVersionLine, 33, 8, 119, 8},
    {-1, "BUTTON", kChild | BS_GROUPBOX, 0, "", 34, 21, 112, 41},
    {-1, "STATIC", kAboutText, 0, kMakerCopyright, 42, 31, 94, 8},
    {-1, "STATIC", kAboutText, 0, kMakerEmail, 42, 39, 71, 8},
    {-1, "STATIC", kAboutText, 0, kMakerHomePage, 42, 47, 81, 8},
    {-1, "STATIC", kAboutText, 0,
     "Instructions: Enter the date and time in the edit boxes.  Then, press Calculate.  The age will then be "
     "displayed.  If there are negative numbers, the date and time you entered are in the future.",
     5, 73, 192, 33},
    {-1, "STATIC", kAboutText, 0,
     "Disclaimer:  All results are approximate calculations.  I am not responsible for anything which may "
     "result from the use of this program.  This program is provided as freeware and is provided without any "
     "warranty.  Use at your own risk.",
     5, 112, 192, 33},
    {IDOK, "BUTTON", kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "Close", 161, 4, 36, 14},
    {-1, "STATIC", kChild | WS_GROUP | SS_SUNKEN, 0, "", 0, 67, 201, 1},
};

// Positions and sizes are in dialog units, which follow the font, so another face or point size
// rescales the whole window. The control counts come from the arrays, and a new row needs no
// change here. WS_EX_APPWINDOW gives the main window its taskbar button.
const DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "Yearwise *Freeware Version*", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 201, 149, "MS Sans Serif", 8,
     kAboutControls, static_cast<int>(sizeof kAboutControls / sizeof kAboutControls[0])},
    {IDD_MAIN, "Yearwise *Freeware by Brenmor*",
     WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT, WS_EX_APPWINDOW, 0, 0, 226, 198, "MS Sans Serif", 8,
     kMainControls, static_cast<int>(sizeof kMainControls / sizeof kMainControls[0])},
};

}  // namespace

// The result points into the static table: it stays valid while the program runs and is not the
// caller's to free. An identifier without a template, such as 101, which belongs to a string,
// gives nullptr.
const DialogTemplate* FindDialogResource(int id) {
    for (const DialogTemplate& d : kDialogs) {
        if (d.id == id) return &d;
    }
    return nullptr;
}
