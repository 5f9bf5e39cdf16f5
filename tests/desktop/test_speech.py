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


if __name__ == "__main__":
    unittest.main()
