#!/usr/bin/env python3
"""Whole-process time and peak memory of `tovi-host check` and `tovi-host read` beside Xerces-C's own
`SAX2Count -v=never` over the same data set.

Makes a UZBescheid data set of about 200 MB (the valid sample with a hundred inline attachments of 1.5 MB
decoded, Base64 in lines of 76) unless --file names one, runs the three programs alternately (once each per
round, after one warm-up round that brings the file into the page cache) and prints the median wall time and
CPU time of each, their ratios to SAX2Count and the peak resident memory of each beside the file's size.

    python3 bench/whole_process.py [--build build-bench] [--file DATA.xml] [--runs 5]

SAX2Count comes from Debian's libxerces-c-samples, which this script installs when it is missing.
"""
import argparse
import base64
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ATTACHMENTS = 100
DECODED_BYTES = 1500 * 1000
READ_PATH = "/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/Anhang/DateinameMitErweiterung"


def ensure_sax2count():
    if shutil.which("SAX2Count"):
        return shutil.which("SAX2Count")
    print("SAX2Count missing: installing libxerces-c-samples", file=sys.stderr)
    prefix = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(prefix + ["apt-get", "install", "-y", "libxerces-c-samples"], check=True, env=env)
    found = shutil.which("SAX2Count")
    if not found:
        sys.exit("SAX2Count still missing after installing libxerces-c-samples")
    return found


def make_data_set(path):
    """The valid UZBescheid sample with its attachments replaced by a hundred large inline ones."""
    with open(os.path.join(ROOT, "examples", "valid-uzbescheid.xml"), encoding="utf-8") as f:
        sample = f.read()
    first = sample.index("<Anhang>")
    last = sample.rindex("</Anhang>") + len("</Anhang>")
    generator = random.Random(20261227)
    with open(path, "w", encoding="ascii") as out:
        out.write(sample[:first])
        for i in range(ATTACHMENTS):
            content = base64.encodebytes(generator.randbytes(DECODED_BYTES)).decode("ascii")
            out.write("<Anhang>\n<DateinameMitErweiterung>anlage%03d.pdf</DateinameMitErweiterung>\n"
                      "<Dateibezeichnung>Anlage %d</Dateibezeichnung>\n<Dateityp>PDF</Dateityp>\n"
                      "<Dateiinhalt>\n%s</Dateiinhalt>\n<Virengeprueft>true</Virengeprueft>\n"
                      "<Normalisiert>false</Normalisiert>\n</Anhang>\n" % (i, i + 1, content))
        out.write(sample[last:])


def run_once(command):
    """Wall time and CPU time (user + system) in ms and peak resident memory in MiB of one run; the run
    must succeed."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000.0
    errors = process.stderr.read().decode("utf-8", "replace")
    process.stderr.close()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s failed (%d): %s" % (" ".join(command), os.waitstatus_to_exitcode(status), errors))
    return elapsed, (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"), help="build tree with tovi-host")
    parser.add_argument("--file", help="data set to read (default: a generated one of about 200 MB)")
    parser.add_argument("--runs", type=int, default=5)
    arguments = parser.parse_args()

    tovi_host = os.path.join(arguments.build, "host", "cli", "tovi-host")
    if not os.access(tovi_host, os.X_OK):
        sys.exit("no tovi-host in " + arguments.build + " (build it first)")
    sax2count = ensure_sax2count()

    with tempfile.TemporaryDirectory() as scratch:
        data = arguments.file
        if data is None:
            data = os.path.join(scratch, "uzbescheid-200mb.xml")
            make_data_set(data)
        size_mib = os.path.getsize(data) / 1048576.0
        programs = [
            ("SAX2Count -v=never", [sax2count, "-v=never", data]),
            ("tovi-host check", [tovi_host, "check", "--checker", "accept", data]),
            ("tovi-host read", [tovi_host, "read", data, READ_PATH]),
        ]
        times = {name: [] for name, _ in programs}
        cpu_times = {name: [] for name, _ in programs}
        peaks = {name: [] for name, _ in programs}
        for round_number in range(arguments.runs + 1):
            for name, command in programs:
                elapsed, cpu, peak = run_once(command)
                if round_number > 0:
                    times[name].append(elapsed)
                    cpu_times[name].append(cpu)
                    peaks[name].append(peak)

    print("data set: %s, %.1f MiB; medians of %d alternating runs" % (
        arguments.file or "generated UZBescheid", size_mib, arguments.runs))
    # CPU time shifts less than wall time when other work shares the machine.
    base = statistics.median(times["SAX2Count -v=never"])
    cpu_base = statistics.median(cpu_times["SAX2Count -v=never"])
    for name, _ in programs:
        median = statistics.median(times[name])
        cpu = statistics.median(cpu_times[name])
        peak = max(peaks[name])
        beside = " (the file + %.1f MiB)" % (peak - size_mib) if peak > size_mib else ""
        print("%-20s %6.0f ms %5.2f x SAX2Count  cpu %6.0f ms %5.2f x  peak %6.1f MiB%s" % (
            name, median, median / base, cpu, cpu / cpu_base, peak, beside))


if __name__ == "__main__":
    main()
