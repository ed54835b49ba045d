#!/usr/bin/env bash
# Renews the pictures of the console's windows: doc/screenshots/<lang>/<name>.png
# for English and Russian. Starts the device simulator and an invisible X
# server, runs the console's real windows against the simulator
# (build/bin/quelmar-shots, windows listed in doc/shots/shotlist.cpp) once
# per language, on a 1024 x 768 screen (the smallest a lab PC has).
#
#   scripts/screenshots.sh [NAME,NAME...]    only these windows
#
# BUILD_DIR (default build) is the build folder; SHOTS_DISPLAY (for example
# :41) the X display to use, else Xvfb picks a free one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
only=${1:-}

cmake --build "$build" --target quelmar-shots quelmar-sim quelmar_help_files

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The display.
if [ -n "${SHOTS_DISPLAY:-}" ]; then
  Xvfb "$SHOTS_DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  display=$SHOTS_DISPLAY
  sleep 1
else
  exec {xfd}<> <(:)
  Xvfb -displayfd "$xfd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  read -r -t 10 number <&"$xfd" || { echo "Xvfb did not start." >&2; exit 1; }
  display=":$number"
fi

for lang in en ru; do
  # A fresh device for each language: the same state in both pictures.
  coproc SIM { exec "$build/bin/quelmar-sim" --link "$work/ttySIM-$lang" --state sim/default-state.json; }
  pids+=("$SIM_PID")
  read -r -t 10 ready <&"${SIM[0]}" || { echo "The simulator did not start." >&2; exit 1; }
  echo "$ready"
  # Noise on the channels' frequency differences, as the run command sets it,
  # so that the plots show something.
  echo 'set {"rfdNoise": [3e-13, 6e-13, 1.2e-12, 0]}' >&"${SIM[1]}"
  read -r -t 10 answer <&"${SIM[0]}" || answer="no answer"
  [ "$answer" = ok ] || { echo "The simulator refused the noise setting: $answer" >&2; exit 1; }
  args=(--link "$work/ttySIM-$lang" --lang "$lang" --out "doc/screenshots/$lang")
  [ -n "$only" ] && args+=(--only "$only")
  DISPLAY=$display "$build/bin/quelmar-shots" "${args[@]}"
  kill "$SIM_PID" 2>/dev/null || true
  wait "$SIM_PID" 2>/dev/null || true
done
