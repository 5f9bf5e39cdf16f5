// The main window's tables beyond the form's fields (res/FormFields.h) and
// the figures (the figure table in MainDlg.cpp): hover help for the other
// controls, the order their tools are added in, and what a screen reader
// calls the fields that have no entry in either.
#pragma once

#include "FormFields.h"
#include "ResourceIds.h"
#include "Types.h"

struct ControlText {
    int id;
    const char* text;
};

// Hover help of the controls that are not figures, number fields or their
// up-downs.
inline constexpr ControlText kOtherHoverHelp[] = {
    {IDOK, "Press to calculate the age"},
    {IDCANCEL, "Press to close Yearwise"},
    {IDC_AM, "Check if the time is in AM, uncheck for PM"},
    {IDC_EMAIL, "This is my e-mail address"},
    {IDC_HOMEPAGE, "This is the URL of my home page"},
};

// The order in which the 25 tools are added: the figures from the bottom
// up (first, from the figure table), then these: the fields from the
// right, the up-downs, the buttons, the maker's lines.
inline constexpr int kToolOrder[] = {
    IDC_SECOND,      IDC_MINUTE,    IDC_HOUR,     IDC_DAY,        IDC_MONTH,     IDC_YEAR,
    IDC_SPIN_SECOND, IDC_SPIN_MINUTE, IDC_SPIN_HOUR, IDC_SPIN_DAY, IDC_SPIN_MONTH, IDC_SPIN_YEAR,
    IDOK,            IDCANCEL,      IDC_AM,       IDC_EMAIL,      IDC_HOMEPAGE,
};

// A control's hover help, or nullptr when it has none.
constexpr const char* HoverText(int id) {
    if (const FormField* f = FindFormField(id)) return id == f->editId ? f->hoverText : kUpDownHelp;
    for (const ControlText& c : kOtherHoverHelp)
        if (c.id == id) return c.text;
    return nullptr;
}

// What a screen reader calls the fields that are neither number fields
// (those take their form name) nor figures.
inline constexpr ControlText kOtherAccessibleNames[] = {
    {IDC_AM, "AM"},
    {IDC_HOMEPAGE, "Home page"},
    {IDC_EMAIL, "E-mail"},
};
