"""The real program's accessibility tree as a screen reader reads it.

Runs Yearwise on the display given in DISPLAY with accessibility on, and
reads its tree over AT-SPI (pyatspi) on the session bus the test runs in.
"""

import os
import subprocess
import time
import unittest

import pyatspi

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


class AccessibilityTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        cls.proc = subprocess.Popen([PROGRAM], env=env, stderr=subprocess.DEVNULL)
        app = find_application(os.path.basename(PROGRAM))
        if app is None:
            cls.proc.kill()
            raise AssertionError("the program did not appear on the accessibility bus")
        dialogs = [c for c in app if c is not None and c.getRoleName() == "dialog"]
        cls.dialog = dialogs[0] if dialogs else None
        cls.children = [c for c in cls.dialog if c is not None] if cls.dialog else []

    @classmethod
    def tearDownClass(cls):
        cls.proc.terminate()
        cls.proc.wait(10)

    def named(self, name):
        found = [c for c in self.children if c.name == name and c.getRoleName() != "label"]
        self.assertEqual(len(found), 1, f"{name!r}: {[(c.getRoleName(), c.name) for c in self.children]}")
        return found[0]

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


if __name__ == "__main__":
    unittest.main()
