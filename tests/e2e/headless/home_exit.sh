# A returning player taps Play on the title, reaches the home room, closes the message of the
# failed song-list refresh, and leaves through the Back key's "Exit?" question: no keeps the
# game running, yes ends it with exit code 0.
source "$(dirname "$0")/common.sh"
cat > "$WORK/first.txt" <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_tutorial 600
SCRIPT
cat > "$WORK/home.txt" <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_inicio 600
# no game server here: the song list refresh fails and says so; the player closes the message
frames 120
tap obj_scr_mensaje_ok
frames 60
key back
answer no
frames 30
expect room room_inicio
key back
answer yes
# far more frames than the time limit allows: only the exit ends this line in time
frames 10000000
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/first.txt" --save-dir "$WORK/save" 2>&1) \
  || fail "first session: exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
out=$(timeout 120 "$LANEFALL" --headless --script "$WORK/home.txt" --save-dir "$WORK/save" 2>&1)
code=$?
[ $code -eq 124 ] && fail "yes to \"Exit?\" did not end the game"
[ $code -eq 0 ] || fail "exit code $code: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
echo "ok"
