#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a base folder without Data/, so that it stops at the
# first of its start-up boxes, sends SIGTERM and expects the program to end at once,
# as the signal ends it, without writing the settings file.
set -eu
program=$1
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
printf '[Settings]\r\nEasyHelpView=0\r\n' > "$base/kelvora.INI"
cp "$base/kelvora.INI" "$base/before.INI"
cd "$base"
"$program" &
pid=$!
sleep 2
kill -TERM "$pid"
# Each of the seven boxes would wait for its OK: the program must not.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "kelvora still ran 5 s after SIGTERM at its start-up boxes" >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || { echo "kelvora ended with status $status, not by SIGTERM" >&2; exit 1; }
cmp -s kelvora.INI before.INI || { echo "the settings file was written" >&2; exit 1; }
