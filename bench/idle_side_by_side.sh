#!/usr/bin/env bash
# Idle cost of Pellum against the floor of any tray utility (bench/bare_tray: one static Qt tray
# icon) and of one that polls (the same, waking every 5 s as Pellum's tick does and doing nothing
# then), side by side: the same umockdev laptop, Xvfb with an XEmbed tray (trayer), nothing
# changing. The programs start one after the other; for each it prints
#
# - the CPU time from its start until the tray embeds its icon (start-up),
# - the resident memory 10 s after the last start, and the part of it that is the process's own
#   (private dirty: written pages, which no other process shares and the kernel cannot drop),
# - its CPU time and the context switches of all its threads over the following 60 s (perf stat,
#   where the kernel lets perf count them; else the threads' own counts in /proc, which miss the
#   last second of a thread that ends),
#
# with Pellum's ratios to the bare tray and to cbatticon's figures measured on a desktop earlier
# (given below, not run here). With RUNS=N it runs N times and ends with the least, the median and
# the greatest of each figure. Then the per-tick figures of the tick benchmarks (five runs each,
# their median and spread): a tick over plain files and one with UPower mirrored, each after a
# pause as between real ticks, and the whole program's tick with nothing changed (back to back
# and after a pause), with the time changed and with the charge changed. BENCH_TICKS=0 leaves them
# out.
#
#   [PELLUM=EXECUTABLE] [FONTS=desktop|dejavu] [SYSTEM_BUS=empty|upower|none] [RUNS=N]
#       bench/idle_side_by_side.sh BUILD_DIR [DISPLAY_NUMBER]
#
# BUILD_DIR is a RelWithDebInfo build with -DPELLUM_BUILD_BENCHMARKS=ON; PELLUM, when given, is the
# Pellum to measure instead of BUILD_DIR/src/pellum (an earlier build, say). FONTS=desktop (the
# default) leaves the machine's fonts as they are: a KDE or GNOME desktop installs a few thousand
# (`apt-get install fonts-noto` brings them here); FONTS=dejavu gives the programs Debian's six
# DejaVu faces alone. SYSTEM_BUS=empty (the default) is a system bus without UPower, as on a
# desktop that does not run it; upower starts upowerd on it, over the same laptop; none gives no
# system bus at all. NO_UPDATE_CHECK=1 turns automatic update checks off in Pellum's preferences
# (a build without an update feed checks nothing anyway); a check's download runs in
# pellum-update-agent, a process of its own that these figures do not count. SMAPS_DIR=DIR keeps
# Pellum's /proc/PID/smaps at the 10 s mark there, one file a run, to see which mappings hold
# the private memory.
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
    build=$(cd "${1:?usage: bench/idle_side_by_side.sh BUILD_DIR [DISPLAY_NUMBER]}" && pwd)
    display=${2:-101}
    pellum=$(realpath "${PELLUM:-$build/src/pellum}")
    for program in "$pellum" "$build/bench/bare_tray"; do
        [[ -x $program ]] || { echo "missing $program" >&2; exit 1; }
    done
    for tool in Xvfb trayer xev stdbuf dbus-daemon umockdev-run /usr/libexec/upowerd; do
        command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
    done
    # A file written moments ago (a fresh link) is dirty in the page cache until it is written
    # back, and counts as the process's private dirty memory while only it maps the file.
    for file in "$pellum" $(ldd "$pellum" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }'); do
        sync "$file"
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
    case ${FONTS:=desktop} in
    desktop) echo "fonts: the machine's, $(fc-list | wc -l) of them; sans-serif is $(fc-match sans-serif)" ;;
    dejavu) echo "fonts: DejaVu's six faces alone" ;;
    *) echo "FONTS is desktop or dejavu" >&2; exit 2 ;;
    esac
    case ${SYSTEM_BUS:=empty} in
    empty) echo "system bus: without UPower" ;;
    upower) echo "system bus: with upowerd over the laptop" ;;
    none) echo "system bus: none" ;;
    *) echo "SYSTEM_BUS is empty, upower or none" >&2; exit 2 ;;
    esac
    runs=${RUNS:-1}
    if perf stat -e context-switches -x, -o /dev/null true 2>/dev/null; then
        echo "context switches: perf stat"
    else
        echo "context switches: the threads' counts in /proc (perf cannot count here)"
    fi
    for run in $(seq "$runs"); do
        ((runs == 1)) || echo "== run $run of $runs"
        FONTS=$FONTS SYSTEM_BUS=$SYSTEM_BUS NO_UPDATE_CHECK=${NO_UPDATE_CHECK:-} \
            SMAPS_DIR=${SMAPS_DIR:+$(realpath -m "$SMAPS_DIR")} \
            umockdev-run -d "$work/laptop.umockdev" -- \
            "$(realpath "$0")" --inside "$build" "$display" "$work/run$run" "$pellum" "$work/figures"
    done
    if ((runs > 1)); then
        echo
        echo "over $runs runs: least / median / greatest"
        # One line per run and program: name, start-up ms, resident MB, dirty MB, CPU ms, switches.
        awk -F'\t' '
        { key = $1; n[key]++; for (f = 2; f <= 6; f++) v[key, f, n[key]] = $f }
        function stat(key, f,   i, j, t, k, list) {
            k = n[key]
            for (i = 1; i <= k; i++) list[i] = v[key, f, i]
            for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
            return sprintf("%.1f / %.1f / %.1f", list[1], (k % 2) ? list[(k + 1) / 2] : (list[k / 2] + list[k / 2 + 1]) / 2, list[k])
        }
        END {
            split("start-up CPU (ms)|resident (MB)|private dirty (MB)|CPU over 60 s (ms)|switches over 60 s", names, "|")
            split("Pellum|bare|waking", keys, "|")
            for (f = 2; f <= 6; f++) {
                printf "%-22s", names[f - 1]
                for (k = 1; k <= 3; k++) printf "  %s: %-22s", keys[k], stat(keys[k], f)
                printf "\n"
            }
        }' "$work/figures"
    fi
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

build=$2 display=$3 work=$4 pellum_program=$5 figures=$6
mkdir -p "$work"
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
if [[ $SYSTEM_BUS == none ]]; then
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-system-bus.sock
fi

# DejaVu's faces alone, as the tests have them.
if [[ $FONTS == dejavu ]]; then
    mkdir -p "$work/fonts" "$work/fontcache"
    for face in DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold; do
        ln -sf "/usr/share/fonts/truetype/dejavu/$face.ttf" "$work/fonts/$face.ttf"
    done
    cat >"$work/fonts.conf" <<CONFIG
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONFIG
    export FONTCONFIG_FILE=$work/fonts.conf
fi

if [[ $SYSTEM_BUS == upower ]]; then
printf '[UPower]\nEnableWattsUpPro=false\nNoPollBatteries=false\nUsePercentageForPolicy=true\n'\
'PercentageLow=10\nPercentageCritical=3\nPercentageAction=2\nCriticalPowerAction=HybridSleep\n' \
    >"$work/upower.conf"
UPOWER_CONF_FILE_NAME=$work/upower.conf UPOWER_HISTORY_DIR=$work/history \
    SYSTEMD_DEVICE_VERIFY_SYSFS=0 /usr/libexec/upowerd -r >"$work/upowerd.log" 2>&1 &
pids+=($!)
sleep 1
fi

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
    started=$!
    pids+=("$started")
}
# The CPU time of all of a process's threads so far, in nanoseconds.
total_ns() {
    local task run total=0
    for task in /proc/$1/task/*; do
        read -r run _ <"$task/schedstat" 2>/dev/null && total=$((total + run))
    done
    echo $total
}
# Starts the program as `start` does and waits until the tray embeds a window (the X server
# reports its ReparentNotify on the root window; nothing else is reparented here: no window
# manager runs). Sets started_ms to the program's CPU time up to then.
start_docked() {
    local name=$1 events=$work/$1.xev line watcher
    mkfifo "$events"
    "${plain[@]}" stdbuf -oL xev -root -event substructure >"$events" 2>/dev/null &
    watcher=$!
    exec 7<"$events"
    sleep 0.3 # xev selects the root window's events
    start "$@"
    started_ms=
    while read -r -t 30 line <&7; do
        if [[ $line == ReparentNotify* ]]; then
            started_ms=$(awk -v ns="$(total_ns "$started")" 'BEGIN { printf "%.1f", ns / 1e6 }')
            break
        fi
    done
    exec 7<&-
    kill "$watcher" 2>/dev/null || true
    [[ -n $started_ms ]] || { echo "$name was not embedded in the tray; see $work" >&2; exit 1; }
}
if [[ ${NO_UPDATE_CHECK:-} == 1 ]]; then
    mkdir -p "$work/pellum/config"
    printf '[General]\nautomaticallyChecksForUpdates=false\n' >"$work/pellum/config/org.pellum.Pellum.updates.conf"
fi
start_docked pellum "$pellum_program"
pellum=$started pellum_start=$started_ms
start_docked bare "$build/bench/bare_tray"
bare=$started bare_start=$started_ms
start_docked waking "$build/bench/bare_tray" --wake-every-5s
waking=$started waking_start=$started_ms

# CPU time of a process's threads, in nanoseconds, from the scheduler's own account (finer than
# the clock ticks of /proc/PID/stat), over the period between `cpu_mark` and the last
# `cpu_sample`. Threads end and start within the period (Qt's pooled threads end after 30 s
# idle): each thread counts from its time at the mark (or from 0 when it started later) to its
# time at its last sample, so that what an ended thread had used before the mark is not taken
# off the period's figure. The sampling runs every second, and counts the threads' context
# switches the same way for when perf cannot.
declare -A cpu_start cpu_last switches_start switches_last
cpu_read() { # PID PREFIX: sets PREFIX[PID:TID] for each thread
    local task tid run count
    for task in /proc/$1/task/*; do
        tid=${task##*/}
        read -r run _ <"$task/schedstat" 2>/dev/null || continue
        count=$(awk '/^(non)?voluntary_ctxt_switches:/ { total += $2 } END { print total + 0 }' \
            "$task/status" 2>/dev/null) || continue
        if [[ $2 == start ]]; then
            cpu_start[$1:$tid]=$run switches_start[$1:$tid]=$count
        else
            cpu_last[$1:$tid]=$run switches_last[$1:$tid]=$count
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
proc_switches() {
    local total=0 key
    for key in "${!switches_last[@]}"; do
        [[ $key == "$1":* ]] || continue
        total=$((total + switches_last[$key] - ${switches_start[$key]:-0}))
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
if [[ -n ${SMAPS_DIR:-} ]]; then
    mkdir -p "$SMAPS_DIR"
    cp "/proc/$pellum/smaps" "$SMAPS_DIR/pellum-$(basename "$work").smaps"
fi
# perf counts the switches of every thread, those that start later too.
perf_pids=()
if perf stat -e context-switches -x, -o /dev/null true 2>/dev/null; then
    for pid in $pellum $bare $waking; do
        "${plain[@]}" perf stat -e context-switches -x, -o "$work/$pid.perf" -p "$pid" -- sleep 60 \
            >/dev/null 2>&1 &
        perf_pids+=($!)
    done
fi
for pid in $pellum $bare $waking; do cpu_mark "$pid"; done
for _ in $(seq 60); do
    sleep 1
    for pid in $pellum $bare $waking; do cpu_sample "$pid"; done
done
pellum_cpu=$(cpu_ns "$pellum") bare_cpu=$(cpu_ns "$bare") waking_cpu=$(cpu_ns "$waking")
switches() {
    if [[ -s $work/$1.perf ]]; then
        awk -F, '$3 == "context-switches" { print $1 }' "$work/$1.perf"
    else
        proc_switches "$1"
    fi
}
for pid in "${perf_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
pellum_switches=$(switches "$pellum") bare_switches=$(switches "$bare")
waking_switches=$(switches "$waking")

# cbatticon on a desktop with its fonts, an empty system bus, the same laptop: the least and
# the greatest of three runs.
awk -v prss="$pellum_rss" -v brss="$bare_rss" -v pcpu="$pellum_cpu" -v bcpu="$bare_cpu" \
    -v wrss="$waking_rss" -v wcpu="$waking_cpu" \
    -v pdirty="$pellum_dirty" -v bdirty="$bare_dirty" -v wdirty="$waking_dirty" \
    -v pstart="$pellum_start" -v bstart="$bare_start" -v wstart="$waking_start" \
    -v psw="$pellum_switches" -v bsw="$bare_switches" -v wsw="$waking_switches" 'BEGIN {
    printf "%-32s %10s %10s %10s %10s %10s\n", "", "start-up", "resident", "private", "CPU 60 s", "switches"
    printf "%-32s %7.1f ms %7.1f MB %7.1f MB %7.1f ms %10d\n", "Pellum", pstart, prss / 1024,
        pdirty / 1024, pcpu / 1e6, psw
    printf "%-32s %7.1f ms %7.1f MB %7.1f MB %7.1f ms %10d\n", "bare Qt tray (bench/bare_tray)",
        bstart, brss / 1024, bdirty / 1024, bcpu / 1e6, bsw
    printf "%-32s %7.1f ms %7.1f MB %7.1f MB %7.1f ms %10d\n", "the same, waking every 5 s",
        wstart, wrss / 1024, wdirty / 1024, wcpu / 1e6, wsw
    printf "%-32s %8.2f x %8.2f x %8.2f x %8.2f x %8.2f x\n", "Pellum / bare Qt tray",
        pstart / bstart, prss / brss, pdirty / bdirty, pcpu / bcpu, psw / (bsw ? bsw : 1)
    printf "%-32s %10s %10s %10s %10s %10s\n", "cbatticon (given, not run)", "30-34 ms", "30.0 MB",
        "5.0-5.8 MB", "8.8-11 ms", "126"
    printf "%-32s %8.2f x %8.2f x %8.2f x %8.2f x %8.2f x\n", "Pellum / cbatticon (greatest)",
        pstart / 34, prss / 1024 / 30.0, pdirty / 1024 / 5.8, pcpu / 1e6 / 11, psw / 126
    printf "%-32s %10s %10s %10s %10s %10s\n", "target", "<= 1.0 x", "", "<= 0.6 x", "<= 0.3 x",
        "<= 0.2 x"
}'
printf 'Pellum\t%s\t%s\t%s\t%s\t%s\n' "$pellum_start" "$(awk -v k="$pellum_rss" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$pellum_dirty" 'BEGIN { print k / 1024 }')" "$(awk -v n="$pellum_cpu" 'BEGIN { print n / 1e6 }')" \
    "$pellum_switches" >>"$figures"
printf 'bare\t%s\t%s\t%s\t%s\t%s\n' "$bare_start" "$(awk -v k="$bare_rss" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$bare_dirty" 'BEGIN { print k / 1024 }')" "$(awk -v n="$bare_cpu" 'BEGIN { print n / 1e6 }')" \
    "$bare_switches" >>"$figures"
printf 'waking\t%s\t%s\t%s\t%s\t%s\n' "$waking_start" "$(awk -v k="$waking_rss" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$waking_dirty" 'BEGIN { print k / 1024 }')" "$(awk -v n="$waking_cpu" 'BEGIN { print n / 1e6 }')" \
    "$waking_switches" >>"$figures"
