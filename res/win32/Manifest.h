// The application manifest a Windows program carries (resource type 24,
// number 1): what Windows reads before the program starts.
#pragma once

#include "VersionInfo.h"

#include <string>

namespace rcscript {

struct ManifestOptions {
    std::string name;                         // the assembly name: letters, digits and dots
    const VersionRecord* version = nullptr;   // its file version is the assembly's version
    bool commonControls6 = false;             // the controls of Common Controls 6 (visual styles)
    bool perMonitorDpi = false;               // the window scales itself on every screen
    bool utf8CodePage = false;                // the 8-bit ("A") functions take UTF-8
};

// Every manifest also names the Windows versions the program was made for
// (7 to 11), so that Windows applies none of its old-program compatibility,
// and asks for the invoking user's rights, never an administrator's.
// Throws ScriptError for a name Windows would refuse.
std::string Manifest(const ManifestOptions& options);

}  // namespace rcscript
