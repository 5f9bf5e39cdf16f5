// The program's resources, linked into it the way a Windows program carries
// them in its file. The resource library (res/) defines these. Like the
// seam, this header is safe to include beside windows.h.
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
