/*
 * Reads a template once into a list of parts, so that each later line is made by joining literals
 * and figures without parsing again. ParseTemplate gathers plain text until a key in braces
 * interrupts it; in its result the string alternative is the fault, not the expanded text.
 */
#include "Template.h"

#include "Cli.h"

std::variant<std::string, LineTemplate> ParseTemplate(const std::string& text) {
    LineTemplate t;
    std::string literal;
    auto flush = [&] {
        // Empty text makes no part, so "{age}" alone yields a single one.
        if (!literal.empty()) t.parts.push_back({std::move(literal), LineTemplate::npos});
        literal.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and count as
        // control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return std::string("the template must be one line: it holds the control character \\x") +
                   "0123456789abcdef"[c >> 4] + "0123456789abcdef"[c & 15];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                literal += '}';
                ++i;
                continue;
            }
            return "unmatched \"}\" at character " + std::to_string(i + 1) + " of the template (write \"}}\" for a brace)";
        }
        if (c != '{') {
            literal += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            literal += '{';
            ++i;
            continue;
        }
        // Stopping at either brace catches a key left open before another starts, as in "{age
        // {birth}".
        const std::size_t close = text.find_first_of("{}", i + 1);
        if (close == std::string::npos || text[close] != '}')
            return "unmatched \"{\" at character " + std::to_string(i + 1) + " of the template (write \"{{\" for a brace)";
        // "{age}" at 0 has close 4 and key "age", which is figure 1. Spaces are not trimmed, so "{
        // age }" is unknown.
        const std::string key = text.substr(i + 1, close - i - 1);
        std::size_t figure = LineTemplate::npos;
        for (std::size_t k = 0; k < std::size(kFigureKeys); ++k)
            if (key == kFigureKeys[k]) figure = k;
        if (figure == LineTemplate::npos)
            return "unknown key {" + ShownArgument(key) + "} in the template; the keys are " + std::string(kFigureKeyList);
        // The text before the key must become a part first, or the order would change.
        flush();
        t.parts.push_back({{}, figure});
        i = close;
    }
    flush();
    return t;
}

std::string ExpandTemplate(const LineTemplate& t, const std::vector<Figure>& figures) {
    // The index is not checked here: figures needs an entry for each key the template uses.
    return ExpandTemplateWith(t, [&](std::size_t figure) -> const std::string& { return figures[figure].value; });
}
