// The main window's tables beyond the form's fields (res/FormFields.h):
// hover help for the other controls, the order the tools are added in, and
// what a screen reader calls the fields that have no form entry.
#pragma once

#include "FormFields.h"
#include "ResourceIds.h"
#include "Types.h"

struct ControlText {
    int id;
    const char* text;
};

// Hover help of the controls that are not number fields or their up-downs.
inline constexpr ControlText kOtherHoverHelp[] = {
    {IDC_TOTAL_SECONDS, "This is the total age in seconds"},
    {IDC_TOTAL_MINUTES, "This is the total age in minutes"},
    {IDC_TOTAL_HOURS, "This is the total age in hours"},
    {IDC_TOTAL_DAYS, "This is the total age in days"},
    {IDC_TOTAL_WEEKS, "This is the total age in weeks"},
    {IDC_TOTAL_MONTHS, "This is the total age in months"},
    {IDC_TOTAL_YEARS, "This is the total age in years"},
    {IDC_AGE, "This is the age in years, months, hours, minutes, and seconds"},
    {IDOK, "Press to calculate the age"},
    {IDCANCEL, "Press to close Yearwise"},
    {IDC_AM, "Check if the time is in AM, uncheck for PM"},
    {IDC_EMAIL, "This is my e-mail address"},
    {IDC_HOMEPAGE, "This is the URL of my home page"},
};

// The order in which the 25 tools are added: the figures from the bottom
// up, the fields from the right, the up-downs, the buttons, the maker's lines.
inline constexpr int kToolOrder[] = {
    IDC_TOTAL_SECONDS, IDC_TOTAL_MINUTES, IDC_TOTAL_HOURS, IDC_TOTAL_DAYS, IDC_TOTAL_WEEKS,
    IDC_TOTAL_MONTHS,  IDC_TOTAL_YEARS,   IDC_AGE,         IDC_SECOND,     IDC_MINUTE,
    IDC_HOUR,          IDC_DAY,           IDC_MONTH,       IDC_YEAR,       IDC_SPIN_SECOND,
    IDC_SPIN_MINUTE,   IDC_SPIN_HOUR,     IDC_SPIN_DAY,    IDC_SPIN_MONTH, IDC_SPIN_YEAR,
    IDOK,      IDCANCEL,  IDC_AM,          IDC_EMAIL,      IDC_HOMEPAGE,
};

// A control's hover help, or nullptr when it has none.
constexpr const char* HoverText(int id) {
    if (const FormField* f = FindFormField(id)) return id == f->editId ? f->hoverText : kUpDownHelp;
    for (const ControlText& c : kOtherHoverHelp)
        if (c.id == id) return c.text;
    return nullptr;
}

// What a screen reader calls the fields that are not number fields (those
// take their form name).
inline constexpr ControlText kOtherAccessibleNames[] = {
    {IDC_AM, "AM"},
    {IDC_AGE, "Age"},
    {IDC_TOTAL_YEARS, "Total Years"},
    {IDC_TOTAL_MONTHS, "Total Months"},
    {IDC_TOTAL_WEEKS, "Total Weeks"},
    {IDC_TOTAL_DAYS, "Total Days"},
    {IDC_TOTAL_HOURS, "Total Hours"},
    {IDC_TOTAL_MINUTES, "Total Minutes"},
    {IDC_TOTAL_SECONDS, "Total Seconds"},
    {IDC_HOMEPAGE, "Home page"},
    {IDC_EMAIL, "E-mail"},
};
