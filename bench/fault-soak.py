#!/usr/bin/env python3
"""The console against a misbehaving simulator for a given number of minutes.

    bench/fault-soak.py [--build build] [--minutes 15]

The console runs offscreen from a folder of its own (configuration, logs)
and polls the simulator at the default 1 s. The simulator's fault rules
change every minute, in turn: none, dropped status replies, bad CRC, wrong
echo, truncated replies, late replies, replies split byte by byte, an extra
byte, a 70 s silence (its step lasts 90 s), a foreign identification while
the device is away (100 s). The report gives crashes, the polling rhythm of each
step, the time to poll again after each silence, the message-log lines per
loss and per reconnection, and the console's RSS and open file descriptors
at start and at the end. The exit status is 1 when a threshold is missed:
a crash, polling later than 2 s after the device answers again, a loss or
reconnection not said exactly once, RSS growth of 1 MiB or more.
"""

import argparse
import datetime
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

STATUS_KEYS = ("P10", "PC0", "PA0", "PV0")
LOST = "the link to it is lost"
CONNECTED = "Connected to "

# (name, seconds, control lines at the start, device answers again at
# (seconds from the start, or None))
STEPS = [
    ("none", 60, [], None),
    ("drop DETECT and ADJ_STATE", 60, ["fault P10 silent", "fault PA0 silent"], None),
    ("bad CRC", 60, ["fault * badcrc"], None),
    ("wrong echo", 60, ["fault * badecho"], None),
    ("truncated", 60, ["fault * short:3"], None),
    ("late 400 ms", 60, ["fault * late:400"], None),
    ("split bytewise", 60, ["fault * bytewise:3"], None),
    ("extra byte", 60, ["fault * extra"], None),
    ("silence 70 s", 90, ["silence 70"], 70),
    # The link is found lost some 55 s into a silence (five status reads
    # waiting 10 s each); the search then meets a foreign identification
    # until the step ends.
    ("foreign id while away", 100, ["fault FN0 foreignid", "silence 60"], None),
]


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def fds(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def frame_times(log_path):
    """(time, key, note) for every frame the simulator logged."""
    out = []
    with open(log_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            parts = line.split(" ", 2)
            if len(parts) < 2:
                continue
            try:
                when = datetime.datetime.fromisoformat(parts[0]).timestamp()
            except ValueError:
                continue
            note = re.search(r"\[(.*)\]\s*$", line)
            out.append((when, parts[1], note.group(1) if note else ""))
    return out


class Simulator:
    def __init__(self, binary, link, log):
        self.proc = subprocess.Popen([binary, "--link", link, "--pace", "--log", log],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        ready = self.proc.stdout.readline()
        if "ready" not in ready:
            raise RuntimeError("simulator did not start: " + ready)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().strip()
        if answer != "ok":
            raise RuntimeError(f"simulator refused '{line}': {answer}")

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        self.proc.wait(10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--minutes", type=float, default=15)
    parser.add_argument("--steps", help="comma-separated step numbers to cycle through (default: all)")
    args = parser.parse_args()
    steps = [STEPS[int(n)] for n in args.steps.split(",")] if args.steps else STEPS

    work = tempfile.mkdtemp(prefix="quelmar-soak-")
    os.makedirs(f"{work}/bin")
    os.makedirs(f"{work}/config")
    shutil.copy(f"{args.build}/bin/quelmar", f"{work}/bin/")
    link = f"{work}/ttySIM0"
    with open(f"{work}/config/zodozTarvo.ini", "w") as f:
        f.write(f"[Settings]\nCOM={link}\nAnalyseAtStart=0\n")

    sim = Simulator(f"{args.build}/bin/quelmar-sim", link, f"{work}/frames.log")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    console = subprocess.Popen([f"{work}/bin/quelmar"], env=env, stdout=open(f"{work}/console.out", "w"),
                               stderr=subprocess.STDOUT)
    time.sleep(20)  # connected, polling, windows built
    start_rss, start_fds = rss_kib(console.pid), fds(console.pid)

    plan = []  # (name, start, end, answers again at)
    deadline = time.time() + args.minutes * 60
    i = 0
    crashed = None
    while time.time() < deadline and crashed is None:
        name, seconds, lines, again = steps[i % len(steps)]
        i += 1
        left = deadline - time.time()
        if seconds > left:
            # A silence needs its whole step; any other step is cut short.
            if again is not None or name.startswith("foreign") or left < 10:
                break
            seconds = left
        sim.send("clear")
        begin = time.time()
        for line in lines:
            sim.send(line)
        plan.append((name, begin, begin + seconds, begin + again if again else None))
        while time.time() < begin + seconds:
            if console.poll() is not None:
                crashed = console.returncode
                break
            time.sleep(0.5)
        # A silence shorter than its step ends by itself; the foreign
        # identification ends with the step, and the device answers again.
        if name.startswith("foreign"):
            plan[-1] = (name, begin, begin + seconds, time.time())
    sim.send("clear")
    time.sleep(15)  # the last step's loss, if any, said and recovered
    end_rss = end_fds = None
    if console.poll() is None:
        end_rss, end_fds = rss_kib(console.pid), fds(console.pid)
        console.send_signal(signal.SIGTERM)
        try:
            console.wait(30)
        except subprocess.TimeoutExpired:
            console.kill()
            crashed = "did not stop on SIGTERM"
    elif crashed is None:
        crashed = console.returncode
    sim.stop()

    frames = frame_times(f"{work}/frames.log")
    answered = [(t, k) for t, k, note in frames if k in STATUS_KEYS and note == ""]
    failed = False
    print(f"fault soak: {args.minutes:g} min, work folder {work}")
    print(f"crash: {crashed if crashed is not None else 'none'}")
    if crashed is not None:
        failed = True

    print("polling rhythm (status reads answered without a fault note / all status reads; gaps between reads):")
    for name, begin, end, _ in plan:
        reads = [t for t, k, _ in frames if k in STATUS_KEYS and begin <= t < end]
        gaps = [b - a for a, b in zip(reads, reads[1:])]
        clean = sum(1 for t, _ in answered if begin <= t < end)
        median = statistics.median(gaps) if gaps else float("nan")
        longest = max(gaps) if gaps else float("nan")
        print(f"  {name:24s} {end - begin:5.0f} s  reads {len(reads):4d} (clean {clean:4d})"
              f"  median gap {median:5.2f} s  longest {longest:6.2f} s")

    print("time to poll again after the device answers again:")
    for name, _, _, again in plan:
        if again is None:
            continue
        later = [t for t, _ in answered if t >= again]
        if not later:
            print(f"  {name}: never")
            failed = True
            continue
        delay = later[0] - again
        print(f"  {name}: {delay:.2f} s")
        failed |= delay > 2.0

    log_dir = f"{work}/log"
    messages = []
    for name in sorted(os.listdir(log_dir)) if os.path.isdir(log_dir) else []:
        if not name.endswith(".log"):
            continue  # the parameter log's folder
        with open(f"{log_dir}/{name}", encoding="utf-8", errors="replace") as f:
            messages += [line.rstrip("\n") for line in f]
    events = [("lost" if LOST in line else "connected") for line in messages if LOST in line or CONNECTED in line]
    losses = events.count("lost")
    connections = events.count("connected")
    # Said once each: the first connection, then every loss followed by
    # exactly one reconnection.
    alternate = events == ["connected"] + ["lost", "connected"] * losses
    silences = sum(1 for name, *_ in plan if name.startswith(("silence", "foreign")))
    print(f"message log: {len(messages)} lines, {losses} losses, {connections} connections "
          f"(first one included), {silences} silences planned; "
          f"{'one line per loss and per reconnection' if alternate else 'NOT one line each: ' + ' '.join(events)}")
    failed |= not alternate or losses < silences

    if end_rss is not None:
        growth = end_rss - start_rss
        print(f"RSS: {start_rss} KiB at start, {end_rss} KiB at the end ({growth:+d} KiB)")
        print(f"file descriptors: {start_fds} at start, {end_fds} at the end")
        failed |= growth >= 1024 or end_fds > start_fds
    print("result:", "FAIL" if failed else "pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
