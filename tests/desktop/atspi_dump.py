"""Print an application's accessibility tree as a screen reader reads it.

    atspi_dump.py APP-NAME

For each object: its role, name, states of note, the interfaces it offers,
its relations, and its text (with the caret) where it has one. Run on the
display and session bus the program runs on.
"""

import sys
import time

import pyatspi

STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_SHOWING: "showing",
}


def interfaces(obj):
    names = []
    for name, query in (("Text", "queryText"), ("EditableText", "queryEditableText"), ("Value", "queryValue"),
                        ("Action", "queryAction"), ("Hypertext", "queryHypertext")):
        try:
            getattr(obj, query)()
            names.append(name)
        except NotImplementedError:
            pass
    return names


def relations(obj):
    out = []
    for r in obj.getRelationSet():
        kind = getattr(r.getRelationType(), "value_nick", str(r.getRelationType()))
        targets = [f"{r.getTarget(i).getRoleName()} {r.getTarget(i).name!r}" for i in range(r.getNTargets())]
        out.append(f"{kind}: {', '.join(targets)}")
    return out


def describe(obj, depth, lines):
    state = obj.getState()
    marks = [label for s, label in STATES.items() if state.contains(s)]
    line = f"{'  ' * depth}{obj.getRoleName()} {obj.name!r} [{' '.join(marks)}] {{{' '.join(interfaces(obj))}}}"
    lines.append(line)
    for r in relations(obj):
        lines.append(f"{'  ' * depth}  -> {r}")
    t = obj.queryText() if "Text" in interfaces(obj) else None
    if t is not None and t.getText(0, -1) != obj.name:
        text = t.getText(0, min(t.characterCount, 60))
        lines.append(f"{'  ' * depth}  text {text!r}{'...' if t.characterCount > 60 else ''} "
                     f"({t.characterCount} chars, caret {t.caretOffset})")
    if "Hypertext" in interfaces(obj):
        lines.append(f"{'  ' * depth}  links: {obj.queryHypertext().getNLinks()}")
    for child in obj:
        if child is not None:
            describe(child, depth + 1, lines)


def dump(app):
    lines = []
    describe(app, 0, lines)
    return "\n".join(lines)


def find_application(name, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount:
                return app
        time.sleep(0.1)
    return None


if __name__ == "__main__":
    found = find_application(sys.argv[1])
    if found is None:
        sys.exit(f"{sys.argv[1]}: not on the accessibility bus")
    print(dump(found))
