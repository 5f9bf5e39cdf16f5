"""Text as a screen reader reads it over AT-SPI: every character of a field,
and the help page by laid-out lines in plain characters.

Runs Yearwise on the display given in DISPLAY with accessibility on, on the
session bus the test runs in; keys from xdotool.
"""

import os
import subprocess
import time
import unittest

import pyatspi

PROGRAM = os.environ["YW_PROGRAM"]


def find_application(name, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount:
                return app
        time.sleep(0.1)
    return None


def attribute_runs(text):
    """The runs a reader walks from the start to the end, as Orca does."""
    runs, offset = [], 0
    while offset < text.characterCount:
        _, start, end = text.getAttributeRun(offset)
        runs.append((max(start, offset), end))
        offset = max(end, offset + 1)
    return runs


class TextReading(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        cls.proc = subprocess.Popen([PROGRAM], env=env, stderr=subprocess.DEVNULL)
        cls.app = find_application(os.path.basename(PROGRAM))
        if cls.app is None:
            cls.proc.kill()
            raise AssertionError("the program did not appear on the accessibility bus")

    @classmethod
    def tearDownClass(cls):
        cls.proc.terminate()
        cls.proc.wait(10)

    def field(self, name):
        dialog = [c for c in self.app if c is not None and c.getRoleName() == "dialog"][0]
        return [c for c in dialog if c is not None and c.name == name and c.getRoleName() == "text"][0]

    def test_a_field_is_read_to_its_last_character(self):
        for name, shown in (("Home page", "www.example.org"), ("E-mail", "yw@example.org")):
            with self.subTest(name):
                text = self.field(name).queryText()
                # The text as a reader assembles it from its attribute runs.
                said = "".join(text.getText(s, e) for s, e in attribute_runs(text))
                self.assertEqual(said, shown)
                n = text.characterCount
                self.assertEqual(text.getTextAtOffset(n, pyatspi.TEXT_BOUNDARY_LINE_START), (shown, 0, n))
                # A word asked for at the end, where the caret stands after
                # Tab: the last word, and an answer at all.
                word = text.getTextAtOffset(n, pyatspi.TEXT_BOUNDARY_WORD_START)
                self.assertTrue(shown.endswith(word[0]) and word[2] == n, word)
                self.assertEqual(text.getTextAtOffset(n - 1, pyatspi.TEXT_BOUNDARY_CHAR), (shown[-1], n - 1, n))

    def test_the_help_page_reads_by_laid_out_lines_in_plain_characters(self):
        subprocess.run(["xdotool", "key", "F1"], check=True, timeout=30)
        page = None
        deadline = time.monotonic() + 30
        while page is None and time.monotonic() < deadline:
            frames = [c for c in self.app if c is not None and c.getRoleName() == "frame"]
            page = frames[0][0] if frames and frames[0].childCount else None
            time.sleep(0.1)
        self.assertIsNotNone(page, "no help window")
        text = page.queryText()
        whole = text.getText(0, -1)
        self.assertNotIn("\ufdd0", whole)
        self.assertNotIn("\ufdd1", whole)
        self.assertNotIn("\u2029", whole)
        self.assertEqual(attribute_runs(text)[-1][1], text.characterCount)
        # From the part's heading, line by line: the heading alone, the next
        # heading alone, then the table's first row, cell by cell, not the
        # table whole.
        caret = text.caretOffset
        lines = []
        at = caret
        for _ in range(3):
            line, start, end = text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_LINE_START)
            lines.append(line.strip())
            at = end
        self.assertEqual(lines[0], "The main window")
        self.assertEqual(lines[1], "Entering the birth date and time")
        self.assertEqual(lines[2], "Field\nWhat to enter")
        # A paragraph is read as the lines it wraps into.
        start = whole.index("The fields take digits only.")
        paragraph = whole[start:whole.index("\n", start)]
        line, s, e = text.getTextAtOffset(start + 3, pyatspi.TEXT_BOUNDARY_LINE_START)
        self.assertEqual(s, start)
        self.assertTrue(paragraph.startswith(line), (line, paragraph))
        self.assertLess(len(line), len(paragraph))
        after = text.getTextAfterOffset(start + 3, pyatspi.TEXT_BOUNDARY_LINE_START)
        self.assertEqual(after[1], e)

        # The whole page, line by line: no line without words (the toolkit
        # leaves an empty paragraph after each table), and each table row is
        # also one sentence, so that say-all reads it as the row it is.
        at, rows = 0, 0
        while at < text.characterCount:
            line, start, end = text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_LINE_START)
            self.assertEqual(start, at, (line, start, end))
            self.assertTrue(line.strip(), (line, start, end, whole[start - 80:end + 80]))
            if "\n" in line.rstrip("\n"):
                rows += 1
                self.assertEqual(text.getTextAtOffset(start, pyatspi.TEXT_BOUNDARY_SENTENCE_START), (line, start, end))
                self.assertEqual(text.getTextAtOffset(end - 1, pyatspi.TEXT_BOUNDARY_SENTENCE_START), (line, start, end))
            at = end
        self.assertGreater(rows, 20)
        # Sentences elsewhere stay within their paragraph.
        start = whole.index("The fields take digits only.")
        self.assertEqual(text.getTextAtOffset(start + 5, pyatspi.TEXT_BOUNDARY_SENTENCE_START),
                         ("The fields take digits only. ", start, start + 29))
        self.assertEqual(text.getTextAfterOffset(start + 5, pyatspi.TEXT_BOUNDARY_SENTENCE_START)[1], start + 29)
        self.assertEqual(text.getTextBeforeOffset(start + 5, pyatspi.TEXT_BOUNDARY_SENTENCE_START)[2], start)


if __name__ == "__main__":
    unittest.main()
