// What each control of a template is, and which controls belong together:
// a number field and its up-down, a field and its label, a label's access
// key and the control it moves to, the dialog's default button. Decided
// once from the template, when a dialog's controls are built, and read by
// the keys, the painting and what screen readers hear alike.
#pragma once

#include "DialogTemplate.h"

#include <vector>

enum class ControlKind {
    Unknown,        // a class no back end here knows: kept in its place, showing nothing
    Edit,           // "EDIT": an input field, or a read-only figure (ES_READONLY)
    Label,          // a text static with a letter or digit in it
    Separator,      // a text static that only punctuates (the colons of the time row)
    Icon,           // an SS_ICON static
    Line,           // an SS_SUNKEN static without text: a rule
    GroupBox,       // BS_GROUPBOX
    CheckBox,       // BS_AUTOCHECKBOX
    PushButton,     // any other button
    DefaultButton,  // BS_DEFPUSHBUTTON
    UpDown,         // "msctls_updown32"
};

// The kind of one template line, by its class (named in any case, as the
// window system matches class names) and its style.
ControlKind KindOf(const ControlTemplate& c);

// Whether a static text marks an access key: an ampersand before a
// printable character other than an ampersand ("&&" is a plain '&'),
// unless the static says SS_NOPREFIX.
bool HasAccessKey(const ControlTemplate& c);

// What one control is tied to, by index in template order (-1: nothing).
struct ControlLink {
    ControlKind kind = ControlKind::Unknown;
    int upDown = -1;     // of a field: the up-down that steps it
    int buddy = -1;      // of an up-down: the field it steps
    int label = -1;      // of a field: the label that names it
    int keyTarget = -1;  // of a label with an access key: the control the key moves to
};

struct ControlLinks {
    std::vector<ControlLink> controls;  // one per template line
    int defaultButton = -1;             // the first BS_DEFPUSHBUTTON
};

// An up-down with UDS_AUTOBUDDY steps the field just before it. A field's
// label is the nearest label before it, passing over up-downs, separators
// and the other input fields of its row (the time row has one label for
// hour, minute and second); anything else in between means none. A check
// box is named by its own text, as buttons are. A label's access key moves
// to the first field it names, which is also the next tab stop after it in
// every template here, as the dialog manager moves it.
ControlLinks LinkControls(const DialogTemplate& t);
