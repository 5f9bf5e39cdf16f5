"""The real program's accessibility tree as a screen reader reads it.

Runs Yearwise on the display given in DISPLAY with accessibility on, and
reads its tree over AT-SPI (pyatspi) on the session bus the test runs in;
what a screen reader hears is recorded as the events it receives.
"""

import os
import re
import subprocess
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = os.environ["YW_PROGRAM"]

SPINS = {
    # name: (value, low, high, description)
    "Month": (7, 1, 12, "Enter the birth month here (1..12)"),
    "Day": (18, 1, 31, "Enter the birth date here (1..31)"),
    "Year": (1980, 100, 9999, "Enter the birth year here (100..9999"),
    "Hour": (1, 1, 12, "Enter the birth hour here (1..12)"),
    "Minute": (1, 0, 59, "Enter the birth minutes here (1..59)"),
    "Second": (1, 0, 59, "Enter the birth seconds here (1..59)"),
}
FIGURES = {
    "Age": "This is the age in years, months, hours, minutes, and seconds",
    "Total Years": "This is the total age in years",
    "Total Months": "This is the total age in months",
    "Total Weeks": "This is the total age in weeks",
    "Total Days": "This is the total age in days",
    "Total Hours": "This is the total age in hours",
    "Total Minutes": "This is the total age in minutes",
    "Total Seconds": "This is the total age in seconds",
    "Home page": "This is the URL of my home page",
    "E-mail": "This is my e-mail address",
}
BUTTONS = {
    "Calculate": "Press to calculate the age",
    "Close": "Press to close Yearwise",
    "AM": "Check if the time is in AM, uncheck for PM",
}


def find_application(name, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount:
                return app
        time.sleep(0.1)
    return None


def record_events(seconds, action=None, kinds=("object", "window", "focus")):
    """The events a screen reader would receive while `action` runs and for
    `seconds` after it: (type, source role, source name, detail1)."""
    events = []

    def heard(event):
        try:
            source = event.source
            events.append((event.type, source.getRoleName(), source.name, event.detail1, source))
        except Exception as error:  # an object gone meanwhile
            events.append((event.type, "?", str(error), event.detail1, None))

    for kind in kinds:
        pyatspi.Registry.registerEventListener(heard, kind)
    try:
        # The program learns of the new listener over the bus before it
        # decides whether to send events at all.
        spin(0.5)
        events.clear()
        if action:
            action()
        spin(seconds)
    finally:
        for kind in kinds:
            pyatspi.Registry.deregisterEventListener(heard, kind)
    return events


def spin(seconds):
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


def press(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True, timeout=30)


class Program(unittest.TestCase):
    """One run of the program for the tests of a class."""

    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        cls.proc = subprocess.Popen([PROGRAM], env=env, stderr=None if os.environ.get("YW_SHOW_STDERR") else subprocess.DEVNULL)
        cls.app = find_application(os.path.basename(PROGRAM))
        if cls.app is None:
            cls.proc.kill()
            raise AssertionError("the program did not appear on the accessibility bus")
        dialogs = [c for c in cls.app if c is not None and c.getRoleName() == "dialog"]
        cls.dialog = dialogs[0] if dialogs else None
        cls.children = [c for c in cls.dialog if c is not None] if cls.dialog else []

    @classmethod
    def tearDownClass(cls):
        cls.proc.terminate()
        cls.proc.wait(10)

    def named(self, name, children=None):
        children = self.children if children is None else children
        found = [c for c in children if c.name == name and c.getRoleName() not in ("label", "notification")]
        self.assertEqual(len(found), 1, f"{name!r}: {[(c.getRoleName(), c.name) for c in children]}")
        return found[0]


def relation_targets(obj, kind):
    return [r.getTarget(i) for r in obj.getRelationSet() if r.getRelationType() == kind
            for i in range(r.getNTargets())]


class AccessibilityTree(Program):
    def test_the_window_is_a_dialog_with_its_title(self):
        self.assertIsNotNone(self.dialog)
        self.assertEqual(self.dialog.name, "Yearwise *Freeware by Brenmor*")

    def test_number_fields_are_spin_buttons_with_value_and_range(self):
        for name, (value, low, high, description) in SPINS.items():
            with self.subTest(name):
                spin = self.named(name)
                self.assertEqual(spin.getRoleName(), "spin button")
                self.assertEqual(spin.description, description)
                v = spin.queryValue()
                self.assertEqual((v.currentValue, v.minimumValue, v.maximumValue), (value, low, high))
                self.assertTrue(spin.getState().contains(pyatspi.STATE_EDITABLE))
                self.assertEqual(spin.childCount, 0)
                # Text, editable text and value together, as a spin box offers them.
                self.assertEqual(spin.queryText().getText(0, -1), str(value))
                spin.queryEditableText()

    def test_no_object_without_a_name(self):
        # The up-downs are parts of their spin buttons, not objects of their own.
        unnamed = [c.getRoleName() for c in self.children if not c.name and c.getRoleName() != "separator"]
        self.assertEqual(unnamed, [])
        self.assertEqual(sum(1 for c in self.children if c.getRoleName() == "spin button"), 6)

    def test_figures_are_read_only_text_with_their_help_as_description(self):
        for name, description in FIGURES.items():
            with self.subTest(name):
                figure = self.named(name)
                self.assertEqual(figure.getRoleName(), "text")
                state = figure.getState()
                self.assertTrue(state.contains(pyatspi.STATE_READ_ONLY))
                self.assertFalse(state.contains(pyatspi.STATE_EDITABLE))
                self.assertEqual(figure.description, description)

    def test_access_keys_leave_the_words_as_they_are(self):
        # The ampersand that marks an access key is not read out.
        names = [c.name for c in self.children]
        for label in ("Month:", "Day:", "Year:", "Time:"):
            self.assertIn(label, names)
        self.assertEqual([n for n in names if "&" in n], [])
        keys = {name: self.named(name).queryAction().getKeyBinding(0) for name in BUTTONS}
        self.assertEqual(keys, {"Calculate": "Alt+C", "Close": "Alt+O", "AM": "Alt+A"})

    def test_buttons_carry_their_help_as_description(self):
        for name, description in BUTTONS.items():
            with self.subTest(name):
                self.assertEqual(self.named(name).description, description)


    def test_fields_and_figures_are_labelled_by_their_labels_and_the_check_box_by_its_own_text(self):
        labels = {c.name: c for c in self.children if c.getRoleName() == "label"}
        group = [c for c in self.children if c.getRoleName() == "panel"]
        self.assertEqual(len(group), 1)
        expected = {
            "Month": "Month:", "Day": "Day:", "Year": "Year:",
            "Hour": "Time:", "Minute": "Time:", "Second": "Time:",
            "Age": "Age:", "Total Years": "Total Years:", "Total Months": "Total Months:",
            "Total Weeks": "Total Weeks:", "Total Days": "Total Days:", "Total Hours": "Total Hours:",
            "Total Minutes": "Total Minutes:", "Total Seconds": "Total Seconds:",
        }
        for name, label in expected.items():
            with self.subTest(name):
                control = self.named(name)
                by = relation_targets(control, pyatspi.RELATION_LABELLED_BY)
                self.assertEqual(by[0].name, label)
                self.assertEqual(by[0].getRoleName(), "label")
                # A figure belongs to the group whose caption says whose age it is.
                self.assertEqual([o.name for o in by[1:]], [group[0].name] if name in FIGURES else [])
                self.assertIn(name, [o.name for o in relation_targets(labels[label], pyatspi.RELATION_LABEL_FOR)])
        self.assertEqual([o.name for o in relation_targets(labels["Time:"], pyatspi.RELATION_LABEL_FOR)],
                         ["Hour", "Minute", "Second"])
        for name in ("Home page", "E-mail", "Calculate", "AM"):
            with self.subTest(name):
                self.assertEqual(relation_targets(self.named(name), pyatspi.RELATION_LABELLED_BY), [])

    def test_the_time_rows_separators_are_hidden(self):
        self.assertEqual([c.name for c in self.children if not any(ch.isalnum() for ch in c.name)], [])


class Editing(Program):
    def test_a_spin_button_is_set_through_its_editable_text_and_its_value(self):
        month = self.named("Month")
        self.assertTrue(month.queryEditableText().setTextContents("11"))
        self.assertEqual(month.queryText().getText(0, -1), "11")
        self.assertEqual(month.queryValue().currentValue, 11)
        month.queryEditableText().insertText(0, "1", 1)
        self.assertEqual(month.queryText().getText(0, -1), "111")
        month.queryEditableText().deleteText(1, 3)
        self.assertEqual(month.queryText().getText(0, -1), "1")
        month.queryValue().currentValue = 9
        self.assertEqual(month.queryText().getText(0, -1), "9")
        # A figure is read only: no editable text.
        with self.assertRaises(NotImplementedError):
            self.named("Total Days").queryEditableText()


class Announcement(Program):
    AGE_LINE = re.compile(r"^-?\d+ Years, -?\d+ Days, \d\d:\d\d:\d\d$")

    def calculate(self):
        button = self.named("Calculate").queryAction()
        names = [button.getName(i) for i in range(button.nActions)]
        button.doAction(names.index("Press"))

    def test_calculate_is_heard_once_without_moving_the_focus_and_the_refresh_stays_quiet(self):
        month = self.named("Month")
        self.assertTrue(month.getState().contains(pyatspi.STATE_FOCUSED))
        events = record_events(2.0, self.calculate)
        shown = [e for e in events if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3] == 1]
        self.assertEqual(len(shown), 1, [e[:4] for e in events])
        lines = shown[0][4].name.split("\n")
        self.assertEqual(lines[0], "Friday, July 18, 1980 01:01:01")
        self.assertRegex(lines[1], self.AGE_LINE)
        self.assertEqual(len(lines), 2)
        # No labels beneath it, which a reading of the window would speak again.
        self.assertEqual(shown[0][4].childCount, 0)
        # The figures count on in silence: nothing from them while the focus
        # stays where it was.
        figures = [e[:4] for e in events if e[2] in FIGURES]
        self.assertEqual(figures, [])
        self.assertTrue(month.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertNotEqual(self.named("Total Seconds").queryText().getText(0, -1), "")

        # A figure with the focus is heard as it changes; this is also what
        # shows the recording above could hear the figures at all.
        seconds = self.named("Total Seconds")
        events = record_events(2.0, lambda: seconds.queryComponent().grabFocus())
        self.assertTrue([e for e in events if e[0].startswith("object:text-changed") and e[2] == "Total Seconds"],
                        [e[:4] for e in events])
        # The focus moved on: the announcement is gone, and no later reading
        # of the window meets it.
        self.assertIn(("object:state-changed:showing", "notification", 0),
                      [e[:2] + (e[3],) for e in events])
        self.assertNotIn("notification", [c.getRoleName() for c in self.dialog if c is not None])
        # Mouse review finds the controls, never the notification spread
        # beneath them.
        box = self.dialog.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        found = set()
        for i in range(1, 12):
            for j in range(1, 12):
                at = self.dialog.queryComponent().getAccessibleAtPoint(
                    box.x + box.width * i // 12, box.y + box.height * j // 12, pyatspi.DESKTOP_COORDS)
                found.add(at.getRoleName() if at is not None else None)
        self.assertNotIn("notification", found)
        self.assertIn("spin button", found)

        # A second Calculate is announced again, once.
        events = record_events(2.0, self.calculate)
        shown = [e for e in events if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3] == 1]
        self.assertEqual(len(shown), 1, [e[:4] for e in events])


class HelpWindow(Program):
    def help_frame(self, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            frames = [c for c in self.app if c is not None and c.getRoleName() == "frame"]
            if frames:
                return frames[0]
            time.sleep(0.1)
        return None

    def test_help_is_a_titled_frame_whose_page_has_the_focus_at_the_parts_heading(self):
        press("F1")
        frame = self.help_frame()
        self.assertIsNotNone(frame, [(c.getRoleName(), c.name) for c in self.app if c is not None])
        self.assertEqual(frame.name, "Yearwise Help")
        self.assertEqual(frame.childCount, 1)
        page = frame[0]
        self.assertEqual(page.getRoleName(), "document frame")
        deadline = time.monotonic() + 10
        while not page.getState().contains(pyatspi.STATE_FOCUSED) and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertTrue(page.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertTrue(page.getState().contains(pyatspi.STATE_READ_ONLY))

        text = page.queryText()
        caret = text.caretOffset
        self.assertTrue(text.getText(caret, caret + 40).startswith("The main window"), text.getText(caret, caret + 40))

        items = [(c.getRoleName(), c.name) for c in page]
        links = [name for role, name in items if role == "link"]
        headings = [name for role, name in items if role == "heading"]
        self.assertEqual(links, ["The main window", "The About box", "Yearwise in a terminal"])
        self.assertEqual(headings[:3], ["Yearwise Help", "The main window", "Entering the birth date and time"])
        self.assertIn("The About box", headings)

        # Following a link takes the caret to the part it leads to.
        about = [c for c in page if c.getRoleName() == "link" and c.name == "The About box"][0]
        about.queryAction().doAction(0)
        caret = text.caretOffset
        self.assertTrue(text.getText(caret, caret + 40).startswith("The About box"), text.getText(caret, caret + 40))

        # Tab moves from link to link; Enter follows the one that has the focus.
        text.setCaretOffset(0)
        events = record_events(2.0, lambda: press("Tab"))
        focused = [c.name for c in page if c.getState().contains(pyatspi.STATE_FOCUSED)]
        self.assertEqual(focused, ["The main window"])
        # and a reader hears that the link has the focus.
        self.assertIn(("object:state-changed:focused", "link", "The main window", 1), [e[:4] for e in events])
        events = record_events(2.0, lambda: press("Tab", "Tab", "Return"))
        self.assertEqual([e[2] for e in events if e[0] == "object:state-changed:focused" and e[3] == 1],
                         ["The About box", "Yearwise in a terminal", "Yearwise Help"])
        self.assertTrue(page.getState().contains(pyatspi.STATE_FOCUSED))
        caret = text.caretOffset
        self.assertTrue(text.getText(caret, caret + 40).startswith("Yearwise in a terminal"),
                        text.getText(caret, caret + 40))


if __name__ == "__main__":
    unittest.main()
