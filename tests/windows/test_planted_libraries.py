#!/usr/bin/env python3
"""Libraries planted beside the downloaded programs run none of their code.

  test_planted_libraries.py PLANTED_DIR (--zip ZIP | --programs YEARWISE CLI) -- RUNNER...

PLANTED_DIR holds marker builds of uxtheme.dll, msimg32.dll and version.dll:
each, once loaded, appends the loading program's path to
%YW_PLANTED_MARKERS%\\<name>.ran. They are put beside the unpacked
Yearwise.exe and yearwise-cli.exe, in a folder of the prefix's C: drive as a
download would be, and Wine is told to prefer such native libraries over its
own for those names (as Windows takes any library of a name it looks for).
Then yearwise-cli.exe computes, Yearwise.exe runs until its window shows and
is closed, and neither uxtheme.dll nor msimg32.dll may have run, nor
version.dll in yearwise-cli.exe. In Yearwise.exe version.dll comes in
through Wine's own user32 and gdi32, which it imports, before any of its code
runs; that is printed, not failed.

RUNNER runs a Windows program in the build's prefix (scripts/wine-run
--prefix DIR); WINEPREFIX must name the same prefix.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

PLANTED = ["uxtheme.dll", "msimg32.dll", "version.dll"]
MUST_NOT_RUN = ["uxtheme", "msimg32"]
TIMEOUT = 600
TITLE = r"^Yearwise \*"

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def win_path(prefix, unix_path):
    rel = os.path.relpath(unix_path, os.path.join(prefix, "drive_c"))
    assert not rel.startswith(".."), unix_path
    return "C:\\" + rel.replace("/", "\\")


def markers(folder):
    found = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".ran"):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                found[name[:-4]] = [line.strip() for line in f if line.strip()]
    return found


def run(runner, env, *args):
    # Into files, not pipes: Wine's services inherit a run's output and
    # outlive it.
    with tempfile.TemporaryFile() as out:
        p = subprocess.run(runner + list(args), env=env, stdin=subprocess.DEVNULL, stdout=out,
                           stderr=subprocess.STDOUT, timeout=TIMEOUT)
        out.seek(0)
        return p.returncode, out.read().decode("utf-8", "replace").replace("\r\n", "\n")


def visible_window():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True).stdout.split()
    return out[0] if out else None


def show_and_close(runner, env, program):
    """Starts the window program, waits for its window and closes it with
    Escape. True when the window showed."""
    if not shutil.which("xdotool") or not os.environ.get("DISPLAY"):
        return check(False, "xdotool and a display are there to start Yearwise.exe")
    process = subprocess.Popen(runner + [program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = None
    deadline = time.monotonic() + TIMEOUT
    while window is None and process.poll() is None and time.monotonic() < deadline:
        time.sleep(0.5)
        window = visible_window()
    shown = check(window is not None, f"Yearwise.exe shows its window from the download folder ({window})")
    if window is not None:
        time.sleep(1)  # let it paint, as far as it draws with the libraries
        subprocess.run(["xdotool", "windowactivate", "--sync", window], stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], stderr=subprocess.DEVNULL)
    try:
        code = process.wait(timeout=120)
        if shown:
            check(code == 0, f"Yearwise.exe ends with exit 0 on Escape ({code})")
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        check(False, "Yearwise.exe ends on Escape")
    return shown


def main():
    args = sys.argv[1:]
    if "--" not in args or "WINEPREFIX" not in os.environ:
        print(__doc__, file=sys.stderr)
        return 2
    cut = args.index("--")
    mine, runner = args[:cut], args[cut + 1:]
    if len(mine) < 3 or mine[1] not in ("--zip", "--programs") or (mine[1] == "--programs" and len(mine) != 4):
        print(__doc__, file=sys.stderr)
        return 2
    planted_dir = mine[0]
    prefix = os.environ["WINEPREFIX"]
    drive_c = os.path.join(prefix, "drive_c")
    folder = tempfile.mkdtemp(prefix="Downloads yearwise ", dir=drive_c)
    marks = tempfile.mkdtemp(prefix="planted markers ", dir=drive_c)
    try:
        if mine[1] == "--zip":
            with zipfile.ZipFile(mine[2]) as z:
                z.extractall(folder)
        else:
            shutil.copy(mine[2], os.path.join(folder, "Yearwise.exe"))
            shutil.copy(mine[3], os.path.join(folder, "yearwise-cli.exe"))
        for name in PLANTED:
            shutil.copy(os.path.join(planted_dir, name), os.path.join(folder, name))
        print(f"planted {PLANTED} beside the programs in {win_path(prefix, folder)}", flush=True)

        env = dict(os.environ)
        overrides = env.get("WINEDLLOVERRIDES")
        env["WINEDLLOVERRIDES"] = "version,uxtheme,msimg32=n,b" + (";" + overrides if overrides else "")
        env["YW_PLANTED_MARKERS"] = win_path(prefix, marks)

        # The markers work: a planted library loaded by its full path runs.
        code, out = run(runner, env, "rundll32", win_path(prefix, os.path.join(folder, "uxtheme.dll")) + ",Probe")
        check("uxtheme" in markers(marks), f"the planted uxtheme.dll runs when loaded by its full path ({code})")
        for name in os.listdir(marks):
            os.remove(os.path.join(marks, name))

        code, out = run(runner, env, os.path.join(folder, "yearwise-cli.exe"), "--now", "2026-12-15 12:00:00",
                        "1980-07-18", "01:01:01")
        check(code == 0 and "Total Seconds: 1464605939.00000" in out,
              f"yearwise-cli.exe computes beside the planted libraries: exit {code}")
        show_and_close(runner, env, os.path.join(folder, "Yearwise.exe"))

        ran = markers(marks)
        for name, programs in ran.items():
            print(f"{name}.dll ran in: {sorted(set(programs))}")
        for name in MUST_NOT_RUN:
            check(name not in ran, f"the planted {name}.dll ran in neither program")
        cli = [p for p in ran.get("version", []) if p.lower().endswith("\\yearwise-cli.exe")]
        check(not cli, "the planted version.dll did not run in yearwise-cli.exe")
        if "version" in ran:
            print("(in Yearwise.exe version.dll comes in through Wine's own libraries, before any of its code runs)")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(marks, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
