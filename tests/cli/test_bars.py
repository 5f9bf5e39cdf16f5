"""yearwise-cli read by the real status bars: swaybar (the i3bar protocol)
and Waybar (its custom module with return-type json), both under a headless
sway. swaybar's debug log shows what it received and the signals it was
told; Waybar's labels are read back over AT-SPI, as a screen reader reads
them: the text, the tooltip (the label's description), and the class (a
style rule for "future" makes that label wider).

    python3 test_bars.py path/to/yearwise-cli

sway refuses to run as root, so under root the session runs as nobody.
"""
import glob
import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

CLI = None
SYSTEM_PYTHON = "/usr/bin/python3"  # the one python3-pyatspi is installed for
BIRTH = ["1980-07-18", "13:05"]
RECEIVED = re.compile(r"Received i3bar json: '(.*)'$")


def missing():
    for tool in ("sway", "swaybar", "swaymsg", "waybar", "dbus-run-session", "setpriv"):
        if shutil.which(tool) is None:
            return f"{tool} is not installed"
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        return "at-spi2-core is not installed"
    if subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        return "python3-pyatspi is not installed"
    return None


def received(log):
    """(the log's time stamp, the block array) of each line swaybar received."""
    out = []
    for line in log.splitlines():
        m = RECEIVED.search(line)
        if m:
            out.append((line.split()[0], json.loads(m.group(1))))
    return out


def stamp(line_time):
    h, m, s = line_time.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


# Runs inside the session (as the session's user, with the system python):
# starts sway and the accessibility bus, drives the bar, writes what it saw.
def inside(work):
    env = dict(os.environ, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("DISPLAY", None)
    procs = [subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                              stderr=subprocess.DEVNULL)]
    time.sleep(0.3)
    sway_log = open(os.path.join(work, "sway.log"), "w")
    procs.append(subprocess.Popen(["sway", "-c", os.path.join(work, "sway.config")], env=env, stderr=sway_log,
                                  stdout=sway_log))
    result = {}
    try:
        bar_log = os.path.join(work, "bar.log")

        def lines_received():
            try:
                return len(received(open(bar_log).read()))
            except OSError:
                return 0

        deadline = time.monotonic() + 15
        while lines_received() < 3 and time.monotonic() < deadline:
            time.sleep(0.1)
        sockets = glob.glob(os.path.join(os.environ["XDG_RUNTIME_DIR"], "sway-ipc.*.sock"))
        swaymsg = ["swaymsg", "-s", sockets[0]] if sockets else ["false"]
        # Hidden, the bar stops the feed; shown again, it continues it.
        result["hidden_at"] = time.time()
        result["hide"] = subprocess.run(swaymsg + ["bar", "yw", "mode", "invisible"], capture_output=True).returncode
        time.sleep(2.5)
        result["shown_at"] = time.time()
        result["show"] = subprocess.run(swaymsg + ["bar", "yw", "mode", "dock"], capture_output=True).returncode
        time.sleep(1.5)

        import pyatspi
        labels = {}
        deadline = time.monotonic() + 10
        while len(labels) < 2 and time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is None or app.name != "waybar":
                    continue

                def walk(obj):
                    if obj.getRoleName() == "label":
                        extents = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                        labels[obj.name.split(" ")[0]] = {"name": obj.name, "description": obj.description,
                                                          "width": extents.width}
                    for child in obj:
                        if child is not None:
                            walk(child)
                walk(app)
            time.sleep(0.3)
        result["labels"] = labels
    finally:
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        with open(os.path.join(work, "result.json"), "w") as out:
            json.dump(result, out)


class Bars(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        why = missing()
        if why:
            raise unittest.SkipTest(why)
        cls.work = tempfile.mkdtemp(prefix="yearwise-bars-")
        os.chmod(cls.work, 0o755)
        cli = os.path.join(cls.work, "yearwise-cli")
        shutil.copy(CLI, cli)
        run = os.path.join(cls.work, "run")
        os.mkdir(run, 0o700)
        scripts = {
            "bar.sh": f'exec swaybar -d "$@" 2>>{cls.work}/bar.log\n',
            "status.sh": f'exec {cli} -w -f i3bar -t "s={{total_seconds}}" {" ".join(BIRTH)}\n',
        }
        for name, body in scripts.items():
            path = os.path.join(cls.work, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body)
            os.chmod(path, 0o755)
        waybar = {
            "layer": "top", "position": "top", "height": 30,
            "modules-left": ["custom/past", "custom/future"],
            "custom/past": {"exec": f"{cli} -w -f waybar -t 'past {{total_seconds}}' {' '.join(BIRTH)}",
                            "return-type": "json"},
            "custom/future": {"exec": f"{cli} -w --format=waybar -t 'future {{total_seconds}}' 2100-01-01",
                              "return-type": "json"},
        }
        with open(os.path.join(cls.work, "waybar.json"), "w") as f:
            json.dump(waybar, f)
        with open(os.path.join(cls.work, "waybar.css"), "w") as f:
            f.write("* { font-family: DejaVu Sans; font-size: 12px; padding: 0; margin: 0; }\n"
                    "label.future { padding-left: 400px; }\n")
        with open(os.path.join(cls.work, "sway.config"), "w") as f:
            f.write("output HEADLESS-1 resolution 1600x900\n"
                    f"bar {{\n  id yw\n  swaybar_command {cls.work}/bar.sh\n"
                    f"  status_command {cls.work}/status.sh\n}}\n"
                    f"exec waybar -c {cls.work}/waybar.json -s {cls.work}/waybar.css\n")
        as_user = []
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                                "SWAYSOCK")}
        env.update(XDG_RUNTIME_DIR=run, HOME=cls.work, PYTHONDONTWRITEBYTECODE="1")
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            for root, dirs, files in os.walk(cls.work):
                for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                    os.chown(name, nobody.pw_uid, nobody.pw_gid)
            as_user = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]
        subprocess.run(as_user + ["dbus-run-session", "--", SYSTEM_PYTHON, os.path.abspath(__file__), "--inside",
                                  cls.work], env=env, timeout=90, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(cls.work, "result.json")) as f:
            cls.result = json.load(f)
        with open(os.path.join(cls.work, "bar.log")) as f:
            cls.bar_log = f.read()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_swaybar_reads_the_i3bar_protocol_and_its_signals(self):
        self.assertIn("Using i3bar protocol", self.bar_log)
        self.assertIn(f"Setting stop signal to {int(signal.SIGSTOP)}", self.bar_log)
        self.assertIn(f"Setting cont signal to {int(signal.SIGCONT)}", self.bar_log)
        blocks = [b for _, b in received(self.bar_log)]
        self.assertGreaterEqual(len(blocks), 3, self.bar_log[-2000:])
        for block in blocks:
            self.assertEqual(len(block), 1)
            self.assertEqual(block[0]["name"], "yearwise")
            self.assertRegex(block[0]["full_text"], r"^s=[0-9]+\.00000$")
            self.assertRegex(block[0]["short_text"], r"^[0-9]+ Years, [0-9]+ Days, [0-9]{2}:[0-9]{2}:[0-9]{2}$")
            self.assertGreaterEqual(len(block[0]["min_width"]), len(block[0]["full_text"]))
            self.assertGreaterEqual(len(block[0]["min_width"]), len(block[0]["short_text"]))

    def test_hidden_the_feed_pauses_and_shown_it_goes_on_afresh(self):
        self.assertEqual((self.result["hide"], self.result["show"]), (0, 0))
        lines = [(stamp(t), float(b[0]["full_text"][2:])) for t, b in received(self.bar_log)]
        # The log's clock counts from swaybar's start; the gap in it is the pause.
        gaps = [(b[0] - a[0], b[1] - a[1]) for a, b in zip(lines, lines[1:])]
        pause = max(gaps)
        self.assertGreaterEqual(pause[0], 2.0, gaps)
        # The line after the pause is new, and counts the time of the pause.
        self.assertGreaterEqual(pause[1], 2.0, gaps)
        after = [t for t, _ in lines if t > lines[[g[0] for g in gaps].index(pause[0])][0]]
        self.assertLessEqual(len([t for t in after if t - after[0] < 0.25]), 1, after)  # no backlog burst

    def test_waybar_shows_the_text_tooltip_and_class(self):
        labels = self.result["labels"]
        self.assertEqual(set(labels), {"past", "future"}, labels)
        self.assertRegex(labels["past"]["name"], r"^past [0-9]+\.00000$")
        self.assertRegex(labels["future"]["name"], r"^future -[0-9]+\.00000$")
        tooltip = labels["past"]["description"].split("\n")
        self.assertEqual(tooltip[0], "Friday, July 18, 1980 13:05:00")
        self.assertEqual([line.split(": ")[0] for line in tooltip[1:]],
                         ["Age", "Total Years", "Total Months", "Total Weeks", "Total Days", "Total Hours",
                          "Total Minutes", "Total Seconds"])
        # Only the future birth has the class "future", whose rule pads it.
        self.assertGreater(labels["future"]["width"], labels["past"]["width"] + 300, labels)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--inside":
        inside(sys.argv[2])
        sys.exit(0)
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
