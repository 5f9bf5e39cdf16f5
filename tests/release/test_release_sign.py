"""A signed release, checked as its user checks it, with throwaway keys.

    test_release_sign.py checksums FILE...
        SHA256SUMS and its GnuPG signature of copies of FILE..., and what
        release-sign says of keys it cannot use.
    test_release_sign.py authenticode PACKAGE_DIR -- RUNNER...
        Authenticode: the programs staged in PACKAGE_DIR (the build's
        res/win32/package) signed the way the download is, the installer
        made from them with its uninstaller, the installer run under Wine
        (RUNNER, WINEPREFIX) and everything it installed verified.

The keys are made here: a certificate authority, a code-signing certificate
in a PKCS#12 file with a random password, a GnuPG key with a passphrase in a
temporary home. Every tampered file must fail its check, and the passwords
must appear neither in what the tools print nor on any command line of the
machine while they run. Exits 77 (skipped) where a tool is missing.
"""
import os
import secrets
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SIGN = os.path.join(ROOT, "scripts", "release-sign")
SIGN_VARIABLES = ("YW_SIGN_PKCS12", "YW_SIGN_PASSWORD_FILE", "YW_SIGN_TIMESTAMP_URL", "YW_GPG_KEY",
                  "YW_GPG_PASSWORD_FILE")
TIMEOUT = 600

keys = None


def run(args, env=None, cwd=None, check=True):
    # Into a file, not a pipe: the Wine services that a run starts inherit
    # its output and outlive it, and a pipe would stay open with them.
    with tempfile.TemporaryFile() as out:
        p = subprocess.run(args, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=out,
                           stderr=subprocess.STDOUT, timeout=TIMEOUT)
        out.seek(0)
        p.stdout = out.read().decode("utf-8", "replace")
    if check and p.returncode != 0:
        raise AssertionError(f"{' '.join(args)}: exit {p.returncode}:\n{p.stdout}")
    return p


class CommandLines:
    """Watches every process's command line while it is open, for secrets."""

    def __init__(self, secrets_):
        self.secrets = [s.encode() for s in secrets_]
        self.seen = []
        self.scanned = 0
        self._stop = threading.Event()

    def _scan(self):
        while not self._stop.is_set():
            for pid in filter(str.isdigit, os.listdir("/proc")):
                try:
                    with open(f"/proc/{pid}/cmdline", "rb") as f:
                        line = f.read()
                except OSError:
                    continue
                self.scanned += 1
                if any(s in line for s in self.secrets):
                    self.seen.append(line.replace(b"\0", b" ").decode("utf-8", "replace"))
            time.sleep(0.005)

    def __enter__(self):
        self._thread = threading.Thread(target=self._scan, daemon=True)
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._stop.set()
        self._thread.join()


class Keys:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="yw-keys-")
        d = self.dir
        self.password = "pw-" + secrets.token_hex(16)
        self.gpg_passphrase = "gpg-" + secrets.token_hex(16)
        self.password_file = os.path.join(d, "password")
        self.gpg_password_file = os.path.join(d, "gpg-password")
        for path, text in ((self.password_file, self.password), (self.gpg_password_file, self.gpg_passphrase)):
            with open(path, "w") as f:
                f.write(text + "\n")
            os.chmod(path, 0o600)
        self.ca = os.path.join(d, "ca.pem")
        self.other_ca = os.path.join(d, "other-ca.pem")
        self.pkcs12 = os.path.join(d, "signer.p12")
        self.gnupghome = os.path.join(d, "gnupg")
        # Each tool that takes a password, behind a wrapper that writes down
        # the command line it was given.
        self.shims = os.path.join(d, "bin")
        self.argv_log = os.path.join(d, "argv.log")
        os.mkdir(self.shims)
        for tool in ("osslsigncode", "openssl", "gpg"):
            real = shutil.which(tool)
            if real:
                shim = os.path.join(self.shims, tool)
                with open(shim, "w") as f:
                    f.write(f'#!/bin/sh\nprintf "%s\\n" "{tool} $*" >>"{self.argv_log}"\nexec "{real}" "$@"\n')
                os.chmod(shim, 0o755)

    def make_authenticode(self):
        d = self.dir
        ca_ext = ["-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"]
        for ca, name in ((self.ca, "Yearwise Test CA"), (self.other_ca, "Another Test CA")):
            run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca + ".key", "-out", ca,
                 "-days", "2", "-subj", "/CN=" + name] + ca_ext)
        with open(os.path.join(d, "signer.ext"), "w") as f:
            f.write("basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n")
        run(["openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", os.path.join(d, "signer.key"),
             "-out", os.path.join(d, "signer.csr"), "-subj", "/CN=Yearwise Test Signer"])
        run(["openssl", "x509", "-req", "-in", os.path.join(d, "signer.csr"), "-CA", self.ca, "-CAkey",
             self.ca + ".key", "-CAcreateserial", "-out", os.path.join(d, "signer.pem"), "-days", "2",
             "-extfile", os.path.join(d, "signer.ext")])
        run(["openssl", "pkcs12", "-export", "-inkey", os.path.join(d, "signer.key"), "-in",
             os.path.join(d, "signer.pem"), "-certfile", self.ca, "-out", self.pkcs12,
             "-passout", "file:" + self.password_file])
        for name in ("signer.key", self.ca + ".key", self.other_ca + ".key"):
            os.remove(os.path.join(d, name))

    def make_gpg(self):
        os.mkdir(self.gnupghome, 0o700)
        # No passphrase cache: each signature needs the passphrase file.
        with open(os.path.join(self.gnupghome, "gpg-agent.conf"), "w") as f:
            f.write("default-cache-ttl 0\nmax-cache-ttl 0\nallow-loopback-pinentry\n")
        self.gpg_key = "Yearwise Test <release-test@example.org>"
        run(["gpg", "--batch", "--pinentry-mode", "loopback", "--passphrase-file", self.gpg_password_file,
             "--quick-generate-key", self.gpg_key, "ed25519", "sign", "1d"], env=self.gpg_env())

    def gpg_env(self, **more):
        env = {k: v for k, v in os.environ.items() if k not in SIGN_VARIABLES}
        env["GNUPGHOME"] = self.gnupghome
        env["PATH"] = self.shims + os.pathsep + env.get("PATH", "")
        env.update(more)
        return env

    def sign_env(self, **more):
        env = self.gpg_env()
        env.update(YW_SIGN_PKCS12=self.pkcs12, YW_SIGN_PASSWORD_FILE=self.password_file)
        env.update(more)
        return env

    def close(self):
        if os.path.isdir(self.gnupghome):
            subprocess.run(["gpgconf", "--kill", "gpg-agent"], env=self.gpg_env(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        shutil.rmtree(self.dir, ignore_errors=True)


class SecretsTest(unittest.TestCase):
    def run_secretly(self, args, env, cwd=None, check=True):
        """Runs a signing command; neither password may show in its output
        or on a command line: not in those the tools were given, nor in any
        seen on the machine while it runs."""
        if os.path.exists(keys.argv_log):
            os.remove(keys.argv_log)
        with CommandLines([keys.password, keys.gpg_passphrase]) as lines:
            p = run(args, env=env, cwd=cwd, check=check)
        self.assertGreater(lines.scanned, 0)
        self.assertEqual(lines.seen, [], "a password on a command line")
        self.argv = []
        if os.path.exists(keys.argv_log):
            with open(keys.argv_log) as f:
                self.argv = f.read().splitlines()
        for line in self.argv:
            for secret in (keys.password, keys.gpg_passphrase):
                self.assertNotIn(secret, line, "a password on a command line")
            # Every password is read from its file.
            if line.startswith("osslsigncode sign"):
                self.assertIn(" -readpass " + keys.password_file, line)
            if line.startswith("openssl pkcs12"):
                self.assertIn(" -passin file:", line)
        for secret in (keys.password, keys.gpg_passphrase):
            self.assertNotIn(secret, p.stdout, "a password in the output")
        return p


class Checksums(SecretsTest):
    files = []

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="yw-release-")
        self.names = []
        for path in self.files:
            shutil.copy(path, self.dir)
            self.names.append(os.path.basename(path))

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def sums(self, env, check=True):
        return self.run_secretly([SIGN, "sums", self.dir] + self.names, env, check=check)

    def sha256sum_check(self):
        return run(["sha256sum", "-c", "SHA256SUMS"], cwd=self.dir, check=False)

    def gpg_verify(self):
        return run(["gpg", "--batch", "--verify", "SHA256SUMS.asc", "SHA256SUMS"], env=keys.gpg_env(),
                   cwd=self.dir, check=False)

    def test_sums_signed_verify_and_tampering_fails(self):
        self.sums(keys.gpg_env(YW_GPG_KEY=keys.gpg_key, YW_GPG_PASSWORD_FILE=keys.gpg_password_file))
        self.assertTrue(any(line.startswith("gpg ") and " --passphrase-file " + keys.gpg_password_file in line
                            for line in self.argv), self.argv)
        check = self.sha256sum_check()
        self.assertEqual(check.returncode, 0, check.stdout)
        self.assertEqual(sorted(line.split(": ")[0] for line in check.stdout.splitlines()), sorted(self.names))
        verify = self.gpg_verify()
        self.assertEqual(verify.returncode, 0, verify.stdout)
        self.assertIn("Good signature", verify.stdout)
        with open(os.path.join(self.dir, "SHA256SUMS.asc")) as f:
            self.assertTrue(f.read().startswith("-----BEGIN PGP SIGNATURE-----"))

        # A changed download fails its sum; a changed sum fails the signature.
        target = os.path.join(self.dir, self.names[0])
        with open(target, "r+b") as f:
            f.seek(os.path.getsize(target) // 2)
            byte = f.read(1)
            f.seek(-1, 1)
            f.write(bytes([byte[0] ^ 1]))
        self.assertNotEqual(self.sha256sum_check().returncode, 0)
        with open(target, "r+b") as f:
            f.seek(os.path.getsize(target) // 2)
            f.write(byte)
        self.assertEqual(self.sha256sum_check().returncode, 0)
        sums = os.path.join(self.dir, "SHA256SUMS")
        with open(sums) as f:
            text = f.read()
        with open(sums, "w") as f:
            f.write(text.replace(text[0], "0" if text[0] != "0" else "1", 1))
        verify = self.gpg_verify()
        self.assertNotEqual(verify.returncode, 0)
        self.assertIn("BAD signature", verify.stdout)

    def test_without_a_key_the_sums_alone_and_no_stale_signature(self):
        with open(os.path.join(self.dir, "SHA256SUMS.asc"), "w") as f:
            f.write("an older signature\n")
        p = self.sums(keys.gpg_env())
        self.assertEqual(self.sha256sum_check().returncode, 0)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "SHA256SUMS.asc")), p.stdout)

    def test_a_wrong_gpg_passphrase_or_key_stops_with_a_message(self):
        wrong = os.path.join(self.dir, "wrong")
        with open(wrong, "w") as f:
            f.write("not the passphrase\n")
        cases = [
            ("wrong passphrase", dict(YW_GPG_KEY=keys.gpg_key, YW_GPG_PASSWORD_FILE=wrong), "could not sign"),
            ("missing passphrase file", dict(YW_GPG_KEY=keys.gpg_key,
                                             YW_GPG_PASSWORD_FILE=wrong + ".missing"), "no such file"),
            ("unknown key", dict(YW_GPG_KEY="nobody@example.org"), "no such secret key"),
        ]
        for what, env, message in cases:
            with self.subTest(what):
                p = self.sums(keys.gpg_env(**env), check=False)
                self.assertEqual(p.returncode, 1, p.stdout)
                self.assertIn("release-sign: ", p.stdout)
                self.assertIn(message, p.stdout)
                self.assertFalse(os.path.exists(os.path.join(self.dir, "SHA256SUMS.asc")))


@unittest.skipUnless(shutil.which("osslsigncode"), "osslsigncode is not installed")
class CodeSigningKeys(SecretsTest):
    def test_keys_that_cannot_sign_stop_the_build_with_one_message(self):
        d = tempfile.mkdtemp(prefix="yw-state-")
        try:
            wrong = os.path.join(d, "wrong")
            with open(wrong, "w") as f:
                f.write("not the password\n")
            unreadable = os.path.join(d, "unreadable")
            shutil.copy(keys.pkcs12, unreadable)
            os.chmod(unreadable, 0)
            state = os.path.join(d, "state")
            cases = [
                ("missing PKCS#12 file", dict(YW_SIGN_PKCS12=keys.pkcs12 + ".missing"), "no such file"),
                ("missing password file", dict(YW_SIGN_PASSWORD_FILE=wrong + ".missing"), "no such file"),
                ("no password file named", dict(YW_SIGN_PASSWORD_FILE=""), "YW_SIGN_PASSWORD_FILE is not"),
                ("wrong password", dict(YW_SIGN_PASSWORD_FILE=wrong), "does not open with the password"),
                ("not a PKCS#12 file", dict(YW_SIGN_PKCS12=wrong), "does not open with the password"),
            ]
            if os.geteuid() != 0:  # root reads any file
                cases.append(("unreadable PKCS#12 file", dict(YW_SIGN_PKCS12=unreadable), "not readable"))
            for what, env, message in cases:
                with self.subTest(what):
                    for command in (["state", state], ["exe", wrong]):
                        p = self.run_secretly([SIGN] + command, keys.sign_env(**env), check=False)
                        self.assertEqual(p.returncode, 1, p.stdout)
                        self.assertEqual(len(p.stdout.splitlines()), 1, p.stdout)
                        self.assertIn(message, p.stdout)
            # Without the variables nothing is signed and nothing fails.
            p = run([SIGN, "state", state], env=keys.gpg_env())
            with open(state) as f:
                self.assertEqual(f.read(), "unsigned\n")
            p = run([SIGN, "exe", wrong], env=keys.gpg_env())
            self.assertEqual(p.stdout, "")
            # Good keys: the state names them, and changes when they do.
            run([SIGN, "state", state], env=keys.sign_env())
            with open(state) as f:
                self.assertTrue(f.read().startswith("signed " + os.path.realpath(keys.pkcs12)))
        finally:
            shutil.rmtree(d, ignore_errors=True)


def osslsigncode_verify(path, ca):
    return run(["osslsigncode", "verify", "-CAfile", ca, "-in", path], check=False)


def flip_byte_in_code(path):
    """Changes one byte inside the program's first section, as a virus or a
    bad download would."""
    with open(path, "r+b") as f:
        data = f.read(4096)
        pe = int.from_bytes(data[0x3C:0x40], "little")
        sections = pe + 24 + int.from_bytes(data[pe + 20:pe + 22], "little")
        raw = int.from_bytes(data[sections + 20:sections + 24], "little")
        f.seek(raw + 16)
        byte = f.read(1)
        f.seek(raw + 16)
        f.write(bytes([byte[0] ^ 0xFF]))


class Authenticode(SecretsTest):
    package = None
    runner = None

    def assert_signed(self, path):
        verify = osslsigncode_verify(path, keys.ca)
        self.assertEqual(verify.returncode, 0, f"{path}:\n{verify.stdout}")
        self.assertIn("Yearwise Test Signer", verify.stdout)
        self.assertIn("SHA256", verify.stdout.upper())

    def test_signed_programs_and_installer_verify_and_tampering_fails(self):
        work = tempfile.mkdtemp(prefix="yw-authenticode-")
        try:
            self._programs_and_installer(work)
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def _programs_and_installer(self, work):
        # The download's files as the build stages them, signed by the
        # command that signs them there.
        stage = os.path.join(work, "win32")
        shutil.copytree(os.path.join(self.package, "win32"), stage)
        programs = [os.path.join(stage, name) for name in ("Yearwise.exe", "yearwise-cli.exe")]
        for path in programs:
            self.assertNotEqual(osslsigncode_verify(path, keys.ca).returncode, 0, f"{path} unsigned at first")
        p = self.run_secretly([SIGN, "exe"] + programs, keys.sign_env())
        self.assertEqual(p.stdout.count("release-sign: signed "), 2, p.stdout)
        self.assertEqual(sum(line.startswith("osslsigncode sign ") for line in self.argv), 2, self.argv)
        for path in programs:
            self.assert_signed(path)
            other = osslsigncode_verify(path, keys.other_ca)
            self.assertNotEqual(other.returncode, 0, "verified against a CA that did not sign it")
        # A time-stamping server that does not answer (a closed port here)
        # stops the signing; the program is left as it was.
        unstamped = os.path.join(work, "unstamped.exe")
        shutil.copy(os.path.join(self.package, "win32", "yearwise-cli.exe"), unstamped)
        with open(unstamped, "rb") as f:
            before = f.read()
        p = self.run_secretly([SIGN, "exe", unstamped], keys.sign_env(YW_SIGN_TIMESTAMP_URL="http://127.0.0.1:9/"),
                              check=False)
        self.assertEqual(p.returncode, 1, p.stdout)
        self.assertIn("release-sign: could not sign", p.stdout)
        self.assertIn("time-stamping server http://127.0.0.1:9/", p.stdout)
        with open(unstamped, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(sorted(os.listdir(work)), ["unstamped.exe", "win32"])

        tampered = os.path.join(work, "tampered.exe")
        shutil.copy(programs[0], tampered)
        flip_byte_in_code(tampered)
        self.assertNotEqual(osslsigncode_verify(tampered, keys.ca).returncode, 0, "a tampered program verifies")

        # The installer from those files, its uninstaller signed inside it.
        shutil.copy(os.path.join(self.package, "Yearwise.nsi"), work)
        setup = os.path.join(work, "setup.exe")
        p = self.run_secretly(["makensis", "-V2", "-INPUTCHARSET", "UTF8", "-DSETUP_FILE=" + setup,
                               os.path.join(work, "Yearwise.nsi")], keys.sign_env(), cwd=work)
        self.assertEqual(p.stdout.count("release-sign: signed "), 2, p.stdout)
        self.assert_signed(setup)
        tampered_setup = os.path.join(work, "tampered-setup.exe")
        shutil.copy(setup, tampered_setup)
        with open(tampered_setup, "r+b") as f:
            f.seek(os.path.getsize(setup) // 3)
            byte = f.read(1)
            f.seek(-1, 1)
            f.write(bytes([byte[0] ^ 0xFF]))
        self.assertNotEqual(osslsigncode_verify(tampered_setup, keys.ca).returncode, 0, "a tampered installer verifies")

        # Installed under Wine into a folder of its own: every program it
        # writes carries the signature, the uninstaller too.
        prefix = os.environ["WINEPREFIX"]
        env = dict(os.environ, WINEDLLOVERRIDES="winemenubuilder.exe=d")
        target = tempfile.mkdtemp(prefix="yw-signed-", dir=os.path.join(prefix, "drive_c"))
        target_win = "C:\\" + os.path.basename(target) + "\\Yearwise"
        target = os.path.join(target, "Yearwise")
        try:
            start = time.monotonic()
            p = run(self.runner + [setup, "/S", "/D=" + target_win], env=env, check=False)
            print(f"\n  installed into {target_win} in {time.monotonic() - start:.0f} s", flush=True)
            self.assertEqual(p.returncode, 0, p.stdout)
            for name in ("Yearwise.exe", "yearwise-cli.exe", "uninstall.exe"):
                self.assert_signed(os.path.join(target, name))
            run(self.runner + [os.path.join(target, "uninstall.exe"), "/S"], env=env, check=False)
            deadline = time.monotonic() + TIMEOUT
            while os.path.exists(os.path.join(target, "uninstall.exe")) and time.monotonic() < deadline:
                time.sleep(1)
            time.sleep(2)
            print(f"  uninstalled after {time.monotonic() - start:.0f} s", flush=True)
        finally:
            shutil.rmtree(os.path.dirname(target), ignore_errors=True)


def main():
    global keys
    args = sys.argv[1:]
    tools = ["openssl", "gpg", "gpgconf", "sha256sum"]
    if args[:1] == ["checksums"] and len(args) > 1:
        Checksums.files = args[1:]
        suites = [Checksums, CodeSigningKeys]
    elif args[:1] == ["authenticode"] and len(args) > 3 and args[2] == "--" and "WINEPREFIX" in os.environ:
        Authenticode.package = args[1]
        Authenticode.runner = args[3:]
        suites = [Authenticode]
        tools += ["osslsigncode", "makensis"]
    else:
        print(__doc__, file=sys.stderr)
        return 2
    missing = [t for t in tools if not shutil.which(t)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (scripts/install-deps test installs them)")
        return 77
    keys = Keys()
    try:
        keys.make_authenticode()
        keys.make_gpg()
        loader = unittest.TestLoader()
        suite = unittest.TestSuite(loader.loadTestsFromTestCase(s) for s in suites)
        result = unittest.TextTestRunner(verbosity=2).run(suite)
    finally:
        keys.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
