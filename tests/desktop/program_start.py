"""Starting the real program (YW_PROGRAM) for a test and ending it as a
desktop's logout does; shared by the tests on Wayland and in GNOME."""

import os
import signal
import subprocess
import time

PROGRAM = os.environ.get("YW_PROGRAM", "")


def platform_plugins(pid):
    """The platform plug-ins the process has loaded."""
    with open(f"/proc/{pid}/maps") as f:
        return {os.path.basename(line.split()[-1]) for line in f if "/platforms/" in line}


def env(**changes):
    """This environment with some variables set, or removed where None."""
    e = dict(os.environ)
    for key, value in changes.items():
        if value is None:
            e.pop(key, None)
        else:
            e[key] = value
    return e


class StartsProgram:
    """For a unittest.TestCase: start() and stop() of the program."""

    def start(self, args=(), **changes):
        """Starts the program; returns it once its window is up (it still runs)."""
        p = subprocess.Popen([PROGRAM, *args], env=env(**changes), stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        self.addCleanup(self.stop, p)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if p.poll() is not None:
                self.fail("the program ended (%s): %s" % (p.returncode, self.stop(p).decode()))
            if platform_plugins(p.pid):
                return p
            time.sleep(0.1)
        self.fail("no platform plug-in was loaded")

    @staticmethod
    def stop(p):
        """Ends the program as a desktop's logout does; what it said on standard error."""
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
        try:
            _, err = p.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            _, err = p.communicate()
        return err or b""
