#include "HelpPage.h"

#include "ModuleFile.h"

#include <cstdio>

std::string HelpPageName(const std::string& helpFile) { return FileStem(helpFile) + ".html"; }

std::string HelpContextAnchor(std::uint32_t context) {
    char anchor[32];
    std::snprintf(anchor, sizeof anchor, "context-%x", static_cast<unsigned>(context));
    return anchor;
}

std::vector<std::string> HelpPagePlaces(const std::string& helpFile) {
    const std::string name = HelpPageName(helpFile);
    const std::size_t slash = helpFile.find_last_of("/\\");
    if (slash == std::string::npos) return {name, "../share/yearwise/" + name};
    const char separator = helpFile[slash];
    const std::string folder = helpFile.substr(0, slash);  // the program's folder, without its separator
    std::vector<std::string> places{folder + separator + name};
    // The folder's parent by name, so that the path reads as installed
    // ("/usr/share/...", not "/usr/bin/../share/..."); ".." stays literal
    // where the folder has no name to drop.
    const std::size_t parentEnd = folder.find_last_of("/\\");
    const std::string last = folder.substr(parentEnd == std::string::npos ? 0 : parentEnd + 1);
    const std::string share = std::string("share") + separator + "yearwise" + separator + name;
    if (parentEnd == std::string::npos || last.empty() || last == "." || last == "..") {
        places.push_back(folder + separator + ".." + separator + share);
    } else {
        places.push_back(folder.substr(0, parentEnd + 1) + share);
    }
    return places;
}

std::string FindHelpPage(const std::string& helpFile, const std::function<bool(const std::string&)>& isFile) {
    const std::vector<std::string> places = HelpPagePlaces(helpFile);
    for (const std::string& place : places) {
        if (isFile(place)) return place;
    }
    return places.front();
}
