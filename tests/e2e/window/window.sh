# Shared by the window tests: a virtual X display, the game in a window at scale 1 (so window
# pixels are the game's screen-layer units), its log, and mouse, key and screenshot helpers.
set -u
LANEFALL=$1
ARTEFACTS=$2
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- last log lines:"
  grep -v '^DEBUG' "$WORK/game.log" 2>/dev/null | tail -15
  exit 1
}

start_display() {
  command -v Xvfb > /dev/null && command -v xdotool > /dev/null ||
    { echo "SKIP: Xvfb or xdotool is not installed (scripts/install-deps installs them)"; exit 77; }
  exec 3> "$WORK/display"
  Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] ||
    { echo "SKIP: Xvfb cannot start here: $(tail -2 "$WORK/xvfb.log")"; exit 77; }
  export DISPLAY=":$(head -1 "$WORK/display")"
}

# Starts the game in a window with the given save area and waits for the window.
start_game() {
  local save=$1
  shift
  : > "$WORK/game.log"
  "$LANEFALL" --save-dir "$save" --log "$WORK/game.log" --set window_scale=1 "$@" \
    > "$WORK/game.out" 2>&1 &
  GAME_PID=$!
  WINDOW=
  for _ in $(seq 100); do
    WINDOW=$(xdotool search --name Lanefall 2>/dev/null | head -1)
    [ -n "$WINDOW" ] && break
    sleep 0.1
  done
  [ -n "$WINDOW" ] || fail "no game window appeared: $(tail -3 "$WORK/game.out")"
}

stop_game() {
  kill "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
}

in_room() { grep -q "room start: $1 *$" "$WORK/game.log"; }
rooms_seen() { grep -c "room start: $1 *$" "$WORK/game.log"; }

# Waits up to SECONDS for the Nth start of ROOM (default: the first).
wait_room() {
  local room=$1 seconds=$2 nth=${3:-1}
  for _ in $(seq $((seconds * 10))); do
    [ "$(rooms_seen "$room")" -ge "$nth" ] && return 0
    sleep 0.1
  done
  fail "not in $room after ${seconds} s"
}

click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

# Taps X Y every half second until ROOM starts (the button may still be appearing).
tap_until_room() {
  local x=$1 y=$2 room=$3 seconds=$4
  local before
  before=$(rooms_seen "$room")
  for _ in $(seq $((seconds * 2))); do
    click "$x" "$y"
    for _ in 1 2 3 4 5; do
      [ "$(rooms_seen "$room")" -gt "$before" ] && return 0
      sleep 0.1
    done
  done
  fail "tapping ($x, $y) did not lead to $room in ${seconds} s"
}

# Holds KEY down for SECONDS (fractions allowed).
hold_key() {
  xdotool keydown --window "$WINDOW" "$1"
  sleep "$2"
  xdotool keyup --window "$WINDOW" "$1"
}

# Keeps a picture of the game window as the X server shows it. The window has a DirectColor
# visual, whose pixels xwdtopnm reads without their colour map, so the picture is cut from the
# whole screen's instead.
window_shot() {
  mkdir -p "$ARTEFACTS"
  local x y w h
  eval "$(xdotool getwindowgeometry --shell "$WINDOW" | sed -n 's/^X=/x=/p; s/^Y=/y=/p; s/^WIDTH=/w=/p; s/^HEIGHT=/h=/p')"
  xwd -root -silent | xwdtopnm 2> /dev/null |
    pnmcut -left "$x" -top "$y" -width "$w" -height "$h" | pnmtopng > "$ARTEFACTS/$1" ||
    fail "could not take a picture of the window"
}
