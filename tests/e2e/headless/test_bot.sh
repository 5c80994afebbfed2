# A testing run left alone: the test bot takes a new player from the title through the
# tutorial's skip to the home room and on to the song list, with no tap from the script.
source "$(dirname "$0")/common.sh"
cat > "$WORK/bot.txt" <<'SCRIPT'
until-room room_tutorial 1200
until-room room_inicio 600
until-room room_menu 1200
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/bot.txt" --save-dir "$WORK/save" --set testing=true 2>&1) \
  || fail "exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
for pressed in obj_button_start_game obj_skip_tutorial obj_botonplay; do
  echo "$out" | grep -q "TEST BOT: Apretando $pressed" || fail "the bot did not press $pressed"
done
# Without the setting nothing walks on by itself.
cat > "$WORK/still.txt" <<'SCRIPT'
frames 1200
expect room room_intro
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/still.txt" --save-dir "$WORK/save2" 2>&1) \
  || fail "without testing: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
echo "ok"
