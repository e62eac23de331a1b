#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# kelvora-export update: a newer copy of a 2026/27 record file, with five results,
# updates the season in the user's folder and the tables show them; a copy cut short
# changes nothing; without files it lists the files and their addresses from the
# settings file.
set -eu
tool=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "export update: $*" >&2; exit 1; }
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
record="$source_dir/tools/seasongen/facts/all-seasons/26-27_allmatch_result-J1.csv"
copy="$work/26-27_allmatch_result-J1.csv"
awk -F, -v OFS=, 'NR >= 2 && NR <= 6 { $8 = 2; $9 = 1; $11 = "試合終了" } { print }' \
  "$record" >"$copy"
mkdir "$work/base"
ln -s "$source_dir/Data" "$work/base/Data"
matches() { (cd "$work/base" && "$tool" --today 2026-12-19 --season 2026/27 matches j1); }

before=$(matches)
said=$("$tool" --base "$work/base" update "$copy") || fail "the update failed"
[ "$said" = "$(printf '2026/27\t5 試合の結果を追加しました')" ] || fail "it said: $said"
[ -f "$XDG_DATA_HOME/kelvora/Data/2026-27Season.txt" ] || fail "no season written"
after=$(matches)
[ "$after" != "$before" ] || fail "the tables do not show the update"
[ "$(echo "$after" | sed -n 2p | cut -f 18,19,24)" = "$(printf '2\t1\t90')" ] ||
  fail "the first match is not 2-1: $(echo "$after" | sed -n 2p)"

written=$(cat "$XDG_DATA_HOME/kelvora/Data/"* | cksum)
head -c 20000 "$record" >"$copy"
if "$tool" --base "$work/base" update "$copy" 2>"$work/err"; then fail "a cut file was taken"; fi
grep -q "26-27_allmatch_result-J1.csv" "$work/err" || fail "no reason given: $(cat "$work/err")"
[ "$(cat "$XDG_DATA_HOME/kelvora/Data/"* | cksum)" = "$written" ] || fail "a cut file changed files"

mkdir "$work/elsewhere"
printf '[Update]\r\nUrl=http://localhost:8/r/{file}\r\n' >"$work/elsewhere/kelvora.INI"
listed=$(cd "$work/elsewhere" && "$tool" --base "$work/base" --today 2026-12-19 update)
[ "$(echo "$listed" | sed -n 1p)" = "$(printf '26-27_allmatch_result-J1.csv\thttp://localhost:8/r/26-27_allmatch_result-J1.csv')" ] ||
  fail "the list is: $listed"
[ "$(echo "$listed" | wc -l)" = 3 ] || fail "not three files: $listed"
