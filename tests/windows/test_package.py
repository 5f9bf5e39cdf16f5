#!/usr/bin/env python3
"""The Windows download under Wine, as a user would meet it.

  test_package.py zip ZIP VERSION -- RUNNER...
  test_package.py installer SETUP VERSION PUBLISHER -- RUNNER...

RUNNER runs a Windows program in the build's prefix (scripts/wine-run
--prefix DIR); WINEPREFIX must name the same prefix.

zip: unpacked into a fresh folder of the prefix's C: drive, the programs run
from there, and the help page sits beside Yearwise.exe, where F1 looks.

installer: a silent install (/S) into %LOCALAPPDATA%\\Programs\\Yearwise, the
files, Start-menu shortcut and Apps & Features entry it makes, the installed
programs started (Yearwise.exe through its shortcut, closed with Escape); a
second install over the first (upgraded in place); the silent uninstall
that the entry names, after which nothing of it is left and the user's own
files stay, in the folder and elsewhere; an install with /D= into an
existing empty folder, whose uninstall leaves that folder.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

UNINSTALL_ROOT = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"
KEY = UNINSTALL_ROOT + r"\Yearwise"
PROGRAMS = ["Yearwise.exe", "yearwise-cli.exe"]
FILES = PROGRAMS + ["yearwise.html", "README.txt", "LICENSE.txt"]
# Wine under load starts slowly; the uninstaller relaunches itself.
TIMEOUT = 600

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


class Wine:
    def __init__(self, runner):
        self.runner = runner
        self.prefix = os.environ["WINEPREFIX"]
        self.env = dict(os.environ)
        # Shortcuts in the Start menu would otherwise become desktop entries
        # in the host user's home.
        overrides = self.env.get("WINEDLLOVERRIDES")
        self.env["WINEDLLOVERRIDES"] = "winemenubuilder.exe=d" + (";" + overrides if overrides else "")

    def run(self, *args, check_exit=True):
        # Into files, not pipes: the Wine services that a run starts inherit
        # its output and outlive it, and a pipe would stay open with them.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            p = subprocess.run(self.runner + list(args), env=self.env, stdin=subprocess.DEVNULL,
                               stdout=out, stderr=err, timeout=TIMEOUT)
            out.seek(0)
            err.seek(0)
            text = out.read().decode("utf-8", "replace").replace("\r\n", "\n")
            if check_exit and p.returncode != 0:
                raise RuntimeError(f"{' '.join(args)}: exit {p.returncode}: "
                                   f"{err.read().decode('utf-8', 'replace')[-500:]}")
        return p.returncode, text

    def spawn(self, *args):
        return subprocess.Popen(self.runner + list(args), env=self.env, stdin=subprocess.DEVNULL)

    def unix_path(self, win_path):
        """C:\\a\\b -> PREFIX/drive_c/a/b, matching names without regard to case."""
        drive, _, rest = win_path.partition(":")
        assert drive.lower() == "c" and rest.startswith("\\"), win_path
        path = os.path.join(self.prefix, "drive_c")
        for part in filter(None, rest.split("\\")):
            match = part
            if os.path.isdir(path):
                for name in os.listdir(path):
                    if name.lower() == part.lower():
                        match = name
                        break
            path = os.path.join(path, match)
        return path

    def win_path(self, unix_path):
        """A path under the prefix's drive_c as C:\\..."""
        rel = os.path.relpath(unix_path, os.path.join(self.prefix, "drive_c"))
        assert not rel.startswith(".."), unix_path
        return "C:\\" + rel.replace("/", "\\")

    def env_var(self, name):
        return self.run("cmd", "/c", "echo", f"%{name}%")[1].strip()

    def reg_values(self, key):
        """The values of a key ({name: (type, data)}), or None without the key."""
        code, out = self.run("reg", "query", key, check_exit=False)
        if code != 0:
            return None
        values = {}
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if line.startswith("    ") and len(parts) >= 2 and parts[1].startswith("REG_"):
                values[parts[0]] = (parts[1], parts[2] if len(parts) > 2 else "")
        return values

    def reg_subkeys(self, key):
        code, out = self.run("reg", "query", key, check_exit=False)
        if code != 0:
            return []
        prefix = key.split("\\", 1)[1].lower() + "\\"
        keys = []
        for line in out.splitlines():
            line = line.strip()
            head, _, tail = line.partition("\\")
            low = tail.lower()
            if head.startswith("HKEY_") and low.startswith(prefix):
                keys.append(tail[len(prefix):])
        return keys


def cli_version(wine, folder):
    code, out = wine.run(os.path.join(folder, "yearwise-cli.exe"), "--version", check_exit=False)
    return code, out.strip()


def test_zip(wine, zip_path, version):
    with zipfile.ZipFile(zip_path) as z:
        names = z.namelist()
        check(sorted(names) == sorted(FILES), f"the zip holds {FILES} at its top level: {names}")
        for text in ("README.txt", "LICENSE.txt"):
            if text in names:
                data = z.read(text)
                lone_lf = data.replace(b"\r\n", b"").count(b"\n")
                check(data.endswith(b"\r\n") and lone_lf == 0 and b"\r\n" in data,
                      f"{text} has Windows line ends")
                check(version.encode() in data, f"{text} names version {version}")
        # A folder of the prefix's C: drive, with a space in its name as
        # Windows folders often have; any folder must do.
        drive_c = os.path.join(wine.prefix, "drive_c")
        folder = tempfile.mkdtemp(prefix="yearwise unpacked ", dir=drive_c)
        try:
            z.extractall(folder)
            code, out = cli_version(wine, folder)
            check(code == 0 and out == f"Yearwise {version}",
                  f"yearwise-cli.exe --version from {wine.win_path(folder)}: exit {code}, {out!r}")
            code, out = wine.run(os.path.join(folder, "yearwise-cli.exe"), "--now", "2026-12-15 12:00:00",
                                 "1980-07-18", "01:01:01", check_exit=False)
            check(code == 0 and "Total Seconds: 1464605939.00000" in out,
                  f"yearwise-cli.exe computes from the unpacked folder: exit {code}")
            # F1 asks for the program's own name with .HLP and opens the
            # page of that name with .html beside it (case aside, as on
            # Windows).
            beside = [n for n in os.listdir(folder) if n.lower() == "yearwise.html"]
            check(beside == ["yearwise.html"] and
                  os.path.getsize(os.path.join(folder, beside[0])) > 0 and
                  os.path.isfile(os.path.join(folder, "Yearwise.exe")),
                  "the help page Yearwise.html stands beside Yearwise.exe")
        finally:
            shutil.rmtree(folder, ignore_errors=True)


def folder_listing(path):
    return sorted(os.listdir(path)) if os.path.isdir(path) else None


def show_state(wine, title, install_dir, shortcut):
    print(f"--- {title}")
    print(f"folder {install_dir}: {folder_listing(install_dir)}")
    print(f"shortcut {shortcut}: {'present' if os.path.exists(shortcut) else 'absent'}")
    values = wine.reg_values(KEY)
    if values is None:
        print(f"registry {KEY}: absent")
    else:
        print(f"registry {KEY}:")
        for name, (kind, data) in sorted(values.items()):
            print(f"    {name} {kind} {data}")
    print("---", flush=True)
    return values


def split_command(command):
    """'"C:\\x\\uninstall.exe" /S' -> ['C:\\x\\uninstall.exe', '/S']."""
    if command.startswith('"'):
        program, _, rest = command[1:].partition('"')
        return [program] + rest.split()
    return command.split()


def installed_processes(wine, install_dir):
    """Host pids of this prefix's Wine processes running a program from the
    installed folder."""
    folder = wine.win_path(install_dir).lower() + "\\"
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmdline = f.read().decode("utf-8", "replace").lower()
            with open(f"/proc/{pid}/environ", "rb") as f:
                env = f.read().split(b"\0")
            with open(f"/proc/{pid}/stat") as f:
                zombie = f.read().rpartition(")")[2].split()[0] == "Z"
        except OSError:
            continue
        if folder in cmdline and not zombie and f"WINEPREFIX={wine.prefix}".encode() in env:
            pids.append(int(pid))
    return pids


def start_window_and_close(wine, shortcut, install_dir):
    """Starts Yearwise through its Start-menu shortcut, waits for its window
    and closes it with Escape, as a user would. (start returns at once for
    a shortcut: the program is watched by its window and its process.)"""
    if not shutil.which("xdotool") or not os.environ.get("DISPLAY"):
        check(False, "xdotool and a display are there to start Yearwise.exe")
        return
    wine.run("start", "/unix", shortcut, check_exit=False)
    window = None
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", r"^Yearwise \*"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
        if out:
            window = out[0]
            break
        time.sleep(0.5)
    running = installed_processes(wine, install_dir)
    if not check(window is not None and running,
                 f"Yearwise.exe started from its Start-menu shortcut shows its window (processes {running})"):
        return
    time.sleep(1)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"])
    deadline = time.monotonic() + 120
    while installed_processes(wine, install_dir) and time.monotonic() < deadline:
        time.sleep(0.5)
    left = installed_processes(wine, install_dir)
    check(not left, f"Yearwise.exe ends on Escape ({left or 'ended'})")
    for pid in left:
        os.kill(pid, 9)


def wait_uninstalled(wine, install_dir):
    """The uninstaller copies itself to the temp folder and ends at once; its
    copy does the work. Done when the key is gone and the folder holds none
    of the installed files."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        left = [f for f in FILES + ["uninstall.exe"] if os.path.exists(os.path.join(install_dir, f))]
        if not left and wine.reg_values(KEY) is None:
            # Give the copy a moment to end after its last step.
            time.sleep(2)
            return True
        time.sleep(1)
    return False


def test_installer(wine, setup, version, publisher):
    local = wine.env_var("LOCALAPPDATA")
    programs_menu = wine.unix_path(wine.env_var("APPDATA") + r"\Microsoft\Windows\Start Menu\Programs")
    install_win = local + r"\Programs\Yearwise"
    install_dir = wine.unix_path(install_win)
    shortcut = os.path.join(programs_menu, "Yearwise.lnk")

    # A run cut short leaves an installation behind in the build's prefix.
    if os.path.exists(install_dir) or os.path.exists(shortcut) or wine.reg_values(KEY) is not None:
        print("removing an earlier run's installation")
        shutil.rmtree(install_dir, ignore_errors=True)
        wine.run("reg", "delete", KEY, "/f", check_exit=False)
        if os.path.exists(shortcut):
            os.remove(shortcut)

    # A file of the user's elsewhere in the same folders, which no step may touch.
    documents = wine.unix_path(wine.env_var("USERPROFILE"))
    own = os.path.join(documents, "yearwise-notes.txt")
    with open(own, "w") as f:
        f.write("my notes\n")
    own_in_programs = os.path.join(os.path.dirname(install_dir), "Yearwise.txt")
    os.makedirs(os.path.dirname(own_in_programs), exist_ok=True)
    with open(own_in_programs, "w") as f:
        f.write("not the installer's\n")

    chosen = None
    try:
        show_state(wine, "before installing", install_dir, shortcut)
        code, _ = wine.run(setup, "/S", check_exit=False)
        check(code == 0, f"the silent install ends with exit 0 ({code})")
        values = show_state(wine, "after installing", install_dir, shortcut) or {}
        check(folder_listing(install_dir) == sorted(FILES + ["uninstall.exe"]),
              f"{install_win} holds the programs, the help page, readme, licence and uninstaller")
        check(os.path.isfile(shortcut), "the Start-menu shortcut Yearwise.lnk is there")
        check(os.path.realpath(os.path.join(wine.prefix, "drive_c", "users")) in
              os.path.realpath(shortcut) and "public" not in shortcut.lower(),
              "the shortcut is the user's own, not all users'")

        exe = install_win + r"\Yearwise.exe"
        uninstaller = install_win + r"\uninstall.exe"
        expected = {
            "DisplayName": ("REG_SZ", "Yearwise"),
            "DisplayVersion": ("REG_SZ", version),
            "Publisher": ("REG_SZ", publisher),
            "DisplayIcon": ("REG_SZ", exe),
            "InstallLocation": ("REG_SZ", install_win),
            "UninstallString": ("REG_SZ", f'"{uninstaller}"'),
            "QuietUninstallString": ("REG_SZ", f'"{uninstaller}" /S'),
            "NoModify": ("REG_DWORD", "0x1"),
            "NoRepair": ("REG_DWORD", "0x1"),
        }
        for name, want in expected.items():
            check(values.get(name) == want, f"{name} = {want[1]} ({values.get(name)})")
        size_bytes = sum(os.path.getsize(os.path.join(install_dir, f)) for f in os.listdir(install_dir))
        kind, data = values.get("EstimatedSize", ("", ""))
        try:
            size_kb = int(data, 16)
        except ValueError:
            size_kb = -1
        check(kind == "REG_DWORD" and abs(size_kb - size_bytes / 1024) <= 1,
              f"EstimatedSize {data} KB is the installed files' {size_bytes} bytes")

        code, out = cli_version(wine, install_dir)
        check(code == 0 and out == f"Yearwise {version}", f"installed yearwise-cli.exe --version: exit {code}, {out!r}")
        start_window_and_close(wine, shortcut, install_dir)

        # The second install: the same folder, files and one entry, every
        # file written anew (a damaged one comes back).
        before = {f: os.path.getsize(os.path.join(install_dir, f)) for f in os.listdir(install_dir)}
        with open(os.path.join(install_dir, "yearwise.html"), "w") as f:
            f.write("damaged")
        code, _ = wine.run(setup, "/S", check_exit=False)
        check(code == 0, f"the second silent install ends with exit 0 ({code})")
        after = {f: os.path.getsize(os.path.join(install_dir, f)) for f in os.listdir(install_dir)}
        check(after == before, "installing again writes the same files into the same folder")
        entries = [k for k in wine.reg_subkeys(UNINSTALL_ROOT) if "yearwise" in k.lower()]
        check(entries == ["Yearwise"], f"one Apps & Features entry after the second install: {entries}")
        check(wine.reg_values(KEY) == values, "the entry's values are the same after the second install")

        # The user's own file in the program's folder: the uninstaller must
        # leave it, and so the folder.
        user_file = os.path.join(install_dir, "my settings.txt")
        with open(user_file, "w") as f:
            f.write("mine\n")
        quiet = split_command(wine.reg_values(KEY)["QuietUninstallString"][1])
        wine.run(wine.unix_path(quiet[0]), *quiet[1:], check_exit=False)
        check(wait_uninstalled(wine, install_dir), "the quiet uninstall string uninstalls within the time allowed")
        check(folder_listing(install_dir) == ["my settings.txt"],
              f"the uninstaller leaves the user's file and so its folder: {folder_listing(install_dir)}")
        if os.path.exists(user_file):
            os.remove(user_file)
        # The user, having taken their file, removes the folder too: the
        # next install makes it anew.
        if os.path.isdir(install_dir) and not os.listdir(install_dir):
            os.rmdir(install_dir)

        # Installed again and uninstalled with nothing of the user's in the
        # folder: nothing is left.
        code, _ = wine.run(setup, "/S", check_exit=False)
        check(code == 0 and os.path.isfile(os.path.join(install_dir, "Yearwise.exe")), "installed once more")
        show_state(wine, "before uninstalling", install_dir, shortcut)
        wine.run(wine.unix_path(uninstaller), "/S", check_exit=False)
        check(wait_uninstalled(wine, install_dir), "the silent uninstall ends within the time allowed")
        show_state(wine, "after uninstalling", install_dir, shortcut)
        check(not os.path.exists(install_dir), f"{install_win} is gone")
        check(not os.path.exists(shortcut), "the Start-menu shortcut is gone")
        check(wine.reg_values(KEY) is None, f"{KEY} is gone")
        check(os.path.isfile(own) and open(own).read() == "my notes\n",
              "the user's file in the profile is untouched")
        check(os.path.isfile(own_in_programs) and open(own_in_programs).read() == "not the installer's\n",
              "the user's file beside the program's folder is untouched")

        # Installed with /D= into a folder of the user's that was there, empty,
        # before: the uninstaller takes its files and leaves the folder. (No
        # space in its name: Wine would quote the argument, and /D= must
        # stand unquoted.)
        chosen = tempfile.mkdtemp(prefix="yearwise-chosen-", dir=os.path.join(wine.prefix, "drive_c"))
        chosen_win = wine.win_path(chosen)
        code, _ = wine.run(setup, "/S", "/D=" + chosen_win, check_exit=False)
        installed = check(code == 0 and folder_listing(chosen) == sorted(FILES + ["uninstall.exe"]),
                          f"installed with /D= into the existing empty folder {chosen_win}: {folder_listing(chosen)}")
        check((wine.reg_values(KEY) or {}).get("InstallLocation") == ("REG_SZ", chosen_win),
              f"InstallLocation = {chosen_win}")
        if installed:
            wine.run(os.path.join(chosen, "uninstall.exe"), "/S", check_exit=False)
            check(wait_uninstalled(wine, chosen), "the uninstall from the chosen folder ends within the time allowed")
            check(folder_listing(chosen) == [],
                  f"the uninstaller leaves the folder it did not make, empty: {folder_listing(chosen)}")
            check(not os.path.exists(shortcut) and wine.reg_values(KEY) is None,
                  "the shortcut and the entry are gone all the same")
    finally:
        for path in (own, own_in_programs):
            if os.path.exists(path):
                os.remove(path)
        if chosen:
            shutil.rmtree(chosen, ignore_errors=True)


def main():
    args = sys.argv[1:]
    if "--" not in args or "WINEPREFIX" not in os.environ:
        print(__doc__, file=sys.stderr)
        return 2
    cut = args.index("--")
    mine, runner = args[:cut], args[cut + 1:]
    wine = Wine(runner)
    if mine[0] == "zip" and len(mine) == 3:
        test_zip(wine, mine[1], mine[2])
    elif mine[0] == "installer" and len(mine) == 4:
        test_installer(wine, mine[1], mine[2], mine[3])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
