// A template for one line of a status bar: "{age}" and the other figures'
// JSON keys in braces are replaced by the figures, "{{" and "}}" give braces.
#pragma once

#include "FigureLines.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

struct LineTemplate {
    struct Part {
        std::string literal;        // text copied as it is
        std::size_t figure = npos;  // or the index of a figure (kFigureKeys)
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::vector<Part> parts;
};

// The template read, or the fault (one line naming it): an unknown key, an
// unmatched brace, a line break or other control character.
std::variant<std::string, LineTemplate> ParseTemplate(const std::string& text);

// The template with figures put in. figures are in kFigureKeys' order.
std::string ExpandTemplate(const LineTemplate& t, const std::vector<Figure>& figures);
// The same with each figure's text given by `value`.
template <typename Value>
std::string ExpandTemplateWith(const LineTemplate& t, Value&& value) {
    std::string line;
    for (const LineTemplate::Part& p : t.parts) line += p.figure == LineTemplate::npos ? p.literal : value(p.figure);
    return line;
}
