#include "BarFormats.h"

#include <csignal>

namespace {

// A figure's text with every digit written "0"; a total's whole part gets
// one digit more, so that it still fits after the next power of ten. The
// date line never changes.
std::string widest(std::size_t figure, const std::string& value) {
    if (figure == 0) return value;  // the date line stays as it is
    std::string wide;
    bool wholePart = true;
    if (figure == 1) {
        // "Y Years, D Days, HH:MM:SS": D takes up to three digits, the clock
        // parts two, each with the sign a future birth gives it.
        std::size_t digits = 0;
        int number = 0;  // 0 years, 1 days, 2.. the clock parts
        for (std::size_t i = 0; i <= value.size(); ++i) {
            const bool digit = i < value.size() && value[i] >= '0' && value[i] <= '9';
            if (digit) {
                ++digits;
                continue;
            }
            if (digits > 0) {
                const std::size_t least = number == 0 ? digits : number == 1 ? 3 : 2;
                wide.append(digits > least ? digits : least, '0');
                digits = 0;
                ++number;
            }
            if (i < value.size()) wide += value[i];
        }
        return wide;
    }
    for (const char c : value) {
        if (c >= '0' && c <= '9') {
            if (wholePart) {
                wide += '0';
                wholePart = false;
            }
            wide += '0';
        } else {
            wide += c;
        }
    }
    return wide;
}

}  // namespace

std::string WaybarLine(const LineTemplate& t, const std::vector<Figure>& figures, bool future) {
    std::string tooltip;
    for (const Figure& f : figures) tooltip += (tooltip.empty() ? "" : "\n") + std::string(f.label) + f.value;
    return "{\"text\":" + JsonString(ExpandTemplate(t, figures)) + ",\"tooltip\":" + JsonString(tooltip) +
           ",\"class\":[\"yearwise\"" + (future ? ",\"future\"" : "") + "]}";
}

std::string I3barHeader() {
#if defined(SIGSTOP) && defined(SIGCONT)
    return "{\"version\":1,\"stop_signal\":" + std::to_string(SIGSTOP) + ",\"cont_signal\":" + std::to_string(SIGCONT) +
           "}";
#else
    return "{\"version\":1}";
#endif
}

std::string I3barBlocks(const LineTemplate& t, const std::vector<Figure>& figures, const std::string& minWidth) {
    return "[{\"name\":\"yearwise\",\"full_text\":" + JsonString(ExpandTemplate(t, figures)) +
           ",\"short_text\":" + JsonString(figures[1].value) + ",\"min_width\":" + JsonString(minWidth) + "}]";
}

std::string WidestLine(const LineTemplate& t, const std::vector<Figure>& figures) {
    return ExpandTemplateWith(t, [&](std::size_t figure) { return widest(figure, figures[figure].value); });
}

std::string I3barMinWidth(const LineTemplate& t, const std::vector<Figure>& figures) {
    std::string line = WidestLine(t, figures);
    std::string shortText = widest(1, figures[1].value);
    return line.size() >= shortText.size() ? line : shortText;
}
