#!/usr/bin/env bash
# Soak of the metrics endpoint: `quelmar --headless` on the simulator, scraped
# by Debian's Prometheus every 5 s for a while (600 s unless given), then
# asks Prometheus how many scrapes there were and how many failed, and reads
# the console's processor time over the run from /proc. Everything listens on
# loopback only and stops by itself.
#
#   bench/metrics-soak.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=${2:-build-test}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
metrics_port=$(free_port)
prom_port=$(free_port)

"$build/bin/quelmar-sim" --link "$work/ttySIM0" --pace >"$work/sim.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "$work/ttySIM0" ] && break; sleep 0.1; done

mkdir -p "$work/bin" "$work/config"
cp "$build/bin/quelmar" "$work/bin/"
cat >"$work/config/zodozTarvo.ini" <<INI
[Settings]
COM=$work/ttySIM0
AnalyseAtStart=0
[Metrics]
Listen=127.0.0.1:$metrics_port
INI
env -u DISPLAY "$work/bin/quelmar" --headless --config "$work/config/zodozTarvo.ini" 2>"$work/quelmar.err" &
quelmar=$!
pids+=($quelmar)

cat >"$work/prometheus.yml" <<YML
global:
  scrape_interval: 5s
  scrape_timeout: 4s
scrape_configs:
  - job_name: quelmar
    static_configs:
      - targets: ['127.0.0.1:$metrics_port']
YML
prometheus --config.file="$work/prometheus.yml" --storage.tsdb.path="$work/tsdb" \
  --web.listen-address="127.0.0.1:$prom_port" >"$work/prometheus.out" 2>&1 &
pids+=($!)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$quelmar/stat"; }
# A short settling time, then the measured run.
sleep 20
t0=$(cpu_ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(cpu_ticks); s1=$(date +%s.%N)
hz=$(getconf CLK_TCK)

query() {
  curl -sG "http://127.0.0.1:$prom_port/api/v1/query" --data-urlencode "query=$1" \
    | python3 -c 'import json,sys; r=json.load(sys.stdin)["data"]["result"]; print(r[0]["value"][1] if r else "none")'
}
window="${seconds}s"
echo "run: ${seconds} s scraped every 5 s"
echo "scrapes:            $(query "count_over_time(up{job=\"quelmar\"}[$window])")"
echo "successful scrapes: $(query "sum_over_time(up{job=\"quelmar\"}[$window])")"
echo "longest scrape (s): $(query "max_over_time(scrape_duration_seconds{job=\"quelmar\"}[$window])")"
echo "samples per scrape: $(query "scrape_samples_scraped{job=\"quelmar\"}")"
echo "link up (last):     $(query 'quelmar_link_up')"
python3 -c "print('console CPU: %.3f %% of one core' % (100.0 * ($t1 - $t0) / $hz / ($s1 - $s0)))"
echo "resident memory:    $(awk '/VmRSS/ {print $2, $3}' "/proc/$quelmar/status")"
echo "load: $(uptime)"
