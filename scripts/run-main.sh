#!/usr/bin/env bash
# Installs what is missing, builds the plug-in and the stand-in host, and runs the main job:
# the host loads the plug-in and shows what it offers.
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
