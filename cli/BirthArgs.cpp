/*
 * Turns the positional arguments into a birth moment or the first fault found. ReadBirth picks a
 * reader by the number of fields: seven go to readSevenFields, one or two to readIso. Both readers
 * check each number with form::RangeMessage before storing it, end with a form::BirthFields on the
 * 12-hour clock and hand that to momentOf. A fault's flag is true when the layout or the AM/PM
 * mark is wrong and false when a number or the form itself is refused; RunCli prints the usage
 * text only for the first kind.
 */
#include "BirthArgs.h"

#include "Cli.h"
#include "FormFields.h"
#include "FormRules.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// Gives 1 for AM and 0 for PM, the values BirthFields::am takes. Only ASCII letters are folded, so
// "aM" passes and the result does not depend on the locale.
std::optional<std::int32_t> parseAmPm(const std::string& s) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (s.size() != 2 || lower(s[1]) != 'm') return std::nullopt;
    if (lower(s[0]) == 'a') return 1;
    if (lower(s[0]) == 'p') return 0;
    return std::nullopt;
}

// Finds a field's name and range by its member pointer, so readIso can report faults in the same
// words as readSevenFields.
const FormField& formField(std::int32_t form::BirthFields::* value) {
    for (const FormField& f : kFormFields)
        if (f.value == value) return f;
    return kFormFields[0];  // every member has its field
}

std::variant<BirthFault, CDateTime> momentOf(const form::BirthFields& values) {
    auto moment = form::BirthMoment(values);
    if (auto* message = std::get_if<std::string>(&moment)) return BirthFault{std::move(*message), false};
    return std::get<CDateTime>(moment);
}

std::variant<BirthFault, CDateTime> readSevenFields(const std::vector<std::string>& fields) {
    // Indexing is sound because ReadBirth calls this with exactly seven fields. The mark is read
    // before the numbers, so a bad mark is reported even when the month is wrong too.
    const std::optional<std::int32_t> am = parseAmPm(fields[6]);
    if (!am)
        return BirthFault{"the seventh field must be AM or PM, got \"" + ShownArgument(fields[6]) + "\"", true};
    // In the form's order (the year before the day), so the first failing
    // field is the one the window would report.
    form::BirthFields values{.am = *am};
    for (const FormField& field : kFormFields) {
        // The table's order decides which fault comes first; position says where on the command
        // line the field stands, and the two differ.
        const std::optional<std::int32_t> v = form::ParseInteger(fields[static_cast<std::size_t>(field.position)]);
        if (!v) return BirthFault{std::string(field.name) + ": " + form::kNotAnInteger, false};
        if (auto msg = form::RangeMessage(*v, field.accepted.low, field.accepted.high))
            return BirthFault{std::string(field.name) + ": " + *msg, false};
        values.*(field.value) = *v;
    }
    return momentOf(values);
}

// False when the text is too short, so a true result also proves that the characters up to at +
// count exist.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

constexpr const char* kIsoShape = "YYYY-MM-DD, YYYY-MM-DD HH:MM or YYYY-MM-DD HH:MM:SS";

// "YYYY-MM-DD[( |T)HH:MM[:SS]]", each part with exactly its digits.
std::variant<BirthFault, CDateTime> readIso(std::string_view text) {
    const std::string shown = "\"" + ShownArgument(std::string(text)) + "\"";
    // The length test stands before text[4] and text[7] are read; && stops at the first failure,
    // so a short text is never indexed past its end.
    if (!(digitsAt(text, 0, 4) && text.size() >= 10 && text[4] == '-' && digitsAt(text, 5, 2) && text[7] == '-' &&
          digitsAt(text, 8, 2)))
        return BirthFault{"the birth moment must be written " + std::string(kIsoShape) + ", got " + shown, true};
    // The parts are runs of digits, so the form's integer reading takes each.
    auto number = [&](std::size_t at, std::size_t count) { return *form::ParseInteger(text.substr(at, count)); };
    std::int32_t hour = 0, minute = 0, second = 0;
    // Index just past the last part read: 10 after the date, 16 after HH:MM, 19 after the seconds.
    // Whatever lies beyond it is refused below, as the "Z" in "1980-07-18 13:05Z" is.
    std::size_t end = 10;
    if (text.size() > 10 && (text[10] == ' ' || text[10] == 'T' || text[10] == 't')) {
        if (!(digitsAt(text, 11, 2) && text.size() > 13 && text[13] == ':' && digitsAt(text, 14, 2)))
            return BirthFault{"the time after the date must be written HH:MM or HH:MM:SS, got " + shown, true};
        hour = number(11, 2);
        minute = number(14, 2);
        end = 16;
        if (text.size() > 16 && text[16] == ':') {
            if (!digitsAt(text, 17, 2))
                return BirthFault{"the seconds must be two digits, got " + shown, true};
            second = number(17, 2);
            end = 19;
        }
    }
    if (text.size() > end)
        return BirthFault{"unexpected \"" + ShownArgument(std::string(text.substr(end))) + "\" after the " +
                              (end == 10 ? "date" : "time") + " in " + shown,
                          true};

    // The form's ranges and messages, in the form's order (month, year, day,
    // ...); only the hour is on the 24-hour clock here.
    struct Part {
        std::int32_t form::BirthFields::* value;
        std::int32_t read;
    } const parts[] = {{&form::BirthFields::month, number(5, 2)}, {&form::BirthFields::year, number(0, 4)},
                       {&form::BirthFields::day, number(8, 2)},   {&form::BirthFields::hour, hour},
                       {&form::BirthFields::minute, minute},      {&form::BirthFields::second, second}};
    form::BirthFields values{};
    for (const Part& p : parts) {
        const FormField& field = formField(p.value);
        // The hour is still on the 24-hour clock here, so the form's own range for it cannot be
        // used.
        const NumberRange range = p.value == &form::BirthFields::hour ? NumberRange{0, 23} : field.accepted;
        if (auto msg = form::RangeMessage(p.read, range.low, range.high))
            return BirthFault{std::string(field.name) + ": " + *msg, false};
        values.*(p.value) = p.read;
    }
    // The same moment on the form's 12-hour clock: 0 is 12 AM, 12 is 12 PM.
    values.am = hour < 12 ? 1 : 0;
    // Replaces the 24-hour value the loop stored, so it must come after the loop: 13:05 becomes
    // hour 1 with am 0.
    values.hour = hour % 12 == 0 ? 12 : hour % 12;
    return momentOf(values);
}

}  // namespace

std::variant<BirthFault, CDateTime> ReadBirth(const std::vector<std::string>& fields) {
    switch (fields.size()) {
    case 7: return readSevenFields(fields);
    case 1: return readIso(fields[0]);
    // One space puts the time at index 11, where readIso looks for it.
    case 2: return readIso(fields[0] + " " + fields[1]);  // the shell split the date from its time
    default:
        return BirthFault{"expected 7 fields (MONTH DAY YEAR HOUR MINUTE SECOND AM|PM) or a date YYYY-MM-DD "
                          "[HH:MM[:SS]], got " +
                              std::to_string(fields.size()),
                          true};
    }
}
