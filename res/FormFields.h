// The six number fields of the birth-moment form, described once: what the
// window's exchange, set-up, hover help and accessibility and the terminal
// front end all read. Texts stand exactly as the program shows them.
#pragma once

#include "FormRules.h"
#include "ResourceIds.h"

#include <cstdint>

struct NumberRange {
    std::int32_t low, high;
};

struct FormField {
    const char* name;                          // the label's word: "Month", ...
    std::int32_t form::BirthFields::* value;   // where the read value goes
    int position;                              // 0..5 on screen and on the command line
    int editId, upDownId;
    NumberRange accepted;                      // what reading the field lets through
    NumberRange upDown;                        // where the arrows stop
    const char* hoverText;
};

// In the order the form reads them. Two differences are deliberate and old:
// the year is read before the day, so a bad year is reported first; and the
// day field accepts 0 (the calendar refuses it later) while its arrows stop
// at 1.
inline constexpr FormField kFormFields[] = {
    {"Month", &form::BirthFields::month, 0, IDC_MONTH, IDC_SPIN_MONTH, {1, 12}, {1, 12}, "Enter the birth month here (1..12)"},
    {"Year", &form::BirthFields::year, 2, IDC_YEAR, IDC_SPIN_YEAR, {100, 9999}, {100, 9999}, "Enter the birth year here (100..9999"},
    {"Day", &form::BirthFields::day, 1, IDC_DAY, IDC_SPIN_DAY, {0, 31}, {1, 31}, "Enter the birth date here (1..31)"},
    {"Hour", &form::BirthFields::hour, 3, IDC_HOUR, IDC_SPIN_HOUR, {1, 12}, {1, 12}, "Enter the birth hour here (1..12)"},
    {"Minute", &form::BirthFields::minute, 4, IDC_MINUTE, IDC_SPIN_MINUTE, {0, 59}, {0, 59}, "Enter the birth minutes here (1..59)"},
    {"Second", &form::BirthFields::second, 5, IDC_SECOND, IDC_SPIN_SECOND, {0, 59}, {0, 59}, "Enter the birth seconds here (1..59)"},
};

// Every up-down says the same.
inline constexpr const char* kUpDownHelp = "Click the up arrow to increase, down to decrease";

// The field with that edit or up-down identifier, or nullptr.
constexpr const FormField* FindFormField(int controlId) {
    for (const FormField& f : kFormFields)
        if (f.editId == controlId || f.upDownId == controlId) return &f;
    return nullptr;
}
