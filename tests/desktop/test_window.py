"""The real program's window belongs to its desktop entry: its WM_CLASS is
the entry's StartupWMClass, and _NET_WM_ICON carries the icon at every size
the icon theme has. On a desktop whose font is 14 points instead of the
usual 9, the window grows in proportion.

Run under a virtual X display (xvfb-run) by CTest, with YW_PROGRAM and
YW_SOURCE_DIR set.
"""

import os
import re
import subprocess
import tempfile
import time
import unittest

PROGRAM = os.environ.get("YW_PROGRAM", "")
DESKTOP = os.path.join(os.environ.get("YW_SOURCE_DIR", ""), "res", "linux", "org.example.Yearwise.desktop")
TITLE = r"Yearwise \*Freeware by Brenmor\*"
THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]


def xprop(window, *args):
    return subprocess.run(["xprop", "-id", window, *args], capture_output=True, text=True,
                          timeout=30).stdout


def icon_sizes(test, window):
    """The sizes of a window's _NET_WM_ICON images, each checked whole and
    drawn on a transparent background."""
    text = xprop(window, "-len", "4000000", "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON")
    numbers = [int(n) for n in re.findall(r"\d+", text.split("=", 1)[-1])]
    sizes, at = [], 0
    while at + 2 <= len(numbers):
        width, height = numbers[at], numbers[at + 1]
        pixels = numbers[at + 2:at + 2 + width * height]
        test.assertEqual(len(pixels), width * height, "icon %dx%d is cut short" % (width, height))
        # ARGB: a drawn picture on a transparent background.
        alphas = {p >> 24 for p in pixels}
        test.assertEqual(alphas, {0, 255}, "icon %dx%d" % (width, height))
        sizes.append((width, height))
        at += 2 + width * height
    return sorted(sizes)


class CopyFigures(unittest.TestCase):
    """Ctrl+Shift+C after a Calculate: the X clipboard holds the nine lines
    as yearwise-cli prints them, read back by xclip, another program."""

    def test_the_clipboard_holds_the_figures_as_the_terminal_prints_them(self):
        for tool in ("xclip", "xdotool"):
            if subprocess.run(["sh", "-c", "command -v " + tool], capture_output=True).returncode != 0:
                self.fail(tool + " is not installed (scripts/install-deps installs it)")
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (process.kill(), process.wait()))
        window = ""
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                                   capture_output=True, text=True).stdout.split()
            if found:
                window = found[0]
                break
            time.sleep(0.1)
        self.assertTrue(window, "the main window did not appear")

        def clipboard():
            r = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=10)
            return r.stdout.decode() if r.returncode == 0 else None

        def figures():
            return subprocess.run([os.environ["YW_CLI"], "-j", "7", "18", "1980", "1", "1", "1", "AM"],
                                  capture_output=True, text=True, timeout=10).stdout

        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"held", timeout=10, check=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=30)
        # Before a Calculate the key copies nothing.
        subprocess.run(["xdotool", "key", "ctrl+shift+c"], check=True, timeout=30)
        time.sleep(0.5)
        self.assertEqual(clipboard(), "held")
        before = float(re.search(r'"total_seconds":"([-0-9.]+)"', figures()).group(1))
        subprocess.run(["xdotool", "key", "Return", "ctrl+shift+c"], check=True, timeout=30)
        text = None
        for _ in range(50):
            text = clipboard()
            if text and text != "held":
                break
            time.sleep(0.1)
        after = float(re.search(r'"total_seconds":"([-0-9.]+)"', figures()).group(1))
        lines = text.split("\n")
        self.assertEqual(lines[0], "Friday, July 18, 1980 01:01:01", text)
        self.assertEqual(lines[-1], "", "every line ends in a line feed")
        self.assertEqual([line.split(": ")[0] for line in lines[1:-1]],
                         ["Age", "Total Years", "Total Months", "Total Weeks", "Total Days", "Total Hours",
                          "Total Minutes", "Total Seconds"])
        copied = float(lines[8].split(": ")[1])
        self.assertTrue(before <= copied <= after, (before, copied, after))
        self.assertNotIn("\r", text)


class Window(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the real X11 back end
        cls.process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        cls.window = ""
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                                   capture_output=True, text=True).stdout.split()
            if found:
                cls.window = found[0]
                break
            time.sleep(0.1)

    @classmethod
    def tearDownClass(cls):
        cls.process.kill()
        cls.process.wait()

    def setUp(self):
        self.assertTrue(self.window, "the main window did not appear")

    def test_wm_class_is_the_entrys_startup_class(self):
        with open(DESKTOP, encoding="utf-8") as f:
            wm_class = re.search(r"(?m)^StartupWMClass=(.*)$", f.read()).group(1)
        instance, klass = re.findall(r'"([^"]*)"', xprop(self.window, "WM_CLASS"))
        self.assertEqual(klass, wm_class)

    def test_net_wm_icon_carries_every_theme_size(self):
        self.assertEqual(icon_sizes(self, self.window), [(s, s) for s in THEME_SIZES])

    def test_the_about_box_carries_the_programs_icon(self):
        # Its title bar and the task switcher show the program's icon, not a
        # window manager's generic one.
        subprocess.run(["xdotool", "mousemove", "--window", self.window, "300", "50", "click", "3"],
                       check=True, timeout=30)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "a"], check=True, timeout=30)
        about = ""
        for _ in range(100):
            about = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", r"Freeware Version"],
                                   capture_output=True, text=True).stdout.strip()
            if about:
                break
            time.sleep(0.1)
        self.assertTrue(about, "the About box did not appear")
        try:
            self.assertEqual(icon_sizes(self, about), [(s, s) for s in THEME_SIZES])
        finally:
            subprocess.run(["xdotool", "key", "Escape"], timeout=30)
            for _ in range(100):
                if not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", r"Freeware Version"],
                                      capture_output=True, text=True).stdout.strip():
                    break
                time.sleep(0.1)

    def test_the_window_menus_help_opens_the_help_page(self):
        # Over the window's background (left of the Close button), the menu
        # is the window menu alone; H is its Help.
        if not os.path.exists(os.path.join(os.path.dirname(PROGRAM), "yearwise.html")):
            self.skipTest("the help page is not built beside the program (target yw_help)")
        subprocess.run(["xdotool", "mousemove", "--window", self.window, "300", "50", "click", "3"],
                       check=True, timeout=30)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "h"], check=True, timeout=30)
        help_window = ""
        for _ in range(100):
            help_window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Yearwise Help$"],
                                         capture_output=True, text=True).stdout.strip()
            if help_window:
                break
            time.sleep(0.1)
        self.assertTrue(help_window, "no help window appeared")

    def test_the_fixed_size_window_offers_no_maximize(self):
        # A window manager offers maximize where the minimum size is below
        # the maximum, or where the Motif hints allow it.
        hints = xprop(self.window, "WM_NORMAL_HINTS")
        least = re.search(r"minimum size: (\d+) by (\d+)", hints)
        most = re.search(r"maximum size: (\d+) by (\d+)", hints)
        self.assertTrue(least and most, hints)
        self.assertEqual(least.groups(), most.groups())
        motif = re.findall(r"0x[0-9a-f]+|\d+", xprop(self.window, "_MOTIF_WM_HINTS").split("=", 1)[-1])
        self.assertGreaterEqual(len(motif), 3, motif)
        flags, functions, decorations = (int(v, 0) for v in motif[:3])
        MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
        MWM_FUNC_ALL, MWM_FUNC_MAXIMIZE, MWM_DECOR_ALL, MWM_DECOR_MAXIMIZE = 1, 16, 1, 64
        self.assertTrue(flags & MWM_HINTS_FUNCTIONS, motif)
        # With the ALL bit set, the bits listed are the ones taken away.
        allowed = (not functions & MWM_FUNC_ALL) == bool(functions & MWM_FUNC_MAXIMIZE)
        self.assertFalse(allowed, "maximize is among the window's functions: %s" % motif)
        if flags & MWM_HINTS_DECORATIONS:
            shown = (not decorations & MWM_DECOR_ALL) == bool(decorations & MWM_DECOR_MAXIMIZE)
            self.assertFalse(shown, "a maximize button is among the decorations: %s" % motif)


def window_size(env):
    """The client size of the main window of one run of the program."""
    env = dict(env)
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid), "--name", TITLE],
                                   capture_output=True, text=True).stdout.split()
            if found:
                info = subprocess.run(["xwininfo", "-id", found[0]], capture_output=True, text=True).stdout
                return (int(re.search(r"Width: (\d+)", info).group(1)),
                        int(re.search(r"Height: (\d+)", info).group(1)))
            time.sleep(0.1)
        raise AssertionError("the main window did not appear")
    finally:
        process.kill()
        process.wait()


class DesktopFontSize(unittest.TestCase):
    def test_the_window_grows_with_the_desktops_font(self):
        usual = window_size(os.environ)
        with tempfile.TemporaryDirectory() as config:
            # A KDE desktop's font setting, which Qt's KDE platform theme reads.
            with open(os.path.join(config, "kdeglobals"), "w", encoding="utf-8") as f:
                f.write("[General]\nfont=DejaVu Sans,14,-1,5,50,0,0,0,0,0\n")
            large = window_size(dict(os.environ, QT_QPA_PLATFORMTHEME="kde", KDE_SESSION_VERSION="5",
                                     XDG_CONFIG_HOME=config))
        # In proportion to the font, within what whole pixels of font
        # metrics allow.
        for usual_side, large_side in zip(usual, large):
            self.assertAlmostEqual(large_side / usual_side, 14 / 9, delta=0.1, msg=(usual, large))


if __name__ == "__main__":
    unittest.main()
