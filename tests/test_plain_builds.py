"""The Linux build as a new machine and a plain CMake user meet it.

    test_plain_builds.py SOURCE_DIR WORK_DIR

One build tree, made afresh, in two steps that share its compiled objects:

1. configured with the MinGW-w64 tools unavailable (their variables
   pointed at nothing), it configures and builds yearwise and
   yearwise-cli, and the resource scripts that a Windows build asks for
   (yw_win32_resources) are still made, without resource_probe.exe;
2. configured again with the tools found, everything it builds by default
   builds with CMake's default generator (Unix Makefiles here, which, unlike
   Ninja, knows no rule for a file that only another rule's side effect
   makes).

Tests and benchmarks are left out of it, to keep it short.
"""

import os
import shutil
import subprocess
import sys
import time

SOURCE, WORK = sys.argv[1], sys.argv[2]
PARALLEL = os.environ.get("YW_PLAIN_BUILD_PARALLEL", "2")


def run(step, command):
    started = time.monotonic()
    # The default generator is what a user gets who names none.
    env = {k: v for k, v in os.environ.items() if k not in ("CMAKE_GENERATOR", "MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=1500)
    print("%s: %.0f s: %s" % (step, time.monotonic() - started, " ".join(command)), flush=True)
    if result.returncode != 0:
        sys.stdout.write(result.stdout[-6000:])
        sys.stdout.write(result.stderr[-6000:])
        sys.exit("FAILED: %s exited %d" % (step, result.returncode))
    return result.stdout + result.stderr


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    build = os.path.join(WORK, "build")
    common = ["-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DYW_TESTS=OFF", "-DYW_BENCH=OFF"]
    res = os.path.join(build, "res", "win32")

    out = run("configure without the cross tools",
              ["cmake", "-S", SOURCE, "-B", build, "-DYW_WINDRES=", "-DYW_MINGW_CXX="] + common)
    if "i686-w64-mingw32-windres or i686-w64-mingw32-g++ not found" not in out:
        sys.exit("FAILED: the configure did not say that the Windows tools are missing:\n" + out)
    run("build the programs without the cross tools",
        ["cmake", "--build", build, "--parallel", PARALLEL, "--target", "yearwise", "yearwise-cli"])
    for program in ("yearwise", "yearwise-cli"):
        if not os.access(os.path.join(build, "bin", program), os.X_OK):
            sys.exit("FAILED: no bin/%s after its build" % program)
    if os.path.exists(os.path.join(res, "yw_rcgen")):
        sys.exit("FAILED: the Linux programs' build made the Windows resource generator")
    run("the resource scripts on request without the cross tools",
        ["cmake", "--build", build, "--parallel", PARALLEL, "--target", "yw_win32_resources"])
    for made in ("yearwise.rc", "yearwise-cli.rc", "yearwise.manifest", "yearwise.ico"):
        if not os.path.isfile(os.path.join(res, made)):
            sys.exit("FAILED: yw_win32_resources made no %s" % made)
    if os.path.exists(os.path.join(res, "resource_probe.exe")):
        sys.exit("FAILED: resource_probe.exe was linked without the cross tools")

    # Unset, the tool variables are looked up again.
    run("configure with the cross tools", ["cmake", "-UYW_WINDRES", "-UYW_MINGW_CXX", build])
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        cache = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line and not line.startswith(("#", "//")))
    print("generator: %s" % cache.get("CMAKE_GENERATOR:INTERNAL"), flush=True)
    tools = cache.get("YW_WIN32_TOOLS:INTERNAL") == "ON"
    if not tools:
        print("the MinGW-w64 tools are not installed: the default build runs without resource_probe.exe")
    run("build everything with the default generator", ["cmake", "--build", build, "--parallel", PARALLEL])
    if tools and not os.path.isfile(os.path.join(res, "resource_probe.exe")):
        sys.exit("FAILED: the default build linked no resource_probe.exe")
    shutil.rmtree(WORK, ignore_errors=True)
    print("ok")


main()
