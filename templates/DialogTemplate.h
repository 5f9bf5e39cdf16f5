// A dialog template as data: what the modal run builds a window from. The
// program's templates live in res/; each back end builds its windows from
// the same tables. Styles carry the window system's own bit values
// (TemplateVocabulary.h names them; this header carries plain numbers, so
// it can stand beside windows.h).
#pragma once

#include <cstdint>

struct ControlTemplate {
    int id;                 // -1 for a control without identifier
    const char* cls;        // "EDIT", "STATIC", "BUTTON", "msctls_updown32"
    std::uint32_t style;
    std::uint32_t exStyle;
    const char* text;       // UTF-8; nullptr with iconId for an SS_ICON static
    int x, y, cx, cy;       // dialog units
    int iconId = 0;         // resource number shown by an SS_ICON static
};

struct DialogTemplate {
    int id;
    const char* caption;    // UTF-8
    std::uint32_t style;
    std::uint32_t exStyle;
    int x, y, cx, cy;       // dialog units
    const char* fontName;
    int pointSize;
    const ControlTemplate* controls;
    int controlCount;
};
