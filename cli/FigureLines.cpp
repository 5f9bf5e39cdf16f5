/*
 * Computes the figures for a birth moment and a current one, and writes them as lines, as one text
 * or as JSON. ComputeAge supplies the values, NamedFigures joins them to their keys and labels,
 * and the writers below only walk that list, so its order is the order of the output. Where there
 * is no age, an empty optional is passed up to the caller.
 */
#include "FigureLines.h"

#include "Age.h"

// Keys, labels and values are matched by index alone, so the three lists must change together. The
// strings are moved out of the arguments, which are taken by value for that reason.
std::vector<Figure> NamedFigures(std::string birthLine, AgeFigures f) {
    const char* const labels[] = {"",           "Age: ",        "Total Years: ",   "Total Months: ",
                                  "Total Weeks: ", "Total Days: ", "Total Hours: ",   "Total Minutes: ",
                                  "Total Seconds: "};
    std::string values[] = {std::move(birthLine),      std::move(f.age),          std::move(f.totalYears),
                            std::move(f.totalMonths),  std::move(f.totalWeeks),   std::move(f.totalDays),
                            std::move(f.totalHours),   std::move(f.totalMinutes), std::move(f.totalSeconds)};
    std::vector<Figure> figures;
    figures.reserve(std::size(kFigureKeys));
    for (std::size_t i = 0; i < std::size(kFigureKeys); ++i)
        figures.push_back({kFigureKeys[i], labels[i], std::move(values[i])});
    return figures;
}

// The birth line is formatted only after the age is known to exist.
std::optional<std::vector<Figure>> Figures(const CDateTime& birth, const CDateTime& now) {
    std::optional<AgeFigures> f = ComputeAge(birth, now);
    if (!f) return std::nullopt;
    return NamedFigures(birth.Format(kLongDatePattern), std::move(*f));
}

std::optional<std::vector<std::string>> FigureLines(const CDateTime& birth, const CDateTime& now) {
    const std::optional<std::vector<Figure>> figures = Figures(birth, now);
    if (!figures) return std::nullopt;
    std::vector<std::string> lines;
    lines.reserve(figures->size());
    for (const Figure& f : *figures) lines.push_back(f.label + f.value);
    return lines;
}

std::string FigureText(const std::vector<Figure>& figures) {
    std::string text;
    for (const Figure& f : figures) text += f.label + f.value + "\n";
    return text;
}

// Bytes from 0x80 up are copied unchanged, so UTF-8 text stays UTF-8.
std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            if (c < 0x20) {
                json += "\\u00";
                json += kHex[c >> 4];
                json += kHex[c & 15];
            } else {
                json += ch;
            }
        }
    }
    return json + "\"";
}

std::string FiguresJson(const std::vector<Figure>& figures) {
    std::string json = "{";
    for (const Figure& f : figures) {
        // The opening brace counts as one character, so a greater length means that a member is
        // already there.
        if (json.size() > 1) json += ",";
        json += JsonString(f.key) + ":" + JsonString(f.value);
    }
    return json + "}";
}

// Counts bytes. With a width of 80 a line of 79 is kept and a longer one is cut to 79; a width of
// 0 turns cutting off.
std::string FitToWidth(const std::string& line, std::size_t width) {
    // The last column stays free: writing into it makes some terminals wrap.
    if (width == 0 || line.size() < width) return line;
    return line.substr(0, width - 1);
}
