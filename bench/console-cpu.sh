#!/usr/bin/env bash
# The idle console's cost: CPU of the whole process and wake-ups of each of
# its threads (context switches in /proc/<pid>/task/*/status), over a window
# of SECONDS (default 60), while it polls a device at the default 1 s with
# nothing else to do, offscreen. Targets: under 0.15 % of one core with the
# graph window open, under 10 device-link wake-ups a second.
#
#   bench/console-cpu.sh [--graphs] [--no-alarms] [--port PATH] [BUILD_DIR] [SECONDS]
#     --graphs  the graph window is open (its 5 s samples plotted)
#     --no-alarms  the alarms off ([Alarms] Enabled=0), to compare with them on
#     --port    a port with a device on it instead of the paced simulator
set -euo pipefail
graphs=
alarms=1
port=
while [ $# -gt 0 ]; do
  case $1 in
    --graphs) graphs=--graphs; shift ;;
    --no-alarms) alarms=0; shift ;;
    --port) port=$2; shift 2 ;;
    *) break ;;
  esac
done
build=${1:-build}
seconds=${2:-60}
work=$(mktemp -d)
console=
sim=
trap 'for p in $console $sim; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/config"
cp "$build/bin/bench_console" "$work/bin/"
if [ -z "$port" ]; then
  port=$work/ttySIM0
  "$build/bin/quelmar-sim" --link "$port" --pace > "$work/sim.out" &
  sim=$!
  for _ in $(seq 50); do [ -e "$port" ] && break; sleep 0.1; done
fi
cat > "$work/config/zodozTarvo.ini" <<INI
[Settings]
COM=$port
AnalyseAtStart=0
[Alarms]
Enabled=$alarms
INI
QT_QPA_PLATFORM=offscreen "$work/bin/bench_console" $graphs > "$work/console.out" 2>&1 &
console=$!
sleep 5   # connected and polling

# One line per thread: tid, name, nanoseconds on a CPU, context switches.
snapshot() {
  for task in /proc/"$console"/task/*; do
    [ -r "$task/schedstat" ] || continue
    tid=${task##*/}
    name=$(tr ' ' '_' < "$task/comm")
    ns=$(cut -d' ' -f1 "$task/schedstat")
    switches=$(awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s}' "$task/status")
    echo "$tid $name $ns $switches"
  done
}
s0=$(date +%s.%N); snapshot > "$work/before"
sleep "$seconds"
s1=$(date +%s.%N); snapshot > "$work/after"

window=${graphs:+open}
awk -v s0="$s0" -v s1="$s1" -v window="${window:-closed}" '
  NR == FNR { ns0[$1] = $3; sw0[$1] = $4; next }
  {
    wall = s1 - s0
    cpu = ($3 - ns0[$1]) / 1e9; wakes = ($4 - sw0[$1]) / wall
    total += cpu
    lines = lines sprintf("  thread %-8s %-16s %7.3f %% of a core, %7.1f wake-ups/s\n", $1, $2, 100 * cpu / wall, wakes)
    # The device link runs in the thread named DeviceLink (a plain QThread in
    # builds that did not name it).
    if ($2 == "DeviceLink" || ($2 == "QThread" && link == "")) link = wakes
  }
  END {
    printf "console with the graph window %s, idle for %.1f s, polling at 1 s:\n", window, wall
    printf "  CPU %.3f %% of one core (target < 0.15 %% with the graph window open)\n", 100 * total / wall
    printf "%s", lines
    if (link != "") printf "  device-link thread: %.1f wake-ups/s (target < 10)\n", link
  }' "$work/before" "$work/after"
