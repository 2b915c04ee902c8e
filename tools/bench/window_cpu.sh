#!/usr/bin/env bash
# The client's processor time in a real window at 1280x720 under Xvfb and Mesa's software OpenGL, against the stand-in:
# the cores that its process takes over SECONDS (10) once each screen has settled, with the machine's load beside it.
#
#   tools/bench/window_cpu.sh [BUILD_FOLDER]      (build/release)
#
# Needs Xvfb and xdotool. It clicks where the controls lie at 1280x720, so a change of layout may have to move a spot.
# With SHOTS set to a folder, it keeps a picture of each screen there (needs ImageMagick's import), and then goes
# back to the lobby and to the table twice more, to show that moving between them leaves nothing stale.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/release}
seconds=${SECONDS_PER_SCREEN:-10}
settle=${SETTLE_SECONDS:-6}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

# The server picks a display that nobody uses, so that no click lands on someone else's screen.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break || sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
display=:$(head -n1 "$work/display")
"$build/orvenda-standin" --port 0 >"$work/standin.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q http "$work/standin.log" && break || sleep 0.1; done
server=$(grep -o 'http://[0-9.:]*' "$work/standin.log")

export DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1
"$build/orvenda" --server "$server" --sandbox --config config/standin.toml --data-dir "$work/data" \
    >"$work/client.log" 2>&1 &
client=$!
pids+=($client)

click() {
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

# measure NAME: the cores that the client takes over the next few seconds
measure() {
    sleep "$settle"
    local ticks before after
    ticks=$(getconf CLK_TCK)
    before=$(awk '{ print $14 + $15 }' "/proc/$client/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$client/stat")
    printf '%-24s %5.2f cores   load %s\n' "$1" "$(echo "($after - $before) / $ticks / $seconds" | bc -l)" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
    shoot "$1"
}

# shoot NAME: keeps a picture of the screen in SHOTS, if it is set
shoot() {
    [[ -n ${SHOTS:-} ]] || return 0
    mkdir -p "$SHOTS"
    shots=$((shots + 1))
    import -window root "$SHOTS/$(printf '%02d' "$shots")-${1// /-}.png"
}
shots=0

sleep 2
measure "language"
click 820 520 # English
sleep 3
click 640 572 # Play as a guest
measure "lobby"
click 380 400 # Cash games
measure "room carousel"
click 1230 38 # Settings
measure "settings over the rooms"
xdotool key Escape
sleep 3
click 640 330 # The training room, once the menu has gone
sleep 3
click 640 330
measure "table"
[[ -n ${SHOTS:-} ]] || exit 0

# There and back twice more, with a picture at each stop.
for round in 1 2; do
    click 1238 38 # The table's settings
    sleep 2
    click 1140 608 # Leave
    sleep 2
    click 520 474 # Yes
    sleep 7
    shoot "room carousel again $round"
    click 130 668 # Back
    sleep 4
    shoot "lobby again $round"
    click 380 400 # Cash games
    sleep 4
    click 640 330
    sleep 3
    click 640 330
    sleep 10
    shoot "table again $round"
done
