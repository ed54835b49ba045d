#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree
# (executables, desktop entry, AppStream metainfo, icons, man pages, default
# configuration), then starts the installed console offscreen against the
# installed simulator, with HOME and XDG_* in a temporary folder: the console
# must copy its default configuration there, log there, write its
# configuration back there on SIGTERM, and create nothing under the prefix;
# the simulator must remove its link on SIGTERM. The installed user guide
# opens in both languages and its read-only folder stays untouched.
#
# Usage: install-test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/quelmar-install.XXXXXX")
sim_pid=
console_pid=
cleanup() {
  for pid in $console_pid $sim_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# wait_for SECONDS COMMAND...: true once the command succeeds.
wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

for tool in desktop-file-validate appstreamcli groff readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/ensure-deps.sh installs it)"
done

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

echo "== the installed tree"
(cd "$prefix" && find . -type f | sort)
app_id=org.quelmar.Quelmar
for f in bin/quelmar bin/quelmar-sim \
         share/quelmar/config/zodozTarvo.ini \
         share/quelmar/doc/Quelmar_Help.qch share/quelmar/doc/Quelmar_Help.qhc \
         share/quelmar/doc/Quelmar_Help_en.qch share/quelmar/doc/Quelmar_Help_en.qhc \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/quelmar.svg \
         share/man/man1/quelmar.1.gz share/man/man1/quelmar-sim.1.gz \
         share/quelmar/dashboard/quelmar-dashboard.json \
         lib/systemd/user/quelmar.service lib/systemd/system/quelmar@.service lib/sysusers.d/quelmar.conf; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
# The services run the console without windows, and the install enables none.
for unit in lib/systemd/user/quelmar.service lib/systemd/system/quelmar@.service; do
  grep -q '^ExecStart=/.*/bin/quelmar --headless' "$prefix/$unit" || fail "$unit does not run quelmar --headless"
done
[ -z "$(find "$prefix" -path '*.wants/*')" ] || fail "the install enables a service"
python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$prefix/share/quelmar/dashboard/quelmar-dashboard.json" \
  || fail "the dashboard is not JSON"
[ "$(ls "$prefix/bin")" = "$(printf 'quelmar\nquelmar-sim')" ] || fail "bin/ holds more than the two programs: $(ls "$prefix/bin")"
for exe in quelmar quelmar-sim; do
  [ -x "$prefix/bin/$exe" ] || fail "bin/$exe is not executable"
  if readelf -d "$prefix/bin/$exe" | grep -E 'RPATH|RUNPATH'; then
    fail "bin/$exe keeps a library search path"
  fi
done

echo "== desktop entry and metainfo"
desktop=$prefix/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx 'Exec=quelmar' "$desktop" || fail "the desktop entry does not start quelmar"
icon=$(sed -n 's/^Icon=//p' "$desktop")
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/share/metainfo/$app_id.metainfo.xml" \
  || fail "the metainfo does not name the desktop entry"

echo "== icons ($icon)"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon $icon.svg"
for size in 16 32 48 64; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done

echo "== man pages"
for page in quelmar quelmar-sim; do
  man=$prefix/share/man/man1/$page.1.gz
  gzip -t "$man" || fail "$man is not a gzip file"
  zcat "$man" | grep -q "^\.TH $(echo "$page" | tr a-z A-Z) 1" || fail "$man has no title line"
  zcat "$man" | grep -q "^$page \\\\- " || fail "$man has no NAME line for $page"
  warnings=$(zcat "$man" | LC_ALL=C.UTF-8 groff -t -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff warns about $man: $warnings"
done

echo "== the installed console against the installed simulator"
export HOME=$work/home
export XDG_CONFIG_HOME=$work/xdg-config XDG_DATA_HOME=$work/xdg-data XDG_CACHE_HOME=$work/xdg-cache
export XDG_STATE_HOME=$work/xdg-state XDG_RUNTIME_DIR=$work/xdg-runtime
mkdir -p "$HOME" "$work/cwd" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

link=$work/ttySIM0
"$prefix/bin/quelmar-sim" --link "$link" --log "$work/frames.log" </dev/null >"$work/sim.out" 2>&1 &
sim_pid=$!
wait_for 10 grep -q "ready $link" "$work/sim.out" || fail "the installed simulator did not start: $(cat "$work/sim.out")"

# The default configuration in the temporary prefix points at the simulator,
# so the console never waits on a real port.
default_config=$prefix/share/quelmar/config/zodozTarvo.ini
sed -i -e "s|^COM=.*|COM=$link|" -e 's|^AnalyseAtStart=.*|AnalyseAtStart=0|' "$default_config"
grep -qx "COM=$link" "$default_config" || fail "the default configuration has no COM key"
snapshot() { (cd "$prefix" && find . -printf '%y %p %s %T@\n' | sort); }
before=$(snapshot)

(cd "$work/cwd" && exec "$prefix/bin/quelmar") >"$work/console.out" 2>&1 &
console_pid=$!
user_config=$XDG_CONFIG_HOME/Quelmar/zodozTarvo.ini
log_dir=$XDG_DATA_HOME/Quelmar/log
wait_for 10 test -f "$user_config" || fail "no configuration copied to $user_config"
cmp -s "$default_config" "$user_config" || fail "the first start's configuration is not the installed default"
# Identification, then status reads: the console found the device.
wait_for 20 grep -q ' P10 ' "$work/frames.log" || fail "the console never polled the simulator: $(cat "$work/console.out")"
log_has() { grep -qsF "$1" "$log_dir"/[0-9]*.log; }
wait_for 10 log_has "Folders in use: configuration $XDG_CONFIG_HOME/Quelmar, logs $log_dir, data $XDG_DATA_HOME/Quelmar/data." \
  || fail "the message log does not name the folders in use"

kill -TERM "$console_pid"
status=0
wait "$console_pid" || status=$?
console_pid=
[ "$status" -eq 0 ] || fail "the console exited with $status after SIGTERM: $(cat "$work/console.out")"

echo "== files the console made"
(cd "$work" && find home xdg-config xdg-data cwd -type f | sort)
grep -qx "COM=$link" "$user_config" || fail "the port in use was not written back to $user_config"
grep -q '^Main_Window_x=' "$user_config" || fail "the configuration was not written back to $user_config"
log_has ' Program is closed.' || fail "no 'Program is closed.' in the message log"
ls "$log_dir"/Parameters/*.log >/dev/null 2>&1 || fail "no parameter log under $log_dir/Parameters"
[ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) >&2 || true; fail "the console changed the prefix"; }
[ -z "$(ls -A "$work/cwd")" ] || fail "the console wrote into its working folder: $(ls -A "$work/cwd")"
echo "== the installed user guide"
# The console's own help windows on the installed files, run as the installed
# console would be (the user's folders as above); they open the collections
# read-only, so the prefix must not change.
"$build/tests/bin/quelmar-installed-guide" "$prefix/bin" || fail "the installed user guide did not open"
[ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) >&2 || true; fail "opening the user guide changed the prefix"; }

kill -TERM "$sim_pid"
status=0
wait "$sim_pid" || status=$?
sim_pid=
[ "$status" -eq 0 ] || fail "the simulator exited with $status after SIGTERM"
[ ! -e "$link" ] || fail "the simulator left its link $link behind"
echo "install test passed"
