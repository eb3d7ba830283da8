#!/usr/bin/env python3
"""Values per second of `tovi-host verify IBAN` beside python-stdnum's `iban.is_valid`, as whole processes.

Writes 10^6 IBANs of eight countries (about one in ten with wrong check digits) to a file, then runs, a few
times alternately, `tovi-host verify IBAN` with the file as standard input and one Python process that checks
the same lines with python-stdnum; both write one result a line ("<error id>\t<error key>\t<value>", id 0 for
a valid value). Prints the median wall time and values per second of each, their ratio and how many values
each accepted.

    python3 bench/verify_iban.py [--build build-bench] [--lines 1000000] [--runs 3]

python-stdnum is Debian's python3-stdnum, run by /usr/bin/python3; the script installs it when it is missing.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEBIAN_PYTHON = "/usr/bin/python3"
DIGITS = "0123456789"
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# Country code and the character classes of its basic account number, one per position.
LAYOUTS = [
    ("DE", [DIGITS] * 18),
    ("AT", [DIGITS] * 16),
    ("NL", [LETTERS] * 4 + [DIGITS] * 10),
    ("FR", [DIGITS] * 23),
    ("IT", [LETTERS] + [DIGITS] * 10 + [DIGITS + LETTERS] * 12),
    ("PL", [DIGITS] * 24),
    ("LU", [DIGITS] * 3 + [DIGITS + LETTERS] * 13),
    ("IE", [LETTERS] * 4 + [DIGITS] * 14),
]

STDNUM_PROGRAM = """
import sys
from stdnum import iban
out = sys.stdout
for line in sys.stdin:
    value = line.rstrip("\\n")
    out.write(("0\\t\\t%s\\n" if iban.is_valid(value) else "1\\tungueltig\\t%s\\n") % value)
"""


def ensure_stdnum():
    if subprocess.run([DEBIAN_PYTHON, "-c", "import stdnum.iban"], capture_output=True).returncode == 0:
        return
    print("python-stdnum missing: installing python3-stdnum", file=sys.stderr)
    prefix = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(prefix + ["apt-get", "install", "-y", "python3-stdnum"], check=True, env=env)
    subprocess.run([DEBIAN_PYTHON, "-c", "import stdnum.iban"], check=True)


def check_digits(country, bban):
    rotated = bban + country + "00"
    number = int("".join(str(int(c, 36)) for c in rotated))
    return "%02d" % (98 - number % 97)


def make_values(path, lines):
    generator = random.Random(20261227)
    with open(path, "w", encoding="ascii") as out:
        for _ in range(lines):
            country, layout = generator.choice(LAYOUTS)
            bban = "".join(generator.choice(chars) for chars in layout)
            digits = check_digits(country, bban)
            if generator.random() < 0.1:
                digits = "%02d" % (int(digits) + 1)  # 03 to 99: off by one, never right
            out.write(country + digits + bban + "\n")


def run_once(command, input_path):
    """Wall time in seconds and the number of accepted values (output lines "0\t...") of one run."""
    with open(input_path, "rb") as values:
        start = time.perf_counter()
        result = subprocess.run(command, stdin=values, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit("%s failed (%d): %s" % (" ".join(command), result.returncode, result.stderr.decode()[:500]))
    return elapsed, result.stdout.count(b"\n0\t") + result.stdout.startswith(b"0\t")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"), help="build tree with tovi-host")
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()

    ensure_stdnum()
    tovi_host = os.path.join(arguments.build, "host", "cli", "tovi-host")
    if not os.access(tovi_host, os.X_OK):
        sys.exit("no tovi-host in %s: build it first (bash scripts/build.sh --bench build-bench)" % arguments.build)
    commands = {
        "tovi-host verify IBAN": [tovi_host, "verify", "IBAN"],
        "python-stdnum": [DEBIAN_PYTHON, "-c", STDNUM_PROGRAM],
    }
    with tempfile.TemporaryDirectory() as folder:
        input_path = os.path.join(folder, "ibans.txt")
        make_values(input_path, arguments.lines)
        times = {name: [] for name in commands}
        accepted = {}
        for _ in range(arguments.runs):
            for name, command in commands.items():
                elapsed, accepted[name] = run_once(command, input_path)
                times[name].append(elapsed)

    rates = {}
    for name in commands:
        median = statistics.median(times[name])
        rates[name] = arguments.lines / median
        print("%-22s %7.3f s  %10.0f values/s  %d accepted" % (name, median, rates[name], accepted[name]))
    print("ratio: %.1f x" % (rates["tovi-host verify IBAN"] / rates["python-stdnum"]))


if __name__ == "__main__":
    main()
