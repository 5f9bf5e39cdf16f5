"""What the Orca screen reader says, for the speech tests.

Runs on the X display and the session bus the test runs in (xvfb-run and
dbus-run-session): starts speech-dispatcher into ALSA's null device and Orca
with settings of its own (no first-start questions, no braille, no sounds),
whose customisation records every utterance Orca hands to speech-dispatcher
as a JSON line. Keys go in with xdotool.
"""

import json
import os
import shutil
import subprocess
import tempfile
import time

SPEECHD_CONF = """Timeout 0
LogLevel 1
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""

SETTINGS = {
    "general": {
        "enableSpeech": True, "speechServerFactory": "speechdispatcherfactory", "speechServerInfo": None,
        "enableKeyEcho": False, "enableBraille": False, "enableSound": False, "enableTutorialMessages": False,
        "profile": ["Default", "default"], "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {}, "keybindings": {}}

# Orca loads this from its settings folder at start.
RECORDER = """import json, threading, time
_out = open(%(path)r, "a", buffering=1, encoding="utf-8")
_lock = threading.Lock()
try:
    # Another Orca of the same user elsewhere on the machine is none of this one's business.
    import __main__
    if hasattr(__main__, "otherOrcas"):
        __main__.otherOrcas = lambda: []
except Exception:
    pass
from orca import speechdispatcherfactory as _factory
_speak = _factory.SpeechServer._speak
def _recording(self, text, acss, **kw):
    if isinstance(text, str):
        with _lock:
            _out.write(json.dumps({"t": time.time(), "s": text}) + "\\n")
    return _speak(self, text, acss, **kw)
_factory.SpeechServer._speak = _recording
with _lock:
    _out.write(json.dumps({"t": time.time(), "ready": True}) + "\\n")
"""

MISSING = [c for c in ("orca", "speech-dispatcher", "xdotool") if shutil.which(c) is None]


class Speech:
    """One Orca and its speech-dispatcher, for one program run."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="yw-speech.")
        self.record = os.path.join(self.root, "speech.jsonl")
        self.procs = []
        self.pos = 0
        self.heard = []  # (time, text), all so far
        home = os.path.join(self.root, "home")
        run = os.path.join(self.root, "run")
        for d in (home, run):
            os.makedirs(d, mode=0o700)
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=run, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", GTK_MODULES="",
                        SPEECHD_ADDRESS="unix_socket:" + os.path.join(run, "speechd.sock"))

    def _spawn(self, name, argv):
        log = open(os.path.join(self.root, name + ".log"), "ab")
        p = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.procs.append(p)
        return p

    def start(self, timeout=120):
        conf = os.path.join(self.root, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        open(os.path.join(conf, "modules", "espeak-ng.conf"), "w").close()
        sock = self.env["SPEECHD_ADDRESS"].split(":", 1)[1]
        sd = self._spawn("speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-S", sock])
        self._until(lambda: os.path.exists(sock) or sd.poll() is not None, timeout)
        if not os.path.exists(sock):
            raise RuntimeError("speech-dispatcher did not start: " + self.log("speechd"))
        prefs = os.path.join(self.root, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump(SETTINGS, f)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(RECORDER % {"path": self.record})
        open(os.path.join(prefs, "__init__.py"), "w").close()
        orca = self._spawn("orca", ["orca", "-u", prefs])
        self._until(lambda: self._ready() or orca.poll() is not None, timeout)
        if not self._ready():
            raise RuntimeError("Orca did not start: " + self.log("orca"))

    def _ready(self):
        try:
            with open(self.record) as f:
                return '"ready"' in f.read()
        except OSError:
            return False

    def log(self, name):
        try:
            with open(os.path.join(self.root, name + ".log"), errors="replace") as f:
                return f.read()[-2000:]
        except OSError:
            return "(no log)"

    @staticmethod
    def _until(done, timeout):
        deadline = time.monotonic() + timeout
        while not done() and time.monotonic() < deadline:
            time.sleep(0.1)

    def read(self):
        with open(self.record, "rb") as f:
            f.seek(self.pos)
            data = f.read()
        end = data.rfind(b"\n") + 1
        self.pos += end
        for line in data[:end].splitlines():
            r = json.loads(line)
            if "s" in r:
                self.heard.append((r["t"], r["s"]))

    def since(self, mark):
        self.read()
        return [s for t, s in self.heard if t >= mark]

    def wait_for(self, match, mark, timeout=60):
        """The utterances from `mark` on, once one of them matches `match`
        (a function of the text) or `timeout` has passed."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.since(mark)
            if any(match(s) for s in said) or time.monotonic() > deadline:
                return said
            time.sleep(0.2)

    def settle(self, mark, quiet=1.5, timeout=60):
        """The utterances from `mark` on, once Orca has said nothing for
        `quiet` seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.read()
            last = max([t for t, _ in self.heard if t >= mark] or [mark])
            if time.time() - last >= quiet:
                break
            time.sleep(0.2)
        return self.since(mark)

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=30)
