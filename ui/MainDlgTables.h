// The main window's fixed tables: hover help and accessible names.
#pragma once

#include "ResourceIds.h"
#include "Types.h"

struct ControlText {
    int id;
    const char* text;
};

// Hover help, in the order the tools are added. The texts stand as the
// program has always shown them.
inline constexpr ControlText kHoverHelp[] = {
    {IDC_TOTAL_SECONDS, "This is the total age in seconds"},
    {IDC_TOTAL_MINUTES, "This is the total age in minutes"},
    {IDC_TOTAL_HOURS, "This is the total age in hours"},
    {IDC_TOTAL_DAYS, "This is the total age in days"},
    {IDC_TOTAL_WEEKS, "This is the total age in weeks"},
    {IDC_TOTAL_MONTHS, "This is the total age in months"},
    {IDC_TOTAL_YEARS, "This is the total age in years"},
    {IDC_AGE, "This is the age in years, months, hours, minutes, and seconds"},
    {IDC_SECOND, "Enter the birth seconds here (1..59)"},
    {IDC_MINUTE, "Enter the birth minutes here (1..59)"},
    {IDC_HOUR, "Enter the birth hour here (1..12)"},
    {IDC_DAY, "Enter the birth date here (1..31)"},
    {IDC_MONTH, "Enter the birth month here (1..12)"},
    {IDC_YEAR, "Enter the birth year here (100..9999"},
    {IDC_SPIN_SECOND, "Click the up arrow to increase, down to decrease"},
    {IDC_SPIN_MINUTE, "Click the up arrow to increase, down to decrease"},
    {IDC_SPIN_HOUR, "Click the up arrow to increase, down to decrease"},
    {IDC_SPIN_DAY, "Click the up arrow to increase, down to decrease"},
    {IDC_SPIN_MONTH, "Click the up arrow to increase, down to decrease"},
    {IDC_SPIN_YEAR, "Click the up arrow to increase, down to decrease"},
    {IDOK, "Press to calculate the age"},
    {IDCANCEL, "Press to close Yearwise"},
    {IDC_AM, "Check if the time is in AM, uncheck for PM"},
    {IDC_EMAIL, "This is my e-mail address"},
    {IDC_HOMEPAGE, "This is the URL of my home page"},
};

// What a screen reader calls each field: its label's words.
inline constexpr ControlText kAccessibleNames[] = {
    {IDC_MONTH, "Month"},
    {IDC_DAY, "Day"},
    {IDC_YEAR, "Year"},
    {IDC_HOUR, "Hour"},
    {IDC_MINUTE, "Minute"},
    {IDC_SECOND, "Second"},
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
