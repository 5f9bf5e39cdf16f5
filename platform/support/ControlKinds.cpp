/*
 * Classifies each line of a dialog template by class, style and text, then ties the lines together
 * by their order. LinkControls runs three passes whose order matters: the first stores every kind
 * through KindOf, and the pairing of up-downs and the search for labels read those stored kinds.
 * The links are indexes into the template, so they hold only while its order stays the same.
 */
#include "ControlKinds.h"

#include "TemplateVocabulary.h"

#include <cctype>
#include <string_view>

namespace {

bool Has(DWORD style, DWORD bits) { return (style & bits) == bits; }

bool SameClass(const char* cls, std::string_view name) {
    if (cls == nullptr) return false;
    std::size_t i = 0;
    for (; cls[i] != '\0' && i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(cls[i])) != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    }
    // Both must end together, so neither "EDI" nor "EDITX" matches "EDIT".
    return cls[i] == '\0' && i == name.size();
}

// A byte of a letter or digit; the bytes of a character beyond ASCII count
// as one, since a text static with such a character is a word, not
// punctuation.
bool NamesSomething(const char* text) {
    if (text == nullptr) return false;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b >= 0x80 || std::isalnum(b)) return true;
    }
    return false;
}

bool IsInputField(const ControlTemplate& c, ControlKind kind) {
    return kind == ControlKind::Edit && !Has(c.style, ES_READONLY);
}

}  // namespace

ControlKind KindOf(const ControlTemplate& c) {
    if (SameClass(c.cls, "EDIT")) return ControlKind::Edit;
    if (SameClass(c.cls, "STATIC")) {
        // The low bits hold one type number, not separate flags, so they are masked out and
        // compared whole.
        const DWORD type = c.style & SS_TYPEMASK;
        const bool empty = c.text == nullptr || *c.text == '\0';
        if (type == SS_ICON) return ControlKind::Icon;
        if (Has(c.style, SS_SUNKEN) && empty) return ControlKind::Line;
        return NamesSomething(c.text) ? ControlKind::Label : ControlKind::Separator;
    }
    if (SameClass(c.cls, "BUTTON")) {
        switch (c.style & BS_TYPEMASK) {
        case BS_GROUPBOX: return ControlKind::GroupBox;
        case BS_AUTOCHECKBOX: return ControlKind::CheckBox;
        case BS_DEFPUSHBUTTON: return ControlKind::DefaultButton;
        default: return ControlKind::PushButton;
        }
    }
    if (SameClass(c.cls, "msctls_updown32")) return ControlKind::UpDown;
    return ControlKind::Unknown;
}

bool HasAccessKey(const ControlTemplate& c) {
    if (Has(c.style, SS_NOPREFIX) || c.text == nullptr) return false;
    for (const char* p = c.text; *p != '\0'; ++p) {
        if (*p != '&') continue;
        const auto next = static_cast<unsigned char>(p[1]);
        if (next == '\0') break;
        if (next != '&' && (next >= 0x80 || std::isprint(next))) return true;
        // Skipping the pair keeps its second ampersand from starting another: "&&A" has no key,
        // while "&&&A" has one on the A.
        ++p;  // "&&", or an ampersand before a control character
    }
    return false;
}

ControlLinks LinkControls(const DialogTemplate& t) {
    ControlLinks out;
    const int n = t.controlCount;
    out.controls.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    auto at = [&](int i) -> ControlLink& { return out.controls[static_cast<std::size_t>(i)]; };
    for (int i = 0; i < n; ++i) {
        at(i).kind = KindOf(t.controls[i]);
        if (at(i).kind == ControlKind::DefaultButton && out.defaultButton < 0) out.defaultButton = i;
    }
    // Starts at 1 because each up-down looks at the control before it.
    for (int i = 1; i < n; ++i) {
        if (at(i).kind == ControlKind::UpDown && Has(t.controls[i].style, UDS_AUTOBUDDY) &&
            at(i - 1).kind == ControlKind::Edit) {
            at(i).buddy = i - 1;
            at(i - 1).upDown = i;
        }
    }
    for (int i = 0; i < n; ++i) {
        // A check box is named by its own text.
        if (at(i).kind != ControlKind::Edit) continue;
        // With a label, field, separator and field at 0 to 3, the field at 3 passes 2 and 1 and
        // gets label 0, whose keyTarget stays 1 because the earlier field claimed it first. A
        // read-only field is given a label too, but it ends the search for the fields after it.
        for (int k = i - 1; k >= 0; --k) {
            const ControlKind kind = at(k).kind;
            if (kind == ControlKind::Label) {
                at(i).label = k;
                if (at(k).keyTarget < 0 && HasAccessKey(t.controls[k])) at(k).keyTarget = i;
                break;
            }
            const bool passable = kind == ControlKind::UpDown || kind == ControlKind::Separator ||
                                  IsInputField(t.controls[k], kind);
            if (!passable) break;
        }
    }
    return out;
}
