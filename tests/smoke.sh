#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program (on the display xvfb-run gives) in a temporary base folder
# with the season's files, lets it come up, closes it with SIGTERM and expects a clean
# exit that wrote the window placement to the settings file.
set -eu
program=$1
source_dir=$2
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
ln -s "$source_dir/Data" "$base/Data"
ln -s "$source_dir/TxtData" "$base/TxtData"
printf '[Settings]\nEasyHelpView=0\n[Kept]\nkey=value\n' > "$base/kelvora.INI"
cd "$base"
"$program" &
pid=$!
sleep 2
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "kelvora exited with status $status" >&2
  exit 1
fi
grep -q '^WindowPos=[0-9-]*\(,[0-9-]*\)\{9\}$' kelvora.INI || { cat kelvora.INI >&2; exit 1; }
grep -q '^key=value$' kelvora.INI || { cat kelvora.INI >&2; exit 1; }
