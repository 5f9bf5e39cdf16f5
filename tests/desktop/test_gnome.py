"""The real program in a GNOME Wayland session: a headless mutter, GNOME's
compositor, which draws no title bars for Wayland clients. The program
goes through XWayland there, so mutter decorates its windows as they ask:
no maximize on the fixed-size ones, and a dialog over its owner.

Run by CTest through scripts/on-mutter (WAYLAND_DISPLAY, DISPLAY for
XWayland, XDG_CURRENT_DESKTOP=GNOME), with YW_PROGRAM set.
"""

import os
import re
import subprocess
import time
import unittest

from program_start import PROGRAM, StartsProgram, platform_plugins

TITLE = r"^Yearwise \*Freeware by Brenmor\*$"
ABOUT = r"Freeware Version"


def xprop(window, *names):
    return subprocess.run(["xprop", "-id", window, *names], capture_output=True, text=True, timeout=30).stdout


def find_window(name, pid=None, wait=20):
    """The id of the visible X window whose title matches; "" when none came."""
    command = ["xdotool", "search", "--onlyvisible"] + (["--all", "--pid", str(pid)] if pid else []) + ["--name", name]
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        found = subprocess.run(command, capture_output=True, text=True, timeout=30).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    return ""


def geometry(window):
    """(x, y, width, height) of a window's client area on the screen."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, timeout=30).stdout
    return tuple(int(re.search(pattern + r":\s+(-?\d+)", info).group(1))
                 for pattern in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


class InGnome(StartsProgram, unittest.TestCase):
    def test_gnome_gets_xwayland_and_the_users_choice_stands(self):
        for changes, plugin in [({}, "libqxcb.so"),
                                ({"QT_QPA_PLATFORM": "wayland"}, "libqwayland-generic.so"),
                                ({"XDG_CURRENT_DESKTOP": "KDE"}, "libqwayland-generic.so")]:
            with self.subTest(**changes):
                p = self.start(**changes)
                self.assertEqual(platform_plugins(p.pid), {plugin})
                self.stop(p)

    def test_mutter_decorates_the_fixed_size_window_without_maximize(self):
        p = self.start()
        window = find_window(TITLE, p.pid)
        self.assertTrue(window, "the main window did not appear on XWayland")
        # mutter's own title bar, and the actions it offers on it.
        deadline = time.monotonic() + 10
        while "_NET_WM_ALLOWED_ACTIONS(" not in xprop(window, "_NET_WM_ALLOWED_ACTIONS"):
            self.assertLess(time.monotonic(), deadline, "mutter did not manage the window")
            time.sleep(0.1)
        actions = xprop(window, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertIn("_NET_WM_ACTION_MOVE", actions)
        self.assertNotIn("MAXIMIZE", actions)
        extents = [int(n) for n in re.findall(r"\d+", xprop(window, "_NET_FRAME_EXTENTS").split("=", 1)[-1])]
        self.assertEqual(len(extents), 4, extents)
        self.assertGreater(extents[2], 0, "no title bar above the window: %s" % extents)

    def assertCentredOver(self, window, owner, what):
        """The frames' centres meet (mutter's title bar is above the client
        area, so the client areas' centres differ by half of it)."""
        deadline = time.monotonic() + 10
        while True:
            ox, oy, ow, oh = geometry(owner)
            wx, wy, ww, wh = geometry(window)
            off = (abs((wx + ww / 2) - (ox + ow / 2)), abs((wy + wh / 2) - (oy + oh / 2)))
            if max(off) <= 2 or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        self.assertLessEqual(max(off), 2, "%s at %s, the main window at %s" %
                             (what, (wx, wy, ww, wh), (ox, oy, ow, oh)))

    def opened(self, keys, title):
        p = self.start()
        window = find_window(TITLE, p.pid)
        self.assertTrue(window, "the main window did not appear on XWayland")
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=30)
        for key in keys:
            subprocess.run(["xdotool", "key", "--window", window, key], check=True, timeout=30)
            time.sleep(0.5)
        other = find_window(title, p.pid)
        self.assertTrue(other, "no window titled %s appeared" % title)
        return window, other

    def test_the_about_box_opens_over_the_main_window(self):
        window, about = self.opened(["alt+space", "a"], ABOUT)
        self.assertNotIn("MAXIMIZE", xprop(about, "_NET_WM_ALLOWED_ACTIONS"))
        self.assertCentredOver(about, window, "the About box")

    def test_the_help_window_opens_over_the_main_window_and_can_be_maximized(self):
        if not os.path.exists(os.path.join(os.path.dirname(PROGRAM), "yearwise.html")):
            self.skipTest("the help page is not built beside the program (target yw_help)")
        window, help_window = self.opened(["F1"], "^Yearwise Help$")
        deadline = time.monotonic() + 10
        while "MAXIMIZE" not in xprop(help_window, "_NET_WM_ALLOWED_ACTIONS"):
            self.assertLess(time.monotonic(), deadline, "the help window offers no maximize")
            time.sleep(0.1)
        self.assertCentredOver(help_window, window, "the help window")


if __name__ == "__main__":
    unittest.main()
