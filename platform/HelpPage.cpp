/*
 * Turns a help file path into a page name, an anchor and an ordered list of places, by string work
 * alone; whether a place holds a file is left to the caller's predicate.
 */
#include "HelpPage.h"

#include "ModuleFile.h"

#include <cstdio>
#include <string_view>

std::string HelpPageName(const std::string& helpFile) { return FileStem(helpFile) + ".html"; }

std::string HelpContextAnchor(std::uint32_t context) {
    char anchor[32];
    std::snprintf(anchor, sizeof anchor, "context-%x", static_cast<unsigned>(context));
    return anchor;
}

std::vector<std::string> HelpPagePlaces(const std::string& helpFile) {
    const std::string name = HelpPageName(helpFile);
    const std::size_t slash = helpFile.find_last_of("/\\");
    // Without a folder in the path, both places are relative to the current directory.
    if (slash == std::string::npos) return {name, "../share/yearwise/" + name};
    const char sep = helpFile[slash];
    std::string beside = helpFile.substr(0, slash + 1);  // the program's folder, with its separator
    // The folder's parent by name, so that the path reads as installed
    // ("/usr/share/...", not "/usr/bin/../share/..."); ".." stays literal
    // where the folder has no name to drop.
    const std::size_t parentEnd = slash == 0 ? std::string::npos : helpFile.find_last_of("/\\", slash - 1);
    // For "/usr/bin/Yearwise.HLP", slash is 8 and parentEnd 4, so this is "bin" and the installed
    // place becomes "/usr/share/yearwise/Yearwise.html".
    const std::string_view last = std::string_view(beside).substr(parentEnd == std::string::npos ? 0 : parentEnd + 1,
                                                                  slash - (parentEnd == std::string::npos ? 0 : parentEnd + 1));
    std::string installed;
    // A relative "bin/" also lands here, having no earlier separator, and gives
    // "bin/../share/yearwise/".
    if (parentEnd == std::string::npos || last.empty() || last == "." || last == "..") {
        installed = beside + "..";
        installed += sep;
    } else {
        installed = beside.substr(0, parentEnd + 1);
    }
    installed += "share";
    installed += sep;
    installed += "yearwise";
    installed += sep;
    installed += name;
    // Appended only now: the installed path is built from the bare folder.
    beside += name;
    return {std::move(beside), std::move(installed)};
}

std::optional<std::string> FindHelpPage(const std::string& helpFile,
                                        const std::function<bool(const std::string&)>& isFile) {
    for (std::string& place : HelpPagePlaces(helpFile)) {
        if (isFile(place)) return std::move(place);
    }
    return std::nullopt;
}
