"""Our own code compiled with control-flow protection.

    test_hardened_objects.py OBJECT...

Each object file carries the GNU property note that -fcf-protection leaves
on x86 (indirect branch tracking and the shadow stack). The linked
programs cannot show it: the linker keeps the mark only where every input,
the C library's start files included, has it.
"""
import subprocess
import sys

missing = []
for obj in sys.argv[1:]:
    notes = subprocess.run(["readelf", "-n", "-W", obj], capture_output=True, text=True, check=True).stdout
    if "IBT, SHSTK" not in notes:
        missing.append(obj)
if missing:
    sys.exit("built without control-flow protection:\n  " + "\n  ".join(missing))
print("%d objects, each with IBT and SHSTK" % (len(sys.argv) - 1))
