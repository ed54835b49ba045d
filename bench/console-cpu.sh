#!/usr/bin/env bash
# CPU of the console while it polls the simulator at the default 1 s with
# nothing else to do, over a window of SECONDS (default 60), offscreen.
#   bench/console-cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
work=$(mktemp -d)
trap 'kill $console $sim 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/config"
cp "$build/bin/quelmar" "$work/bin/"
cat > "$work/config/zodozTarvo.ini" <<INI
[Settings]
COM=$work/ttySIM0
AnalyseAtStart=0
INI
"$build/bin/quelmar-sim" --link "$work/ttySIM0" --pace > "$work/sim.out" &
sim=$!
for _ in $(seq 50); do [ -e "$work/ttySIM0" ] && break; sleep 0.1; done
QT_QPA_PLATFORM=offscreen "$work/bin/quelmar" > "$work/console.out" 2>&1 &
console=$!
sleep 5   # connected and polling

ticks() { awk '{print $14 + $15}' "/proc/$console/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
reads=$(grep -c . "$work/sim.out" || true)
awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v hz="$hz" 'BEGIN {
  cpu = (t1 - t0) / hz; wall = s1 - s0;
  printf "console CPU while polling at 1 s: %.2f s of CPU in %.1f s = %.2f %% of one core (target < 1 %%)\n", cpu, wall, 100 * cpu / wall
}'
