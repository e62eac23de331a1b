#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder outside the repository (DESTDIR, prefix /usr)
# and runs it from there in an empty working folder, as a package installs it: the
# export tool finds the installed record beside itself, reads the user's updated
# records ahead of it, and still finds its own record once the prefix is moved. With
# xvfb-run, the program starts on the installed record and keeps its settings in the
# user's folder, not in the installed one.
set -eu
cmake=$1
build=$2
source_dir=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "installed layout: $*" >&2; exit 1; }

DESTDIR="$stage/root" "$cmake" --install "$build" --prefix /usr >"$stage/install.log" 2>&1 ||
  { cat "$stage/install.log" >&2; fail "the install failed"; }
mkdir "$stage/work" "$stage/home"
cd "$stage/work"
export HOME="$stage/home" XDG_CONFIG_HOME="$stage/config" XDG_DATA_HOME="$stage/data"
tool="$stage/root/usr/bin/kelvora-export"
table() { "$@" --season 2001 standings j1-1st; }

expected=$(table "$build/tools/export/kelvora-export" --base "$source_dir")
[ -n "$expected" ] || fail "the build's export tool printed nothing"
[ "$(table "$tool")" = "$expected" ] || fail "the installed tool does not print the 2001 table"

# An updated 2001 season: 1999's J1 1st stage in place of 2001's, every other file kept.
updates="$XDG_DATA_HOME/kelvora/Data"
mkdir -p "$updates"
cp "$stage/root/usr/share/kelvora/Data/2001"* "$updates/"
for name in J11Team.txt J11Match.txt; do
  cp "$stage/root/usr/share/kelvora/Data/1999$name" "$updates/2001$name"
done
updated=$(table "$tool")
[ "$updated" = "$(table "$tool" --base "$XDG_DATA_HOME/kelvora")" ] ||
  fail "the updated records are not read"
[ "$updated" != "$expected" ] || fail "the updated season reads as the installed one"
rm -r "$XDG_DATA_HOME"

mv "$stage/root/usr" "$stage/moved"
[ "$(table "$stage/moved/bin/kelvora-export")" = "$expected" ] ||
  fail "a moved install does not find its record"

command -v xvfb-run >/dev/null || exit 0
settings="$XDG_CONFIG_HOME/kelvora/kelvora.INI"
mkdir -p "$XDG_CONFIG_HOME/kelvora"
printf '[Settings]\nEasyHelpView=0\n' >"$settings"
xvfb-run -a sh -c '"$1" & pid=$!; sleep 2; kill -TERM $pid; wait $pid' sh \
  "$stage/moved/bin/kelvora" >"$stage/program.log" 2>&1 ||
  { cat "$stage/program.log" >&2; fail "the installed program did not start and close"; }
grep -q '^WindowPos=' "$settings" || fail "the program kept no settings in the user's folder"
! find "$stage/moved" "$stage/work" -name '*.INI' | grep -q . ||
  fail "the program wrote settings beside its data or in the working folder"
