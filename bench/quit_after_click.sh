#!/usr/bin/env bash
# How long "Quit Pellum" takes in a real panel: from the click on the entry of the status item's
# menu to the end of the process, as the user sees it (the host's handling of the click, the menu
# call, Pellum's reply and its way out). Run it in the desktop session that shows the item (an X11
# display, or XWayland under GNOME Shell or KWin): it opens the item's menu with a click on the
# item, waits for the menu to show, clicks the entry and waits for the process to end, RUNS times,
# starting Pellum again between runs with the command line it was started with. Prints each time
# in milliseconds and their median.
#
#   bench/quit_after_click.sh ITEM_X,ITEM_Y ENTRY_X,ENTRY_Y [RUNS]
#
# ITEM_X,ITEM_Y is the item's centre on the screen, ENTRY_X,ENTRY_Y the centre of the "Quit Pellum"
# entry once the menu is open (read both from a screenshot). MENU_BUTTON (3, the right button, by
# default; 1 for GNOME Shell, whose first click opens the menu) is the button that opens the menu.
# The Pellum measured is the one running in this session (its process is found by its session
# bus name); PELLUM_START, when set, is the command that starts it again between runs (by default
# its own command line and environment from /proc). Needs xdotool and gdbus.
set -euo pipefail

item=${1:?usage: bench/quit_after_click.sh ITEM_X,ITEM_Y ENTRY_X,ENTRY_Y [RUNS]}
entry=${2:?usage: bench/quit_after_click.sh ITEM_X,ITEM_Y ENTRY_X,ENTRY_Y [RUNS]}
runs=${3:-5}
button=${MENU_BUTTON:-3}
for tool in xdotool gdbus; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

running_pid() {
    # The single-instance name that the running Pellum owns on the session bus.
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.pellum.Pellum 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}

now_ns() { date +%s%N; }

# Ended: gone, or a zombie that its parent has not reaped yet (an orphan waits for the system's
# first process, which may take a second or more: not Pellum's time).
ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [[ ${stat%% *} == Z ]]
}

wait_for_pellum() {
    local pid=
    for _ in $(seq 100); do
        pid=$(running_pid)
        [[ -n $pid ]] && break
        sleep 0.1
    done
    [[ -n $pid ]] || { echo "no Pellum owns org.pellum.Pellum on this session bus" >&2; exit 1; }
    echo "$pid"
}

pid=$(wait_for_pellum)
start_command=()
if [[ -z ${PELLUM_START:-} ]]; then
    mapfile -d '' start_command <"/proc/$pid/cmdline"
    mapfile -d '' start_environment <"/proc/$pid/environ"
fi

times=()
for ((run = 1; run <= runs; run++)); do
    # Time for the item to be registered and drawn by the host.
    sleep 2
    xdotool mousemove "${item%,*}" "${item#*,}" click "$button"
    sleep 1
    xdotool mousemove "${entry%,*}" "${entry#*,}"
    sleep 0.3
    begin=$(now_ns)
    xdotool click 1
    while ! ended "$pid"; do
        if (($(now_ns) - begin > 10000000000)); then
            echo "run $run: Pellum ($pid) still runs 10 s after the click" >&2
            exit 1
        fi
        sleep 0.002
    done
    elapsed=$((($(now_ns) - begin) / 1000000))
    echo "run $run: ${elapsed} ms"
    times+=("$elapsed")
    if ((run < runs)); then
        if [[ -n ${PELLUM_START:-} ]]; then
            bash -c "$PELLUM_START" >/dev/null 2>&1 &
        else
            env -i "${start_environment[@]}" "${start_command[@]}" >/dev/null 2>&1 &
        fi
        disown
        pid=$(wait_for_pellum)
    fi
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
    printf "median of %d: %d ms (%d .. %d)\n", NR, t[int((NR + 1) / 2)], t[1], t[NR] }'
