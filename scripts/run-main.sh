#!/usr/bin/env bash
# Installs what is missing, builds the plug-in and the stand-in host, and runs the main job: the host loads
# the plug-in, shows what it offers, checks the bundled sample data sets and prints their transmission
# reports as PDF files into out/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh build

host=build/host/cli/tovi-host
echo "== tovi-host info"
"$host" info
for key in RavlinBereitstellung UZAntwort UZKurzmitteilung; do
  echo "== tovi-host config $key"
  "$host" config "$key"
done

echo "== checking the valid samples (each gives result 0)"
for f in examples/valid-*.xml; do
  echo "-- $f"
  "$host" check "$f"
done

echo "== checking the invalid samples (each gives its error number and log lines)"
for f in examples/invalid-*.xml; do
  echo "-- $f"
  "$host" check "$f" 2>&1 || true
done

echo "== receiver transfer"
"$host" receiver examples/valid-uzbescheid.xml

echo "== predefined field types of the rules runtime (error id, error key, value; 0 means valid)"
"$host" verify IBAN DE21210501704711081523 DE00210501704711081523
"$host" verify BIC ZORBDEHHXXX ZORB
"$host" verify EMail kaldo@weidenhof.de kaldo@weidenhof.nichtda
"$host" verify --display Steuernummer 2812012345676

mkdir -p out/live out/preview
echo "== printing the valid samples (live mode into out/live, preview mode into out/preview)"
for f in examples/valid-*.xml; do
  echo "-- $f"
  "$host" print --mode 2 --out out/live "$f" 2>/dev/null
  "$host" print --mode 1 --out out/preview "$f" 2>/dev/null
done
echo "== the reports are in out/live/ and out/preview/"
