"""yearwise-cli's completions in the three shells that load them: bash (its
function driven through COMP_WORDS, as readline would), fish (complete -C)
and zsh (a real interactive zsh on a pseudo-terminal, zpty, whose matches
are recorded as the completion system adds them).

    python3 test_completions.py SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

COMPLETION = None  # res/linux/completion
FORMATS = ["text", "json", "waybar", "i3bar"]
KEYS = ["{birth}", "{age}", "{total_years}", "{total_months}", "{total_weeks}", "{total_days}", "{total_hours}",
        "{total_minutes}", "{total_seconds}"]
LONG = ["--watch", "--json", "--format", "--template", "--now", "--zone", "--help", "--version"]
SHORT = ["-w", "-j", "-f", "-t", "-n", "-h", "-V"]
# (the line being completed, what the shell offers). Each shell may put what
# it offers in its own words; the test reads them back to these.
CASES = [
    ("yearwise-cli --f", ["--format"]),
    ("yearwise-cli --t", ["--template"]),
    ("yearwise-cli -f ", FORMATS),
    ("yearwise-cli --format w", ["waybar"]),
    ("yearwise-cli -t ", KEYS),
    ("yearwise-cli --template {total_d", ["{total_days}"]),
    ("yearwise-cli --zone Europe/Berl", ["Europe/Berlin"]),
    ("yearwise-cli --zone Asia/Kolk", ["Asia/Kolkata"]),
]


def tool(test, name):
    if shutil.which(name) is None:
        test.fail(f"{name} is not installed (scripts/install-deps installs it)")


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=60, **kw)


class Bash(unittest.TestCase):
    def complete(self, line):
        words = line.split(" ")
        script = (f'source "{COMPLETION}/yearwise-cli.bash"\n'
                  'COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}\n'
                  '_yearwise_cli; printf "%s\\n" "${COMPREPLY[@]}"\n')
        r = run(["bash", "-c", script, "bash"] + words)
        self.assertEqual(r.stderr, "")
        return [w for w in r.stdout.split("\n") if w]

    def test_completes_options_formats_keys_and_zones(self):
        tool(self, "bash")
        for line, offered in CASES:
            with self.subTest(line=line):
                self.assertEqual(sorted(self.complete(line)), sorted(offered))
        self.assertEqual(sorted(self.complete("yearwise-cli -")), sorted(LONG + SHORT + ["--"]))
        # "--format=j" reaches the function as "--format" "=" "j".
        self.assertEqual(self.complete("yearwise-cli --format = j"), ["json"])
        self.assertEqual(self.complete("yearwise-cli -t Age{t")[:1], ["Age{total_years}"])

    def test_the_function_is_bound_to_the_command(self):
        tool(self, "bash")
        r = run(["bash", "-c", f'source "{COMPLETION}/yearwise-cli.bash"; complete -p yearwise-cli'])
        self.assertEqual(r.stdout.strip(), "complete -F _yearwise_cli yearwise-cli")


class Fish(unittest.TestCase):
    def complete(self, line):
        r = run(["fish", "--no-config", "-c", f'source "{COMPLETION}/yearwise-cli.fish"; complete -C $argv[1]', line])
        self.assertEqual(r.stderr, "")
        return [w.split("\t")[0] for w in r.stdout.split("\n") if w]

    def test_completes_options_formats_keys_and_zones(self):
        tool(self, "fish")
        for line, offered in CASES:
            if "{total_d" in line:
                line = "yearwise-cli --template '{total_d"  # unquoted, fish takes a brace for an expansion
            with self.subTest(line=line):
                self.assertEqual(sorted(self.complete(line)), sorted(offered))
        self.assertEqual(sorted(self.complete("yearwise-cli -")), sorted(LONG + SHORT))


ZPTY = r"""
zmodload zsh/zpty
zpty z zsh -f -i
zpty -w z "PS1=''; fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z 'compadd () { local -a h; builtin compadd -O h "$@"; (( $#h )) && print -r -- "${(j:|:)h}" >>$HITS; builtin compadd "$@" }'
zpty -w z 'print READY'
zpty -r z line '*READY*'
shift
for input in "$@"; do
  print -r -- "== $input" >>$HITS
  zpty -w z 'print -r -- "=" >/dev/null'
  before=$(wc -l <$HITS)
  zpty -w -n z "$input"$'\t'
  # Nothing more is typed until the completion has offered something: zsh
  # cuts a completion short when more input is already waiting.
  for i in {1..200}; do (( $(wc -l <$HITS) > before )) && break; sleep 0.05; done
  zpty -w z $'\C-u'"print -r -- DONE"
  zpty -r z line '*DONE*'
  zpty -r z line '*DONE*'
done
zpty -d z
"""


class Zsh(unittest.TestCase):
    def test_completes_options_formats_keys_and_zones(self):
        tool(self, "zsh")
        with tempfile.TemporaryDirectory() as work:
            shutil.copy(os.path.join(COMPLETION, "_yearwise-cli"), work)
            hits = os.path.join(work, "hits")
            open(hits, "w").close()
            lines = [line for line, _ in CASES] + ["yearwise-cli -"]
            r = run(["zsh", "-f", "-c", ZPTY, "zsh", work] + lines, env=dict(os.environ, HITS=hits, HOME=work))
            self.assertEqual(r.returncode, 0, r.stderr)
            offered, current = {}, None
            with open(hits) as f:
                rows = f.read().splitlines()
            for row in rows:
                if row.startswith("== "):
                    current = row[3:]
                    offered[current] = set()
                else:
                    offered[current] |= set(row.split("|"))
        for line, expected in CASES:
            with self.subTest(line=line):
                if line.endswith("{total_d"):
                    expected = ["total_days}"]  # zsh completes inside what it takes for a brace
                if "--zone" in line:
                    area, city = expected[0].split("/")
                    expected = [city]  # zsh completes a zone one part at a time
                self.assertLessEqual(set(expected), offered.get(line, set()), offered.get(line))
        self.assertEqual(offered["yearwise-cli -f "], set(FORMATS))
        self.assertEqual(offered["yearwise-cli -t "], set(KEYS))
        self.assertLessEqual(set(LONG + SHORT), offered["yearwise-cli -"])

    def test_the_file_parses(self):
        tool(self, "zsh")
        r = run(["zsh", "-n", os.path.join(COMPLETION, "_yearwise-cli")])
        self.assertEqual((r.returncode, r.stderr), (0, ""))


if __name__ == "__main__":
    COMPLETION = os.path.join(os.path.abspath(sys.argv.pop(1)), "res", "linux", "completion")
    unittest.main(verbosity=2)
