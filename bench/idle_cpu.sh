#!/bin/sh
# CPU used by the game in a real window while it waits for a click, over 10 seconds.
# Needs Xvfb and the built game: bench/idle_cpu.sh [build/levorne] [data]
set -e
game=${1:-build/levorne}
data=${2:-data}
Xvfb :93 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=:93 "$game" --mute --data "$data" &
pid=$!
sleep 4 # the title screen and its jingle
before=$(awk '{print $14 + $15}' /proc/$pid/stat)
sleep 10
after=$(awk '{print $14 + $15}' /proc/$pid/stat)
ticks=$(getconf CLK_TCK)
kill $pid
echo "idle CPU while waiting for a click: $(echo "scale=2; ($after - $before) * 100 / ($ticks * 10)" | bc) % of one core"
echo "resident memory: $(grep VmHWM /proc/$pid/status 2>/dev/null || echo n/a)"
