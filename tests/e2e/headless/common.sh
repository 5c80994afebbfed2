# Shared by the checks: a fresh save area per run, and a failure helper.
set -u
LANEFALL=$1
HERE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The last lines of a run's output, without the debug lines.
tail_of() { echo "$1" | grep -v '^DEBUG' | tail -"${2:-5}"; }
# A new player's first session, up to the tutorial: the runs after it are a returning player's.
first_session() {
  cat > "$WORK/first.txt" <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_tutorial 600
SCRIPT
  local out
  out=$("$LANEFALL" --headless --script "$WORK/first.txt" --save-dir "$WORK/save" 2>&1) \
    || fail "first session: exit code $?: $(tail_of "$out")"
}
# A script's opening lines for a returning player: the title's Play to the home room, where the
# failed song-list refresh (no game server here) says so and the player closes the message.
home_prelude() {
  cat <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_inicio 600
frames 120
tap obj_scr_mensaje_ok
frames 60
SCRIPT
}
