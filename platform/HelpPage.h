// Where the program's help is: one HTML page named after the program, with
// an anchor for each help context. The same on every window system; the
// back ends only open the page this finds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The page for a help file path (the program's path with ".HLP", the name
// the help request carries): "C:\\bin\\Yearwise.HLP" -> "Yearwise.html".
std::string HelpPageName(const std::string& helpFile);

// The anchor (without '#') that marks a context on the page, the context
// in lowercase hex: 0x20066 -> "context-20066".
std::string HelpContextAnchor(std::uint32_t context);

// Where the page is looked for, in order: beside the program, as in the
// build tree, then ../share/yearwise/ from the program's folder, as
// installed.
std::vector<std::string> HelpPagePlaces(const std::string& helpFile);

// The first of those places that holds a file, by `isFile`; none when no
// place does.
std::optional<std::string> FindHelpPage(const std::string& helpFile,
                                        const std::function<bool(const std::string&)>& isFile);
