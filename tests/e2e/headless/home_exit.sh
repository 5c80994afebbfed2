# A returning player taps Play on the title, reaches the home room, closes the message of the
# failed song-list refresh, and leaves through the Back key's "Exit?" question: no keeps the
# game running, yes ends it with exit code 0.
source "$(dirname "$0")/common.sh"
{ home_prelude; cat <<'SCRIPT'; } > "$WORK/home.txt"
key back
answer no
frames 30
expect room room_inicio
key back
answer yes
# far more frames than the time limit allows: only the exit ends this line in time
frames 10000000
SCRIPT
first_session
out=$(timeout 120 "$LANEFALL" --headless --script "$WORK/home.txt" --save-dir "$WORK/save" 2>&1)
code=$?
[ $code -eq 124 ] && fail "yes to \"Exit?\" did not end the game"
[ $code -eq 0 ] || fail "exit code $code: $(tail_of "$out")"
echo "ok"
