# A new player's first launch leads into the tutorial; the Back key brings in the skip button,
# whose tap goes to the home room and is reported as a skipped tutorial.
source "$(dirname "$0")/common.sh"
cat > "$WORK/skip.txt" <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_tutorial 600
frames 300
key back
frames 20
tap obj_skip_tutorial
until-room room_inicio 60
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/skip.txt" --save-dir "$WORK/save" 2>&1) \
  || fail "exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
grep -q '"tutorial_begin"' "$WORK/save/analytics.log" || fail "no tutorial_begin event"
grep -q '"tutorial_skipped"' "$WORK/save/analytics.log" || fail "no tutorial_skipped event"
if grep -q '"tutorial_complete"' "$WORK/save/analytics.log"; then fail "a skip counted as done"; fi
echo "ok"
