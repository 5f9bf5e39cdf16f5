"""What a blind user hears of the real program through the real Orca.

Each test starts Yearwise under one Orca of the class's own (speech_session)
and presses keys as a user would; what Orca said is checked as text. Every
wait is for an utterance, with room for a loaded machine.
"""

import os
import re
import subprocess
import time
import unittest

import speech_session
from speech_session import keys

PROGRAM = os.environ["YW_PROGRAM"]
AGE_LINE = re.compile(r"-?\d+ Years, -?\d+ Days, \d\d:\d\d:\d\d")


@unittest.skipIf(speech_session.MISSING, "not installed: %s" % " ".join(speech_session.MISSING))
class Heard(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.speech = speech_session.Speech()
        try:
            cls.speech.start()
        except Exception:
            cls.speech.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.speech.stop()

    def setUp(self):
        mark = time.time()
        self.proc = subprocess.Popen([PROGRAM], env=self.speech.env, stderr=subprocess.DEVNULL)
        said = self.speech.wait_for(lambda s: s.startswith("Month: 7 spin button"), mark, timeout=90)
        self.assertIn("Month: 7 spin button.", said, "Orca never spoke the focused field")
        self.speech.settle(mark)

    def tearDown(self):
        self.proc.terminate()
        self.proc.wait(20)

    def press(self, *names, until=None, timeout=30):
        """What Orca says for the keys: until it says something `until`
        matches, or for as long as it goes on talking."""
        mark = time.time()
        keys(*names)
        if until is not None:
            return self.speech.wait_for(until, mark, timeout)
        return self.speech.settle(mark)

    def tab_to(self, start, limit=20):
        for _ in range(limit):
            said = self.press("Tab", until=lambda s: "button" in s or "text" in s or "check box" in s)
            if any(s.startswith(start) for s in said):
                return said + self.speech.settle(time.time())
        self.fail("Tab never reached %r" % start)

    def test_up_and_down_speak_each_new_value_of_a_spin_field(self):
        heard = [self.press("Up", until=lambda s: s == "8"), self.press("Up", until=lambda s: s == "9"),
                 self.press("Down", until=lambda s: s == "8")]
        self.assertEqual(heard, [["8"], ["9"], ["8"]])

    def test_calculate_is_heard_once_and_leaves_nothing_a_later_reading_meets(self):
        said = self.press("Return", until=lambda s: AGE_LINE.search(s) is not None)
        said += self.speech.settle(time.time(), quiet=3)
        ages = [s for s in said if AGE_LINE.search(s)]
        self.assertEqual(len(ages), 1, said)
        self.assertIn("Friday, July 18, 1980 01:01:01", ages[0])
        self.assertEqual(len([s for s in said if "July 18, 1980" in s]), 1, said)
        # Away and back: the window's reading holds no age of a minute ago.
        said = self.tab_to("Day:")
        said += self.press("shift+Tab", until=lambda s: s.startswith("Month:"))
        self.assertEqual([s for s in said if AGE_LINE.search(s)], [], said)

    def test_the_am_box_is_called_am_and_no_tab_says_text_unselected(self):
        said = []
        for _ in range(5):
            # Listening to the end, as a user does, before the next key.
            said += self.press("Tab", until=lambda s: "spin button" in s or "check box" in s)
            said += self.speech.settle(time.time())
        said += self.tab_to("AM")
        self.assertIn("AM check box checked.", said)
        self.assertEqual([s for s in said if s.startswith("Time: check box")], [])
        self.assertEqual([s for s in said if "unselected" in s], [])

    def test_a_focused_figure_is_read_to_its_last_digit_and_then_stays_quiet(self):
        self.press("Return", until=lambda s: AGE_LINE.search(s) is not None)
        said = self.tab_to("Total Seconds:")
        self.assertTrue([s for s in said if re.fullmatch(r"\d+\.\d{5} selected\.", s)], said)
        # Three seconds of ticks that rewrite the figure, and nothing said.
        mark = time.time()
        time.sleep(3)
        self.assertEqual(self.speech.since(mark), [])
        said = self.tab_to("Home page")
        self.assertIn("www.example.org selected.", said)
        said = self.press("Tab", until=lambda s: "selected" in s)
        self.assertIn("yw@example.org selected.", said)

    def test_the_about_box_is_read_whole(self):
        self.press("shift+F10", until=lambda s: "Ctrl" in s or "Minimize" in s)
        for _ in range(12):
            if "About Yearwise..." in self.press("Down", until=lambda s: len(s) > 0):
                break
        said = self.press("Return", until=lambda s: "Close push button" in s)
        reading = [s for s in said if "Freeware Version" in s]
        self.assertEqual(len(reading), 1, said)
        for line in ("Yearwise Version 1.01.080202", "Copyright (C) 2026 Brenmor", "yw@example.org",
                     "www.example.org", "Instructions:", "Disclaimer:"):
            self.assertIn(line, reading[0])


    # The help window: what Orca says as a user moves about the page.
    PAGE = "Yearwise Help read only document frame "
    TABLE_ROWS = ["Field\nWhat to enter", "Month\n1 to 12 (1 is January)", "Day\n1 to 31",
                  "Year\n100 to 9999, written in full (1980, not 80)",
                  "Time\nhour 1 to 12, then minute 0 to 59, then second 0 to 59"]
    CELLS = {c for row in TABLE_ROWS for c in row.split("\n")}

    def open_help(self):
        said = self.press("F1", until=lambda s: s.startswith(self.PAGE), timeout=60)
        self.assertIn(self.PAGE + "The main window", [s.strip() for s in said])
        self.speech.settle(time.time())

    def tab_to_link(self, name, back=False, limit=6):
        for _ in range(limit):
            said = self.press("shift+Tab" if back else "Tab", until=lambda s: s.endswith(" link."))
            if name + " link." in said:
                return
        self.fail("Tab never reached the link %r" % name)

    def test_a_followed_link_says_where_it_landed_each_time(self):
        self.open_help()
        # Two different links in a row, then back up to an earlier place.
        for name, back in (("The About box", False), ("Yearwise in a terminal", True), ("The main window", True)):
            self.tab_to_link(name, back)
            said = self.press("Return", until=lambda s: s.startswith(self.PAGE), timeout=20)
            self.assertIn(self.PAGE + name, [s.strip().rstrip(".") for s in said], "following %r: %r" % (name, said))

    def test_down_reads_a_table_row_by_row_and_then_the_next_paragraph(self):
        self.open_help()
        said = []
        for _ in range(12):
            said += self.press("Down", until=lambda s: len(s) > 0)
            if any(s.startswith("The fields take digits only.") for s in said):
                break
        said += self.speech.settle(time.time())
        self.assertEqual([s for s in said if s in self.TABLE_ROWS], self.TABLE_ROWS, said)
        # The row after the last: the paragraph below the table, and nothing
        # in between.
        last = [i for i, s in enumerate(said) if s.startswith("AM\nchecked for a time")]
        self.assertEqual(len(last), 1, said)
        self.assertTrue(said[last[0] + 1].startswith("The fields take digits only."), said)
        self.assertNotIn("blank", said)

    def test_say_all_reads_a_table_row_by_row(self):
        self.open_help()
        said = self.press("KP_Add", until=lambda s: s.startswith("Calculating"), timeout=60)
        said = [s.strip() for s in said]
        self.assertEqual([s for s in said if s in self.TABLE_ROWS], self.TABLE_ROWS, said)
        self.assertEqual([s for s in said if s in self.CELLS], [], said)
        self.assertNotIn("", said)  # the paragraph's end after the table, alone
        self.speech.settle(time.time())  # to the page's end, before the program goes


if __name__ == "__main__":
    unittest.main()
