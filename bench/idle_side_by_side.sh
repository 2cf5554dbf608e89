#!/usr/bin/env bash
# Idle cost of Pellum against the floor of any tray utility (bench/bare_tray: one static Qt tray
# icon) and of one that polls (the same, waking every 5 s as Pellum's tick does and doing nothing
# then), side by side in one run: the same umockdev laptop (upowerd on a private system bus),
# Xvfb with an XEmbed tray (trayer), nothing changing. Prints the resident memory of each after
# 10 s, the part of it that is the process's own (private dirty: written pages, which no other
# process shares and which the kernel cannot drop), and their CPU time and wake-ups over the
# following 60 s, with Pellum's ratios; then the per-tick figures of the tick benchmarks (five
# runs each, their median and spread): a tick over plain files and one with UPower mirrored, each
# after a pause as between real ticks, and the whole program's tick with nothing changed (back to
# back and after a pause), with the time changed and with the charge changed. BENCH_TICKS=0 leaves
# them out.
#
#   [PELLUM=EXECUTABLE] bench/idle_side_by_side.sh BUILD_DIR [DISPLAY_NUMBER]
#
# BUILD_DIR is a RelWithDebInfo build with -DPELLUM_BUILD_BENCHMARKS=ON; PELLUM, when given, is the
# Pellum to measure instead of BUILD_DIR/src/pellum (an earlier build, say). Pellum's first
# automatic update check falls into the 60 s (a minute after the start): NO_UPDATE_CHECK=1 turns
# automatic checks off in its preferences, for the cost of the ticks alone. A check's download
# runs in pellum-update-agent, a process of its own that these figures do not count.
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
    build=$(cd "${1:?usage: bench/idle_side_by_side.sh BUILD_DIR [DISPLAY_NUMBER]}" && pwd)
    display=${2:-101}
    pellum=$(realpath "${PELLUM:-$build/src/pellum}")
    for program in "$pellum" "$build/bench/bare_tray"; do
        [[ -x $program ]] || { echo "missing $program" >&2; exit 1; }
    done
    for tool in Xvfb trayer dbus-daemon umockdev-run /usr/libexec/upowerd; do
        command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
    done
    work=$(mktemp -d /tmp/pellum-idle.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    # A laptop on battery: 30 of 50 Wh at 10 W, the adapter unplugged. As a recording of a real
    # one has it: each attribute file, and the same values as properties in the uevent file.
    cat >"$work/laptop.umockdev" <<'DEVICES'
P: /devices/platform/AC
E: SUBSYSTEM=power_supply
E: POWER_SUPPLY_NAME=AC
E: POWER_SUPPLY_TYPE=Mains
E: POWER_SUPPLY_ONLINE=0
A: type=Mains
A: online=0

P: /devices/platform/BAT0
E: SUBSYSTEM=power_supply
E: POWER_SUPPLY_NAME=BAT0
E: POWER_SUPPLY_TYPE=Battery
E: POWER_SUPPLY_PRESENT=1
E: POWER_SUPPLY_STATUS=Discharging
E: POWER_SUPPLY_CAPACITY=60
E: POWER_SUPPLY_ENERGY_NOW=30000000
E: POWER_SUPPLY_ENERGY_FULL=50000000
E: POWER_SUPPLY_ENERGY_FULL_DESIGN=57000000
E: POWER_SUPPLY_POWER_NOW=10000000
E: POWER_SUPPLY_VOLTAGE_MIN_DESIGN=11400000
E: POWER_SUPPLY_VOLTAGE_NOW=12000000
E: POWER_SUPPLY_CYCLE_COUNT=123
E: POWER_SUPPLY_TECHNOLOGY=Li-ion
E: POWER_SUPPLY_MODEL_NAME=Bench Battery
E: POWER_SUPPLY_MANUFACTURER=Pellum
A: type=Battery
A: present=1
A: status=Discharging
A: capacity=60
A: energy_now=30000000
A: energy_full=50000000
A: energy_full_design=57000000
A: power_now=10000000
A: voltage_min_design=11400000
A: voltage_now=12000000
A: cycle_count=123
A: technology=Li-ion
A: model_name=Bench Battery
A: manufacturer=Pellum
DEVICES
    NO_UPDATE_CHECK=${NO_UPDATE_CHECK:-} umockdev-run -d "$work/laptop.umockdev" -- "$(realpath "$0")" --inside "$build" "$display" "$work" "$pellum"
    if [[ ${BENCH_TICKS:-1} != 0 ]]; then
        echo
        ticks=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
        "$build/bench/bench_sysfs_plain" --benchmark_filter='^tick' "${ticks[@]}" 2>/dev/null |
            grep -E '_(median|cv) |ERROR'
        QT_QPA_PLATFORM=offscreen "$build/bench/bench_idle_tick" "${ticks[@]}" 2>/dev/null |
            grep -E '_(median|cv) |ERROR'
    fi
    exit
fi

build=$2 display=$3 work=$4 pellum_program=$5
preload=${LD_PRELOAD:-}
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Only the battery readers see the fake /sys: the X server, the tray and the buses run plainly.
# A command, not a function: a function in the background is a subshell, whose PID is not the
# program's.
plain=(env -u LD_PRELOAD)

"${plain[@]}" Xvfb ":$display" -nolisten tcp -screen 0 1280x800x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S /tmp/.X11-unix/X$display ]] && break; sleep 0.05; done
[[ -S /tmp/.X11-unix/X$display ]] || { echo "Xvfb :$display did not start" >&2; exit 1; }
export DISPLAY=:$display
"${plain[@]}" trayer --edge top --align right --widthtype request --height 24 >"$work/trayer.log" 2>&1 &
pids+=($!)

# Buses that start no services: a portal or an accessibility bus started for one program would
# run on for both.
for bus in system session; do
    cat >"$work/$bus.conf" <<CONFIG
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/$bus.sock</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONFIG
    "${plain[@]}" dbus-daemon --config-file="$work/$bus.conf" --nofork --nopidfile &
    pids+=($!)
done
for _ in $(seq 100); do
    [[ -S $work/system.sock && -S $work/session.sock ]] && break
    sleep 0.05
done
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system.sock
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session.sock

printf '[UPower]\nEnableWattsUpPro=false\nNoPollBatteries=false\nUsePercentageForPolicy=true\n'\
'PercentageLow=10\nPercentageCritical=3\nPercentageAction=2\nCriticalPowerAction=HybridSleep\n' \
    >"$work/upower.conf"
UPOWER_CONF_FILE_NAME=$work/upower.conf UPOWER_HISTORY_DIR=$work/history \
    SYSTEMD_DEVICE_VERIFY_SYSFS=0 /usr/libexec/upowerd -r >"$work/upowerd.log" 2>&1 &
pids+=($!)
sleep 1

# Each program with folders of its own, on X11, in the C.UTF-8 locale.
start() {
    local name=$1
    shift
    mkdir -p "$work/$name/config" "$work/$name/cache" "$work/$name/runtime" "$work/$name/state"
    chmod 700 "$work/$name/runtime"
    XDG_CONFIG_HOME=$work/$name/config XDG_CACHE_HOME=$work/$name/cache \
        XDG_STATE_HOME=$work/$name/state \
        XDG_RUNTIME_DIR=$work/$name/runtime QT_QPA_PLATFORM=xcb LANG=C.UTF-8 NO_AT_BRIDGE=1 \
        LD_PRELOAD=$preload "$@" >"$work/$name.log" 2>&1 &
    pids+=($!)
}
if [[ ${NO_UPDATE_CHECK:-} == 1 ]]; then
    mkdir -p "$work/pellum/config"
    printf '[General]\nautomaticallyChecksForUpdates=false\n' >"$work/pellum/config/org.pellum.Pellum.updates.conf"
fi
start pellum "$pellum_program"
pellum=$!
start bare "$build/bench/bare_tray"
bare=$!
start waking "$build/bench/bare_tray" --wake-every-5s
waking=$!

# CPU time of a process's threads, in nanoseconds, from the scheduler's own account (finer than
# the clock ticks of /proc/PID/stat), over the period between `cpu_mark` and the last
# `cpu_sample`. Threads end and start within the period (Qt's pooled threads end after 30 s
# idle): each thread counts from its time at the mark (or from 0 when it started later) to its
# time at its last sample, so that what an ended thread had used before the mark is not taken
# off the period's figure. The sampling runs every second.
# The wake-ups are counted the same way: each time a thread went to sleep and was woken (its
# voluntary context switches, the third figure of schedstat being every switch).
declare -A cpu_start cpu_last wake_start wake_last
cpu_read() { # PID PREFIX: sets PREFIX[PID:TID] for each thread
    local task tid run wakes
    for task in /proc/$1/task/*; do
        tid=${task##*/}
        read -r run _ <"$task/schedstat" 2>/dev/null || continue
        wakes=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$task/status" 2>/dev/null) ||
            continue
        if [[ $2 == start ]]; then
            cpu_start[$1:$tid]=$run wake_start[$1:$tid]=${wakes:-0}
        else
            cpu_last[$1:$tid]=$run wake_last[$1:$tid]=${wakes:-0}
        fi
    done
}
cpu_mark() { cpu_read "$1" start; cpu_read "$1" last; }
cpu_sample() { cpu_read "$1" last; }
cpu_ns() {
    local total=0 key
    for key in "${!cpu_last[@]}"; do
        [[ $key == "$1":* ]] || continue
        total=$((total + cpu_last[$key] - ${cpu_start[$key]:-0}))
    done
    echo $total
}
wakes() {
    local total=0 key
    for key in "${!wake_last[@]}"; do
        [[ $key == "$1":* ]] || continue
        total=$((total + wake_last[$key] - ${wake_start[$key]:-0}))
    done
    echo $total
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
dirty_kb() { awk '/^Private_Dirty:/ { print $2 }' "/proc/$1/smaps_rollup"; }

sleep 10
for pid in $pellum $bare $waking; do
    kill -0 "$pid" 2>/dev/null || { echo "a program ended early; see $work" >&2; exit 1; }
done
pellum_rss=$(rss_kb "$pellum") bare_rss=$(rss_kb "$bare") waking_rss=$(rss_kb "$waking")
pellum_dirty=$(dirty_kb "$pellum") bare_dirty=$(dirty_kb "$bare") waking_dirty=$(dirty_kb "$waking")
for pid in $pellum $bare $waking; do cpu_mark "$pid"; done
for _ in $(seq 60); do
    sleep 1
    for pid in $pellum $bare $waking; do cpu_sample "$pid"; done
done
pellum_cpu=$(cpu_ns "$pellum") bare_cpu=$(cpu_ns "$bare") waking_cpu=$(cpu_ns "$waking")
pellum_wakes=$(wakes "$pellum") bare_wakes=$(wakes "$bare") waking_wakes=$(wakes "$waking")

awk -v prss="$pellum_rss" -v brss="$bare_rss" -v pcpu="$pellum_cpu" -v bcpu="$bare_cpu" \
    -v wrss="$waking_rss" -v wcpu="$waking_cpu" \
    -v pdirty="$pellum_dirty" -v bdirty="$bare_dirty" -v wdirty="$waking_dirty" \
    -v pw="$pellum_wakes" -v bw="$bare_wakes" -v ww="$waking_wakes" 'BEGIN {
    printf "%-34s %12s %14s %14s %14s\n", "", "resident 10 s", "private dirty", "CPU over 60 s",
        "wake-ups 60 s"
    printf "%-34s %9.1f MB %11.1f MB %11.1f ms %14d\n", "Pellum", prss / 1024, pdirty / 1024,
        pcpu / 1e6, pw
    printf "%-34s %9.1f MB %11.1f MB %11.1f ms %14d\n", "bare Qt tray (bench/bare_tray)",
        brss / 1024, bdirty / 1024, bcpu / 1e6, bw
    printf "%-34s %9.1f MB %11.1f MB %11.1f ms %14d\n", "the same, waking every 5 s",
        wrss / 1024, wdirty / 1024, wcpu / 1e6, ww
    printf "%-34s %11.2f x %12.2f x %12.2f x\n", "Pellum / bare Qt tray", prss / brss,
        pdirty / bdirty, pcpu / bcpu
    printf "%-34s %9.1f MB %14s %11.1f ms   (recorded, not run)\n", "cbatticon, earlier run", 25.8,
        "", 11.2
    printf "%-34s %11.2f x %14s %12.2f x\n", "Pellum / cbatticon recorded", prss / 1024 / 25.8, "",
        pcpu / 1e6 / 11.2
}'
