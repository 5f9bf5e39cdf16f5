// How the framework looks up the program's resources, which are linked into
// the program the way a Windows program carries them in its file. Declared
// here, beneath the framework; the program's resource library (res/)
// defines them, and each program links it, so the framework itself links
// no resources of any program. Safe to include beside windows.h.
#pragma once

#include "DialogTemplate.h"

#include <string>

// nullptr when the program has no such template.
const DialogTemplate* FindDialogResource(int id);

// The empty text when the program has no such string.
std::string LoadStringResource(unsigned id);

// The image files of an icon group, largest first; count 0 when none exist.
struct IconResource {
    int id;
    const char* const* files;
    int count;
};
const IconResource* FindIconResource(int id);
