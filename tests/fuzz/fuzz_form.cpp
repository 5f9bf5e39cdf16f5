// Fuzz target: the form's integer reading and rules, and the calendar
// helpers they lean on. The input is a field's text; its first 28 bytes are
// also read as seven 32-bit form values.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "DateTime.h"
#include "FormRules.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}

std::int32_t word(const std::uint8_t* data, std::size_t size, std::size_t index) {
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = index * 4 + i;
        w = (w << 8) | (at < size ? data[at] : 0u);
    }
    return static_cast<std::int32_t>(w);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto v = form::ParseInteger(text)) {
        // A number read back from its own decimal text is the same number.
        check(form::ParseInteger(std::to_string(*v)) == v);
        const auto message = form::RangeMessage(*v, 1, 12);
        check(message.has_value() == (*v < 1 || *v > 12));
    }

    std::int32_t w[7];
    for (std::size_t i = 0; i < 7; ++i) w[i] = word(data, size, i);
    const form::BirthFields f{w[0], w[1], w[2], w[3], w[4], w[5], w[6]};
    const std::int32_t hour = form::To24Hour(f.hour, f.am);
    check(hour == -1 || (hour >= 0 && hour <= 23));
    const auto moment = form::BirthMoment(f);
    if (const auto* t = std::get_if<CDateTime>(&moment)) {
        if (t->Status() == DateTimeStatus::valid) {
            t->Format(kLongDatePattern);
            check(f.hour >= 1 && f.hour <= 12);
        }
    }

    const std::int32_t n = DaysFromCivil(w[0], w[1], w[2]);
    if (n != kNoDayNumber) {
        const CivilDate back = CivilFromDays(n);
        check(back.year == w[0] && back.month == w[1] && back.day == w[2]);
    }
    const CivilDate any = CivilFromDays(w[3]);
    check(any.year >= 0 && any.year <= 9999 && any.month >= 1 && any.month <= 12 && any.day >= 1 && any.day <= 31);
    return 0;
}
